// Every editable property row of every kind of object, set in turn: the saved record differs from the one
// saved before in just that attribute and those that the row brings along. The editor runs in this
// process, so that each row is set as its cell editor leaves it and applied as the properties window does.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/commands/panel_file.h"
#include "editor/entry/call_block.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/panel_objects.h"
#include "editor/properties/current_object.h"
#include "editor/properties/object_blocks.h"
#include "editor/properties/property_list.h"
#include "editor/properties/property_window.h"
#include "editor/properties/row_store.h"
#include "editor/properties/value_lists.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/calls/dispatcher.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/static_item.h"
#include "runtime/core/seams/build_traits.h"
#include "tests/editor/walk/linked_editor.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"

constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = 124,
    .version = "test",
    .defaultPrefix = "PLD",
    .traceLineEnd = "\n",
    .warnsOfOverwrittenTrace = false,
    .dragsItems = true,
    .selectsByDragging = true,
};

namespace editor {
namespace {

using runtime::FunctionCode;

/// A definition record as another library reads it from the saved file: its parts, and its texts.
struct SavedRecord {
    std::string numbers;
    std::string letters;
    std::vector<std::string> texts;
};

/// Reads a record with `get` into a block of this many counted texts, and splits it up.
SavedRecord ReadRecord(support::ShippedRuntime& reader, FunctionCode get, std::size_t counted,
                       std::size_t numbers, std::size_t letters, const std::string& key) {
    constexpr std::size_t kRoom = 4000;
    const std::size_t header = 2 * (4 + counted);
    std::string block(2 + header + numbers + letters + kRoom, '\0');
    const auto word = [&](std::size_t index, std::uint16_t value) {
        std::memcpy(&block[2 + 2 * index], &value, 2);
    };
    word(0, static_cast<std::uint16_t>(header));
    word(1, static_cast<std::uint16_t>(numbers));
    word(2, static_cast<std::uint16_t>(letters));
    word(3, static_cast<std::uint16_t>(kRoom));
    std::memcpy(&block[2 + header], key.data(), key.size());
    EXPECT_EQ(reader.call(get, block.data()), 0);
    SavedRecord record{block.substr(2 + header, numbers), block.substr(2 + header + numbers, letters), {}};
    std::uint16_t textsLength = 0;
    std::memcpy(&textsLength, &block[8], 2);
    std::size_t offset = 2 + header + numbers + letters;
    std::size_t used = 0;
    for (std::size_t index = 0; index < counted; ++index) {
        std::uint16_t length = 0;
        std::memcpy(&length, &block[2 + 2 * (4 + index)], 2);
        record.texts.push_back(block.substr(offset + used, length));
        used += length;
    }
    record.texts.push_back(block.substr(offset + used, textsLength > used ? textsLength - used : 0));
    return record;
}

/// The numbers of a saved record, as the layout that they are.
template <typename Layout>
Layout LayoutOf(const SavedRecord& record) {
    Layout layout{};
    std::memcpy(&layout, record.numbers.data(), std::min(sizeof layout, record.numbers.size()));
    return layout;
}

/// Where the objects of ORDERS lie and how large they are, as saved.
struct SavedPlaces {
    runtime::StaticLayout text;
    runtime::FieldLayout amount;
    runtime::FieldLayout item;
    runtime::GroupLayout shipping;
    runtime::RepeatLayout items;
};

/// An object of ORDERS as the walk sets it; a field by its control when that brings rows along of its own.
struct WalkedObject {
    const char* kind;
    ObjectChoice choice;
    const char* control = "";
};

/// Bytes that the runtime keeps for itself, and numbers that saving renumbers: not the user's attributes.
const std::map<std::string, std::set<std::size_t>>& IgnoredNumbers() {
    static const std::map<std::string, std::set<std::size_t>> ignored{
        // The control's handle, the occurrence, the offset, the field number and the program number.
        {"Field", {2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 20, 21}},
        // The counts of fields and of the program's bytes.
        {"Panel", {8, 9, 10, 11, 12, 13}},
    };
    return ignored;
}

/// The names of the bytes and texts of a record, as its rows place them; the rest by their offsets.
std::set<std::string> ChangedAttributes(const SavedRecord& before, const SavedRecord& after,
                                        std::span<const PropertyDescriptor> table, const std::string& kind,
                                        const std::string& label) {
    std::set<std::string> changed;
    const auto nameOf = [&](bool numbers, std::size_t offset) -> std::string {
        for (const PropertyDescriptor& row : table) {
            if (row.isHeading() || row.isText() || row.isNumber() != numbers) continue;
            const auto place = static_cast<std::size_t>(row.place);
            const std::size_t width = row.isNumber() ? 2 : static_cast<std::size_t>(row.width);
            if (offset >= place && offset < place + width) return row.label;
        }
        return (numbers ? "numbers +" : "letters +") + std::to_string(offset);
    };
    const auto& ignored = IgnoredNumbers();
    for (std::size_t offset = 0; offset < before.numbers.size(); ++offset) {
        // Saving keeps an offset or a number that the designer fixes.
        const bool fixed = (label == "Program offset" && (offset == 14 || offset == 15)) ||
                           (label == "Program number" && (offset == 20 || offset == 21));
        if (!fixed && ignored.contains(kind) && ignored.at(kind).contains(offset)) continue;
        if (before.numbers[offset] != after.numbers[offset]) changed.insert(nameOf(true, offset));
    }
    for (std::size_t offset = 0; offset < before.letters.size(); ++offset)
        if (before.letters[offset] != after.letters[offset]) changed.insert(nameOf(false, offset));
    // A shortened text may leave a zero byte behind the counted ones, which holds nothing.
    const auto holdsNothing = [](const std::string& text) {
        return text.find_first_not_of('\0') == std::string::npos;
    };
    for (std::size_t index = 0; index < before.texts.size(); ++index) {
        if (before.texts[index] == after.texts[index]) continue;
        const bool isRest = index + 1 == before.texts.size();
        if (isRest && holdsNothing(before.texts[index]) && holdsNothing(after.texts[index])) continue;
        std::string name = "text " + std::to_string(index + 1);
        for (const PropertyDescriptor& row : table)
            if (row.isText() && static_cast<std::size_t>(row.textIndex()) == index) name = row.label;
        changed.insert(name);
    }
    return changed;
}

/// What a row brings along besides its own attribute, by the object's kind and the row's label.
std::set<std::string> Dependents(const std::string& kind, const std::string& label) {
    // The panel keeps its size in pixels when its cells change.
    static const std::set<std::string> kPanelSize{"Cell width", "Cell height", "Width",
                                                  "Height",     "Total width", "Total height"};
    static const std::map<std::pair<std::string, std::string>, std::set<std::string>> kDependents{
        {{"Field", "Control type"}, {"Height", "Item length"}},
        {{"Field", "Format"}, {"Maximum length", "Program length", "Value"}},
        {{"Field", "Usage option"}, {"Maximum length", "Program length"}},
        {{"Field", "Type"}, {"Value"}},
        {{"Panel", "Title"}, {"Title rows"}},
        {{"Panel", "Menu"}, {"Menu rows"}},
        {{"Panel", "Cell units"}, kPanelSize},
        {{"Panel", "Cell width"}, kPanelSize},
        {{"Panel", "Cell height"}, kPanelSize},
        {{"Panel", "Cell width division"}, kPanelSize},
        {{"Panel", "Cell height division"}, kPanelSize},
        // The runtime shows as many rows as fit with the gap, and reads a file's rows in one column.
        {{"Repeat", "Vertical gap"}, {"Vertical visible"}},
        {{"Repeat", "File name"}, {"Horizontal occurs"}},
        {{"Static", "Text"}, {"Width"}},
        {{"Static", "Font id"}, {"Width"}},
        {{"Static", "Type"}, {"Text"}},
        {{"Group", "Row"}, {"Field ids", "numbers +10", "numbers +11"}},
        {{"Group", "Column"}, {"Field ids", "numbers +10", "numbers +11"}},
        {{"Group", "Width"}, {"Field ids", "numbers +10", "numbers +11"}},
        {{"Group", "Height"}, {"Field ids", "numbers +10", "numbers +11"}},
    };
    const auto found = kDependents.find({kind, label});
    return found != kDependents.end() ? found->second : std::set<std::string>{};
}

/// What a row of a field brings along by the field's control: a list's items follow its picture, a
/// button's size and mnemonic its caption.
std::set<std::string> ControlDependents(const std::string& control, const std::string& label) {
    static const std::map<std::pair<std::string, std::string>, std::set<std::string>> kDependents{
        {{"List", "Format"}, {"Item length", "Value"}},
        {{"Button", "Value"}, {"Maximum length", "Mnemonic", "Width"}},
        {{"Check", "Caption"}, {"Mnemonic", "Width"}},
    };
    const auto found = kDependents.find({control, label});
    return found != kDependents.end() ? found->second : std::set<std::string>{};
}

class RowWalk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartLinkedEditor(Name("ORDERS"))); }

    /// The static "Customer" is found at the cell given.
    SavedPlaces savedPlaces(std::int16_t staticRow, std::int16_t staticColumn) {
        EXPECT_TRUE(::CopyFileA("designs.pan", "saved.pan", FALSE));
        support::ShippedRuntime reader("kv3local");
        EXPECT_EQ(support::OpenPanelFile(reader, "saved.pan"), 0);
        EXPECT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("ORDERS")), 0);
        const auto read = [&](FunctionCode get, std::size_t counted, std::size_t numbers, std::size_t letters,
                              std::initializer_list<std::int16_t> key) {
            std::string words;
            for (const std::int16_t value : key) words.append(reinterpret_cast<const char*>(&value), 2);
            return ReadRecord(reader, get, counted, numbers, letters, words);
        };
        constexpr runtime::FieldId kAmount = 5, kItem = 10;
        constexpr std::int16_t kShipping = 7, kItems = 3;
        const auto field = [&](runtime::FieldId id) {
            return LayoutOf<runtime::FieldLayout>(
                read(FunctionCode::GetFieldDef, runtime::kFieldTextCount, 44, 74, {id}));
        };
        return {LayoutOf<runtime::StaticLayout>(
                    read(FunctionCode::GetStaticDef, 1, 12, 4, {0, staticRow, staticColumn})),
                field(kAmount), field(kItem),
                LayoutOf<runtime::GroupLayout>(read(FunctionCode::GetGroupDef, 2, 14, 48, {kShipping})),
                LayoutOf<runtime::RepeatLayout>(read(FunctionCode::GetRepeatGroupDef, 1, 44, 4, {kItems}))};
    }

