// The object text line at the edges of what it shows and of what its objects hold: texts longer than the
// line, a picture that changes the form of a value, a repeat group whose rows come from a file, a repeat
// group whose members have fewer values than rows, items holding commas or following a list's source word,
// a group with a long title, image names and the values tool used with no object current.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "editor/objects/object_blocks.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/static_item.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/object_tree.h"
#include "tests/editor/property_list_view.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

using runtime::ControlType;
using runtime::FieldText;

// Where the objects of the panel LIMITS lie, by their first cell: in two columns, all within the view.
constexpr int kLongStaticRow = 1;
constexpr int kLongListRow = 3;
constexpr int kColourListRow = 5;
constexpr int kCountRow = 7;
constexpr int kAmountRow = 9;
constexpr int kSecondStaticRow = 11;
constexpr int kObjectColumn = 2;
constexpr int kFileTableRow = 1;
constexpr int kGroupRow = 3;
constexpr int kImageRow = 7;
constexpr int kCodesRow = 9;
constexpr int kRightColumn = 20;
constexpr int kThousandsRow = kImageRow, kThousandsColumn = 31;
/// A cell where nothing lies.
constexpr int kEmptyRow = 11, kEmptyColumn = 36;
/// Within the repeat group of codes and names, beside its members.
constexpr int kCodesColumn = 30;

constexpr runtime::FieldId kLongList = 1, kColourList = 2, kCount = 3, kAmount = 4, kImage = 5,
                           kThousands = 6, kCode = 7, kName = 8;
constexpr std::int16_t kFileTable = 1, kKinds = 1, kCodes = 2;
constexpr std::int16_t kCodeRows = 4, kCodeLength = 3, kNameLength = 10;
constexpr std::int16_t kFileRows = 999;
constexpr std::size_t kGroupMembers = 20;
constexpr runtime::FieldId kFirstMember = 40;

/// A text of 600 characters, longer than the line's 500, told apart word by word.
std::string LongStaticText() {
    std::string text;
    for (int word = 1; text.size() < 600; ++word)
        text += "word" + std::to_string(1000 + word).substr(1) + ' ';
    text.resize(600);
    return text;
}

/// 60 items of 10 letters, which the line shows in 659 characters.
std::string LongListValue() {
    std::string value;
    for (int item = 1; item <= 60; ++item) value += "listitem" + std::to_string(100 + item).substr(1);
    return value;
}

const std::string kLongTitle = "Kinds of goods, as the warehouse sorts them: boxes, crates and pallets.";

/// Gives the block these texts, the first ones that its header counts, one after another.
template <typename Block>
void WriteTexts(Block& block, const std::vector<std::string>& texts) {
    std::size_t total = 0;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        std::ranges::copy(texts[index], block.texts.begin() + static_cast<std::ptrdiff_t>(total));
        block.textLengths()[index] = static_cast<std::uint16_t>(texts[index].size());
        total += texts[index].size();
    }
    block.setTextsLength(total);
}

FieldWorkBlock FieldAt(runtime::FieldId id, int row, ControlType control, std::string_view picture,
                       std::string_view value, int length) {
    FieldWorkBlock field;
    field.layout.head = {.id = id, .row = static_cast<std::int16_t>(row), .column = kObjectColumn};
    field.layout.width = 100;
    field.layout.height = 10;
    field.layout.maximumLength = field.layout.programLength = static_cast<std::int16_t>(length);
    field.attributes.controlType = control;
    // The picture, the empty caption and the value.
    WriteTexts(field, {std::string(picture), "", std::string(value)});
    return field;
}

std::vector<runtime::FieldId> MemberIds() {
    std::vector<runtime::FieldId> ids(kGroupMembers);
    std::iota(ids.begin(), ids.end(), kFirstMember);
    return ids;
}

/// The values table of the repeat group of codes and names: four of each, which leave both members short of
/// their rows once the group has six.
std::string CodesAndNames(const std::vector<std::int16_t>& counts, std::string_view values) {
    return MemberArea({}, counts, {kCodeLength, kNameLength}, values);
}

