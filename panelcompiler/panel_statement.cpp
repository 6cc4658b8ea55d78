/*
 * Turns a `panel` block into the calls that define it: the header, then statics, fields and
 * groups, then the repeat groups, and last the call that writes the panel. PanelReader reads the
 * header when it is made, because the field reader needs its properties, and then walks the nested
 * blocks recursively. The walk moves shared counters for ids, tab stops, offsets and value
 * numbers, so the order of the blocks decides a field's place in the program's areas. Header
 * totals and control keys grow during the walk too, which is why the header's bytes are made after
 * it.
 */
#include <set>

#include "panelcompiler/calls.h"
#include "panelcompiler/field_statement.h"
#include "panelcompiler/header_statement.h"
#include "panelcompiler/vocabulary.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/static_item.h"
#include "runtime/fields/values/caller_areas.h"

namespace panelcompiler {

using namespace runtime;
using common::BytesOf;

namespace {

using Fields = std::vector<FieldDraft>;

bool IsScrollBar(const FieldDraft& field) {
    const ControlType type = field.attributes.controlType;
    return type == ControlType::VerticalScrollBar || type == ControlType::HorizontalScrollBar;
}

std::string IdsOf(const Fields& fields) {
    std::vector<FieldId> ids;
    for (const FieldDraft& field : fields) ids.push_back(field.layout.head.id);
    return WordsAsText(ids);
}

/// The initial values of a repeat group's members: their counts, their lengths, then the values.
std::string ValueTableOf(const Statement& statement, const Fields& members) {
    std::vector<std::int16_t> counts, lengths;
    std::string values;
    for (const FieldDraft& member : members) {
        counts.push_back(member.initialValues.size());
        lengths.push_back(LongestOf(member.initialValues));
        values += PaddedItems(statement, member.initialValues, lengths.back());
    }
    // A member without values still has its count and length here, so the entries match the
    // members by position. The whole table is dropped if no member has a value.
    return values.empty() ? "" : WordsAsText(counts) + WordsAsText(lengths) + values;
}

/// The one character of code page 437 that a line static holds.
std::string ReadLineShape(Statement& statement) {
    // A line is horizontal unless `shape` says otherwise.
    char shape = '\xC4';
    statement.choice("shape", shape,
                     {{"horizontal", '\xC4'},
                      {"vertical", '\xB3'},
                      {"double-horizontal", '\xCD'},
                      {"double-vertical", '\xBA'},
                      {"top-left", '\xDA'},
                      {"top-right", '\xBF'},
                      {"bottom-left", '\xC0'},
                      {"bottom-right", '\xD9'},
                      {"top-tee", '\xC2'},
                      {"left-tee", '\xC3'},
                      {"right-tee", '\xB4'},
                      {"bottom-tee", '\xC1'},
                      {"cross", '\xC5'}});
    return {shape};
}

GroupAttributes ReadGroupAttributes(Statement& statement) {
    GroupAttributes attributes{.name = ""};
    statement.text("name", attributes.name);
    statement.number("color", attributes.color);
    statement.number("focus-color", attributes.focusColor);
    ReadBorder(statement, attributes.border);
    if (statement.flag("one-stop")) attributes.tabWithin = YesNo::No;
    using enum GroupSelectType;
    statement.choice("select", attributes.selectType,
                     {{"auto", AutoSelect},
                      {"single", SingleSelect},
                      {"multiple", MultiSelect},
                      {"color-current", ColorIfCurrent},
                      {"color-row", ColorContiguous},
                      {"color-hold", ColorHold}});
    return attributes;
}

RepeatLayout ReadRepeatLayout(Statement& statement) {
    // One row and one column are the least a group has. addRepeatGroup multiplies the two, so they
    // must not start at 0.
    RepeatLayout layout{.rows = 1, .columns = 1};
    statement.positionOperand(layout.row, layout.column);
    statement.sizeInTenths(layout.width, layout.height);
    statement.number("id", layout.id);
    statement.number("rows", layout.rows);
    statement.number("columns", layout.columns);
    statement.number("row-gap", layout.verticalGap);
    statement.number("column-gap", layout.horizontalGap);
    statement.number("page-step", layout.pageStep);
    // This option and the two flags below share one field, and the last one read wins:
    // `down-columns` over `sideways` over a step.
    statement.number("sideways-step", layout.cursorMovement);
    if (statement.flag("sideways")) layout.cursorMovement = kScrollSideways;
    if (statement.flag("down-columns")) layout.cursorMovement = kMoveDownColumns;
    return layout;
}

RepeatAttributes ReadRepeatAttributes(Statement& statement) {
    RepeatAttributes attributes{};
    ReadBorder(statement, attributes.border);
    statement.flags(attributes.flags, {{"gap-in-cells", RepeatFlag::GapInCells}});
    using enum RepeatTabbingType;
    statement.choice("tabbing", attributes.tabbing,
                     {{"row", OneRow}, {"visible", VisibleRows}, {"all", AllRows}, {"word-wrap", WordWrap}});
    return attributes;
}

/// The ids of one kind of item. The runtime takes a second definition of an id for a change of the first.
class IdSet {
public:
    // A negative id fails before it reaches the set, a taken one because the insert refuses it. An
    // id of 0 is not refused here: addStatic skips the call for it, and claimOrAssign replaces it
    // first.
    void claim(const Statement& statement, std::int16_t id) {
        if (id < 0 || !ids_.insert(id).second)
            statement.fail("id " + std::to_string(id) + " is taken or negative");
    }