public:
    /// The object as the panel saved last holds it.
    SavedRecord saved(const WalkedObject& object) {
        // The editor keeps its file open: another library reads a copy.
        EXPECT_TRUE(::CopyFileA("designs.pan", "saved.pan", FALSE));
        support::ShippedRuntime reader("kv3local");
        EXPECT_EQ(support::OpenPanelFile(reader, "saved.pan"), 0);
        EXPECT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("ORDERS")), 0);
        const ObjectChoice& now = CurrentObject();
        const auto words = [](std::initializer_list<std::int16_t> values) {
            std::string key;
            for (const std::int16_t value : values) key.append(reinterpret_cast<const char*>(&value), 2);
            return key;
        };
        const std::string kind = object.kind;
        if (kind == "Panel")
            return ReadRecord(reader, FunctionCode::GetPanelDef, runtime::kPanelTextCount, 40, 76,
                              std::string(40, '\0') + std::string(Name("ORDERS").whole()));
        if (kind == "Static")
            return ReadRecord(reader, FunctionCode::GetStaticDef, 1, 12, 4,
                              words({0, now.staticRow, now.staticColumn}));
        if (kind == "Group")
            return ReadRecord(reader, FunctionCode::GetGroupDef, 2, 14, 48, words({now.groupId}));
        if (kind == "Repeat")
            return ReadRecord(reader, FunctionCode::GetRepeatGroupDef, 1, 44, 4, words({now.groupId}));
        return ReadRecord(reader, FunctionCode::GetFieldDef, runtime::kFieldTextCount, 44, 74,
                          words({now.code}));
    }
};