/// Codes of 3 characters and names of 10 in a repeat group of 4 rows, each member with a value in every row.
void WriteCodesAndNames(StoredPanelWriter& file) {
    FieldWorkBlock code = FieldAt(kCode, kCodesRow, ControlType::Drawn, "X(3)", "", kCodeLength);
    code.layout.width = 30;
    code.layout.head.column = kRightColumn;
    ASSERT_NO_FATAL_FAILURE(file.addField(code));
    FieldWorkBlock name = FieldAt(kName, kCodesRow, ControlType::Drawn, "X(10)", "", kNameLength);
    name.layout.head.column = kRightColumn + 4;
    name.layout.width = 50;
    ASSERT_NO_FATAL_FAILURE(file.addField(name));
    RepeatWorkBlock table = OneColumnTable(
        {.row = kCodesRow, .column = kRightColumn, .width = 120, .rows = kCodeRows, .memberCount = 2});
    table.layout.id = kCodes;
    const std::vector<runtime::FieldId> members{kCode, kName};
    const std::string values = "A  B  C  D  Alpha     Beta      Gamma     Delta     ";
    ASSERT_NO_FATAL_FAILURE(
        file.addRepeatGroup(table, MemberIdText(members) + CodesAndNames({4, 4}, values), 4));
}

/// The left column of LIMITS: two long statics, a long list, a list of colours and two numbers.
void WriteLeftColumn(StoredPanelWriter& file) {
    for (const int row : {kLongStaticRow, kSecondStaticRow}) {
        StaticWorkBlock text;
        text.layout = {
            .row = static_cast<std::int16_t>(row), .column = kObjectColumn, .width = 150, .height = 10};
        text.attributes.type = runtime::StaticType::MultiLineText;
        WriteTexts(text, {LongStaticText()});
        ASSERT_NO_FATAL_FAILURE(file.addStatic(text));
    }

    FieldWorkBlock longList = FieldAt(kLongList, kLongListRow, ControlType::ListBox, "", LongListValue(), 10);
    longList.layout.itemLength = 10;
    ASSERT_NO_FATAL_FAILURE(file.addField(longList));
    FieldWorkBlock colours =
        FieldAt(kColourList, kColourListRow, ControlType::ListBox, "X(5)", "Red  GreenBlue ", 5);
    colours.layout.itemLength = 5;
    ASSERT_NO_FATAL_FAILURE(file.addField(colours));
    FieldWorkBlock count = FieldAt(kCount, kCountRow, ControlType::Drawn, "9(3)", "123", 3);
    count.attributes.dataType = runtime::DataType::Numeric;
    count.attributes.name = runtime::DataName("COUNT");
    ASSERT_NO_FATAL_FAILURE(file.addField(count));
    FieldWorkBlock amount = FieldAt(kAmount, kAmountRow, ControlType::Drawn, "Z,ZZ9.99", "001250", 8);
    amount.layout.programLength = 6;
    amount.attributes.dataType = runtime::DataType::Numeric;
    ASSERT_NO_FATAL_FAILURE(file.addField(amount));
}

