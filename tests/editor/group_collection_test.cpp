// What a group or repeat group keeps when a change of its area takes in more fields than its block has room
// for: a group lists as many as fit beside its title, and a repeat group keeps the members it has, with their
// first values, ahead of the fields that come into it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

/// Room for more texts than the editor's blocks hold, so that what the editor stored is read whole.
constexpr std::size_t kReadingRoom = 1000;
using GroupReading = DefinitionBlock<6, runtime::GroupLayout, runtime::GroupAttributes, kReadingRoom>;
using RepeatReading = DefinitionBlock<5, runtime::RepeatLayout, runtime::RepeatAttributes, kReadingRoom>;

const Name kPanel("COLLECTS");

/// COLLECTS of options.pan, changed by the user and saved.
class GroupCollection : public EditorSession {
protected:
    GroupCollection() {
        ShipEditorPanels();
        CopyBuiltPanelFile("tests/designs/option_designs.pan", "options.pan");
        call.setFile("options.pan");
        call.name.panel = kPanel;
    }

    void edit(const std::function<void()>& actions) {
        run(call, [&] {
            main = waitForMainWindow("PLD - options.pan");
            surface = DesignSurfaceIn(main);
            support::Require(surface != nullptr, "find the design surface");
            actions();
            SaveAndClose(user, main);
        });
    }

    POINT cell(int row, int column) const { return SurfaceCellPoint(surface, row, column); }

    /// A point on the bottom edge of a frame whose last row is `lastRow`, `below` cells further down.
    POINT bottomEdge(int lastRow, int column, int below = 0) const {
        return support::ScreenPoint(surface, column * kCellWidth + kCellWidth / 2,
                                    (lastRow + 1 + below) * kCellHeight + 3);
    }

    /// A point on the top edge of a frame whose first row is `row`.
    POINT topEdge(int row, int column) const {
        return support::ScreenPoint(surface, column * kCellWidth + kCellWidth / 2, row * kCellHeight - 3);
    }

    /// Picks the object at the cell and shows its frame.
    void showFrameAt(int row, int column) {
        user.click(cell(row, column));
        user.doubleClick(cell(row, column));
    }

    EditorCall call;
    HWND main = nullptr;
    HWND surface = nullptr;
};

template <typename Block>
Block ReadStored(FunctionCode get, std::int16_t id) {
    ShippedRuntime reader("kv3local");
    LoadStoredPanel(reader, "options.pan", kPanel);
    auto block = ObjectToFetch<Block>(id);
    EXPECT_EQ(reader.call(get, &block), 0);
    return block;
}

FieldWorkBlock ReadField(runtime::FieldId id) {
    return ReadStored<FieldWorkBlock>(FunctionCode::GetFieldDef, id);
}

/// The member ids and the title of a group as saved.
struct GroupTexts {
    std::vector<runtime::FieldId> members;
    std::string title;
};

GroupTexts TextsOf(const GroupReading& group) {
    const std::size_t idLength = group.textLengths()[runtime::kMemberListText];
    GroupTexts texts{
        .members = std::vector<runtime::FieldId>(idLength / sizeof(runtime::FieldId)),
        .title = std::string(group.texts.data() + idLength, group.textLengths()[runtime::kGroupTitleText])};
    std::memcpy(texts.members.data(), group.texts.data(), texts.members.size() * sizeof(runtime::FieldId));
    return texts;
}

/// The header's text lengths and the texts, as saved.
template <typename Block>
std::string StoredTexts(const Block& block) {
    const std::span<const std::uint16_t> lengths = block.textLengths();
    return std::string(reinterpret_cast<const char*>(lengths.data()), lengths.size_bytes()) +
           std::string(block.texts.data(), block.textsLength());
}

TEST_F(GroupCollection, AGroupMadeTallerListsOnlyTheMembersThatFitBesideItsTitle) {
    // TITLED covers row 2 from column 2 to 45 and lists HEAD; its title takes 150 of its block's 180 bytes.
    // Twenty more fields lie on row 3.
    const auto before = ReadStored<GroupReading>(FunctionCode::GetGroupDef, 7);
    ASSERT_EQ(before.layout.memberCount, 1);
    edit([&] {
        showFrameAt(2, 30);
        user.drag(bottomEdge(2, 30), bottomEdge(2, 30, 1));
    });
    const auto after = ReadStored<GroupReading>(FunctionCode::GetGroupDef, 7);
    EXPECT_EQ(after.layout.height, 20) << "the group was made taller";
    const GroupTexts kept = TextsOf(after);
    EXPECT_EQ(kept.title, TextsOf(before).title);
    EXPECT_EQ(after.layout.memberCount, 15) << "as many members as the block holds beside the title";
    const std::vector<runtime::FieldId>& listed = kept.members;
    ASSERT_EQ(listed.size(), 15U) << "the ids that the count tells of";
    EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), listed.size()) << "each listed once";
    for (const runtime::FieldId id : listed) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(id == 8 || (id >= 20 && id < 40)) << "a field of the group's area";
        EXPECT_EQ(ReadField(id).layout.groupId, 7);
    }
}