/// A value for the row that differs from the one it shows: the next item of its list, a number one
/// greater, a longer text.
struct NewValue {
    std::string cell;
    std::string longText;
    RowInput input;
};

NewValue ValueFor(const PropertyDescriptor& row, std::string_view shown) {
    const std::string current(common::Trimmed(shown));
    if (std::string_view(row.label) == "Format") return {"ZZZ9.99", "", {}};
    // A list becomes the other kind of list.
    if (std::string_view(row.label) == "Control type" && (current == "l" || current == "o"))
        return {current == "l" ? "o" : "l", "", {}};
    if (row.presentation == Presentation::Key)
        return {"", "", {.key = static_cast<runtime::KeyCode>(current == "316" ? 317 : 316)}};
    if (row.values != nullptr) {
        const runtime::FieldAttributes& field = FieldAttributesOf(CurrentObjectBlocks().field);
        const std::vector<std::string_view> items =
            row.flags.has(PropertyFlag::ByControlType) && Editor().currentObject > 0
                ? SectionFor(row.values, static_cast<char>(field.controlType),
                             static_cast<char>(field.dataType))
                : ItemsOf(row.values);
        if (row.presentation == Presentation::BitFlags) {
            const std::uint8_t bits = HexByteIn(current) ^ 0x01;
            char text[8];
            std::snprintf(text, sizeof text, "x\"%02x\"", bits);
            return {text, "", {}};
        }
        for (const std::string_view item : items) {
            std::string value(item.substr(0, item.find('=')));
            while (!value.empty() && value.back() == ' ') value.pop_back();
            if (!value.empty() && value != current) return {value, "", {}};
        }
    }
    if (row.isNumber() || row.presentation == Presentation::ByteNumber ||
        row.presentation == Presentation::Color || row.presentation == Presentation::FontId)
        return {std::to_string(NumberIn(current) + 1), "", {}};
    switch (row.presentation) {
        case Presentation::BitFlags: return {"x\"01\"", "", {}};
        case Presentation::Character: return {current == "*" ? "+" : "*", "", {}};
        case Presentation::NumberList: return {std::string("\x3c\x01", 2), "", {.byteLength = 2}};
        case Presentation::DiscreteValues:
        case Presentation::Range: return {"000100000200", "", {.byteLength = 12}};
        case Presentation::FileName: return {"ITEMS.DAT", "", {}};
        default: break;
    }
    if (row.flags.has(PropertyFlag::LongText))
        return {"", "A text longer than the thirty characters of its cell", {}};
    if (row.width > 1 && !row.isText()) return {"NEWNAME", "", {}};
    return {"New", "", {}};
}