/// The right column: a file's repeat group, a group with a long title, an image beside a list of numbers
/// with commas in them, and a repeat group of codes and names.
void WriteRightColumn(StoredPanelWriter& file) {
    // A repeat group without members, whose rows come from a file.
    RepeatWorkBlock table = OneColumnTable(
        {.row = kFileTableRow, .column = kRightColumn, .width = 150, .rows = kFileRows, .memberCount = 0});
    table.layout.id = kFileTable;
    table.layout.visibleRows = 1;
    const std::string name = "CUST.DAT";
    const runtime::RepeatFileReference reference{runtime::RepeatFileReference::kMark,
                                                 static_cast<std::int16_t>(name.size())};
    std::string area(sizeof reference, '\0');
    std::memcpy(area.data(), &reference, sizeof reference);
    ASSERT_NO_FATAL_FAILURE(file.addRepeatGroup(table, area + name, 0));

    // A group over three rows, its members on the middle one, and a title beside their ids.
    const std::vector<runtime::FieldId> members = MemberIds();
    for (std::size_t index = 0; index < members.size(); ++index) {
        FieldWorkBlock member = FieldAt(members[index], kGroupRow + 1, ControlType::Drawn, "", "", 1);
        member.layout.head.column = static_cast<std::int16_t>(kRightColumn + 1 + index);
        member.layout.width = 10;
        member.layout.groupId = kKinds;
        ASSERT_NO_FATAL_FAILURE(file.addField(member));
    }
    GroupWorkBlock group;
    group.layout = {.id = kKinds,
                    .row = kGroupRow,
                    .column = kRightColumn,
                    .width = 300,
                    .height = 30,
                    .memberCount = static_cast<std::int16_t>(kGroupMembers)};
    group.attributes.name = runtime::DataName("KINDS");
    ASSERT_NO_FATAL_FAILURE(file.addGroup(group, members, kLongTitle));

    // A bitmap whose value holds a first name only.
    FieldWorkBlock image = FieldAt(kImage, kImageRow, ControlType::Image, "", "still.bm", 20);
    image.layout.head.column = kRightColumn;
    ASSERT_NO_FATAL_FAILURE(file.addField(image));

    FieldWorkBlock thousands =
        FieldAt(kThousands, kThousandsRow, ControlType::ListBox, "X(5)", "1,0002,000", 5);
    thousands.layout.head.column = kThousandsColumn;
    thousands.layout.width = 50;
    thousands.layout.itemLength = 5;
    ASSERT_NO_FATAL_FAILURE(file.addField(thousands));
    ASSERT_NO_FATAL_FAILURE(WriteCodesAndNames(file));
}

/// The panel LIMITS of limits.pan, with an object for each case, in two columns.
void WriteLimitsPanel() {
    StoredPanelWriter file;
    ASSERT_NO_FATAL_FAILURE(file.start("limits.pan", Name("LIMITS"), 60, 20));
    ASSERT_NO_FATAL_FAILURE(WriteLeftColumn(file));
    ASSERT_NO_FATAL_FAILURE(WriteRightColumn(file));
    ASSERT_NO_FATAL_FAILURE(file.finish());
}

/// LIMITS as another library reads it from the file.
class StoredLimits {
public:
    StoredLimits() { LoadStoredPanel(reader_, "limits.pan", Name("LIMITS")); }

    FieldWorkBlock field(runtime::FieldId id) {
        auto field = ObjectToFetch<FieldWorkBlock>(id);
        EXPECT_EQ(reader_.call(FunctionCode::GetFieldDef, &field), 0) << "field " << id;
        return field;
    }
    static std::string text(const FieldWorkBlock& field, FieldText which) {
        return TextIn(field.textLengths(), field.texts.data(), static_cast<std::size_t>(which));
    }

    std::string staticText(int row, int column) {
        StaticWorkBlock item;
        item.clearTexts();
        item.layout.row = static_cast<std::int16_t>(row);
        item.layout.column = static_cast<std::int16_t>(column);
        EXPECT_EQ(reader_.call(FunctionCode::GetStaticDef, &item), 0);
        return {item.texts.data(), item.textLengths()[0]};
    }

    RepeatWorkBlock repeatGroup(std::int16_t id) {
        auto repeat = ObjectToFetch<RepeatWorkBlock>(id);
        EXPECT_EQ(reader_.call(FunctionCode::GetRepeatGroupDef, &repeat), 0);
        return repeat;
    }

    GroupWorkBlock group(std::int16_t id) {
        auto group = ObjectToFetch<GroupWorkBlock>(id);
        EXPECT_EQ(reader_.call(FunctionCode::GetGroupDef, &group), 0);
        return group;
    }

private:
    ShippedRuntime reader_{"kv3local"};
};

