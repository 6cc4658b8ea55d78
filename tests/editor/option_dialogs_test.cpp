// The option dialogs of the current object and of the panel, opened from the main menu with the keyboard
// as a user would.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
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
        ::ClientToScreen(DesignSurfaceIn(main), &point);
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

TEST_F(OptionDialogs, DialogsMissingFromTheEditorsFileAreLeftAsWithEsc) {
    edit([] {});
    const auto saved = StoredRecords("options.pan").records();
    {
        const ShippedRuntime writer("kv3local");
        ASSERT_EQ(support::OpenPanelFile(writer, "pld.pan", "w"), 0);
        for (const char* panel : {"$appears", "$sizing", "$ctrkeys", "$fldsupp", "$fldgrps"})
            ASSERT_EQ(writer.callWithName(FunctionCode::DeleteMember, panel), 0) << panel;
        writer.call(FunctionCode::EndSession);
    }
    // Each dialog shows nothing, and the editor goes on answering.
    edit([&] {
        clickCell(1, 13);
        ChooseMenu(user, 'O', 's');
        clickCell(3, 12);
        ChooseMenu(user, 'O', 'g');
        ChooseMenu(user, 'P', 'a');
        ChooseMenu(user, 'P', 's');
        ChooseMenu(user, 'P', 'o');
        EXPECT_NE(WindowTitled("PLD - options.pan"), nullptr);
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

TEST_F(OptionDialogs, ANumberBeyondItsWordIsNotStoredAndTheUserIsTold) {
    edit([] {});
    const auto saved = StoredRecords("options.pan").records();
    std::vector<std::string> told;
    edit([&] {
        clickCell(1, 13);
        changeDialog('O', 'd', "Display options", [&](HWND) {
            // The width, from the first field on.
            for (int field = 0; field < 4; ++field) user.press({VK_TAB});
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type("40000");
        });
        support::SaveScreenshot(support::AwaitWindowTitled("Field options"), "number-does-not-fit.bmp");
        told.push_back(user.answerMessageBox("Field options"));
    });
    EXPECT_EQ(told, std::vector<std::string>{"The value does not fit the object"});
    const auto after = StoredRecords("options.pan").records();
    EXPECT_EQ(Differences(saved.at("field 5"), after.at("field 5")), "");
}

/// One answer changed in a dialog: reached by tabbing from the first field, then ticked (no text) or typed,
/// and the byte of the saved record that it must change, and nothing else.
struct ChangedAnswer {
    const char* title;
    char menu;
    char item;
    int tabs;
    const char* typed;
    const char* object;
    std::size_t at;
    /// The byte as stored before.
    std::function<std::uint8_t(std::uint8_t)> stored;
};

TEST_F(OptionDialogs, EachTableDrivenDialogStoresAChangedAnswerInItsPlace) {
    // Behind the return code and the part lengths of each record.
    constexpr std::size_t kFieldAttributes = 28 + sizeof(runtime::FieldLayout);
    constexpr std::size_t kPanelProperties = 26 + sizeof(runtime::PanelGeometry);
    constexpr std::size_t kRepeatAttributes = 12 + sizeof(runtime::RepeatLayout);
    const auto set = [](char letter) {
        return [letter](std::uint8_t) { return static_cast<std::uint8_t>(letter); };
    };
    const auto orMask = [](auto flag) {
        return [flag](std::uint8_t was) {
            return static_cast<std::uint8_t>(was | static_cast<std::uint8_t>(flag));
        };
    };
    using runtime::PanelProperties;
    const ChangedAnswer changes[] = {
        {"Input options", 'O', 'i', 7, "", "field 5",
         kFieldAttributes + offsetof(runtime::FieldAttributes, flags), orMask(runtime::FieldFlag::AutoInput)},
        {"Repeat group options", 'O', 'r', 5, "t", "repeat group",
         kRepeatAttributes + offsetof(runtime::RepeatAttributes, border), set('t')},
        // Unticking "Double click is Enter" sets the panel's flag that it is not.
        {"Panel input options", 'P', 'i', 3, "", "panel", kPanelProperties + offsetof(PanelProperties, flags),
         orMask(runtime::PanelFlag::DoubleClickIsNotEnter)},
        {"Numeric options", 'P', 'n', 4, "y", "panel",
         kPanelProperties + offsetof(PanelProperties, formatNumerics), set('y')},
        {"Cursor control", 'P', 'u', 3, "y", "panel",
         kPanelProperties + offsetof(PanelProperties, cursorWrap), set('y')},
        {"Panel data", 'P', 'd', 0, "", "panel",
         kPanelProperties + offsetof(PanelProperties, programDateFormat), set('d')},
        // The panel's cells are the default ones, so that ignoring them rescales nothing.
        {"Text options", 'P', 't', 8, "", "panel", kPanelProperties + offsetof(PanelProperties, flags),
         orMask(runtime::PanelFlag::IgnoreCellSize)},
    };
    edit([] {});
    const auto saved = StoredRecords("options.pan").records();
    auto expected = saved;
    for (const ChangedAnswer& change : changes) {
        auto& byte = reinterpret_cast<std::uint8_t&>(expected.at(change.object).at(change.at));
        const std::uint8_t was = byte;
        byte = change.stored(byte);
        EXPECT_NE(byte, was) << change.title << ": the answer must change what is stored";
    }
    edit([&] {
        for (const ChangedAnswer& change : changes) {
            if (change.menu == 'O') clickCell(change.object == std::string("field 5") ? 1 : 8, 13);
            changeDialog(change.menu, change.item, change.title, [&](HWND) {
                for (int field = 0; field < change.tabs; ++field) user.press({VK_TAB});
                if (*change.typed == '\0') {
                    user.press({VK_SPACE});
                    return;
                }
                user.press({VK_HOME});
                user.press({VK_SHIFT, VK_END});
                user.type(change.typed);
            });
        }
    });
    const auto after = StoredRecords("options.pan").records();
    for (const auto& [object, record] : expected) {
        SCOPED_TRACE(object);
        EXPECT_EQ(Differences(record, after.at(object)), "");
    }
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

TEST_F(OptionDialogs, ATextThatDoesNotFitThePanelIsNotStoredAndTheUserIsTold) {
    // A panel whose texts leave room for 40 more characters, most of them taken by key translations.
    constexpr std::size_t kTranslations = 2400;
    {
        const ShippedRuntime writer("kv3local");
        ASSERT_EQ(support::CreatePanelFile(writer, "full.pan"), 0);
        PanelBlock header;
        header.properties.name = Name("FULL");
        header.geometry = {.width = 40, .height = 10, .titleRows = -1, .cellWidth = 8, .cellHeight = 16};
        // The texts follow one another: the title, then the translations.
        const std::string texts = "Full" + std::string(kTranslations, '\x01');
        header.textLengths[static_cast<std::size_t>(runtime::PanelText::Title)] = 4;
        header.textLengths[static_cast<std::size_t>(runtime::PanelText::KeyTranslations)] = kTranslations;
        std::ranges::copy(texts, header.texts.begin());
        header.lengths[3] = static_cast<std::uint16_t>(texts.size());
        ASSERT_EQ(writer.call(FunctionCode::SetPanelDef, &header), 0);
        ASSERT_EQ(writer.call(FunctionCode::WritePanel), 0);
        writer.call(FunctionCode::CloseFile);
    }
    call.setFile("full.pan");
    call.name.panel = Name("FULL");
    const std::string longText(80, 'w');
    std::vector<std::string> told;
    run(call, [&] {
        main = waitForMainWindow("PLD - full.pan");
        changeDialog('P', 'a', "Appearance", [&](HWND) {
            // The title, from the first field on.
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type(longText);
        });
        support::SaveScreenshot(support::AwaitWindowTitled("Panel options"), "texts-do-not-fit.bmp");
        told.push_back(user.answerMessageBox("Panel options"));
        changeDialog('P', 'p', "Support", [&](HWND dialog) {
            const std::vector<HWND> fields = support::EditControlsOf(dialog);
            support::Require(fields.size() == 4, "see the four texts of the support dialog");
            user.click(fields.back());
            user.type(longText);
        });
        told.push_back(user.answerMessageBox("Panel options"));
        user.press({VK_CONTROL, 'S'});
        user.clickCloseBox(main);
    });
    EXPECT_EQ(told, std::vector<std::string>(2, "The texts do not fit the panel"));
    ShippedRuntime reader("kv3local");
    ASSERT_EQ(support::OpenPanelFile(reader, "full.pan"), 0);
    ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("FULL")), 0);
    std::string header = PanelHeaderBlock(Name("FULL"));
    ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, header.data()), 0);
    const auto lengthOf = [&](runtime::PanelText text) {
        return common::Load<std::uint16_t>(common::AsBytes(header), 10 + 2 * static_cast<std::size_t>(text));
    };
    EXPECT_EQ(lengthOf(runtime::PanelText::Title), 4);
    EXPECT_EQ(lengthOf(runtime::PanelText::Message), 0);
    EXPECT_EQ(lengthOf(runtime::PanelText::KeyTranslations), kTranslations);
}