    /// An id of 0 becomes the lowest free one.
    std::int16_t claimOrAssign(const Statement& statement, std::int16_t id) {
        // The loop stops as soon as id is no longer 0. With 1 and 2 taken it gives 3. An id handed
        // out this way counts as taken, so a later statement that asks for 3 fails.
        for (std::int16_t free = 1; id == 0; ++free) {
            if (!ids_.contains(free)) id = free;
        }
        claim(statement, id);
        return id;
    }

private:
    std::set<std::int16_t> ids_;
};

/// Gives fields their ids, tab stops and places in the program's areas in the order in which they are
/// written.
class PanelReader {
public:
    explicit PanelReader(Statement& statement) : panel_(statement), header_(ReadHeader(statement)) {}

    Member read(std::vector<Block>& body) {
        // The body has to be read before headerBlock runs below. It adds the buttons' control
        // keys, the further selection bytes of lists and the length of the values to the header.
        readBody(body, Within::Panel);
        if (valueLength_ > UINT16_MAX) panel_.fail("the panel's values take more than 65535 bytes");
        Member member{header_.properties.name, {}, header_.geometry.cellWidth, header_.geometry.cellHeight};
        std::vector<Call>& calls = member.calls;

        // Repeat groups come last, since their copies take any id that is still free.
        calls.push_back({&panel_, FunctionCode::SetPanelDef, headerBlock()});
        calls.insert(calls.end(), items_.begin(), items_.end());
        calls.insert(calls.end(), repeatGroups_.begin(), repeatGroups_.end());
        calls.push_back({&panel_, FunctionCode::WritePanel});
        return member;
    }

private:
    // Where a block stands decides how its fields are placed. In a choice they share an offset,
    // and in a repeat group the room for the further occurrences is reserved once all members are
    // known.
    enum class Within { Panel, RepeatGroup, Choice };

    common::ByteBuffer headerBlock() {
        header_.geometry.programLength = valueLength_;
        return MakeDefinitionBlock(BytesOf(header_.geometry), BytesOf(header_.properties), header_.texts);
    }

    /// Answers the fields of the body, those of inner groups included.
    Fields readBody(std::vector<Block>& body, Within within) {
        Fields fields;
        for (Block& block : body) {
            const Fields found = readBlock(block, within);
            fields.insert(fields.end(), found.begin(), found.end());
        }
        return fields;
    }

    // A `repeat` is taken only at the top level of the panel; elsewhere it goes on to ReadField
    // like any other word. ReadField comes last because its empty answer is what shows that the
    // keyword is unknown here.
    Fields readBlock(Block& block, Within within) {
        Statement& statement = block.statement;
        Fields fields;
        if (statement.keyword() == "text" || statement.keyword() == "line") {
            addStatic(statement);
        } else if (statement.keyword() == "group") {
            fields = addGroup(block, within);
        } else if (statement.keyword() == "repeat" && within == Within::Panel) {
            addRepeatGroup(block);
        } else if (std::optional<FieldDraft> field = ReadField(statement, header_.properties)) {
            fields = {addField(statement, *field, within)};
        } else {
            statement.fail('"' + statement.keyword() + "\" cannot stand here");
            // Returning here keeps reportUnread from adding errors about words that nothing has
            // tried to read. The body of the block is not read either.
            return {};
        }
        statement.reportUnread();
        return fields;
    }