/// The window of the property list, found by the first value that it shows: the kind of object listed.
HWND PropertyWindowListing(HWND main, const std::string& kind) {
    struct Search {
        const std::string& kind;
        HWND found = nullptr;
    } search{kind};
    ::EnumChildWindows(
        main,
        [](HWND child, LPARAM context) WINAPI -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(context);
            std::array<char, 16> name{};
            ::GetClassNameA(child, name.data(), name.size());
            if (std::string_view(name.data()) != "Edit" || support::TextOf(child) != wanted.kind) return TRUE;
            const std::vector<HWND> cells = PropertyCells(::GetParent(child));
            if (cells.empty() || cells.front() != child) return TRUE;
            wanted.found = ::GetParent(child);
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class ObjectTextLimits : public EditorSession {
protected:
    ObjectTextLimits() { ShipEditorPanels(); }

    /// Edits LIMITS of limits.pan, saves it once ACTIONS are done, and leaves the editor.
    void edit(const std::function<void()>& actions) {
        EditorCall call;
        call.setFile("limits.pan");
        call.name.panel = Name("LIMITS");
        run(call, [&] {
            main = waitForMainWindow("PLD - limits.pan");
            actions();
            user.press({VK_CONTROL, 'S'});
            user.waitUntilIdle();
            user.clickCloseBox(main);
        });
    }

    void clickCell(int row, int column) {
        const HWND surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        user.click(SurfaceCellPoint(surface, row, column));
        user.waitUntilIdle();
    }

    enum class LinePart : std::size_t { Name, Text, Format };

    /// The part of the object text line: the line's edit controls are the top row of the main window's.
    HWND part(LinePart which) const {
        std::vector<std::pair<std::pair<LONG, LONG>, HWND>> found;
        for (const HWND edit : support::EditControlsOf(main)) {
            const RECT rect = support::ScreenRectOf(edit);
            found.push_back({{rect.top, rect.left}, edit});
        }
        std::ranges::sort(found);
        const auto index = static_cast<std::size_t>(which);
        support::Require(found.size() > index, "find the object text line");
        return found[index].second;
    }

    /// Waits until the line's part shows TEXT, and answers what it shows then or at last.
    std::string awaitShown(LinePart which, const std::string& text) const {
        std::string shown;
        static_cast<void>(support::WaitUntil([&] { return (shown = support::TextOf(part(which))) == text; }));
        return shown;
    }

    /// When a part retyped is applied: at once, or with the next part that is.
    enum class Applied { AtOnce, Later };

    /// Replaces what the part holds, as a user does, and applies the line, which may answer with a message.
    /// An empty text empties the part.
    void retype(LinePart which, const std::string& text, Applied applied = Applied::AtOnce) {
        user.click(part(which));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        if (text.empty())
            user.press({VK_DELETE});
        else
            user.type(text);
        if (applied == Applied::AtOnce) user.press({VK_RETURN});
    }

    /// Mends the first character of the text part, as a user mends a typo: the line is full, and takes no
    /// more characters.
    void replaceFirstLetter(char letter) {
        user.click(part(LinePart::Text));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_RIGHT});
        user.type(std::string(1, letter));
        user.press({VK_RETURN});
    }

    HWND main = nullptr;
};

TEST_F(ObjectTextLimits, ATextLongerThanTheLineKeepsWhatTheLineDoesNotShowWhenItsBeginningIsEdited) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    const struct {
        const char* what;
        int row;
        /// The line is emptied, rather than its first letter mended.
        bool emptied;
    } kCases[] = {{"a static's text of 600 characters", kLongStaticRow, false},
                  {"a list's 60 items of 10 letters", kLongListRow, false},
                  {"a static's text of 600 characters, emptied", kSecondStaticRow, true}};
    std::vector<std::string> shown;
    edit([&] {
        for (const auto& [what, row, emptied] : kCases) {
            clickCell(row, kObjectColumn);
            shown.push_back(support::TextOf(part(LinePart::Text)));
            if (emptied)
                retype(LinePart::Text, "");
            else
                replaceFirstLetter('X');
            user.waitUntilIdle();
        }
    });
    for (const std::string& text : shown) EXPECT_EQ(text.size(), 500u) << "the line shows its beginning";

    StoredLimits stored;
    std::string text = LongStaticText();
    text.front() = 'X';
    EXPECT_EQ(stored.staticText(kLongStaticRow, kObjectColumn), text) << kCases[0].what;
    std::string items = LongListValue();
    items.front() = 'X';
    const FieldWorkBlock list = stored.field(kLongList);
    EXPECT_EQ(StoredLimits::text(list, FieldText::Value), items) << kCases[1].what;
    EXPECT_EQ(stored.staticText(kSecondStaticRow, kObjectColumn), "") << kCases[2].what;
}