TEST_F(OptionDialogs, AGroupOfNoMembersThatTakesASelectTypeCollectsTheFieldsWithinIt) {
    const auto chooseSelectType = [&](const std::string& letter) {
        clickCell(3, 12);
        changeDialog('O', 'g', "Group options", [&](HWND) {
            user.press({VK_TAB});
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type(letter);
        });
    };
    // Behind the return code and the 6 part lengths of a group.
    constexpr std::size_t kGroupLayout = 14;
    const auto storedMembers = [] {
        const std::string group = StoredRecords("options.pan").records().at("group");
        return common::Load<runtime::GroupLayout>(common::AsBytes(group), kGroupLayout).memberCount;
    };
    edit([&] { chooseSelectType("n"); });
    EXPECT_EQ(storedMembers(), 0);
    edit([&] { chooseSelectType("s"); });
    EXPECT_EQ(storedMembers(), 1) << "the radio button within it";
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

/// A panel's geometry and the layout of its field 5, as another library reads them.
struct SizedPanel {
    runtime::PanelGeometry geometry{};
    runtime::FieldLayout field{};
    runtime::FieldAttributes attributes{};
    runtime::PanelProperties properties{};
};

SizedPanel ReadSizedPanel(const std::string& file, const char* panelName = "SIZED") {
    ShippedRuntime reader("kv3local");
    EXPECT_EQ(support::OpenPanelFile(reader, file), 0);
    EXPECT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name(panelName)), 0);
    constexpr std::uint16_t kRoom = 3000;
    const Name name(panelName);
    std::string panel = PanelHeaderBlock(name);
    EXPECT_EQ(reader.call(FunctionCode::GetPanelDef, panel.data()), 0);
    const runtime::FieldId id = 5;
    std::string field = BlockOf({26, sizeof(runtime::FieldLayout), sizeof(runtime::FieldAttributes), kRoom, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0},
                                kRoom + 200, BytesOf(id));
    EXPECT_EQ(reader.call(FunctionCode::GetFieldDef, field.data()), 0);
    // Behind the return code and the part lengths.
    return {
        common::Load<runtime::PanelGeometry>(common::AsBytes(panel), 26),
        common::Load<runtime::FieldLayout>(common::AsBytes(field), 28),
        common::Load<runtime::FieldAttributes>(common::AsBytes(field), 28 + sizeof(runtime::FieldLayout)),
        common::Load<runtime::PanelProperties>(common::AsBytes(panel), 26 + sizeof(runtime::PanelGeometry))};
}

