// The option dialogs of the current object and of the panel, opened from the main menu with the keyboard
// as a user would.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr POINT kInTheDesignArea{300, 300};

/// Zeroes some bytes of a block.
void Forget(std::string& block, std::size_t at, std::size_t size) {
    std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(at), size, '\0');
}

/// The places where two records differ, with both bytes.
std::string Differences(const std::string& expected, const std::string& actual) {
    std::string found;
    for (std::size_t at = 0; at < std::max(expected.size(), actual.size()) && found.size() < 400; ++at) {
        const int was = at < expected.size() ? static_cast<unsigned char>(expected[at]) : -1;
        const int now = at < actual.size() ? static_cast<unsigned char>(actual[at]) : -1;
        if (was != now)
            found += " @" + std::to_string(at) + ":" + std::to_string(was) + "->" + std::to_string(now);
    }
    return found;
}

/// A block of a definition code: the return code, the part lengths, and room for the record, which begins
/// with the bytes that name it.
std::string BlockOf(std::initializer_list<std::uint16_t> lengths, std::size_t room, std::string_view naming,
                    std::size_t namingAt = 0) {
    std::string block(2 + 2 * lengths.size() + room, '\0');
    std::size_t at = 2;
    for (const std::uint16_t length : lengths) {
        std::memcpy(block.data() + at, &length, 2);
        at += 2;
    }
    block.replace(at + namingAt, naming.size(), naming);
    return block;
}

template <typename T>
std::string_view BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// A block that asks for a panel's whole header.
std::string PanelHeaderBlock(const Name& panel) {
    constexpr std::uint16_t kRoom = 3000;
    return BlockOf(
        {24, sizeof(runtime::PanelGeometry), sizeof(runtime::PanelProperties), kRoom, 0, 0, 0, 0, 0, 0, 0, 0},
        kRoom + 200, BytesOf(panel), sizeof(runtime::PanelGeometry));
}

/// Everything of the panel OPTIONS that another library reads back, by the object it belongs to, less the
/// words that the runtime keeps for itself and those that saving numbers afresh (places in the program's
/// areas, field and tab order).
class StoredRecords {
public:
    explicit StoredRecords(const std::string& file) {
        EXPECT_EQ(support::OpenPanelFile(reader_, file), 0);
        EXPECT_EQ(reader_.callWithName(FunctionCode::LoadPanel, Name("OPTIONS")), 0);
        const Name panel("OPTIONS");
        read("panel", FunctionCode::GetPanelDef, PanelHeaderBlock(panel));
        for (const runtime::FieldId id : {5, 8, 10, 11}) readField(id);
        const std::int16_t staticPlace[] = {0, 1, 2};
        read("static", FunctionCode::GetStaticDef,
             BlockOf({10, sizeof(runtime::StaticLayout), sizeof(runtime::StaticAttributes), 200, 0}, 400,
                     BytesOf(staticPlace)));
        const std::int16_t group = 7, repeat = 3;
        read("group", FunctionCode::GetGroupDef,
             BlockOf({12, sizeof(runtime::GroupLayout), sizeof(runtime::GroupAttributes), 400, 0, 0}, 600,
                     BytesOf(group)));
        read("repeat group", FunctionCode::GetRepeatGroupDef,
             BlockOf({10, sizeof(runtime::RepeatLayout), sizeof(runtime::RepeatAttributes), 600, 0}, 800,
                     BytesOf(repeat)));
    }

    const std::map<std::string, std::string>& records() const { return records_; }

private:
    static constexpr std::uint16_t kRoom = 3000;

    void read(const std::string& key, FunctionCode code, std::string block) {
        EXPECT_EQ(reader_.call(code, block.data()), 0) << key;
        records_[key] = block;
    }