TEST_F(ObjectTextLimits, ANewPictureOnTheLineStoresTheFieldsValueInItsNewFormOrIsRefused) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    const struct {
        const char* what;
        int row;
        runtime::FieldId id;
        std::string picture;
        /// The message that refuses it; none when it is taken.
        const char* message;
        std::string format;
        std::string value;
        std::int16_t itemLength;
    } kCases[] = {
        {"a list's items take the new item length", kColourListRow, kColourList, "X(8)", nullptr, "X(8)",
         "Red     Green   Blue    ", 8},
        {"a number takes the new picture's digits", kCountRow, kCount, "9(5)", nullptr, "9(5)", "00123", 0},
        {"a number that the new picture cannot show keeps the old", kAmountRow, kAmount, "ZZ9",
         "The field's value does not fit the new picture", "Z,ZZ9.99", "001250", 0},
    };
    std::vector<std::string> messages;
    edit([&] {
        for (const auto& test : kCases) {
            clickCell(test.row, kObjectColumn);
            retype(LinePart::Format, test.picture);
            messages.push_back(test.message != nullptr ? user.answerMessageBox("Object text") : "");
            user.waitUntilIdle();
        }
    });
    StoredLimits stored;
    for (std::size_t index = 0; index < std::size(kCases); ++index) {
        const auto& test = kCases[index];
        SCOPED_TRACE(test.what);
        EXPECT_EQ(messages[index], test.message != nullptr ? test.message : "");
        const FieldWorkBlock field = stored.field(test.id);
        EXPECT_EQ(StoredLimits::text(field, FieldText::Format), test.format);
        EXPECT_EQ(StoredLimits::text(field, FieldText::Value), test.value);
        if (test.itemLength != 0) {
            EXPECT_EQ(field.layout.itemLength, test.itemLength);
        }
    }
}

TEST_F(ObjectTextLimits, RowsTypedForARepeatGroupWhoseRowsComeFromAFileAreRefusedAndTheFileStays) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    std::string message, text;
    edit([&] {
        clickCell(kFileTableRow, kRightColumn + 2);
        text = awaitShown(LinePart::Text, "FILE=CUST.DAT");
        retype(LinePart::Format, "020");
        message = user.answerMessageBox("Object text");
    });
    EXPECT_EQ(text, "FILE=CUST.DAT");
    EXPECT_EQ(message, "A repeat group whose rows come from a file has as many rows as the file");
    const RepeatWorkBlock table = StoredLimits().repeatGroup(kFileTable);
    EXPECT_EQ(table.layout.rows, kFileRows);
    const std::string_view texts(table.texts.data(), table.texts.size());
    EXPECT_EQ(texts.substr(0, 12), std::string("\xff\xff\x08\x00", 4) + "CUST.DAT")
        << "the file stays behind its mark and the name's length";
}

