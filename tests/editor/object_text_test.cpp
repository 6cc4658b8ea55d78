// The object text line and the values dialog when what the user typed cannot be taken: the object stays as
// it was, and so does the one level of undo.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

using runtime::FieldText;

constexpr std::int16_t kRepeatRows = 4;
/// A repeat group's members whose ids fill most of its texts: neither a file's name nor a table of
/// values finds room beside them.
constexpr std::size_t kManyMembers = 220;
/// The caption that fills the field's texts, and leaves no room for a picture.
constexpr std::size_t kFullTexts = FieldWorkBlock::kTextRoom - 4;

std::vector<runtime::FieldId> ManyMemberIds() {
    std::vector<runtime::FieldId> ids(kManyMembers);
    std::iota(ids.begin(), ids.end(), runtime::FieldId{100});
    return ids;
}

/// The panel TEXTS of designs.pan: a field whose texts are full at 1,2; a group with no members over rows
/// 3-5; a repeat group of many members over rows 7 and 8; and at 10,2 a numeric field of picture Z,ZZ9.99
/// whose range has only a high bound, 100.
void WriteTextsPanel() {
    StoredPanelWriter file;
    ASSERT_NO_FATAL_FAILURE(file.start("designs.pan", Name("TEXTS"), 60, 14));
    FieldWorkBlock full;
    full.layout.head = {.id = 1, .row = 1, .column = 2};
    full.layout.width = 100;
    full.layout.maximumLength = full.layout.programLength = 5;
    // The picture before the caption is empty.
    full.textLengths()[static_cast<std::size_t>(FieldText::Caption)] = kFullTexts;
    std::fill_n(full.texts.begin(), kFullTexts, 'c');
    full.lengths[3] = kFullTexts;
    ASSERT_NO_FATAL_FAILURE(file.addField(full));

    GroupWorkBlock group;
    group.layout = {.id = 7, .row = 3, .column = 2, .width = 200, .height = 30};
    group.attributes.name = runtime::DataName("KIND");
    ASSERT_NO_FATAL_FAILURE(file.addGroup(group));

    RepeatWorkBlock repeat;
    repeat.layout = {.id = 3,
                     .row = 7,
                     .column = 2,
                     .width = 300,
                     .height = 20,
                     .rows = kRepeatRows,
                     .visibleRows = 2,
                     .columns = 1,
                     .visibleColumns = 1,
                     .memberCount = static_cast<std::int16_t>(kManyMembers)};
    const std::vector<runtime::FieldId> members = ManyMemberIds();
    ASSERT_NO_FATAL_FAILURE(file.addRepeatGroup(repeat, members));

    FieldWorkBlock bounded;
    bounded.layout.head = {.id = 2, .row = 10, .column = 2};
    bounded.layout.width = 30;
    bounded.layout.maximumLength = 8;
    bounded.layout.programLength = 6;
    bounded.attributes.dataType = runtime::DataType::Numeric;
    // The picture, and the range behind the empty texts between them.
    const std::string texts = "Z,ZZ9.99" + std::string(6, '\0') + "010000";
    bounded.textLengths()[static_cast<std::size_t>(FieldText::Format)] = 8;
    bounded.textLengths()[static_cast<std::size_t>(FieldText::Range)] = 12;
    std::ranges::copy(texts, bounded.texts.begin());
    bounded.lengths[3] = static_cast<std::uint16_t>(texts.size());
    ASSERT_NO_FATAL_FAILURE(file.addField(bounded));
    ASSERT_NO_FATAL_FAILURE(file.finish());
}

/// How often a text occurs in a member as the file stores it.
int CountIn(const std::string& member, std::string_view text) {
    int count = 0;
    for (std::size_t at = member.find(text); at != std::string::npos; at = member.find(text, at + 1)) ++count;
    return count;
}

class ObjectTextSession : public EditorSession {
protected:
    ObjectTextSession() { ShipEditorPanels(); }

    /// Edits TEXTS of designs.pan, saves it once ACTIONS are done, and leaves the editor.
    void edit(const std::function<void()>& actions) {
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name("TEXTS");
        run(call, [&] {
            main = waitForMainWindow("PLD - designs.pan");
            actions();
            user.press({VK_CONTROL, 'S'});
            user.waitUntilIdle();
            user.clickCloseBox(main);
        });
    }

    /// Moves the design cursor from the empty cell at the start of the row onto the object in its third.
    void stepOnto(int row) {
        clickCell(row, 0);
        user.press({VK_RIGHT});
        user.press({VK_RIGHT});
    }

    void clickCell(int row, int column) {
        const HWND surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        user.click(SurfaceCellPoint(surface, row, column));
    }

    /// Replaces what a part of the object text line holds, as a user does, and applies the line.
    void typeIntoLine(LinePart part, const std::string& text) {
        user.click(LinePartIn(main, part));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type(text);
        user.press({VK_RETURN});
    }

    HWND main = nullptr;
};

struct Refusal {
    const char* what;
    int row;
    LinePart part;
    std::string typed;
    /// The title of the message that refuses it; none when the line is only left alone.
    const char* title;
};