    void readField(runtime::FieldId id) {
        const std::string key = "field " + std::to_string(id);
        read(key, FunctionCode::GetFieldDef,
             BlockOf({26, sizeof(runtime::FieldLayout), sizeof(runtime::FieldAttributes), kRoom, 0, 0, 0, 0,
                      0, 0, 0, 0, 0},
                     kRoom + 200, BytesOf(id)));
        // The record begins behind the return code and 13 part lengths.
        constexpr std::size_t kLayout = 28;
        using runtime::FieldHead;
        std::string& block = records_[key];
        Forget(block, kLayout + offsetof(FieldHead, controlHandle), sizeof(FieldHead::controlHandle));
        Forget(block, kLayout + offsetof(FieldHead, programOffset), sizeof(FieldHead::programOffset));
        Forget(block, kLayout + offsetof(FieldHead, fieldNumber), sizeof(FieldHead::fieldNumber));
        Forget(block, kLayout + offsetof(FieldHead, tabNumber), sizeof(FieldHead::tabNumber));
        Forget(block, kLayout + offsetof(runtime::FieldLayout, programNumber),
               sizeof(runtime::FieldLayout::programNumber));
    }

    ShippedRuntime reader_{"kv3local"};
    std::map<std::string, std::string> records_;
};

/// The window or control at a point of a window's client area.
HWND WindowAt(HWND window, POINT client) {
    ::ClientToScreen(window, &client);
    return ::WindowFromPoint(client);
}

class OptionDialogs : public EditorSession {
protected:
    OptionDialogs() {
        ShipEditorPanels();
        support::Require(
            ::CopyFileA(support::BuildPath("tests/designs/option_designs.pan").c_str(), "options.pan", FALSE),
            "copy options.pan");
        call.setFile("options.pan");
        call.name.panel = Name("OPTIONS");
    }

    /// Edits the panel, saves it with Ctrl+S and closes the editor.
    void edit(const std::function<void()>& actions) {
        run(call, [&] {
            main = waitForMainWindow("PLD - options.pan");
            actions();
            user.press({VK_CONTROL, 'S'});
            user.clickCloseBox(main);
        });
    }

    void clickCell(int row, int column) {
        POINT point{column * kCellWidth + kCellWidth / 2, row * kCellHeight + kCellHeight / 2};
        ::ClientToScreen(WindowAt(main, kInTheDesignArea), &point);
        user.click(point);
    }

    /// Opens the dialog from the menu, keeps a picture of it, and presses the key in it.
    void acceptDialog(char menu, char item, const std::string& title, int key = VK_RETURN) {
        SCOPED_TRACE(title);
        ChooseMenu(user, menu, item);
        HWND dialog = nullptr;
        support::Require(support::WaitUntil([&] { return (dialog = WindowTitled(title)) != nullptr; }),
                         "see the dialog " + title);
        std::string picture = title + ".bmp";
        std::ranges::replace(picture, ' ', '-');
        support::SaveScreenshot(dialog, picture);
        user.press({key});
        support::Require(support::WaitUntil([&] { return WindowTitled(title) == nullptr; }),
                         "see the dialog " + title + " close");
    }

    /// Opens the dialog from the menu, and lets the user act in it before Enter.
    void changeDialog(char menu, char item, const std::string& title,
                      const std::function<void(HWND)>& change) {
        ChooseMenu(user, menu, item);
        HWND dialog = nullptr;
        support::Require(support::WaitUntil([&] { return (dialog = WindowTitled(title)) != nullptr; }),
                         "see the dialog " + title);
        change(dialog);
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([&] { return WindowTitled(title) == nullptr; }),
                         "see the dialog " + title + " close");
    }

    EditorCall call;
    HWND main = nullptr;
};

