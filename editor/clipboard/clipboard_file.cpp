#include "editor/clipboard/clipboard_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/dialog_values.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/cell_scale.h"
#include "editor/objects/panel_objects.h"
#include "editor/objecttext/field_format.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/records/cell.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/definition_block.h"

namespace editor {
namespace {

using runtime::ControlType;

std::string fileName;
int copiedCount = 0;

/// Of a record in the tagged layout.
enum class Tag : char { Static = 's', Field = 'f', Group = 'g', RepeatGroup = 'r' };

/// The title of the editor's boxes about the clipboard.
constexpr std::string_view kClipboardTitle = "Clipboard";
/// The title of the box about a repeat group that a member would leave.
constexpr std::string_view kRepeatTitle = "Repeat group";

/// Fixed by the width of the number in the file's name.
constexpr int kMostClipboardFiles = 1000;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Counts every byte that fails to go out, so that the caller can tell a whole copy from a part of one.
class ClipboardWriter {
public:
    explicit ClipboardWriter(std::FILE* file) : file_(file) {}

    void bytes(const void* data, std::size_t size) {
        if (size != 0 && std::fwrite(data, 1, size, file_) != size) failed_ = true;
    }
    void word(std::int16_t value) { bytes(&value, sizeof value); }
    void tag(Tag tag) { bytes(&tag, 1); }
    /// For a copy that cannot be whole although every byte went out.
    void fail() { failed_ = true; }
    /// For a copy that the editor refuses, having told the user why.
    void refuse() { failed_ = refused_ = true; }
    bool refused() const { return refused_; }
    void record(std::span<const std::uint8_t> record) {
        word(static_cast<std::int16_t>(record.size() + sizeof(std::int16_t)));
        bytes(record.data(), record.size());
    }
    bool failed() const { return failed_; }

private:
    std::FILE* file_;
    bool failed_ = false;
    bool refused_ = false;
};

class ClipboardReader {
public:
    explicit ClipboardReader(std::FILE* file) : file_(file) {}