TEST_F(ObjectTextLimits, ARepeatGroupsValuesEditedOnTheLineStayWithTheirMembers) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    const struct {
        const char* what;
        std::string text;
        /// The message that refuses it; none when it is taken.
        const char* message;
    } kSteps[] = {
        {"a value mended: each member keeps its four", "A,B,C,D,Alpha,Beta,Gamma,Delta2", nullptr},
        {"a value added after the codes goes to the codes, which have room",
         "A,B,C,D,E,Alpha,Beta,Gamma,Delta2", nullptr},
        {"a code and a name removed at once", "A,B,C,D,Beta,Gamma,Delta2",
         "Add or remove the values of one member at a time"},
    };
    std::vector<std::string> shown, messages;
    edit([&] {
        clickCell(kCodesRow, kCodesColumn);
        shown.push_back(awaitShown(LinePart::Text, "A,B,C,D,Alpha,Beta,Gamma,Delta"));
        // Six rows, and neither member has a value in each.
        retype(LinePart::Format, "006");
        user.waitUntilIdle();
        for (const auto& step : kSteps) {
            retype(LinePart::Text, step.text);
            messages.push_back(step.message != nullptr ? user.answerMessageBox("Object text") : "");
            user.waitUntilIdle();
            shown.push_back(support::TextOf(part(LinePart::Text)));
        }
    });
    EXPECT_EQ(shown.front(), "A,B,C,D,Alpha,Beta,Gamma,Delta");
    for (std::size_t index = 0; index < std::size(kSteps); ++index) {
        SCOPED_TRACE(kSteps[index].what);
        EXPECT_EQ(messages[index], kSteps[index].message != nullptr ? kSteps[index].message : "");
    }
    EXPECT_EQ(shown.back(), "A,B,C,D,E,Alpha,Beta,Gamma,Delta2") << "the line shows the group as it is";
    const RepeatWorkBlock table = StoredLimits().repeatGroup(kCodes);
    EXPECT_EQ(table.layout.rows, 6);
    const std::string expected =
        CodesAndNames({5, 4}, "A  B  C  D  E  Alpha     Beta      Gamma     Delta2    ");
    EXPECT_EQ(std::string(table.texts.data() + 4, expected.size()), expected);
}

TEST_F(ObjectTextLimits, ARepeatGroupsRowsAndValuesTypedInOneEnterAreTakenTogether) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    const struct {
        const char* what;
        std::string rows;
        std::string text;
        /// The message that refuses it; none when it is taken.
        const char* message;
        /// What the line shows afterwards: the group as it then is.
        std::string shownRows;
    } kSteps[] = {
        {"a row more, and a code for it", "005", "A,B,C,D,E,Alpha,Beta,Gamma,Delta", nullptr, "005"},
        {"a row less, and a name that it leaves no row for", "004",
         "A,B,C,D,E,Alpha,Beta,Gamma,Delta,Epsilon", "The text does not fit the object", "005"},
        {"a row less, and a name mended: the codes keep their five", "004",
         "A,B,C,D,E,Alpha,Beta,Gamma,Delta2", nullptr, "004"},
    };
    std::vector<std::string> messages, shownRows;
    edit([&] {
        // Four rows, each member with a value in every one.
        clickCell(kCodesRow, kCodesColumn);
        ASSERT_EQ(awaitShown(LinePart::Text, "A,B,C,D,Alpha,Beta,Gamma,Delta"),
                  "A,B,C,D,Alpha,Beta,Gamma,Delta");
        for (const auto& step : kSteps) {
            retype(LinePart::Format, step.rows, Applied::Later);
            retype(LinePart::Text, step.text);
            messages.push_back(step.message != nullptr ? user.answerMessageBox("Object text") : "");
            user.waitUntilIdle();
            shownRows.push_back(support::TextOf(part(LinePart::Format)));
        }
    });
    for (std::size_t index = 0; index < std::size(kSteps); ++index) {
        SCOPED_TRACE(kSteps[index].what);
        EXPECT_EQ(messages[index], kSteps[index].message != nullptr ? kSteps[index].message : "");
        EXPECT_EQ(shownRows[index], kSteps[index].shownRows);
    }
    const RepeatWorkBlock table = StoredLimits().repeatGroup(kCodes);
    EXPECT_EQ(table.layout.rows, 4);
    const std::string expected =
        CodesAndNames({5, 4}, "A  B  C  D  E  Alpha     Beta      Gamma     Delta2    ");
    EXPECT_EQ(std::string(table.texts.data() + 4, expected.size()), expected);
}