TEST_F(GroupCollection, AFullGroupKeepsItsMembersAheadOfAFieldThatComesIn) {
    // Made taller, TITLED lists the fifteen fields that fit: HEAD and E01 to E14. SMALL (id 5), dragged to
    // 2,5, comes ahead of all but HEAD in the field order, which runs by row and column.
    edit([&] {
        showFrameAt(2, 30);
        user.drag(bottomEdge(2, 30), bottomEdge(2, 30, 1));
        showFrameAt(10, 3);
        user.drag(cell(10, 3), cell(2, 6));
    });
    EXPECT_EQ(ReadField(5).layout.head.row, 2) << "SMALL was moved into the group's area";
    const std::vector<runtime::FieldId> listed =
        TextsOf(ReadStored<GroupReading>(FunctionCode::GetGroupDef, 7)).members;
    std::vector<runtime::FieldId> expected{8};
    for (runtime::FieldId id = 20; id <= 33; ++id) expected.push_back(id);
    EXPECT_EQ(listed, expected) << "the members it had, in field order";
    EXPECT_EQ(ReadField(33).layout.groupId, 7) << "E14 stays in the group";
    EXPECT_EQ(ReadField(5).layout.groupId, 0) << "SMALL finds no room";
}

TEST_F(GroupCollection, ARepeatGroupWithoutRoomKeepsItsMemberAndValuesAheadOfAFieldThatComesIn) {
    // The repeat group 1 lies on row 6 from column 8 to 33; its member WIDE (id 6) takes 496 of its block's
    // 500 bytes with 49 rows of first values from 6,20. SMALL (id 5) lies at 10,2, ABOVE (id 4) at 5,12:
    // either comes ahead of WIDE in the field order, which runs by row and column.
    const struct {
        const char* what;
        std::function<void()> act;
        /// The field that comes into its area, the row it lies on then, and the repeat group's height.
        runtime::FieldId comes;
        std::int16_t comesRow;
        std::int16_t height;
    } kCases[] = {
        {"a field dragged into it",
         [&] {
             showFrameAt(10, 2);
             user.drag(cell(10, 2), cell(6, 10));
         },
         5, 6, 10},
        {"made taller by its top edge, over a field",
         [&] {
             showFrameAt(6, 9);
             user.drag(topEdge(6, 9), topEdge(5, 9));
         },
         4, 5, 20},
    };
    // The length word of the member ids, then the ids, a count and a length, and the values.
    constexpr std::size_t kLengthWords = sizeof(std::uint16_t);
    constexpr std::size_t kWideTexts = kLengthWords + 3 * sizeof(std::int16_t) + 49 * 10;
    const std::string before = StoredTexts(ReadStored<RepeatReading>(FunctionCode::GetRepeatGroupDef, 1));
    for (const auto& [what, act, comes, comesRow, height] : kCases) {
        SCOPED_TRACE(what);
        edit(act);
        const auto after = ReadStored<RepeatReading>(FunctionCode::GetRepeatGroupDef, 1);
        EXPECT_EQ(after.layout.height, height);
        const FieldWorkBlock field = ReadField(comes);
        EXPECT_EQ(field.layout.head.row, comesRow) << "the field lies in the repeat group's area";
        EXPECT_EQ(field.layout.repeatId, 0) << "the field that found no room stays out";
        EXPECT_EQ(after.layout.memberCount, 1);
        // Stored by the editor, the last table runs on to the end of the block, in blanks.
        const std::string stored = StoredTexts(after);
        EXPECT_EQ(stored.substr(0, kWideTexts), before.substr(0, kWideTexts))
            << "the member list and the tables of first values, byte for byte";
        EXPECT_EQ(stored.substr(kWideTexts, RepeatWorkBlock::kTextRoom - kWideTexts + kLengthWords),
                  std::string(RepeatWorkBlock::kTextRoom - kWideTexts + kLengthWords, ' '));
        EXPECT_EQ(ReadField(6).layout.repeatId, 1);
        CopyBuiltPanelFile("tests/designs/option_designs.pan", "options.pan");
    }
}

}  // namespace
}  // namespace editor
