/*
 * Answers a template's questions about a loaded panel from the runtime's own records. The program
 * area is laid out first, which writes lengths, offsets and numbers into those records. A loop
 * then asks for its items and selects them one by one, and the record, name, picture and color
 * answers speak of the field, static or group selected last. Selecting a field also changes the
 * runtime's current field and the tab number in its record. Entering the toolbar switches the
 * questions to another panel until it is left again.
 */
#include "generator/panel_model.h"

#include <algorithm>

#include "runtime/core/store/colors.h"
#include "runtime/core/store/fonts.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/fields/pictures/formatting.h"
#include "runtime/fields/pictures/picture.h"
#include "runtime/fields/table/program_layout.h"
#include "runtime/fields/table/tab_order.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/field_values.h"

namespace generator {
namespace {

using namespace runtime;

/// Heights in pixels of fields that state none.
constexpr int kControlHeight = 24;
constexpr int kLineHeight = 16;

// Copies the record without the bytes before its header part, so offset 0 of the answer is the
// start of the header. Being a copy, it can be changed without touching the panel. No record gives
// no bytes.
RecordBytes FromHeaderOn(Record record) {
    if (!record) return {};
    const common::Bytes bytes = common::Slice(record.bytes(), record.offsetOf(Part::Header));
    return {bytes.begin(), bytes.end()};
}

/// The repeat group whose rows the field is a member of. A scroll bar bears its group's id, but is no part
/// of its rows, and so takes its place in the program's areas on its own.
RepeatGroup TableOf(Field field) {
    // Membership is looked up with the id of the base field, so an occurrence copy finds the same
    // group as its base. A place of 0 means not a member.
    const RepeatGroup group = RepeatGroupOf(field);
    return group && group.memberIds().placeOf(field.base().id()) != 0 ? group : RepeatGroup();
}

LoopItem ItemOf(Field field) {
    const FieldLayout& layout = field.layout();
    // Entries with the default border and push buttons count as 24 pixels high when they state no
    // height, other fields as 16. A combo box has a fixed height as well, whatever its record
    // says.
    const bool isUnsizedControl = (field.isEntry() && field.attributes().border == BorderType::Default) ||
                                  field.is(ControlType::PushButton);
    return {
        .kind = LoopItem::Kind::Field,
        .handle = field.id(),
        .occurrence = field.head().occurrence,
        .programOffset = field.head().programOffset,
        .programLength = layout.programLength,
        .programNumber = layout.programNumber,
        .repeatId = TableOf(field).id(),
        .row = field.head().row,
        .column = field.head().column,
        .width = layout.width,
        .height = layout.height,
        .heightWhenUnsized = isUnsizedControl ? kControlHeight : kLineHeight,
        .fixedHeight = field.is(ControlType::ComboBox) ? kControlHeight : 0,
    };
}

// The handle of a static is its place among the panel's statics, counted from 0; select uses it as
// an index.
LoopItem ItemOf(StaticItem item, int place) {
    const StaticLayout& layout = item.layout();
    return {.kind = LoopItem::Kind::Static,
            .handle = place,
            .row = layout.row,
            .column = layout.column,
            .width = layout.width,
            .height = layout.height};
}

bool IsCopy(Field field) {
    return field.isCopy();
}

/// The fields that are no occurrence copies and that `taken` takes, in record order.
std::vector<LoopItem> TakenFields(Panel panel, bool (*taken)(Field)) {
    std::vector<LoopItem> items;
    for (const Field field : FieldsOf(panel)) {
        if (!IsCopy(field) && taken(field)) items.push_back(ItemOf(field));
    }
    return items;
}

/// The same by `key`; fields of equal keys stay in record order.
std::vector<LoopItem> SortedFields(Panel panel, bool (*taken)(Field), int LoopItem::*key) {
    std::vector<LoopItem> items = TakenFields(panel, taken);
    // The sort must be stable, since fields may share an offset or a number and record order then
    // decides.
    std::ranges::stable_sort(items, {}, key);
    return items;
}

std::vector<LoopItem> TabOrderItems(Panel panel) {
    std::vector<LoopItem> items;
    // Tab indexes count from 1 up to and including the length.
    for (int index = 1, length = TabOrderLength(panel); index <= length; ++index) {
        const Field field = FieldAtTabIndex(panel, index);
        // Places without a field, occurrence copies and display-only fields are passed over.
        if (field && !IsCopy(field) && GetFieldFocusState(field) != Protection::DisplayOnly)
            items.push_back(ItemOf(field));
    }
    return items;
}

/// Fields and statics in reading order: a static comes before a field that does not start above it.
std::vector<LoopItem> LayoutItems(Panel panel) {
    std::vector<LoopItem> statics;
    int place = 0;
    for (const StaticItem item : StaticsOf(panel)) {
        // Lines are left out but still counted, so that the place of each later static remains its
        // index in the full list.
        if (item.attributes().type != StaticType::Line) statics.push_back(ItemOf(item, place));
        ++place;
    }
    std::vector<LoopItem> items;
    auto pending = statics.begin();
    // Occurrence copies are included here, unlike in the loops built on TakenFields, because each
    // has a position of its own.
    for (const Field field : FieldsOf(panel)) {
        const LoopItem item = ItemOf(field);
        for (; pending != statics.end() &&
               (pending->row < item.row || (pending->row == item.row && pending->column <= item.column));
             ++pending)
            items.push_back(*pending);
        items.push_back(item);
    }
    // Statics that stand after the last field are still pending and close the list.
    items.insert(items.end(), pending, statics.end());
    return items;
}

/// The item of a check box or radio button holds one of the values that it stands for, whatever its caption.
bool HoldsOneOfItsValues(Field field) {
    return field.is(ControlType::CheckBox, ControlType::RadioButton);
}

std::string NameOr(std::string_view name, std::string_view standIn, int id) {
    const std::string_view trimmed = common::Trimmed(name);
    return trimmed.empty() ? std::string(standIn) + std::to_string(id) : std::string(trimmed);
}

}  // namespace

// Lengths are set first, because the offsets assigned below follow from them. The offset and
// number given are where this panel's items begin.
void LayOutProgramArea(Panel panel, int offset, int number) {
    for (const Field field : FieldsOf(panel)) {
        // These keep the program length that they have: copies, push buttons, images, check boxes
        // and radio buttons.
        if (field.isCopy() || field.is(ControlType::PushButton, ControlType::Image) ||
            HoldsOneOfItsValues(field))
            continue;
        const FieldFormat format = FormatOf(field);
        // The item of a value that the program holds as it is shown is as long as the designer made it.
        if (format.programKeepsText || format.hasFixedLength) continue;
        field.layout().programLength = static_cast<std::int16_t>(DataLength(format, ValueForm::Program));
    }
    AssignProgramOffsets(panel, offset);
    AssignProgramNumbers(panel, number);
}

// The main panel stays fixed for the life of the model; the other one is the panel being asked
// about and changes with the toolbar.
RuntimePanelModel::RuntimePanelModel(Panel panel) : main_(panel), panel_(panel) {}

void RuntimePanelModel::layOut() {
    LayOutProgramArea(main_, 0, 1);
    // Until a loop makes another one current, the macros of a field speak of the runtime's current field.
    const Field current = CurrentField();
    // The runtime's current field counts only if it lies on the main panel; otherwise the model
    // starts with no field and no group.
    field_ = current && current.panel() == main_ ? current : Field();
    group_ = field_ ? GroupOf(field_) : Group();
}

PanelFacts RuntimePanelModel::panel() const {
    const PanelGeometry& geometry = panel_.geometry();
    const PanelProperties& properties = panel_.properties();
    const Window window = panel_.owner();
    // A cell size of 0 in the panel means that the window's applies. The panel's own value is
    // reported too, so a template can tell the two cases apart.
    const int shownWidth = geometry.cellWidth != 0 ? geometry.cellWidth : window.cellWidth();
    const int shownHeight = geometry.cellHeight != 0 ? geometry.cellHeight : window.cellHeight();
    return {
        .name = std::string(properties.name.trimmed()),
        .programLength = geometry.programLength,
        .programCount = geometry.programCount,
        .cellWidth = geometry.cellWidth,
        .cellHeight = geometry.cellHeight,
        .widthDivision = properties.cellWidthDivision,
        .heightDivision = properties.cellHeightDivision,
        .gridCellWidth = shownWidth,
        .gridCellHeight = shownHeight,
    };
}

// Must be called before select for the same panel: it gathers the statics that select indexes and
// the tab places that select writes into the field.
std::vector<LoopItem> RuntimePanelModel::items(LoopKind loop) {
    // What a loop looks up for each of its items is gathered once.
    statics_ = StaticsOf(panel_);
    tabPlaces_.clear();
    for (int index = 1, length = TabOrderLength(panel_); index <= length; ++index) {
        const FieldId id = FieldAtTabIndex(panel_, index).id();
        // A tab place without a usable field has no positive id and cannot be an index.
        if (id <= 0) continue;
        // The table is indexed by field id, so id 7 needs 8 entries. New entries are 0, which
        // stands for no tab place.
        if (tabPlaces_.size() <= static_cast<std::size_t>(id)) tabPlaces_.resize(id + 1);
        // A field that turns up more than once keeps its first place.
        if (tabPlaces_[id] == 0) tabPlaces_[id] = index;
    }
    switch (loop) {
        case LoopKind::ProgramOffsets:
            // Fields of program length 0 take no room in the program area and are left out.
            return SortedFields(
                panel_, [](Field field) { return field.layout().programLength != 0; },
                &LoopItem::programOffset);
        case LoopKind::ProgramNumbers:
            // A program number of 0 likewise means that the field is left out of this loop.
            return SortedFields(
                panel_, [](Field field) { return field.layout().programNumber != 0; },
                &LoopItem::programNumber);
        case LoopKind::RecordOrder: return TakenFields(panel_, [](Field) { return true; });
        case LoopKind::TabOrder: return TabOrderItems(panel_);
        case LoopKind::Layout: return LayoutItems(panel_);
        case LoopKind::Statics: {
            std::vector<LoopItem> items;
            int place = 0;
            // Lines are included here, though the layout loop leaves them out.
            for (const StaticItem item : StaticsOf(panel_)) items.push_back(ItemOf(item, place++));
            return items;
        }
        case LoopKind::Groups: {
            std::vector<LoopItem> items;
            for (const Group group : Group::allOf(panel_))
                items.push_back({.kind = LoopItem::Kind::Group, .handle = group.id()});
            return items;
        }
    }
    // Reached only with a loop kind that the switch does not name.
    return {};
}

// Only what belongs to the item's kind changes: a field brings its group with it, a static leaves
// the field and group as they are, and a group leaves the field.
void RuntimePanelModel::select(const LoopItem& item) {
    switch (item.kind) {
        case LoopItem::Kind::Field: {
            field_ = Field(panel_, static_cast<FieldId>(item.handle));
            (void)SelectField(field_.id());
            const auto id = static_cast<std::size_t>(field_.id());
            // The place goes into the field's head, which record lays over the copied bytes, so a
            // template sees it there. A field outside the tab order gets 0.
            field_.head().tabNumber = static_cast<std::int16_t>(id < tabPlaces_.size() ? tabPlaces_[id] : 0);
            group_ = GroupOf(field_);
            break;
        }
        case LoopItem::Kind::Static:
            // A place past the end of the gathered statics selects none, and record then gives no
            // bytes for a static.
            static_ = item.handle < static_cast<int>(statics_.size()) ? statics_[item.handle] : StaticItem();
            break;
        case LoopItem::Kind::Group: group_ = Group(panel_, static_cast<std::int16_t>(item.handle)); break;
    }
}

RecordBytes RuntimePanelModel::record(RecordKind kind, bool ofStatic) {
    switch (kind) {
        case RecordKind::Field: {
            if (!field_) return {};
            // A copy's data comes from its base record, to which only the head of the selected
            // occurrence is added.
            RecordBytes bytes = FromHeaderOn(field_.baseRecord());
            // An occurrence copy shows its own id and position.
            const common::Bytes numbers =
                common::Slice(common::Bytes(bytes), common::Load<std::uint16_t>(bytes));
            // The bytes open with the length of the header part, which is where the numbers begin.
            // The head is laid over their start and cut if it does not fit.
            common::CopyClipped(numbers, common::BytesOf(field_.head()));
            return bytes;
        }
        case RecordKind::Group: return group_ ? FromHeaderOn(group_.record()) : RecordBytes();
        // Follows the panel being asked about, so inside the toolbar this is the toolbar's header.
        // The menu below is that of the main panel in either case.
        case RecordKind::Panel: return FromHeaderOn(panel_.header());
        case RecordKind::Static: return static_ ? FromHeaderOn(static_.record()) : RecordBytes();
        case RecordKind::Menu: return menuRecord();
        case RecordKind::Font: {
            const FontId id = ofStatic ? static_.layout().fontId : field_ ? field_.layout().fontId : 0;
            // Font id 0 means no font and is not looked up.
            if (const Record font = id != 0 ? FindFont(id) : Record()) return FromHeaderOn(font);
            // A font that is not there reads as zeros.
            RecordBytes blank(kFontShape.header + kFontShape.numbers + kFontShape.letters);
            common::Store(common::Bytes(blank), 0 * kWordSize, static_cast<std::uint16_t>(kFontShape.header));
            common::Store(common::Bytes(blank), 1 * kWordSize,
                          static_cast<std::uint16_t>(kFontShape.numbers));
            common::Store(common::Bytes(blank), 2 * kWordSize,
                          static_cast<std::uint16_t>(kFontShape.letters));
            return blank;
        }
    }
    return {};
}

std::string RuntimePanelModel::fieldDataName() {
    if (!field_) return {};
    const std::string_view name = field_.attributes().name.trimmed();
    // A copy is named by its own id even when its base has a name, since that name would be the
    // same for every copy.
    return field_.isCopy() ? "FIELD-ID-" + std::to_string(field_.id())
                           : NameOr(name, "FIELD-ID-", field_.id());
}

std::string RuntimePanelModel::groupDataName() {
    return group_ ? NameOr(group_.attributes().name.whole(), "GROUP-ID-", group_.id()) : std::string();
}

std::string RuntimePanelModel::programPicture() {
    if (!field_) return {};
    FieldFormat format = FormatOf(field_);
    if (HoldsOneOfItsValues(field_))
        format = {.displayLength = common::AsLength(field_.layout().programLength)};
    return PictureText(format, ValueForm::Program);
}

std::string RuntimePanelModel::shownValue() {
    if (!field_) return {};
    const FieldFormat format = FormatOf(field_);
    // The default value is formatted, not what the field holds at the moment.
    return FormatForDisplay(format, GetDefaultValueText(field_), ValueForm::Runtime);
}

bool RuntimePanelModel::isNumericField() {
    return field_ && field_.attributes().dataType == DataType::Numeric;
}

int RuntimePanelModel::fieldId() {
    return field_.id();
}

int RuntimePanelModel::maximumLength() {
    return field_ ? field_.layout().maximumLength : 0;
}

std::optional<RepeatFacts> RuntimePanelModel::repeatGroup() {
    // A scroll bar gets no repeat group here, although it bears the id of one.
    const RepeatGroup group = field_ ? TableOf(field_) : RepeatGroup();
    if (!group) return std::nullopt;
    const RepeatLayout& layout = group.layout();
    // A count of 0 in either direction is taken as one: 5 rows and 0 columns make 5 occurrences.
    return RepeatFacts{.occurrences = std::max<int>(layout.rows, 1) * std::max<int>(layout.columns, 1),
                       .rowLength = layout.rowLength,
                       .memberCount = layout.memberCount};
}

int RuntimePanelModel::colorNumber(ColorOwner owner) {
    // Without a selected item of the owner's kind the color number is 0.
    switch (owner) {
        case ColorOwner::Panel: return panel_.properties().color;
        case ColorOwner::Field: return field_ ? field_.attributes().color : 0;
        case ColorOwner::Static: return static_ ? static_.attributes().color : 0;
        case ColorOwner::Group: return group_ ? group_.attributes().color : 0;
    }
    return 0;
}

std::optional<int> RuntimePanelModel::paletteIndex(int colorNumber, bool background) {
    const std::optional<ColorPair> pair = FindUserColor(static_cast<ColorNumber>(colorNumber));
    if (!pair) return std::nullopt;
    const ColorSpec& spec = background ? pair->background : pair->foreground;
    // Only a color defined by its place in the table has an index; for any other kind, and for an
    // unknown number, there is none.
    return spec.kind == ColorKind::Table ? std::optional<int>(spec.tableIndex) : std::nullopt;
}

bool RuntimePanelModel::enterToolbar() {
    const Name toolbar = main_.properties().toolbar;
    if (NamesNothing(toolbar)) return false;
    const Panel found = findToolbar(toolbar);
    if (!found) return false;
    // The toolbar's items continue those of the main panel: with a program length of 120 and a
    // count of 10 they begin at offset 120 and number 11. The main panel must therefore be laid
    // out before.
    LayOutProgramArea(found, main_.geometry().programLength, main_.geometry().programCount + 1);
    // Nothing in the model changes before this point, so an answer of false leaves it on the main
    // panel with its selection.
    panel_ = found;
    // Kept for leaveToolbar; the selected static and group are not kept.
    mainField_ = field_;
    field_ = {};
    static_ = {};
    group_ = {};
    return true;
}

RecordBytes RuntimePanelModel::menuRecord() {
    // Looked up in the main panel's window by the name in its properties. A panel whose menu is
    // not found there gives an empty record.
    const Menu menu = FindMenu(main_.owner(), main_.properties().menuName);
    return menu ? FromHeaderOn(menu.record()) : RecordBytes();
}

Panel RuntimePanelModel::findToolbar(const Name& toolbar) {
    // A toolbar that is already in the window is used as it stands and not loaded again.
    if (const Panel found = FindPanel(main_.owner(), toolbar)) return found;
    // Loading makes the loaded panel the current one, so the keeper spans the load and the lookup
    // after it.
    const CurrentObjectsKeeper keeper;
    if (!IsLoaded(LoadPanel(toolbar))) return {};
    // Looked up again in the main panel's window, so a panel that was loaded elsewhere counts as
    // not found.
    return FindPanel(main_.owner(), toolbar);
}

void RuntimePanelModel::leaveToolbar() {
    panel_ = main_;
    field_ = mainField_;
    static_ = {};
    // The group is worked out afresh from the restored field, so one selected in a group loop
    // before the toolbar does not come back.
    group_ = field_ ? GroupOf(field_) : Group();
}

}  // namespace generator