TEST_F(ObjectTextSession, ALineThatChangesNothingLeavesTheChangeBeforeItToBeUndone) {
    const Refusal kCases[] = {
        {"a picture that the field has no room for", 1, LinePart::Format, "XXXXX", "Object text"},
        {"a text for a group, which has none", 3, LinePart::ObjectText, "abc", nullptr},
        {"a file name that does not fit beside the members", 7, LinePart::ObjectText,
         "FILE=" + std::string(80, 'f'), "Object text"},
        {"values that do not fit beside the members", 7, LinePart::ObjectText, "nut,bolt", "Object text"},
        {"rows of four digits", 7, LinePart::Format, "1000", "Object text"},
    };
    for (const Refusal& refusal : kCases) {
        SCOPED_TRACE(refusal.what);
        ASSERT_NO_FATAL_FAILURE(WriteTextsPanel());
        edit([&] {
            clickCell(5, 30);
            ChooseMenu(user, 'I', 't');
            stepOnto(refusal.row);
            typeIntoLine(refusal.part, refusal.typed);
            if (refusal.title != nullptr) user.answerMessageBox(refusal.title);
            user.waitUntilIdle();
            ChooseMenu(user, 'E', 'u');
        });
        const support::StoredFile stored = support::ReadStoredFile("designs.pan");
        EXPECT_EQ(stored.flaws, "");
        EXPECT_EQ(CountIn(stored.members.at("TEXTS"), "Text"), 0) << "the text inserted before is undone";
    }
}

TEST_F(ObjectTextSession, ARepeatGroupRefusesAFileValuesOrRowsThatItCannotHoldAndStaysAsItWas) {
    ASSERT_NO_FATAL_FAILURE(WriteTextsPanel());
    const struct {
        LinePart part;
        std::string typed;
        const char* message;
    } kCases[] = {
        {LinePart::ObjectText, "FILE=" + std::string(80, 'f'), "The text does not fit the object"},
        {LinePart::ObjectText, "nut,bolt", "The text does not fit the object"},
        {LinePart::Format, "1000", "The format must be a number of at most three digits"},
        {LinePart::Format, "abc", "The format must be a number of at most three digits"},
    };
    std::vector<std::string> messages;
    edit([&] {
        for (const auto& [part, typed, message] : kCases) {
            stepOnto(7);
            typeIntoLine(part, typed);
            messages.push_back(user.answerMessageBox("Object text"));
            user.waitUntilIdle();
        }
    });
    for (std::size_t index = 0; index < std::size(kCases); ++index)
        EXPECT_EQ(messages.at(index), kCases[index].message) << kCases[index].typed;

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("TEXTS")));
    auto repeat = ObjectToFetch<RepeatWorkBlock>(3);
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &repeat), 0);
    EXPECT_EQ(repeat.layout.rows, kRepeatRows);
    EXPECT_EQ(repeat.layout.memberCount, static_cast<std::int16_t>(kManyMembers));
    const std::vector<runtime::FieldId> members = ManyMemberIds();
    const std::string_view texts(repeat.texts.data(), repeat.texts.size());
    EXPECT_EQ(texts.substr(0, members.size() * sizeof(runtime::FieldId)), MemberIdText(members));
    EXPECT_EQ(texts.substr(members.size() * sizeof(runtime::FieldId), 2), std::string(2, '\0'))
        << "neither a file nor values behind its members";
}

/// The range of the bounded field, as another library reads it from the file.
std::string StoredRange() {
    ShippedRuntime reader("kv3local");
    LoadStoredPanel(reader, "designs.pan", Name("TEXTS"));
    auto field = ObjectToFetch<FieldWorkBlock>(2);
    EXPECT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
    return TextIn(field.textLengths(), field.texts.data(), static_cast<std::size_t>(FieldText::Range));
}

TEST_F(ObjectTextSession, ARangeWithOnlyAHighBoundKeepsItsLowBoundOpenThroughTheValuesDialog) {
    ASSERT_NO_FATAL_FAILURE(WriteTextsPanel());
    const std::string before = StoredRange();
    ASSERT_EQ(before, std::string(6, '\0') + "010000") << "no low bound";
    std::vector<std::string> shown;
    edit([&] {
        clickCell(5, 30);
        user.click(WindowTitled("&Values"));
        clickCell(10, 2);
        HWND dialog = nullptr;
        support::Require(
            support::WaitUntil([&] { return (dialog = WindowTitled("Field values")) != nullptr; }),
            "see the values dialog");
        user.waitUntilIdle();
        support::SaveScreenshot(dialog, "open-bound.bmp");
        for (const HWND edit : support::EditControlsOf(dialog)) shown.push_back(support::TextOf(edit));
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([] { return WindowTitled("Field values") == nullptr; }),
                         "see the values dialog close");
    });
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(std::string(common::Trimmed(shown[0])), "") << "the open bound shows blank";
    EXPECT_NE(shown[1].find("100.00"), std::string::npos) << shown[1];
    EXPECT_EQ(StoredRange(), before) << "and stays open";
}

}  // namespace
}  // namespace editor