/// The total width of the sizing dialog: the edit control farthest to the right of the top row.
HWND TotalWidthField(HWND dialog) {
    const std::vector<HWND> fields = support::EditControlsOf(dialog);
    support::Require(fields.size() >= 2, "see the edit controls of the sizing dialog");
    HWND total = fields[0];
    for (HWND field : fields) {
        const RECT place = support::ScreenRectOf(field), chosen = support::ScreenRectOf(total);
        if (place.top == chosen.top && place.left > chosen.left) total = field;
    }
    return total;
}

TEST_F(OptionDialogs, SizingKeepsTheCellsWhileTheTotalSizeChanges) {
    // Font cells divided into quarters, and pixel cells wider than the dialog shows.
    for (const auto& [panel, cellWidth, cellHeight] :
         {std::tuple{"SIZED", 2, 4}, std::tuple{"WIDE", 120, 16}}) {
        SCOPED_TRACE(panel);
        call.name.panel = Name(panel);
        const SizedPanel before = ReadSizedPanel("options.pan", panel);
        ASSERT_EQ(before.geometry.cellWidth, cellWidth);
        ASSERT_EQ(before.geometry.cellHeight, cellHeight);
        edit([&] {
            changeDialog('P', 's', "Sizing", [&](HWND dialog) {
                user.click(TotalWidthField(dialog));
                user.press({VK_HOME});
                user.press({VK_SHIFT, VK_END});
                user.type("0200");
            });
        });
        const SizedPanel after = ReadSizedPanel("options.pan", panel);
        EXPECT_EQ(after.geometry.totalWidth, 200);
        EXPECT_EQ(after.geometry.cellWidth, cellWidth);
        EXPECT_EQ(after.geometry.cellHeight, cellHeight);
        EXPECT_EQ(after.field.head.row, before.field.head.row);
        EXPECT_EQ(after.field.head.column, before.field.head.column);
        EXPECT_EQ(after.field.width, before.field.width);
    }
}