TEST_F(OptionDialogs, AcceptedUntouchedChangeNothingThatIsSaved) {
    edit([] {});
    const auto saved = StoredRecords("options.pan").records();

    edit([&] {
        clickCell(1, 13);
        acceptDialog('O', 'd', "Display options");
        acceptDialog('O', 'i', "Input options");
        acceptDialog('O', 'a', "Data options");
        acceptDialog('O', 'v', "Field values");
        acceptDialog('O', 's', "Support options");
        clickCell(1, 3);
        acceptDialog('O', 'd', "Display options");
        clickCell(3, 12);
        acceptDialog('O', 'g', "Group options");
        clickCell(8, 20);
        acceptDialog('O', 'r', "Repeat group options");
        acceptDialog('P', 'a', "Appearance");
        acceptDialog('P', 's', "Sizing");
        acceptDialog('P', 'i', "Panel input options");
        acceptDialog('P', 'n', "Numeric options");
        acceptDialog('P', 'u', "Cursor control");
        acceptDialog('P', 'k', "Cursor keys");
        acceptDialog('P', 'o', "Control keys");
        acceptDialog('P', 't', "Text options");
        acceptDialog('P', 'p', "Support");
        acceptDialog('P', 'd', "Panel data");
    });
    const auto after = StoredRecords("options.pan").records();
    for (const auto& [object, record] : saved) {
        SCOPED_TRACE(object);
        EXPECT_EQ(Differences(record, after.at(object)), "");
    }
}

TEST_F(OptionDialogs, StoreTheAnswersThatTheUserChanged) {
    edit([&] {
        clickCell(1, 13);
        // A field without a colour or a font of its own gets colour 1 and the default font.
        changeDialog('O', 'd', "Display options", [&](HWND) {
            // The first two answers, from the first field on.
            user.press({VK_SPACE});
            user.press({VK_TAB});
            user.press({VK_SPACE});
        });
        changeDialog('O', 's', "Support options", [&](HWND dialog) {
            const std::vector<HWND> fields = support::EditControlsOf(dialog);
            support::Require(fields.size() == 4, "see the four texts of the support options");
            user.click(fields[2]);
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type("amount help");
        });
        // The offset is fixed: ticking its flag shows it as 00000 and lets it be typed.
        changeDialog('O', 'a', "Data options", [&](HWND) {
            user.press({VK_SPACE});
            user.press({VK_TAB});
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type("00120");
        });
        // A panel without a colour or a font of its own gets none by ticking them: they are chosen with F2
        // and F3.
        changeDialog('P', 'a', "Appearance", [&](HWND) {
            // No title, from the first field on.
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.press({VK_DELETE});
            for (int field = 1; field < 4; ++field) user.press({VK_TAB});
            user.press({VK_SPACE});
            user.press({VK_TAB});
            user.press({VK_SPACE});
        });
        clickCell(3, 12);
        changeDialog('O', 'g', "Group options", [&](HWND) {
            // A select type that colours its current member, a colour of its own and no tabbing within.
            user.press({VK_TAB});
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type("c");
            user.press({VK_TAB});
            user.press({VK_TAB});
            user.press({VK_SPACE});
            user.press({VK_TAB});
            user.press({VK_SPACE});
        });
    });
    const auto stored = StoredRecords("options.pan").records();
    // Behind the return code and the 13 part lengths of a field.
    constexpr std::size_t kLayout = 28, kAttributes = kLayout + sizeof(runtime::FieldLayout);
    const std::string& amount = stored.at("field 5");
    const auto layout = common::Load<runtime::FieldLayout>(common::AsBytes(amount), kLayout);
    const auto attributes = common::Load<runtime::FieldAttributes>(common::AsBytes(amount), kAttributes);
    EXPECT_EQ(attributes.color, 1);
    EXPECT_EQ(layout.fontId, -1);
    EXPECT_TRUE(attributes.programData.has(runtime::ProgramData::FixedOffset));
    {
        // As saved, which the records above leave out.
        ShippedRuntime reader("kv3local");
        ASSERT_EQ(support::OpenPanelFile(reader, "options.pan"), 0);
        ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("OPTIONS")), 0);
        const runtime::FieldId id = 5;
        std::string field = BlockOf({26, sizeof(runtime::FieldLayout), sizeof(runtime::FieldAttributes), 3000,
                                     0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    3200, BytesOf(id));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, field.data()), 0);
        EXPECT_EQ(common::Load<runtime::FieldLayout>(common::AsBytes(field), kLayout).head.programOffset,
                  120);
    }
    std::size_t textAt = kAttributes + sizeof(runtime::FieldAttributes);
    for (std::size_t text = 0; text < static_cast<std::size_t>(runtime::FieldText::HelpKeyword); ++text)
        textAt += common::Load<std::uint16_t>(common::AsBytes(amount), 10 + 2 * text);
    const auto keywordLength = common::Load<std::uint16_t>(common::AsBytes(amount), 10 + 2 * 8);
    EXPECT_EQ(amount.substr(textAt, keywordLength), "amount help");
    // The message, which the user left alone, keeps all of its characters.
    EXPECT_GT(common::Load<std::uint16_t>(common::AsBytes(amount), 10 + 2 * 6), 80);

    // Behind the return code and the 12 part lengths of a panel.
    constexpr std::size_t kPanelGeometry = 26,
                          kPanelProperties = kPanelGeometry + sizeof(runtime::PanelGeometry);
    const std::string& panel = stored.at("panel");
    EXPECT_EQ(common::Load<runtime::PanelGeometry>(common::AsBytes(panel), kPanelGeometry).fontId, 0);
    // All of the title goes, the characters beyond those shown too, and the window has no title rows.
    EXPECT_EQ(common::Load<runtime::PanelGeometry>(common::AsBytes(panel), kPanelGeometry).titleRows, 0);
    const auto title = static_cast<std::size_t>(runtime::PanelText::Title);
    EXPECT_EQ(common::Load<std::uint16_t>(common::AsBytes(panel), 10 + 2 * title), 0);
    EXPECT_EQ(common::Load<runtime::PanelProperties>(common::AsBytes(panel), kPanelProperties).color, 0);

    // Behind the return code and the 6 part lengths of a group.
    constexpr std::size_t kGroupAttributes = 14 + sizeof(runtime::GroupLayout);
    const auto group =
        common::Load<runtime::GroupAttributes>(common::AsBytes(stored.at("group")), kGroupAttributes);
    EXPECT_EQ(group.tabWithin, runtime::YesNo::No);
    EXPECT_EQ(group.selectType, runtime::GroupSelectType::ColorIfCurrent);
    // The colour is the current member's, the byte that the new select type reads.
    EXPECT_EQ(group.focusColor, 2);
    EXPECT_EQ(group.color, 0);
}