/// Sets every editable row of the object in turn, and answers how many.
std::size_t WalkRows(RowWalk& walk, const WalkedObject& object) {
    std::size_t walked = 0;
    MakeObjectCurrent(object.choice);
    const PropertyRowsShown& shown = ShownProperties();
    EXPECT_EQ(shown.objectCode, object.choice.code) << object.kind;
    if (shown.objectCode != object.choice.code) return 0;
    for (std::size_t row = 0; row < shown.tableRows; ++row) {
        const PropertyDescriptor& descriptor = shown.table[row];
        if (descriptor.isHeading() || ShownProperties().states->rows[row].value == 'p') continue;
        SCOPED_TRACE(std::string(object.kind) + " " + object.control + " " + descriptor.label);
        EXPECT_EQ(SavePanelCommand(SaveKind::Save), DialogEnd::Accepted);
        const SavedRecord before = walk.saved(object);

        auto& cell = ShownProperties().values->rows[row].value;
        const NewValue value = ValueFor(descriptor, std::string_view(cell.data(), cell.size()));
        common::CopyPadded(cell, value.cell);
        if (!value.longText.empty()) {
            common::CopyPadded(ShownProperties().values->longText, value.longText);
            HoldLongText(row);
        }
        ApplyPropertyRow(row, value.input);
        HoldLongText(std::nullopt);
        EXPECT_EQ(SavePanelCommand(SaveKind::Save), DialogEnd::Accepted);
        const SavedRecord after = walk.saved(object);

        const std::set<std::string> changed =
            ChangedAttributes(before, after, shown.table, object.kind, descriptor.label);
        EXPECT_TRUE(changed.contains(descriptor.label)) << "the value " << value.cell << value.longText;
        std::set<std::string> allowed = Dependents(object.kind, descriptor.label);
        allowed.merge(ControlDependents(object.control, descriptor.label));
        allowed.insert(descriptor.label);
        for (const std::string& each : changed) {
            EXPECT_TRUE(allowed.contains(each))
                << "and " << each << " ["
                << (each == "text 10" ? before.texts[9] + "] -> [" + after.texts[9] : std::string()) << "]";
        }
        ++walked;
        // The rest of the walk is of the control that the field was.
        if (std::string_view(descriptor.label) == "Control type" && *object.control != '\0') {
            const auto place = static_cast<std::size_t>(descriptor.place);
            common::CopyPadded(cell, std::string(1, static_cast<char>(before.letters[place])));
            ApplyPropertyRow(row, {});
        }
    }
    return walked;
}