TEST_F(OptionDialogs, SizingBackToFontCellsKeepsTheDividedCells) {
    call.name.panel = Name("SIZED");
    const SizedPanel before = ReadSizedPanel("options.pan");
    edit([&] {
        changeDialog('P', 's', "Sizing", [&](HWND) {
            for (const char* choice : {"&Pixel cells", "&Font cells"}) {
                const HWND button = WindowTitled(choice);
                support::Require(button != nullptr, std::string("see the choice ") + choice);
                user.click(button);
            }
        });
    });
    // The divisions stay, and so do the cells that they make, and every object with them.
    const SizedPanel after = ReadSizedPanel("options.pan");
    EXPECT_EQ(after.geometry.cellWidth, 2);
    EXPECT_EQ(after.geometry.cellHeight, 4);
    EXPECT_EQ(after.field.head.row, before.field.head.row);
    EXPECT_EQ(after.field.head.column, before.field.head.column);
    EXPECT_EQ(after.field.width, before.field.width);
}

TEST_F(OptionDialogs, SizingBackToPixelCellsShowsTheirOwnSizeAgain) {
    call.name.panel = Name("PIXELS");
    const SizedPanel before = ReadSizedPanel("options.pan", "PIXELS");
    ASSERT_EQ(before.geometry.cellWidth, 10);
    edit([&] {
        changeDialog('P', 's', "Sizing", [&](HWND) {
            for (const char* choice : {"&Font cells", "&Pixel cells"}) {
                const HWND button = WindowTitled(choice);
                support::Require(button != nullptr, std::string("see the choice ") + choice);
                user.click(button);
            }
        });
    });
    // Nothing is rescaled to the font's cells that were shown on the way.
    const SizedPanel after = ReadSizedPanel("options.pan", "PIXELS");
    EXPECT_EQ(after.geometry.cellWidth, 10);
    EXPECT_EQ(after.geometry.cellHeight, 20);
    EXPECT_EQ(after.field.head.column, before.field.head.column);
    EXPECT_EQ(after.field.width, before.field.width);
}