/// Whether the stored panel OPTIONS still has the object that the block asks for.
bool StoredHas(FunctionCode fetch, std::string block) {
    ShippedRuntime reader("kv3local");
    EXPECT_EQ(support::OpenPanelFile(reader, "options.pan"), 0);
    EXPECT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("OPTIONS")), 0);
    return reader.call(fetch, block.data()) == 0;
}

TEST_F(OptionDialogs, GroupCommandsTakeTheGroupAroundTheMemberAtTheCursor) {
    edit([&] {
        // On the group's radio button, and on the repeat group's entry field.
        clickCell(4, 4);
        acceptDialog('O', 'g', "Group options", VK_ESCAPE);
        clickCell(8, 3);
        acceptDialog('O', 'r', "Repeat group options", VK_ESCAPE);
        // Object > Delete group, and Delete repeat group.
        for (const auto& [row, column, item] : {std::tuple{4, 4, 'o'}, {8, 3, 'p'}}) {
            clickCell(row, column);
            ChooseMenu(user, 'O', item);
        }
    });
    const std::int16_t group = 7, repeat = 3;
    EXPECT_FALSE(StoredHas(FunctionCode::GetGroupDef, BlockOf({12, sizeof(runtime::GroupLayout),
                                                               sizeof(runtime::GroupAttributes), 400, 0, 0},
                                                              600, BytesOf(group))));
    EXPECT_FALSE(
        StoredHas(FunctionCode::GetRepeatGroupDef,
                  BlockOf({10, sizeof(runtime::RepeatLayout), sizeof(runtime::RepeatAttributes), 600, 0}, 800,
                          BytesOf(repeat))));
    // The members stay.
    for (const runtime::FieldId id : {8, 10}) {
        EXPECT_TRUE(StoredHas(FunctionCode::GetFieldDef,
                              BlockOf({26, sizeof(runtime::FieldLayout), sizeof(runtime::FieldAttributes),
                                       3000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                      3200, BytesOf(id))))
            << id;
    }
}

TEST_F(OptionDialogs, SizingAGroupFromItsOptionsPutsTheDesignCursorOnItsFirstCell) {
    constexpr std::int16_t kHandBack = 320;
    call.setKeys({kHandBack});
    call.name.modified = 'n';
    const struct {
        char item;
        const char* dialog;
        int sizeKey;
        /// A member's cell, and the group's first.
        int row, column, groupRow, groupColumn;
    } kCases[] = {
        {'g', "Group options", VK_F3, 4, 4, 3, 2},
        {'r', "Repeat group options", VK_F2, 8, 3, 8, 2},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.dialog);
        const EditorAnswer answer = run(call, [&] {
            main = waitForMainWindow("PLD - options.pan");
            clickCell(each.row, each.column);
            acceptDialog('O', each.item, each.dialog, each.sizeKey);
            user.press({VK_F6});
        });
        EXPECT_EQ(answer.output.key, kHandBack);
        EXPECT_EQ(answer.output.row, each.groupRow);
        EXPECT_EQ(answer.output.column, each.groupColumn);
    }
    EditorCall exit;
    exit.name.exit = 'y';
    run(exit, [] {});
}