TEST_F(RowWalk, SettingEachRowChangesJustItsAttributeAndWhatItBringsAlong) {
    const WalkedObject kObjects[] = {
        // The panel comes last, since a new cell size moves every object.
        {"Static", {.code = kStaticObject, .staticRow = 1, .staticColumn = 2}},
        {"Group", {.code = kGroupObject, .groupId = 7}},
        {"Repeat", {.code = kRepeatGroupObject, .groupId = 3}},
        {"Field", {.code = 5}},
        {"Panel", {.code = kPanelObject}},
    };
    std::size_t walked = 0;
    for (const WalkedObject& object : kObjects) walked += WalkRows(*this, object);
    // Every kind has rows that the user may set.
    EXPECT_GT(walked, 100U);
}

TEST_F(RowWalk, TheRowsOfAListAButtonAndACheckBoxBringAlongWhatTheirControlNeeds) {
    const std::pair<InsertKind, const char*> kControls[] = {
        {InsertKind::ListBox, "List"}, {InsertKind::PushButton, "Button"}, {InsertKind::CheckBox, "Check"}};
    std::int16_t column = 2;
    std::size_t walked = 0;
    for (const auto& [kind, control] : kControls) {
        const std::optional<ObjectRef> inserted = InsertObject(kind, 11, column);
        ASSERT_TRUE(inserted) << control;
        column = static_cast<std::int16_t>(column + 15);
        walked += WalkRows(*this, {"Field", {.code = inserted->code}, control});
    }
    EXPECT_GT(walked, 60U);
}