TEST_F(ObjectTextLimits, ARepeatGroupsTextEmptiedOnTheLineLeavesItsMembersWithoutValues) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    edit([&] {
        clickCell(kCodesRow, kCodesColumn);
        ASSERT_EQ(awaitShown(LinePart::Text, "A,B,C,D,Alpha,Beta,Gamma,Delta"),
                  "A,B,C,D,Alpha,Beta,Gamma,Delta");
        retype(LinePart::Text, "");
        user.waitUntilIdle();
    });
    const RepeatWorkBlock table = StoredLimits().repeatGroup(kCodes);
    EXPECT_EQ(table.layout.rows, kCodeRows);
    const std::string ids = MemberIdText(std::vector<runtime::FieldId>{kCode, kName});
    const std::string_view texts(table.texts.data(), table.texts.size());
    EXPECT_EQ(texts.substr(0, ids.size()), ids);
    EXPECT_EQ(texts.find_first_not_of('\0', ids.size()), std::string_view::npos)
        << "nothing follows the member ids";
}

TEST_F(ObjectTextLimits, AListsTextThatTheListCannotKeepIsRefusedAndTheItemsStay) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    const struct {
        const char* what;
        int row, column;
        runtime::FieldId id;
        std::string shown;
        /// The line's text mended: its first letter only, else retyped whole.
        char firstLetter;
        std::string text;
        const char* message;
        std::string value;
    } kCases[] = {
        {"an item holding a comma, which the line would split", kThousandsRow, kThousandsColumn + 1,
         kThousands, "1,000,2,000", '3', "",
         "The line would split an item that holds a comma: the text is left as it was", "1,0002,000"},
        {"items after a source word, which the system's items would replace", kColourListRow, kObjectColumn,
         kColourList, "Red,Green,Blue", '\0', "FONTLIST,Arial", "The text does not fit the object",
         "Red  GreenBlue "},
    };
    std::vector<std::string> shown, messages;
    edit([&] {
        for (const auto& test : kCases) {
            clickCell(test.row, test.column);
            shown.push_back(awaitShown(LinePart::Text, test.shown));
            if (test.firstLetter != '\0')
                replaceFirstLetter(test.firstLetter);
            else
                retype(LinePart::Text, test.text);
            messages.push_back(user.answerMessageBox("Object text"));
            user.waitUntilIdle();
        }
    });
    StoredLimits stored;
    for (std::size_t index = 0; index < std::size(kCases); ++index) {
        const auto& test = kCases[index];
        SCOPED_TRACE(test.what);
        EXPECT_EQ(shown[index], test.shown);
        EXPECT_EQ(messages[index], test.message);
        EXPECT_EQ(StoredLimits::text(stored.field(test.id), FieldText::Value), test.value);
    }
}

TEST_F(ObjectTextLimits, AGroupRenamedOnTheLineOrInThePropertyListKeepsItsWholeTitle) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    edit([&] {
        // Its corner, above its members.
        clickCell(kGroupRow, kRightColumn);
        ASSERT_EQ(awaitShown(LinePart::Name, "KINDS"), "KINDS");
        retype(LinePart::Name, "GOODS");
        user.waitUntilIdle();
        // The list stores the group anew, after deleting it.
        HWND properties = nullptr;
        support::Require(support::WaitUntil(
                             [&] { return (properties = PropertyWindowListing(main, "Group")) != nullptr; }),
                         "see the group's properties listed");
        user.click(PropertyValueCell(properties, 1));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("WARES");
        user.press({VK_RETURN});
        user.waitUntilIdle();
        // Back to the surface, where the save is chosen.
        clickCell(kEmptyRow, kEmptyColumn);
    });
    const GroupWorkBlock group = StoredLimits().group(kKinds);
    EXPECT_EQ(group.attributes.name.trimmed(), "WARES");
    const std::size_t ids = group.textLengths()[0];
    EXPECT_EQ(ids, kGroupMembers * sizeof(runtime::FieldId));
    EXPECT_EQ(std::string(group.texts.data() + ids, group.textLengths()[1]), kLongTitle);
}