/// The panel SIZED's geometry and its field's layout, as another library reads them.
struct SizedPanel {
    runtime::PanelGeometry geometry{};
    runtime::FieldLayout field{};
};

SizedPanel ReadSizedPanel(const std::string& file) {
    ShippedRuntime reader("kv3local");
    EXPECT_EQ(support::OpenPanelFile(reader, file), 0);
    EXPECT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("SIZED")), 0);
    constexpr std::uint16_t kRoom = 3000;
    const Name name("SIZED");
    std::string panel = PanelHeaderBlock(name);
    EXPECT_EQ(reader.call(FunctionCode::GetPanelDef, panel.data()), 0);
    const runtime::FieldId id = 5;
    std::string field = BlockOf({26, sizeof(runtime::FieldLayout), sizeof(runtime::FieldAttributes), kRoom, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0},
                                kRoom + 200, BytesOf(id));
    EXPECT_EQ(reader.call(FunctionCode::GetFieldDef, field.data()), 0);
    // Behind the return code and the part lengths.
    return {common::Load<runtime::PanelGeometry>(common::AsBytes(panel), 26),
            common::Load<runtime::FieldLayout>(common::AsBytes(field), 28)};
}

TEST_F(OptionDialogs, SizingKeepsDividedFontCellsWhileTheTotalSizeChanges) {
    call.name.panel = Name("SIZED");
    const SizedPanel before = ReadSizedPanel("options.pan");
    ASSERT_EQ(before.geometry.cellWidth, 2);
    ASSERT_EQ(before.geometry.cellHeight, 4);
    edit([&] {
        changeDialog('P', 's', "Sizing", [&](HWND dialog) {
            // The total width: the edit control farthest to the right of the top row.
            const std::vector<HWND> fields = support::EditControlsOf(dialog);
            support::Require(fields.size() >= 2, "see the edit controls of the sizing dialog");
            HWND total = fields[0];
            for (HWND field : fields) {
                const RECT place = support::ScreenRectOf(field), chosen = support::ScreenRectOf(total);
                if (place.top == chosen.top && place.left > chosen.left) total = field;
            }
            user.click(total);
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type("0200");
        });
    });
    const SizedPanel after = ReadSizedPanel("options.pan");
    EXPECT_EQ(after.geometry.totalWidth, 200);
    EXPECT_EQ(after.geometry.cellWidth, 2);
    EXPECT_EQ(after.geometry.cellHeight, 4);
    EXPECT_EQ(after.field.head.row, before.field.head.row);
    EXPECT_EQ(after.field.head.column, before.field.head.column);
    EXPECT_EQ(after.field.width, before.field.width);
}