    void addStatic(Statement& statement) {
        StaticLayout layout{};
        StaticAttributes attributes{};
        statement.positionOperand(layout.row, layout.column);
        const bool isLine = statement.keyword() == "line";
        const std::string text = isLine ? ReadLineShape(statement) : statement.caption();
        if (isLine) attributes.type = StaticType::Line;
        if (!isLine && statement.flag("aligned")) attributes.type = StaticType::AlignedText;
        // Read after `aligned`, so `multi-line` wins if both are written.
        if (!isLine && statement.flag("multi-line")) attributes.type = StaticType::MultiLineText;

        // The width is not left to the runtime, which here has no display to measure the text on.
        layout.width = WidthOfCaption(text);
        statement.sizeInTenths(layout.width, layout.height);
        statement.number("id", layout.id);
        statement.number("font", layout.fontId);
        statement.number("color", attributes.color);
        ReadJustify(statement, attributes.justify);
        statement.flags(attributes.flags,
                        {{"3d", StaticFlag::Line3D}, {"printer-escape", StaticFlag::PrinterEscape}});
        // Statics without an id are told apart by their cell, so 0 is not claimed and may occur
        // many times.
        if (layout.id != 0) staticIds_.claim(statement, layout.id);
        // The emplace stands first in the test so that a static with an id marks its cell too.
        // After a static at row 3, column 5, a second one there fails without an id but passes
        // with a free one.
        if (!staticCells_.emplace(layout.row, layout.column).second && layout.id == 0) {
            statement.fail("another static starts in this cell, so this one needs an id");
        }
        items_.push_back({&statement, FunctionCode::SetStaticDef,
                          MakeDefinitionBlock(BytesOf(layout), BytesOf(attributes), {text})});
    }

    FieldDraft addField(const Statement& statement, FieldDraft field, Within within) {
        FieldHead& head = field.layout.head;
        // A field without an id follows the field read before it and does not look for the lowest
        // free id: after 20 comes 21. If that one is taken, the claim reports it.
        head.id = lastId_ = head.id != 0 ? head.id : lastId_ + 1;
        fieldIds_.claim(statement, head.id);

        // A scroll bar of a repeat group has no value in the program, so it takes neither an
        // offset nor a number. Its protection has to be set before the test for tab stops below,
        // which then passes it over.
        if (within == Within::RepeatGroup && IsScrollBar(field)) {
            field.attributes.protection = Protection::DisplayOnly;
            field.attributes.programData.set(ProgramData::OldGroupOrScrollBar);
        } else {
            placeInProgram(field, within);
        }
        if (field.attributes.protection != Protection::DisplayOnly) head.tabNumber = ++lastTabNumber_;
        // The helpKey of a push button or image joins the control keys, so that pressing it
        // returns to the program. A key that is in the list already keeps its cancel setting.
        const ControlType type = field.attributes.controlType;
        if (type == ControlType::PushButton || type == ControlType::Image)
            header_.addControlKey(field.layout.helpKey, field.cancels);

        items_.push_back(
            {&statement, FunctionCode::SetFieldDef,
             MakeDefinitionBlock(BytesOf(field.layout), BytesOf(field.attributes), field.texts)});
        return field;
    }

    /// The members of a choice share one value, so the offset moves on only after the last.
    void placeInProgram(FieldDraft& field, Within within) {
        // A fixed offset or number moves the running counter as well, so later fields follow on
        // from it. After a field of length 4 fixed at offset 20, the next one starts at 24.
        FieldLayout& layout = field.layout;
        if (field.attributes.programData.has(ProgramData::FixedOffset))
            nextOffset_ = layout.head.programOffset;
        if (field.attributes.programData.has(ProgramData::FixedNumber)) nextNumber_ = layout.programNumber;
        layout.head.programOffset = nextOffset_;
        layout.programNumber = nextNumber_++;
        if (within != Within::RepeatGroup) reserveSelectionBytes(field);
        // A fixed offset can lie below what is already in use, so the length is the highest end so
        // far. If the values reach 30, a field of length 2 fixed at 5 leaves it at 30.
        valueLength_ = std::max(valueLength_, nextOffset_ + layout.programLength);
        if (within != Within::Choice) nextOffset_ += layout.programLength;
    }

    /// The runtime counts one byte for each field, but a list has one for each item.
    void reserveSelectionBytes(const FieldDraft& field) {
        // One byte is already counted for the field itself, and a field with no selection bytes
        // must not give a negative number. A list of 5 items at number 3 takes 4 further numbers,
        // so the next field gets 8.
        const int further = std::max<int>(SelectionByteCount(field.layout, field.attributes) - 1, 0);
        nextNumber_ += further;
        header_.geometry.programCount += further;
    }