TEST_F(ObjectTextLimits, AnImageKeepsItsNamesWhole) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    // The editor's own file list, which the test answers as a user would.
    library.setOptions("PLDCDB=1");
    // The bitmap lies in a directory of the search path, which asks nothing.
    std::array<char, MAX_PATH> folder{};
    ::GetCurrentDirectoryA(folder.size(), folder.data());
    ::SetEnvironmentVariableA("PLDDIR", folder.data());
    ASSERT_TRUE(::CopyFileA(support::BuildPath("dist/pld.bmp").c_str(), "pic.bmp", FALSE));
    std::string message;
    edit([&] {
        clickCell(kImageRow, kRightColumn);
        ASSERT_EQ(awaitShown(LinePart::Text, "still.bm"), "still.bm");
        // A second name longer than its 12 bytes is refused, not cut.
        retype(LinePart::Text, "still.bm,PICTUREFILE.BMP");
        message = user.answerMessageBox("Object text");
        user.waitUntilIdle();
        // The file picked for it, the field still current, becomes the second name, after the first.
        ChooseMenu(user, 'O', 'f');
        support::AwaitWindowTitled("Open file");
        user.type("pic.bmp\r");
        support::Require(support::WaitUntil([] { return support::WindowTitled("Open file") == nullptr; }),
                         "see the file list closed");
        user.waitUntilIdle();
    });
    ::SetEnvironmentVariableA("PLDDIR", nullptr);
    EXPECT_EQ(message, "An image's first name takes at most 8 characters, and its second 12");
    const FieldWorkBlock image = StoredLimits().field(kImage);
    EXPECT_EQ(StoredLimits::text(image, FieldText::Value), "still.bmpic.bmp     ");
}

TEST_F(ObjectTextLimits, TheValuesToolUsedWithNoObjectCurrentLeavesTheLineShowingNone) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    std::string before, after;
    edit([&] {
        // Straight after the panel is opened, with no object chosen.
        before = support::TextOf(part(LinePart::Name));
        user.click(support::WindowTitled("&Values"));
        clickCell(kCountRow, kObjectColumn);
        support::AwaitWindowTitled("Field values");
        user.waitUntilIdle();
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([] { return support::WindowTitled("Field values") == nullptr; }),
                         "see the values dialog close");
        user.waitUntilIdle();
        // The field picked for its values is not current: the line shows what was before.
        after = awaitShown(LinePart::Name, before);
    });
    EXPECT_EQ(after, before) << "the line does not show the picked field COUNT";
    EXPECT_NE(after, "COUNT");
}

/// The item under the panel's item in the tree: its description.
std::string DescriptionInTree(HWND main, const std::string& panel) {
    const HWND tree = ObjectTreeIn(main);
    for (HTREEITEM item = TreeView_GetRoot(tree); item != nullptr;
         item = TreeView_GetNextSibling(tree, item)) {
        if (ItemText(tree, item) != panel) continue;
        const HTREEITEM description = TreeView_GetChild(tree, item);
        return description != nullptr ? ItemText(tree, description) : "";
    }
    return "";
}

TEST_F(ObjectTextLimits, AfterAnUndoTheTreeShowsThePanelsDescriptionAsItIsNowAndNotTheSavedOne) {
    ASSERT_NO_FATAL_FAILURE(WriteLimitsPanel());
    std::string shown;
    edit([&] {
        clickCell(kEmptyRow, kEmptyColumn);
        // The list of the panel, whose first value is its kind and whose third is its description.
        HWND properties = nullptr;
        support::Require(support::WaitUntil(
                             [&] { return (properties = PropertyWindowListing(main, "Panel")) != nullptr; }),
                         "see the panel's properties listed");
        const auto describe = [&](const std::string& text) {
            user.click(PropertyValueCell(properties, 2));
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type(text);
            user.press({VK_RETURN});
            user.waitUntilIdle();
        };
        describe("Saved");
        user.press({VK_CONTROL, 'S'});
        user.waitUntilIdle();
        describe("Before");
        describe("After");
        ChooseMenu(user, 'E', 'u');
        static_cast<void>(
            support::WaitUntil([&] { return (shown = DescriptionInTree(main, "LIMITS")) == "Before"; }));
    });
    EXPECT_EQ(shown, "Before") << "the description that the undo brought back";
}

}  // namespace
}  // namespace editor