/// The key codes of the control keys of a panel's header block.
std::vector<std::int16_t> ControlKeysIn(const std::string& header) {
    // Behind the return code and the 12 part lengths, of which the last 8 are those of the texts.
    constexpr std::size_t kTexts = 26 + sizeof(runtime::PanelGeometry) + sizeof(runtime::PanelProperties);
    const auto lengthOf = [&](std::size_t text) {
        return common::Load<std::uint16_t>(common::AsBytes(header), 10 + 2 * text);
    };
    std::size_t at = kTexts;
    const auto keys = static_cast<std::size_t>(runtime::PanelText::ControlKeys);
    for (std::size_t text = 0; text < keys; ++text) at += lengthOf(text);
    std::vector<std::int16_t> codes(lengthOf(keys) / 2);
    std::memcpy(codes.data(), header.data() + at, codes.size() * 2);
    return codes;
}

TEST_F(OptionDialogs, ControlKeysMarkTheRowScrolledToAndDropARowEmptied) {
    edit([] {});
    const std::vector<std::int16_t> before =
        ControlKeysIn(StoredRecords("options.pan").records().at("panel"));
    ASSERT_GT(before.size(), 20u);
    edit([&] {
        changeDialog('P', 'o', "Control keys", [&](HWND dialog) {
            // Six rows down with the scroll bar, then the key of the first row shown is marked.
            HWND bar = nullptr;
            for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
                 child = ::GetWindow(child, GW_HWNDNEXT)) {
                char name[32]{};
                ::GetClassNameA(child, name, sizeof name);
                if (std::string_view(name) == "ScrollBar") bar = child;
            }
            support::Require(bar != nullptr, "see the scroll bar of the keys");
            const RECT place = support::ScreenRectOf(bar);
            const POINT down{(place.left + place.right) / 2, place.bottom - (place.right - place.left) / 2};
            for (int row = 0; row < 6; ++row) user.click(down);
            std::vector<HWND> fields = support::EditControlsOf(dialog);
            support::Require(!fields.empty(), "see the keys");
            std::ranges::sort(fields, {}, [](HWND field) {
                const RECT at = support::ScreenRectOf(field);
                return std::pair(at.left, at.top);
            });
            user.click(fields.front());
            user.waitUntilIdle();
            support::SaveScreenshot(dialog, "keys.bmp");
            user.press({VK_F3});
            // The row under it emptied: the rows behind it close up.
            user.click(fields[1]);
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type("   ");
        });
    });
    std::vector<std::int16_t> expected = before;
    expected[6] = static_cast<std::int16_t>(-expected[6]);
    expected.erase(expected.begin() + 7);
    EXPECT_EQ(ControlKeysIn(StoredRecords("options.pan").records().at("panel")), expected);
}

/// The dialog's combo boxes, from the top down.
std::vector<HWND> CombosOf(HWND dialog) {
    std::vector<HWND> combos;
    ::EnumChildWindows(
        dialog,
        [](HWND child, LPARAM found) WINAPI -> BOOL {
            char name[32]{};
            ::GetClassNameA(child, name, sizeof name);
            if (std::string_view(name) == "ComboBox")
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&combos));
    std::ranges::sort(combos, {}, [](HWND combo) { return support::ScreenRectOf(combo).top; });
    return combos;
}