/// The key codes of a text of a panel's header block: its control keys or its cursor keys.
std::vector<std::int16_t> KeyCodesIn(const std::string& header,
                                     runtime::PanelText keys = runtime::PanelText::ControlKeys) {
    // Behind the return code and the 12 part lengths, of which the last 8 are those of the texts.
    constexpr std::size_t kTexts = 26 + sizeof(runtime::PanelGeometry) + sizeof(runtime::PanelProperties);
    const auto lengthOf = [&](std::size_t text) {
        return common::Load<std::uint16_t>(common::AsBytes(header), 10 + 2 * text);
    };
    std::size_t at = kTexts;
    const auto text = static_cast<std::size_t>(keys);
    for (std::size_t before = 0; before < text; ++before) at += lengthOf(before);
    std::vector<std::int16_t> codes(lengthOf(text) / 2);
    std::memcpy(codes.data(), header.data() + at, codes.size() * 2);
    return codes;
}

/// The dialog's edit controls by columns, each from the top.
std::vector<HWND> EditControlsByColumn(HWND dialog) {
    std::vector<HWND> fields = support::EditControlsOf(dialog);
    std::ranges::sort(fields, {}, [](HWND field) {
        const RECT at = support::ScreenRectOf(field);
        return std::pair(at.left, at.top);
    });
    return fields;
}

TEST_F(OptionDialogs, F2InAKeyFieldTakesTheKeyPressedNext) {
    constexpr std::size_t kThirdRow = 2, kFirstFieldKey = 14, kFirstFieldSlot = 23;
    // Each dialog, the edit control of its key, and the key pressed; a key control's mark stays.
    struct Capture {
        char menu;
        char item;
        std::string title;
        /// Counted from the top, or by columns.
        std::size_t control;
        bool byColumn;
        int key;
        bool marked = false;
    };
    const std::vector<Capture> captures = {
        {'O', 's', "Support options", 0, false, VK_F5},
        {'P', 'p', "Support", 0, false, VK_F6},
        {'P', 'o', "Control keys", kThirdRow, true, VK_F7, true},
        {'P', 'k', "Cursor keys", kFirstFieldKey, true, VK_F8},
    };
    edit([] {});
    const std::string before = StoredRecords("options.pan").records().at("panel");
    edit([&] {
        clickCell(1, 13);
        for (const Capture& capture : captures) {
            SCOPED_TRACE(capture.title);
            changeDialog(capture.menu, capture.item, capture.title, [&](HWND dialog) {
                const std::vector<HWND> fields =
                    capture.byColumn ? EditControlsByColumn(dialog) : support::EditControlsOf(dialog);
                support::Require(fields.size() > capture.control, "see the key's field");
                user.click(fields[capture.control]);
                if (capture.marked) user.press({VK_F3});
                user.press({VK_F2});
                support::SaveScreenshot(dialog, "capture-" + std::to_string(capture.key) + ".bmp");
                user.press({capture.key});
                EXPECT_TRUE(support::WaitUntil([&] {
                    return support::TextOf(fields[capture.control]) ==
                           std::to_string(runtime::key::kF1 + capture.key - VK_F1);
                })) << support::TextOf(fields[capture.control]);
            });
        }
    });
    const auto stored = StoredRecords("options.pan").records();
    const auto keyOf = [](int key) { return static_cast<runtime::KeyCode>(runtime::key::kF1 + key - VK_F1); };
    // Behind the return code and the 13 part lengths of a field, and the 12 of a panel.
    constexpr std::size_t kFieldLayout = 28, kPanelGeometry = 26;
    EXPECT_EQ(common::Load<runtime::FieldLayout>(common::AsBytes(stored.at("field 5")), kFieldLayout).helpKey,
              keyOf(VK_F5));
    const std::string& panel = stored.at("panel");
    EXPECT_EQ(common::Load<runtime::PanelGeometry>(common::AsBytes(panel), kPanelGeometry).helpKey,
              keyOf(VK_F6));
    std::vector<std::int16_t> controlKeys = KeyCodesIn(before);
    ASSERT_GT(controlKeys.size(), kThirdRow);
    controlKeys[kThirdRow] = static_cast<std::int16_t>(-keyOf(VK_F7));
    EXPECT_EQ(KeyCodesIn(panel), controlKeys);
    std::vector<std::int16_t> cursorKeys = KeyCodesIn(before, runtime::PanelText::CursorKeys);
    cursorKeys.resize(std::max<std::size_t>(cursorKeys.size(), kFirstFieldSlot + 1));
    cursorKeys[kFirstFieldSlot] = keyOf(VK_F8);
    EXPECT_EQ(KeyCodesIn(panel, runtime::PanelText::CursorKeys), cursorKeys);
}