TEST_F(RowWalk, HalvedCellsKeepEveryObjectWhereItIsOnTheScreen) {
    MakeObjectCurrent({.code = kPanelObject});
    ASSERT_EQ(SavePanelCommand(SaveKind::Save), DialogEnd::Accepted);
    const SavedPlaces before = savedPlaces(1, 2);
    const PropertyRowsShown& shown = ShownProperties();
    std::size_t row = 0;
    while (row < shown.tableRows && std::string_view(shown.table[row].label) != "Cell width") ++row;
    ASSERT_LT(row, shown.tableRows);
    ASSERT_EQ(NumberIn(std::string_view(shown.values->rows[row].value.data(), 2)), 8);
    const WindowBlock windowBefore = FetchWindow(names::kWorkWindow);
    common::CopyPadded(shown.values->rows[row].value, "4");
    ApplyPropertyRow(row, {});
    ASSERT_EQ(SavePanelCommand(SaveKind::Save), DialogEnd::Accepted);

    // The work window shows as much of the design area in its new cells (the frame laid out again fits it
    // to the area), its virtual size is the same in pixels, and the panel came back into it.
    const WindowBlock window = FetchWindow(names::kWorkWindow);
    EXPECT_EQ(window.state.cellWidth, 4);
    EXPECT_EQ(window.state.cellHeight, windowBefore.state.cellHeight);
    EXPECT_GE(window.state.width, 2 * windowBefore.state.width);
    EXPECT_GE(window.state.height, windowBefore.state.height);
    EXPECT_EQ(window.state.virtualWidth, 2 * windowBefore.state.virtualWidth);
    EXPECT_EQ(window.state.virtualHeight, windowBefore.state.virtualHeight);
    EXPECT_EQ(window.definition.panelName, Name("ORDERS"));
    EXPECT_NE(CallWithName(FunctionCode::SelectWindow, names::kScratchWindow), Result::Ok)
        << "the scratch window is closed again";

    // From 8 pixels across to 4: every column and width doubles, rows and heights stay as they were.
    const SavedPlaces after = savedPlaces(1, 4);
    EXPECT_EQ(after.text.width, 2 * before.text.width);
    EXPECT_EQ(after.text.height, before.text.height);
    const std::pair<const runtime::FieldLayout&, const runtime::FieldLayout&> fields[] = {
        {before.amount, after.amount}, {before.item, after.item}};
    for (const auto& [was, now] : fields) {
        EXPECT_EQ(now.head.row, was.head.row);
        EXPECT_EQ(now.head.column, 2 * was.head.column);
        EXPECT_EQ(now.width, 2 * was.width);
        EXPECT_EQ(now.height, was.height);
    }
    EXPECT_EQ(after.shipping.column, 2 * before.shipping.column);
    EXPECT_EQ(after.shipping.width, 2 * before.shipping.width);
    EXPECT_EQ(after.shipping.row, before.shipping.row);
    EXPECT_EQ(after.items.column, 2 * before.items.column);
    EXPECT_EQ(after.items.width, 2 * before.items.width);
    EXPECT_EQ(after.items.height, before.items.height);
}

TEST_F(RowWalk, GrownCellsKeepStaticsThatComeToBeginInOneCell) {
    // Beside "Customer" (which has an id) and beside each other: twice as wide cells put each pair into
    // one cell.
    for (const auto& [row, column] : {std::pair<std::int16_t, std::int16_t>{1, 3}, {6, 40}, {6, 41}})
        ASSERT_TRUE(InsertObject(InsertKind::Static, row, column)) << row << "," << column;
    MakeObjectCurrent({.code = kPanelObject});
    const PropertyRowsShown& shown = ShownProperties();
    std::size_t row = 0;
    while (row < shown.tableRows && std::string_view(shown.table[row].label) != "Cell width") ++row;
    ASSERT_LT(row, shown.tableRows);
    common::CopyPadded(shown.values->rows[row].value, "16");
    ApplyPropertyRow(row, {});
    ASSERT_EQ(SavePanelCommand(SaveKind::Save), DialogEnd::Accepted);

    ASSERT_TRUE(::CopyFileA("designs.pan", "saved.pan", FALSE));
    support::ShippedRuntime reader("kv3local");
    ASSERT_EQ(support::OpenPanelFile(reader, "saved.pan"), 0);
    ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("ORDERS")), 0);
    // The later of the two goes on to the next cell of the row.
    const struct {
        std::int16_t id, row, column;
        std::string_view text;
    } kExpected[] = {{1, 1, 1, "Customer"}, {0, 1, 2, "Text"}, {0, 6, 20, "Text"}, {0, 6, 21, "Text"}};
    for (const auto& expected : kExpected) {
        SCOPED_TRACE(std::to_string(expected.row) + "," + std::to_string(expected.column));
        std::string key;
        for (const std::int16_t word : {std::int16_t{0}, expected.row, expected.column})
            key.append(reinterpret_cast<const char*>(&word), 2);
        const SavedRecord found = ReadRecord(reader, FunctionCode::GetStaticDef, 1, 12, 4, key);
        const auto layout = LayoutOf<runtime::StaticLayout>(found);
        EXPECT_EQ(layout.id, expected.id);
        EXPECT_EQ(layout.row, expected.row);
        EXPECT_EQ(layout.column, expected.column);
        EXPECT_EQ(found.texts.front(), expected.text);
    }
}

}  // namespace
}  // namespace editor