    std::optional<std::int16_t> word() {
        std::int16_t value = 0;
        if (std::fread(&value, 1, sizeof value, file_) != sizeof value) return std::nullopt;
        return value;
    }
    std::optional<char> tag() {
        char value = 0;
        if (std::fread(&value, 1, 1, file_) != 1) return std::nullopt;
        return value;
    }
    /// The next record, or nothing at the end of its section, at the end of the file or on a short read.
    std::optional<std::vector<std::uint8_t>> record() {
        const std::optional<std::int16_t> length = word();
        if (!length || *length <= static_cast<std::int16_t>(sizeof(std::int16_t))) return std::nullopt;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*length) - sizeof(std::int16_t));
        if (std::fread(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return std::nullopt;
        return bytes;
    }

private:
    std::FILE* file_;
};

bool InSelection(const Selection& selection, int row, int column) {
    return row >= selection.row && row < selection.row + selection.height && column >= selection.column &&
           column < selection.column + selection.width;
}

bool InArea(const ObjectArea& area, int row, int column) {
    return row >= area.row && row < area.row + area.height / 10 && column >= area.column &&
           column < area.column + area.width / 10;
}

/// One object that a selection takes, with the cell where it begins.
struct Taken {
    Tag tag;
    ObjectRef object;
    int row;
    int column;
};

/// On one cell a repeat group comes first, then a group, a static and a field.
int RankOnCell(Tag tag) {
    switch (tag) {
        case Tag::RepeatGroup: return 0;
        case Tag::Group: return 1;
        case Tag::Static: return 2;
        case Tag::Field: return 3;
    }
    return 3;
}

runtime::Panel EditedPanel() {
    SelectWorkWindow();
    return runtime::CurrentPanel();
}

std::vector<Taken> GroupsWithin(const ObjectArea& area) {
    std::vector<Taken> groups;
    for (const runtime::Group group : runtime::Group::allOf(EditedPanel())) {
        const runtime::GroupLayout& layout = group.layout();
        if (InArea(area, layout.row, layout.column))
            groups.push_back(
                {Tag::Group, {.code = kGroupObject, .groupId = group.id()}, layout.row, layout.column});
    }
    return groups;
}

/// An object taken alone: a repeat group with the groups within it, and a group whole, or as its
/// fields when aligning.
std::vector<Taken> TakenObject(const ObjectRef& current, bool aligning) {
    std::vector<Taken> taken;
    const std::optional<ObjectArea> area = AreaOf(current);
    if (!area) return taken;
    switch (current.code) {
        case kStaticObject: taken.push_back({Tag::Static, current, area->row, area->column}); break;
        case kGroupObject:
            if (!aligning) {
                taken.push_back({Tag::Group, current, area->row, area->column});
                break;
            }
            for (const runtime::Field member : runtime::Group(EditedPanel(), current.groupId).members())
                taken.push_back({Tag::Field, {.code = member.id()}, member.head().row, member.head().column});
            break;
        case kRepeatGroupObject: {
            taken.push_back({Tag::RepeatGroup, current, area->row, area->column});
            const std::vector<Taken> groups = GroupsWithin(*area);
            taken.insert(taken.end(), groups.begin(), groups.end());
            break;
        }
        default:
            if (current.code > 0) taken.push_back({Tag::Field, current, area->row, area->column});
    }
    return taken;
}

/// The objects within the selection's rectangle.
std::vector<Taken> TakenWithin(const Selection& selection, bool aligning) {
    std::vector<Taken> taken;
    const runtime::Panel panel = EditedPanel();
    for (const runtime::StaticItem item : runtime::StaticsOf(panel)) {
        const runtime::StaticLayout& layout = item.layout();
        if (InSelection(selection, layout.row, layout.column))
            taken.push_back({Tag::Static,
                             {.code = kStaticObject, .staticRow = layout.row, .staticColumn = layout.column},
                             layout.row,
                             layout.column});
    }
    std::vector<std::int16_t> takenGroups;
    for (const runtime::Group group : runtime::Group::allOf(panel)) {
        const runtime::GroupLayout& layout = group.layout();
        if (InSelection(selection, layout.row, layout.column)) takenGroups.push_back(group.id());
    }
    for (const runtime::Field field : runtime::FieldsOf(panel)) {
        if (field.isCopy() || field.layout().repeatId != 0) continue;
        const std::int16_t groupId = field.layout().groupId;
        if (groupId != 0 && (!aligning || std::ranges::find(takenGroups, groupId) != takenGroups.end()))
            continue;
        if (InSelection(selection, field.head().row, field.head().column))
            taken.push_back({Tag::Field, {.code = field.id()}, field.head().row, field.head().column});
    }
    for (const runtime::Group group : runtime::Group::allOf(panel)) {
        const runtime::GroupLayout& layout = group.layout();
        if (InSelection(selection, layout.row, layout.column))
            taken.push_back(
                {Tag::Group, {.code = kGroupObject, .groupId = group.id()}, layout.row, layout.column});
    }
    for (const runtime::RepeatGroup group : runtime::RepeatGroup::allOf(panel)) {
        const runtime::RepeatLayout& layout = group.layout();
        if (InSelection(selection, layout.row, layout.column))
            taken.push_back({Tag::RepeatGroup,
                             {.code = kRepeatGroupObject, .groupId = group.id()},
                             layout.row,
                             layout.column});
    }
    return taken;
}

/// The objects that the selection takes. Fields of a repeat group travel with it; in the plain layout
/// those of a group travel with theirs, while aligning takes them one by one.
std::vector<Taken> TakenObjects(const Selection& selection, bool aligning) {
    return selection.isCurrentObject() ? TakenObject(CurrentObject(), aligning)
                                       : TakenWithin(selection, aligning);
}

/// The selection of the object alone, from the cell where it begins.
Selection SelectionFromObject(const Selection& selection, const ObjectRef& object = CurrentObject()) {
    Selection result = selection;
    if (const std::optional<ObjectArea> area = AreaOf(object)) {
        result.column = area->column;
        result.row = area->row;
    }
    return result;
}

std::int16_t PanelCellHeight() {
    return std::max<std::int16_t>(Editor().panel.geometry.cellHeight, 1);
}

std::int16_t DefaultStaticHeight(const StaticWorkBlock& item) {
    return static_cast<std::int16_t>((item.attributes.type == runtime::StaticType::AlignedText ? 240 : 160) /
                                     PanelCellHeight());
}

std::int16_t DefaultFieldHeight(const FieldWorkBlock& field) {
    const bool bordered = field.attributes.border == runtime::BorderType::Default;
    switch (field.attributes.controlType) {
        case ControlType::Drawn: return static_cast<std::int16_t>((bordered ? 240 : 160) / PanelCellHeight());
        case ControlType::Edit: return static_cast<std::int16_t>((bordered ? 240 : 192) / PanelCellHeight());
        case ControlType::RadioButton:
        case ControlType::CheckBox: return static_cast<std::int16_t>(160 / PanelCellHeight());
        case ControlType::PushButton: return static_cast<std::int16_t>(240 / PanelCellHeight());
        default: return 0;
    }
}

/// A member of a group or repeat group. One that cannot be fetched fails the copy: the record before it
/// counts its members, and a paste would take the records after it for the one missing.
void WriteField(ClipboardWriter& writer, runtime::FieldId id, const Selection& selection,
                bool withoutGroups) {
    FieldWorkBlock& field = Objects().field;
    if (!FetchField(id, field)) {
        writer.fail();
        return;
    }
    field.layout.head.row = static_cast<std::int16_t>(field.layout.head.row - selection.row);
    field.layout.head.column = static_cast<std::int16_t>(field.layout.head.column - selection.column);
    if (withoutGroups) field.layout.groupId = field.layout.repeatId = 0;
    writer.record(field.record());
}

std::vector<runtime::FieldId> IdsIn(std::string_view text, std::int16_t count) {
    std::vector<runtime::FieldId> ids(std::min<std::size_t>(common::AsLength(count), text.size() / 2));
    std::memcpy(ids.data(), text.data(), ids.size() * sizeof(runtime::FieldId));
    return ids;
}

/// The anchor is the first object written: it stays where it is.
void NoteAnchor(AlignSpec* spec, bool& anchored, std::int16_t row, std::int16_t column, std::int16_t width,
                std::int16_t height) {
    if (spec == nullptr || anchored) return;
    anchored = true;
    spec->anchorColumn = column;
    spec->anchorRow = row;
    spec->anchorWidth = width;
    spec->anchorHeight = height;
}

// Each writer of a taken object notes it as the anchor when it is the first, and writes it with its place
// counted from the selection's corner. One that cannot be fetched fails the copy, so that nothing is
// deleted after it.

void WriteStatic(ClipboardWriter& writer, const ObjectRef& object, const Selection& selection, bool tagged,
                 AlignSpec* spec, bool& anchored) {
    StaticWorkBlock& item = Objects().staticItem;
    if (!FetchStatic(object.staticRow, object.staticColumn, item)) {
        writer.fail();
        return;
    }
    const bool stacks = spec != nullptr && spec->stack == runtime::YesNo::Yes;
    if (stacks && item.layout.height == 0) item.layout.height = DefaultStaticHeight(item);
    NoteAnchor(spec, anchored, item.layout.row, item.layout.column, item.layout.width, item.layout.height);
    item.layout.row = static_cast<std::int16_t>(item.layout.row - selection.row);
    item.layout.column = static_cast<std::int16_t>(item.layout.column - selection.column);
    if (tagged) writer.tag(Tag::Static);
    writer.record(item.record());
}

/// A field taken alone leaves its groups behind.
void WriteTakenField(ClipboardWriter& writer, const ObjectRef& object, const Selection& selection,
                     bool tagged, AlignSpec* spec, bool& anchored) {
    FieldWorkBlock& field = Objects().field;
    if (!FetchField(object.code, field)) {
        writer.fail();
        return;
    }
    const bool stacks = spec != nullptr && spec->stack == runtime::YesNo::Yes;
    if (stacks && field.layout.height == 0) field.layout.height = DefaultFieldHeight(field);
    NoteAnchor(spec, anchored, field.layout.head.row, field.layout.head.column, field.layout.width,
               field.layout.height);
    if (tagged) writer.tag(Tag::Field);
    field.layout.head.row = static_cast<std::int16_t>(field.layout.head.row - selection.row);
    field.layout.head.column = static_cast<std::int16_t>(field.layout.head.column - selection.column);
    if (selection.isCurrentObject()) field.layout.groupId = field.layout.repeatId = 0;
    writer.record(field.record());
}

/// A group, followed by its members.
void WriteGroup(ClipboardWriter& writer, const ObjectRef& object, const Selection& selection, bool tagged,
                AlignSpec* spec, bool& anchored) {
    GroupWorkBlock& group = Objects().group;
    if (!FetchGroup(object.groupId, group)) {
        writer.fail();
        return;
    }
    // Written from a block that holds it only in part, the group would be pasted without the rest of its
    // texts, in its own place after a cut or a move.
    if (!HoldsWholeGroup(group, kClipboardTitle)) {
        writer.refuse();
        return;
    }
    NoteAnchor(spec, anchored, group.layout.row, group.layout.column, group.layout.width,
               group.layout.height);
    const std::vector<runtime::FieldId> members =
        IdsIn(group.text(runtime::kMemberListText), group.layout.memberCount);
    group.layout.row = static_cast<std::int16_t>(group.layout.row - selection.row);
    group.layout.column = static_cast<std::int16_t>(group.layout.column - selection.column);
    if (tagged) writer.tag(Tag::Group);
    writer.record(group.record());
    for (const runtime::FieldId id : members) WriteField(writer, id, selection, false);
}

/// A repeat group, followed by its members and its scroll bars.
void WriteRepeatGroup(ClipboardWriter& writer, const ObjectRef& object, const Selection& selection,
                      bool tagged, AlignSpec* spec, bool& anchored) {
    RepeatWorkBlock& repeat = Objects().repeat;
    if (!FetchRepeatGroup(object.groupId, repeat)) {
        writer.fail();
        return;
    }
    // Its first values past the block would be left out of the copy, and out of the panel after a cut or
    // a move.
    if (!HoldsWholeRepeat(repeat, "Clipboard")) {
        writer.refuse();
        return;
    }
    NoteAnchor(spec, anchored, repeat.layout.row, repeat.layout.column, repeat.layout.width,
               repeat.layout.height);
    const std::vector<runtime::FieldId> members = IdsIn(repeat.text(0), repeat.layout.memberCount);
    const runtime::FieldId vertical = repeat.layout.verticalScrollBar;
    const runtime::FieldId horizontal = repeat.layout.horizontalScrollBar;
    repeat.layout.row = static_cast<std::int16_t>(repeat.layout.row - selection.row);
    repeat.layout.column = static_cast<std::int16_t>(repeat.layout.column - selection.column);
    if (tagged) writer.tag(Tag::RepeatGroup);
    writer.record(repeat.record());
    for (const runtime::FieldId id : members) WriteField(writer, id, selection, false);
    if (vertical != 0) WriteField(writer, vertical, selection, false);
    if (horizontal != 0) WriteField(writer, horizontal, selection, false);
}

void WriteTaken(ClipboardWriter& writer, const Taken& taken, const Selection& selection, bool tagged,
                AlignSpec* spec, bool& anchored) {
    // The user has been told why the copy is refused, once.
    if (writer.refused()) return;
    switch (taken.tag) {
        case Tag::Static: return WriteStatic(writer, taken.object, selection, tagged, spec, anchored);
        case Tag::Field: return WriteTakenField(writer, taken.object, selection, tagged, spec, anchored);
        case Tag::Group: return WriteGroup(writer, taken.object, selection, tagged, spec, anchored);
        case Tag::RepeatGroup:
            return WriteRepeatGroup(writer, taken.object, selection, tagged, spec, anchored);
    }
}

// Pasting.

struct PasteState {
    std::int16_t clipCellWidth = 8;
    std::int16_t clipCellHeight = 16;
    std::int16_t cellWidth = 8;
    std::int16_t cellHeight = 16;
    bool rescales = false;
    Selection selection;
    AlignSpec* spec = nullptr;
    /// Top-level objects placed so far.
    int placed = 0;
    /// The new id of each group member that had to take one.
    std::map<runtime::FieldId, runtime::FieldId> newIds;
    /// Whether a button's key found no room among the panel's control keys.
    bool keysRefused = false;
};

/// The cell sizes are at least 1. A width comes out at least 1, and so does a height that was not 0.
void RescaleToCellSize(const PasteState& paste, std::int16_t& row, std::int16_t& column, std::int16_t& width,
                       std::int16_t& height) {
    if (!paste.rescales) return;
    const CellRatio ratio({paste.clipCellWidth, paste.clipCellHeight}, {paste.cellWidth, paste.cellHeight});
    row = ratio.down(row);
    column = ratio.across(column);
    width = std::max<std::int16_t>(ratio.across(width), 1);
    if (height != 0) height = std::max<std::int16_t>(ratio.down(height), 1);
}

int CellsOf(int tenths) {
    return tenths / 10 + (tenths % 10 > 0 ? 1 : 0);
}

void PlacePastedObject(PasteState& paste, int columnOffset, int rowOffset, std::int16_t& column,
                       std::int16_t& row, std::int16_t& width, std::int16_t& height) {
    AlignSpec* spec = paste.spec;
    if (spec == nullptr) {
        column = static_cast<std::int16_t>(column + columnOffset);
        row = static_cast<std::int16_t>(row + rowOffset);
        return;
    }
    const Selection& selection = paste.selection;
    const auto inPlace = [&] {
        column = static_cast<std::int16_t>(selection.column + column);
        row = static_cast<std::int16_t>(selection.row + row);
    };
    switch (spec->alignment) {
        case Alignment::LeftEdges:
            column = spec->anchorColumn;
            row = static_cast<std::int16_t>(selection.row + row);
            break;
        case Alignment::RightEdges: {
            const int difference = spec->anchorWidth - width;
            column = static_cast<std::int16_t>(spec->anchorColumn + difference / 10);
            row = static_cast<std::int16_t>(selection.row + row);
            const int remainder = difference % 10;
            if (remainder > 0) width = static_cast<std::int16_t>(width + remainder);
            if (remainder < 0) {
                column = static_cast<std::int16_t>(column - 1);
                width = static_cast<std::int16_t>(width + remainder + 10);
            }
            break;
        }
        case Alignment::Centres:
            column = static_cast<std::int16_t>(spec->anchorColumn + (spec->anchorWidth - width) / 20);
            row = static_cast<std::int16_t>(selection.row + row);
            break;
        case Alignment::Tops:
            column = static_cast<std::int16_t>(selection.column + column);
            row = spec->anchorRow;
            break;
        default: inPlace();
    }
    if (spec->sameHeight == runtime::YesNo::Yes) height = spec->anchorHeight;
    if (spec->sameWidth == runtime::YesNo::Yes) width = spec->anchorWidth;
    if (spec->stack == runtime::YesNo::Yes) {
        row = spec->anchorRow;
        spec->anchorRow = static_cast<std::int16_t>(spec->anchorRow + CellsOf(height) + spec->rowGap);
    }
    if (spec->sideBySide == runtime::YesNo::Yes) {
        column = spec->anchorColumn;
        spec->anchorColumn = static_cast<std::int16_t>(spec->anchorColumn + CellsOf(width) + spec->columnGap);
    }
}

void SpaceBorderedObject(PasteState& paste, runtime::BorderType border) {
    AlignSpec* spec = paste.spec;
    if (spec == nullptr || paste.placed == 0 || border != runtime::BorderType::Default) return;
    if (spec->stack == runtime::YesNo::Yes) ++spec->anchorRow;
    if (spec->sideBySide == runtime::YesNo::Yes) ++spec->anchorColumn;
}

bool FieldExists(runtime::FieldId id) {
    return id > 0 && runtime::Field(EditedPanel(), id);
}

/// Stores the field that the field block holds; answers its id.
runtime::FieldId PasteFieldRecord(PasteState& paste, AlignSpec* spec, int columnOffset, int rowOffset) {
    FieldWorkBlock& field = Objects().field;
    runtime::FieldLayout& layout = field.layout;
    RescaleToCellSize(paste, layout.head.row, layout.head.column, layout.width, layout.height);
    if (FieldExists(layout.head.id)) layout.head.id = 0;
    AlignSpec* const saved = paste.spec;
    paste.spec = spec;
    if (spec != nullptr && spec->stack == runtime::YesNo::Yes && layout.height == 0)
        layout.height = DefaultFieldHeight(field);
    PlacePastedObject(paste, columnOffset, rowOffset, layout.head.column, layout.head.row, layout.width,
                      layout.height);
    paste.spec = saved;
    layout.head.tabNumber = 0;

    // An aligned member of a group is put back into its group, which then collects its members anew.
    const std::int16_t groupId = spec != nullptr ? layout.groupId : 0;
    GroupWorkBlock& group = Objects().group;
    const bool rebuildsGroup = groupId != 0 && FetchGroup(groupId, group);
    if (rebuildsGroup) Issue(FunctionCode::DeleteGroup, group);
    layout.groupId = 0;
    SelectWorkWindow();
    Issue(FunctionCode::SetFieldDef, field);
    const runtime::FieldId id = runtime::CurrentField().id();
    const bool isButton = field.attributes.controlType == ControlType::PushButton ||
                          field.attributes.controlType == ControlType::Image;
    if (isButton && !AddPanelControlKey(layout.helpKey)) paste.keysRefused = true;
    if (rebuildsGroup) {
        GroupWorkBlock kept = group;
        Issue(FunctionCode::SetGroupDef, kept);
        RefreshGroupMembers(groupId);
    }
    return id;
}

/// Reads the next member record into the field block.
bool ReadMember(ClipboardReader& reader) {
    const std::optional<std::vector<std::uint8_t>> record = reader.record();
    return record && Objects().field.takeRecord(*record);
}

void WriteIds(std::span<char> texts, const std::vector<runtime::FieldId>& ids) {
    std::memcpy(texts.data(), ids.data(), std::min(texts.size(), ids.size() * sizeof(runtime::FieldId)));
}

bool PasteStatic(PasteState& paste, const std::vector<std::uint8_t>& record) {
    StaticWorkBlock& item = Objects().staticItem;
    if (!item.takeRecord(record)) return false;
    runtime::StaticLayout& layout = item.layout;
    RescaleToCellSize(paste, layout.row, layout.column, layout.width, layout.height);
    if (layout.id != 0) {
        StaticWorkBlock probe;
        probe.clearTexts();
        probe.layout.id = layout.id;
        SelectWorkWindow();
        if (Call(FunctionCode::GetStaticDef, probe) == Result::Ok) layout.id = 0;
    }
    if (paste.spec != nullptr && paste.spec->stack == runtime::YesNo::Yes && layout.height == 0)
        layout.height = DefaultStaticHeight(item);
    PlacePastedObject(paste, paste.selection.column, paste.selection.row, layout.column, layout.row,
                      layout.width, layout.height);
    ++paste.placed;
    SelectWorkWindow();
    Issue(FunctionCode::SetStaticDef, item);
    return true;
}

bool PasteField(PasteState& paste, const std::vector<std::uint8_t>& record) {
    if (!Objects().field.takeRecord(record)) return false;
    PasteFieldRecord(paste, paste.spec, paste.selection.column, paste.selection.row);
    ++paste.placed;
    return true;
}

/// Puts a pasted group or repeat group where the paste goes, spaced as a bordered object is. Answers how far
/// it went from the place that it had, scaled to the panel's cells, so that its members go along.
template <typename Block>
runtime::Cell PlacePastedFrame(PasteState& paste, Block& block) {
    auto& layout = block.layout;
    RescaleToCellSize(paste, layout.row, layout.column, layout.width, layout.height);
    const runtime::Cell before{layout.row, layout.column};
    SpaceBorderedObject(paste, block.attributes.border);
    PlacePastedObject(paste, paste.selection.column, paste.selection.row, layout.column, layout.row,
                      layout.width, layout.height);
    ++paste.placed;
    SpaceBorderedObject(paste, block.attributes.border);
    return runtime::Cell{layout.row, layout.column} - before;
}

bool PasteGroup(PasteState& paste, ClipboardReader& reader, const std::vector<std::uint8_t>& record) {
    GroupWorkBlock group;
    if (!group.takeRecord(record)) return false;
    runtime::GroupLayout& layout = group.layout;
    const runtime::Cell shift = PlacePastedFrame(paste, group);

    std::vector<runtime::FieldId> members;
    for (std::int16_t member = 0; member < layout.memberCount; ++member) {
        if (!ReadMember(reader)) return false;
        FieldWorkBlock& field = Objects().field;
        const runtime::FieldId oldId = field.layout.head.id;
        field.layout.groupId = field.layout.repeatId = 0;
        const runtime::FieldId newId = PasteFieldRecord(paste, nullptr, shift.column, shift.row);
        members.push_back(newId);
        if (newId != oldId) paste.newIds[oldId] = newId;
    }
    if (layout.id > 0 && runtime::Group(EditedPanel(), layout.id)) layout.id = 0;
    const auto idLength = static_cast<std::uint16_t>(members.size() * sizeof(runtime::FieldId));
    // The title follows the ids; they keep their count, so it stays where it is.
    WriteIds(group.texts, members);
    group.textLengths()[runtime::kMemberListText] = idLength;
    layout.memberCount = static_cast<std::int16_t>(members.size());
    SelectWorkWindow();
    Issue(FunctionCode::SetGroupDef, group);
    return true;
}

bool PasteRepeatGroup(PasteState& paste, ClipboardReader& reader, const std::vector<std::uint8_t>& record) {
    RepeatWorkBlock repeat;
    if (!repeat.takeRecord(record)) return false;
    runtime::RepeatLayout& layout = repeat.layout;
    const runtime::Cell shift = PlacePastedFrame(paste, repeat);

    const auto pasteMember = [&]() -> std::optional<runtime::FieldId> {
        if (!ReadMember(reader)) return std::nullopt;
        FieldWorkBlock& field = Objects().field;
        const runtime::FieldId oldId = field.layout.head.id;
        if (field.layout.groupId != 0) {
            // It came with its group.
            const auto moved = paste.newIds.find(oldId);
            return moved != paste.newIds.end() ? moved->second : oldId;
        }
        field.layout.repeatId = 0;
        return PasteFieldRecord(paste, nullptr, shift.column, shift.row);
    };
    std::vector<runtime::FieldId> members;
    for (std::int16_t member = 0; member < layout.memberCount; ++member) {
        const std::optional<runtime::FieldId> id = pasteMember();
        if (!id) return false;
        members.push_back(*id);
    }
    for (runtime::FieldId* scrollBar : {&layout.verticalScrollBar, &layout.horizontalScrollBar}) {
        if (*scrollBar == 0) continue;
        const std::optional<runtime::FieldId> id = pasteMember();
        if (!id) return false;
        *scrollBar = *id;
    }
    if (layout.id > 0 && runtime::RepeatGroup(EditedPanel(), layout.id)) layout.id = 0;
    WriteIds(repeat.texts, members);
    SelectWorkWindow();
    Issue(FunctionCode::SetRepeatGroupDef, repeat);
    return true;
}

/// One record of the plain layout's sections, or of the tagged layout.
bool PasteOne(PasteState& paste, ClipboardReader& reader, Tag tag, const std::vector<std::uint8_t>& record) {
    switch (tag) {
        case Tag::Static: return PasteStatic(paste, record);
        case Tag::Field: return PasteField(paste, record);
        case Tag::Group: return PasteGroup(paste, reader, record);
        case Tag::RepeatGroup: return PasteRepeatGroup(paste, reader, record);
    }
    return false;
}

/// The user is told why nothing was cut, moved or aligned.
bool RefuseCopy() {
    EditorMessageBox("The clipboard file cannot be written", kClipboardTitle, {.icon = BoxIcon::Exclamation});
    return false;
}

}  // namespace

void MakeClipboardFileName() {
    std::error_code error;
    std::string directory = std::filesystem::current_path(error).string();
    if (!directory.empty() && directory.back() != '\\' && directory.back() != '/') directory += '\\';
    // The library's own prefix, so that each edition keeps to its own files.
    const std::string prefix = runtime::GetRuntimePrefix();
    for (int number = 0; number < kMostClipboardFiles; ++number) {
        char extension[8];
        std::snprintf(extension, sizeof extension, ".%03d", number);
        const std::string candidate = directory + prefix + extension;
        if (!std::filesystem::exists(candidate, error)) {
            fileName = candidate;
            break;
        }
    }
    ResetClipboardFile();
}

const std::string& ClipboardFileName() {
    return fileName;
}

void ResetClipboardFile() {
    if (fileName.empty()) return;
    const File file(std::fopen(fileName.c_str(), "wb"));
}

void DeleteClipboardFile() {
    if (fileName.empty()) return;
    std::error_code error;
    std::filesystem::remove(fileName, error);
    fileName.clear();
}

namespace {

/// Writes the objects taken, their places counted from the selection's cell.
bool WriteClipboardFile(ClipboardLayout layout, const Selection& selection, std::vector<Taken> taken,
                        AlignSpec* spec) {
    const bool tagged = layout == ClipboardLayout::Tagged;
    File file(fileName.empty() ? nullptr : std::fopen(fileName.c_str(), "wb"));
    if (!file) return RefuseCopy();
    ClipboardWriter writer(file.get());
    FetchPanelDefinition();
    writer.word(Editor().panel.geometry.cellWidth);
    writer.word(Editor().panel.geometry.cellHeight);

    bool anchored = false;
    if (tagged) {
        std::ranges::stable_sort(taken, [](const Taken& a, const Taken& b) {
            if (a.row != b.row) return a.row < b.row;
            if (a.column != b.column) return a.column < b.column;
            return RankOnCell(a.tag) < RankOnCell(b.tag);
        });
        for (const Taken& each : taken) WriteTaken(writer, each, selection, true, spec, anchored);
    } else {
        for (const Tag section : {Tag::Static, Tag::Field, Tag::Group, Tag::RepeatGroup}) {
            for (const Taken& each : taken) {
                if (each.tag == section) WriteTaken(writer, each, selection, false, nullptr, anchored);
            }
            if (section != Tag::RepeatGroup) writer.word(0);
        }
    }
    const bool closed = std::fclose(file.release()) == 0;
    if (!closed || writer.failed()) {
        // What part of it was written is not to be pasted.
        ResetClipboardFile();
        return writer.refused() ? false : RefuseCopy();
    }
    copiedCount = static_cast<int>(taken.size());
    return true;
}

}  // namespace

bool CopySelection(ClipboardLayout layout, const Selection& given, AlignSpec* spec) {
    copiedCount = 0;
    if (given.isEmpty()) return true;
    const Selection selection = given.isCurrentObject() ? SelectionFromObject(given) : given;
    return WriteClipboardFile(layout, selection, TakenObjects(given, layout == ClipboardLayout::Tagged),
                              spec);
}

bool CopyObject(const ObjectRef& object) {
    copiedCount = 0;
    if (!AreaOf(object)) return false;
    constexpr Selection kObjectAlone{.width = -1};
    return WriteClipboardFile(ClipboardLayout::Plain, SelectionFromObject(kObjectAlone, object),
                              TakenObject(object, false), nullptr);
}

int ObjectsCopied() {
    return copiedCount;
}

bool HoldsObjects(const Selection& given) {
    return !given.isEmpty() && !TakenObjects(given, false).empty();
}

namespace {

/// The objects that a delete of the selection takes out.
std::vector<Taken> TakenToDelete(DeleteMode mode, const Selection& given) {
    const bool aligning = mode == DeleteMode::Align;
    std::vector<Taken> taken = TakenObjects(given, aligning);
    if (aligning && !given.isCurrentObject()) {
        // Every field in the rectangle goes, grouped or not: it is pasted again one by one.
        std::erase_if(taken, [](const Taken& each) { return each.tag == Tag::Field; });
        for (const runtime::Field field : runtime::FieldsOf(EditedPanel())) {
            if (!field.isCopy() && field.layout().repeatId == 0 &&
                InSelection(given, field.head().row, field.head().column))
                taken.push_back({Tag::Field, {.code = field.id()}, field.head().row, field.head().column});
        }
    }
    return taken;
}

/// Whether the repeat groups that the group's members lie in, those not taken out with them, can collect
/// their members again; the user is told of the first that its block holds only in part.
bool MembersLeaveRepeatsWhole(const GroupWorkBlock& group, const std::vector<Taken>& taken) {
    const auto isTaken = [&](std::int16_t repeatId) {
        return std::ranges::any_of(taken, [&](const Taken& each) {
            return each.tag == Tag::RepeatGroup && each.object.groupId == repeatId;
        });
    };
    const std::vector<runtime::FieldId> members =
        IdsIn(group.text(runtime::kMemberListText), group.layout.memberCount);
    return std::ranges::all_of(members, [&](runtime::FieldId id) {
        FieldWorkBlock field;
        if (!FetchField(id, field) || field.layout.repeatId == 0 || isTaken(field.layout.repeatId))
            return true;
        RepeatWorkBlock repeat;
        return !FetchRepeatGroup(field.layout.repeatId, repeat) || HoldsWholeRepeat(repeat, kRepeatTitle);
    });
}

}  // namespace

bool SelectionLeavesGroupsWhole(DeleteMode mode, const Selection& given) {
    if (given.isEmpty()) return true;
    // A field taken out leaves its group, which collects its members again. A group goes out whole, with
    // its members, and only an align stores it again, from the clipboard file; but members that lie in a
    // repeat group left in the panel leave it, and it collects its members again.
    const bool aligning = mode == DeleteMode::Align;
    const std::vector<Taken> taken = TakenToDelete(mode, given);
    return std::ranges::all_of(taken, [&](const Taken& each) {
        if (each.tag == Tag::Field) return DeleteKeepsGroupsWhole(each.object);
        GroupWorkBlock group;
        if (each.tag != Tag::Group || !FetchGroup(each.object.groupId, group)) return true;
        if (aligning && given.isCurrentObject()) return HoldsWholeGroup(group, kClipboardTitle);
        return (!aligning || HoldsWholeGroup(group, kClipboardTitle)) &&
               MembersLeaveRepeatsWhole(group, taken);
    });
}

void DeleteSelection(DeleteMode mode, const Selection& given) {
    if (given.isEmpty()) return;
    const bool aligning = mode == DeleteMode::Align;
    const std::vector<Taken> taken = TakenToDelete(mode, given);
    const auto each = [&](Tag tag, const auto& action) {
        for (const Taken& one : taken) {
            if (one.tag == tag) action(one);
        }
    };
    each(Tag::Static, [](const Taken& one) { DeleteObject(one.object); });
    each(Tag::Field, [](const Taken& one) { DeleteObject(one.object); });
    each(Tag::RepeatGroup, [](const Taken& one) {
        RepeatWorkBlock repeat;
        if (!FetchRepeatGroup(one.object.groupId, repeat)) return;
        Issue(FunctionCode::DeleteRepeatGroup, repeat);
        std::vector<runtime::FieldId> ids = IdsIn(repeat.text(0), repeat.layout.memberCount);
        ids.push_back(repeat.layout.verticalScrollBar);
        ids.push_back(repeat.layout.horizontalScrollBar);
        for (const runtime::FieldId id : ids) {
            FieldWorkBlock& field = Objects().field;
            if (id == 0 || !FetchField(id, field) || field.layout.groupId != 0) continue;
            Issue(FunctionCode::DeleteField, field);
        }
    });
    each(Tag::Group, [&](const Taken& one) {
        if (aligning && given.isCurrentObject()) return;
        GroupWorkBlock group;
        if (!FetchGroup(one.object.groupId, group)) return;
        Issue(FunctionCode::DeleteGroup, group);
        for (const runtime::FieldId id :
             IdsIn(group.text(runtime::kMemberListText), group.layout.memberCount))
            DeleteObject({.code = id});
    });
    MakeObjectCurrent({.code = kPanelObject});
    Issue(FunctionCode::DisplayWindow);
}

namespace {

/// The plain layout: the statics, then the fields, the groups and the repeat groups. False when one
/// could not be placed, which ends the paste.
bool PasteBySection(PasteState& paste, ClipboardReader& reader) {
    for (const Tag section : {Tag::Static, Tag::Field, Tag::Group, Tag::RepeatGroup}) {
        while (const std::optional<std::vector<std::uint8_t>> record = reader.record()) {
            if (!PasteOne(paste, reader, section, *record)) return false;
        }
    }
    return true;
}

}  // namespace

int PasteClipboard(std::int16_t column, std::int16_t row, const Selection& selection, AlignSpec* spec) {
    File file(fileName.empty() ? nullptr : std::fopen(fileName.c_str(), "rb"));
    if (!file) return 0;
    ClipboardReader reader(file.get());
    const std::optional<std::int16_t> clipWidth = reader.word(), clipHeight = reader.word();
    if (!clipWidth || !clipHeight) return 0;

    FetchPanelDefinition();
    PasteState paste{.clipCellWidth = std::max<std::int16_t>(*clipWidth, 1),
                     .clipCellHeight = std::max<std::int16_t>(*clipHeight, 1),
                     .cellWidth = std::max<std::int16_t>(Editor().panel.geometry.cellWidth, 1),
                     .cellHeight = std::max<std::int16_t>(Editor().panel.geometry.cellHeight, 1),
                     .selection = selection,
                     .spec = spec};
    paste.rescales = paste.clipCellWidth != paste.cellWidth || paste.clipCellHeight != paste.cellHeight;
    if (spec == nullptr) {
        // The plain layout's offsets are the paste cell.
        paste.selection.column = column;
        paste.selection.row = row;
        if (!PasteBySection(paste, reader)) {
            if (paste.keysRefused) RefuseControlKey();
            return paste.placed;
        }
    } else {
        while (const std::optional<char> tag = reader.tag()) {
            const std::optional<std::vector<std::uint8_t>> record = reader.record();
            if (!record) break;
            if (!PasteOne(paste, reader, static_cast<Tag>(*tag), *record)) break;
        }
    }
    if (paste.keysRefused) RefuseControlKey();
    SelectWorkWindow();
    Issue(FunctionCode::DisplayWindow);
    return paste.placed;
}

void AlignSelection(const Selection& selection) {
    if (selection.isEmpty()) return;
    RedisplayWorkPanel();
    DialogBlock<sizeof(AlignDialogValues)> dialog(names::kAlignDialog);
    Issue(FunctionCode::ConversePanel, dialog);
    IssueWithName(FunctionCode::SelectWindow, names::kAlignDialog);
    Issue(FunctionCode::CloseWindow);
    if (dialog.record.key == runtime::key::kEscape) return;

    const auto answers = common::Load<AlignDialogValues>(common::BytesOf(dialog.values));
    AlignSpec spec{
        .alignment = answers.alignment,
        .stack = answers.stack,
        .sideBySide = answers.sideBySide,
        .rowGap = static_cast<std::uint8_t>(std::clamp<int>(
            runtime::ParseNumber(std::string_view(answers.rowGap.data(), answers.rowGap.size())), 0, 99)),
        .columnGap = static_cast<std::uint8_t>(std::clamp<int>(
            runtime::ParseNumber(std::string_view(answers.columnGap.data(), answers.columnGap.size())), 0,
            99)),
        .sameHeight = answers.sameHeight,
        .sameWidth = answers.sameWidth};
    // Nothing is deleted unless every group that it leaves can be stored again, and all of it was written.
    if (!SelectionLeavesGroupsWhole(DeleteMode::Align, selection)) return;
    if (CopySelection(ClipboardLayout::Tagged, selection, &spec) && ObjectsCopied() > 0) {
        const Selection origin = selection.isCurrentObject() ? SelectionFromObject(selection) : selection;
        TakeUndoSnapshot();
        DeleteSelection(DeleteMode::Align, selection);
        PasteClipboard(0, 0, origin, &spec);
    }
    ResetClipboardFile();
}

}  // namespace editor