TEST_F(OptionDialogs, ControlKeysMarkTheRowScrolledToAndDropARowEmptied) {
    edit([] {});
    const std::vector<std::int16_t> before = KeyCodesIn(StoredRecords("options.pan").records().at("panel"));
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
    EXPECT_EQ(KeyCodesIn(StoredRecords("options.pan").records().at("panel")), expected);
}

TEST_F(OptionDialogs, AControlKeyOfMoreDigitsThanShownKeepsThemWhenItsRowIsMarked) {
    call.name.panel = Name("KEYED");
    const auto storedKeys = [] {
        ShippedRuntime reader("kv3local");
        EXPECT_EQ(support::OpenPanelFile(reader, "options.pan"), 0);
        EXPECT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("KEYED")), 0);
        std::string header = PanelHeaderBlock(Name("KEYED"));
        EXPECT_EQ(reader.call(FunctionCode::GetPanelDef, header.data()), 0);
        return KeyCodesIn(header);
    };
    ASSERT_EQ(storedKeys(), (std::vector<std::int16_t>{1315, 2}));
    edit([&] {
        // The first row, shown as 315, is marked as taking no input.
        changeDialog('P', 'o', "Control keys", [&](HWND) { user.press({VK_F3}); });
    });
    EXPECT_EQ(storedKeys(), (std::vector<std::int16_t>{-1315, 2}));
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

TEST_F(OptionDialogs, TextOptionsIgnoringTheCellSizeRescaleEveryObjectToDefaultCells) {
    call.name.panel = Name("WIDE");
    const SizedPanel before = ReadSizedPanel("options.pan", "WIDE");
    edit([&] {
        changeDialog('P', 't', "Text options", [&](HWND) {
            // "Ignore cell size", from the first field on.
            for (int field = 0; field < 8; ++field) user.press({VK_TAB});
            user.press({VK_SPACE});
        });
    });
    // From cells 120 pixels wide to those of 8.
    const SizedPanel after = ReadSizedPanel("options.pan", "WIDE");
    EXPECT_TRUE(after.properties.flags.has(runtime::PanelFlag::IgnoreCellSize));
    EXPECT_EQ(after.field.head.column, before.field.head.column * 120 / 8);
    EXPECT_EQ(after.field.width, before.field.width * 120 / 8);
    EXPECT_EQ(after.field.head.row, before.field.head.row);
}

TEST_F(OptionDialogs, F2AndF3GiveBackTheColourAndTheFontThatAFieldHas) {
    call.name.panel = Name("COLOURED");
    edit([&] {
        clickCell(2, 4);
        changeDialog('O', 'd', "Display options", [&](HWND) {
            // Both unticked, from the first field on, then given back.
            user.press({VK_SPACE});
            user.press({VK_TAB});
            user.press({VK_SPACE});
            user.press({VK_F2});
            user.press({VK_F3});
        });
    });
    const SizedPanel after = ReadSizedPanel("options.pan", "COLOURED");
    EXPECT_EQ(after.attributes.color, 9);
    EXPECT_EQ(after.field.fontId, -3);
}