TEST_F(OptionDialogs, SizingToWholeFontCellsAcrossRescalesEveryObjectToThem) {
    call.name.panel = Name("SIZED");
    const SizedPanel before = ReadSizedPanel("options.pan");
    edit([&] {
        changeDialog('P', 's', "Sizing", [&](HWND dialog) {
            const std::vector<HWND> combos = CombosOf(dialog);
            support::Require(combos.size() == 2, "see the two divisions of the sizing dialog");
            user.click(combos.front());
            user.press({VK_HOME});
            user.press({VK_RETURN});
        });
    });
    // From cells of 2 pixels across to undivided ones of 8; down they stay quarters of 4 pixels.
    const SizedPanel after = ReadSizedPanel("options.pan");
    EXPECT_EQ(after.geometry.cellWidth, 8);
    EXPECT_EQ(after.geometry.cellHeight, 4);
    EXPECT_EQ(after.field.head.column, before.field.head.column * 2 / 8);
    EXPECT_EQ(after.field.width, before.field.width * 2 / 8);
    EXPECT_EQ(after.field.head.row, before.field.head.row);
    EXPECT_EQ(after.field.height, before.field.height);
}

/// The headers of the panel TOOLED and of its toolbar, as another library reads them back.
std::map<std::string, std::string> StoredToolbarHeaders(const std::string& file) {
    ShippedRuntime reader("kv3local");
    EXPECT_EQ(support::OpenPanelFile(reader, file), 0);
    std::map<std::string, std::string> headers;
    for (const char* name : {"TOOLED", "$tbar001"}) {
        EXPECT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name(name)), 0) << name;
        std::string block = PanelHeaderBlock(Name(name));
        EXPECT_EQ(reader.call(FunctionCode::GetPanelDef, block.data()), 0) << name;
        headers[name] = block;
    }
    return headers;
}

TEST_F(OptionDialogs, ToolbarOptionsAcceptedUntouchedChangeNothingThatIsSaved) {
    call.name.panel = Name("TOOLED");
    edit([] {});
    const auto saved = StoredToolbarHeaders("options.pan");
    edit([&] { acceptDialog('T', 'o', "Toolbar options"); });
    const auto after = StoredToolbarHeaders("options.pan");
    for (const auto& [panel, header] : saved) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(Differences(header, after.at(panel)), "");
    }
}

TEST_F(OptionDialogs, ToolbarOptionsTakeTheColourAndFontAwayFromTheToolbarOnly) {
    call.name.panel = Name("TOOLED");
    edit([&] {
        changeDialog('T', 'o', "Toolbar options", [&](HWND) {
            user.press({VK_SPACE});
            user.press({VK_TAB});
            user.press({VK_SPACE});
        });
    });
    const auto stored = StoredToolbarHeaders("options.pan");
    // Behind the return code and the 12 part lengths of a panel.
    constexpr std::size_t kGeometry = 26, kProperties = kGeometry + sizeof(runtime::PanelGeometry);
    const auto toolbar = common::AsBytes(stored.at("$tbar001"));
    EXPECT_EQ(common::Load<runtime::PanelProperties>(toolbar, kProperties).color, 0);
    EXPECT_EQ(common::Load<runtime::PanelGeometry>(toolbar, kGeometry).fontId, 0);
    EXPECT_EQ(common::Load<runtime::PanelGeometry>(toolbar, kGeometry).cellWidth, 1);
    const auto panel = common::AsBytes(stored.at("TOOLED"));
    EXPECT_EQ(common::Load<runtime::PanelProperties>(panel, kProperties).toolbar, Name("$tbar001"));
    EXPECT_EQ(common::Load<runtime::PanelGeometry>(panel, kGeometry).cellWidth, 8);
}

}  // namespace
}  // namespace editor