    Fields addGroup(Block& block, Within within) {
        Statement& statement = block.statement;
        GroupLayout layout{};
        statement.positionOperand(layout.row, layout.column);
        statement.sizeInTenths(layout.width, layout.height);
        statement.number("id", layout.id);
        const std::string title = statement.caption();
        const GroupAttributes attributes = ReadGroupAttributes(statement);

        // In these two kinds the user picks one member, so the members share a value. Other groups
        // pass on the place they stand in themselves.
        const bool isChoice = attributes.selectType == GroupSelectType::AutoSelect ||
                              attributes.selectType == GroupSelectType::SingleSelect;
        // Reading the body first puts the calls for the members ahead of the group's own call,
        // which lists their ids. It also means that inner groups without an id are numbered before
        // the outer one.
        Fields members = readBody(block.body, isChoice ? Within::Choice : within);
        if (isChoice && !members.empty()) {
            // The shared value takes as much room as its longest member: lengths 1, 3 and 2 move
            // the offset by 3. An empty group is ruled out above because the maximum of an empty
            // range is undefined.
            nextOffset_ += std::ranges::max(members, {}, [](const FieldDraft& field) {
                               return field.layout.programLength;
                           }).layout.programLength;
        }
        layout.id = groupIds_.claimOrAssign(statement, layout.id);
        layout.memberCount = members.size();
        items_.push_back(
            {&statement, FunctionCode::SetGroupDef,
             MakeDefinitionBlock(BytesOf(layout), BytesOf(attributes), {IdsOf(members), title})});
        return members;
    }

    void addRepeatGroup(Block& block) {
        Statement& statement = block.statement;
        RepeatLayout layout = ReadRepeatLayout(statement);
        layout.id = repeatGroupIds_.claimOrAssign(statement, layout.id);
        const RepeatAttributes attributes = ReadRepeatAttributes(statement);
        std::string file;
        statement.text("file", file);

        Fields members;
        for (const FieldDraft& field : readBody(block.body, Within::RepeatGroup)) {
            const ControlType type = field.attributes.controlType;
            // Scroll bars are named by id in the layout and left out of the members, so they add
            // nothing to the member count, the value table or the occurrences reserved below.
            if (type == ControlType::VerticalScrollBar) layout.verticalScrollBar = field.layout.head.id;
            if (type == ControlType::HorizontalScrollBar) layout.horizontalScrollBar = field.layout.head.id;
            if (!IsScrollBar(field)) members.push_back(field);
        }
        layout.memberCount = members.size();
        // With a file the program holds one row at a time unless `rows-held` says otherwise;
        // without one it holds them all.
        std::int16_t rowsInProgram = file.empty() ? layout.rows : 1;
        statement.number("rows-held", rowsInProgram);
        // readBody has placed the first occurrence already, hence the 1 taken off. With 5 rows, 2
        // columns and members of lengths 10 and 4, 9 further occurrences take 126 bytes after the
        // first 14, and 18 further numbers.
        reserveFurtherOccurrences(members, rowsInProgram * layout.columns - 1);

        // The tail holds either the initial values or a file reference, never both. The reference
        // is the mark, the length of the name and the name itself.
        const std::string tail =
            file.empty()
                ? ValueTableOf(statement, members)
                : WordsAsText({RepeatFileReference::kMark, static_cast<std::int16_t>(file.size())}) + file;
        repeatGroups_.push_back(
            {&statement, FunctionCode::SetRepeatGroupDef,
             MakeDefinitionBlock(BytesOf(layout), BytesOf(attributes), {IdsOf(members)}, tail)});
    }

    void reserveFurtherOccurrences(const Fields& members, std::int64_t count) {
        for (const FieldDraft& member : members) {
            nextOffset_ += count * member.layout.programLength;
            nextNumber_ += count;
        }
        valueLength_ = std::max(valueLength_, nextOffset_);
    }

    Statement& panel_;
    HeaderDraft header_;
    // The calls point at statements inside the caller's blocks, so those blocks have to stay alive
    // and in place for as long as the calls are used.
    std::vector<Call> items_;
    std::vector<Call> repeatGroups_;
    IdSet fieldIds_;
    IdSet staticIds_;
    IdSet groupIds_;
    IdSet repeatGroupIds_;
    std::set<std::pair<int, int>> staticCells_;
    FieldId lastId_ = 0;
    std::int16_t lastTabNumber_ = 0;
    // The counters are 64 bits wide so that a panel that is too large arrives at the check in read
    // with its true length instead of a wrapped one.
    std::int64_t nextOffset_ = 0;
    std::int64_t nextNumber_ = 1;
    std::int64_t valueLength_ = 0;
};

}  // namespace

// Each panel gets a reader of its own, so ids, tab stops and offsets start afresh.
Member ReadPanel(Block& panel) {
    return PanelReader(panel.statement).read(panel.body);
}

}  // namespace panelcompiler