TEST_F(OptionDialogs, DataOptionsFlagSwitchedOnAndOffAgainBlanksItsNumberAndStoresNoFlag) {
    edit([&] {
        clickCell(1, 13);
        changeDialog('O', 'a', "Data options", [&](HWND dialog) {
            const std::vector<HWND> fields = support::EditControlsOf(dialog);
            support::Require(!fields.empty(), "see the numbers of the data options");
            const HWND offset = fields.front();
            user.press({VK_SPACE});
            EXPECT_TRUE(support::WaitUntil([&] { return support::TextOf(offset) == "00000"; }))
                << support::TextOf(offset);
            EXPECT_TRUE(::IsWindowEnabled(offset));
            user.press({VK_SPACE});
            EXPECT_TRUE(support::WaitUntil([&] { return common::Trimmed(support::TextOf(offset)).empty(); }))
                << support::TextOf(offset);
            EXPECT_FALSE(::IsWindowEnabled(offset));
        });
    });
    // Behind the return code and the 13 part lengths of a field.
    constexpr std::size_t kAttributes = 28 + sizeof(runtime::FieldLayout);
    const auto attributes = common::Load<runtime::FieldAttributes>(
        common::AsBytes(StoredRecords("options.pan").records().at("field 5")), kAttributes);
    EXPECT_FALSE(attributes.programData.has(runtime::ProgramData::FixedOffset));
}

/// The places of the statics of the panel SIZED, in the order in which they are stored.
std::vector<std::pair<std::int16_t, std::int16_t>> StoredStaticPlaces(const std::string& file) {
    ShippedRuntime reader("kv3local");
    EXPECT_EQ(support::OpenPanelFile(reader, file), 0);
    EXPECT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("SIZED")), 0);
    std::vector<std::pair<std::int16_t, std::int16_t>> places;
    constexpr std::int16_t kFromTheStart = -1;
    for (std::int16_t start = kFromTheStart; places.size() < 10; start = 0) {
        std::string item =
            BlockOf({10, sizeof(runtime::StaticLayout), sizeof(runtime::StaticAttributes), 200, 0}, 400, "");
        std::memcpy(item.data(), &start, sizeof start);
        if (reader.call(FunctionCode::GetNextStaticDef, item.data()) != 0) break;
        // Behind the return code and the 5 part lengths.
        const auto layout = common::Load<runtime::StaticLayout>(common::AsBytes(item), 12);
        places.emplace_back(layout.row, layout.column);
    }
    return places;
}

TEST_F(OptionDialogs, RescalingKeepsTheStaticsInReadingOrder) {
    call.name.panel = Name("SIZED");
    using Places = std::vector<std::pair<std::int16_t, std::int16_t>>;
    ASSERT_EQ(StoredStaticPlaces("options.pan"), (Places{{5, 30}, {6, 2}}));
    edit([&] {
        changeDialog('P', 's', "Sizing", [&](HWND dialog) {
            const std::vector<HWND> combos = CombosOf(dialog);
            support::Require(combos.size() == 2, "see the two divisions of the sizing dialog");
            user.click(combos.back());
            user.press({VK_HOME});
            user.press({VK_RETURN});
        });
    });
    // Rows four times as high: both statics come to the first row, the one further left first.
    EXPECT_EQ(StoredStaticPlaces("options.pan"), (Places{{1, 2}, {1, 30}}));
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

TEST_F(OptionDialogs, ToolbarOptionsF2AndF3GiveBackTheToolbarsColourAndFont) {
    call.name.panel = Name("TOOLED");
    edit([&] {
        changeDialog('T', 'o', "Toolbar options", [&](HWND) {
            user.press({VK_SPACE});
            user.press({VK_TAB});
            user.press({VK_SPACE});
            user.press({VK_F2});
            user.press({VK_F3});
        });
    });
    // Behind the return code and the 12 part lengths of a panel.
    constexpr std::size_t kGeometry = 26, kProperties = kGeometry + sizeof(runtime::PanelGeometry);
    const auto toolbar = common::AsBytes(StoredToolbarHeaders("options.pan").at("$tbar001"));
    EXPECT_EQ(common::Load<runtime::PanelProperties>(toolbar, kProperties).color, 11);
    EXPECT_EQ(common::Load<runtime::PanelGeometry>(toolbar, kGeometry).fontId, -3);
}

}  // namespace
}  // namespace editor
