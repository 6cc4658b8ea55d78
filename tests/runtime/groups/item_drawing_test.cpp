/*
 * Changes definitions while a panel is displayed and checks what the scripted screen then holds:
 * texts, borders, colours, control states and the area to be repainted. The tests edit a copy of a
 * stored record through Changed and hand it back to the runtime, so the runtime can compare old
 * and new. Expected areas are in pixels of 8 by 16 cells, while the records count five units to a
 * column and ten to a row. The last two tests converse instead, and watch row colours and scroll
 * bars follow the keys.
 */
#include <gtest/gtest.h>

#include "runtime/core/items/groups.h"
#include "runtime/core/items/repeat_groups.h"
#include "runtime/core/items/statics.h"
#include "runtime/fields/table/field_table.h"
#include "tests/runtime/groups/focus_trail.h"
#include "tests/runtime/support/scripted_screen.h"

namespace runtime {
namespace {

using namespace key;
using support::ControlOf;
using support::ConversedPanel;
using support::Do;
using support::DrawnAt;
using support::TheScreen;

/// A copy of the record, after `change` has been applied to its numbers and letters.
template <typename Layout, typename Attributes>
RecordCopy Changed(Record record, auto change) {
    // The stored record stays as it is until the copy is handed back, and the overlays write
    // straight into that copy.
    RecordCopy copy(record);
    change(common::Overlay<Layout>(copy.record().part(Part::Numbers)),
           common::Overlay<Attributes>(copy.record().part(Part::Letters)));
    return copy;
}

// A plain function pointer fixes the parameter types, so the generic lambdas passed in below
// convert to it, provided that they capture nothing.
void Redefine(Field field, void (*change)(FieldLayout&, FieldAttributes&)) {
    EXPECT_EQ(StoreFieldDefinition(field.panel(),
                                   Changed<FieldLayout, FieldAttributes>(field.record(), change).record()),
              Result::Ok);
}

void RedefineText(Field field, FieldText text, std::string_view sameLength) {
    const RecordCopy copy(field.record());
    // The new bytes go over the old ones and no length is adjusted, so the text has to be as long
    // as before: "sixten" fills two list items of three characters each.
    common::CopyClipped(copy.record().text(static_cast<std::size_t>(text)), common::AsBytes(sameLength));
    EXPECT_EQ(StoreFieldDefinition(field.panel(), copy.record()), Result::Ok);
}

/// Top, left, width and height in pixels; empty when nothing was to be repainted since the last call.
std::vector<int> TakeRepainted() {
    // Reading also clears the area, so a call whose result is dropped serves to forget earlier
    // repaints.
    const auto area = std::exchange(TheScreen().lastInvalidated, {});
    return area ? std::vector{area->top, area->left, area->width, area->height} : std::vector<int>();
}

TEST(ItemDrawing, StaticsAndFramesFollowTheirDefinitions) {
    ConversedPanel form(R"(panel P size=40x12 cell=8x16 color=3
        text 1,2 "Total  " id=1 width=10 aligned justify=right
        line 2,0 id=2 width=30
        group 4,1 "Ship by" size=20x3 border=default
        end
        repeat 8,1 size=20x2 rows=2 border=default
          entry 8,2 length=3
        end
        end)");
    form.display();
    const Panel panel = CurrentPanel();
    EXPECT_EQ(DrawnAt(1, 2).text, "Total");
    EXPECT_EQ(DrawnAt(1, 2).look.color, 3);
    EXPECT_EQ(DrawnAt(1, 2).look.style, display::TextStyle::Aligned);
    EXPECT_EQ(DrawnAt(1, 2).look.justify, Justify::Right);
    EXPECT_EQ(DrawnAt(2, 0).text, "") << "a line is no text";
    EXPECT_EQ(DrawnAt(4, 1).text, "Ship by");
    // The screen is told which kind of default border to draw, while the stored definition keeps
    // the plain Default, as is checked further down.
    EXPECT_EQ(DrawnAt(4, 1).border, BorderType::GroupDefault);
    EXPECT_EQ(DrawnAt(8, 1).border, BorderType::RepeatGroupDefault);

    const auto setStatic = [&](auto change) {
        const Record stored = FindStatic(panel, 1, {}).record();
        EXPECT_EQ(SetStatic(panel, Changed<StaticLayout, StaticAttributes>(stored, change).record()),
                  Result::Ok);
    };
    // A width of 0 keeps the old one: 10 columns are stored as 50 units, and 50 / 5 * 8 gives the
    // 80 pixels repainted.
    setStatic([](auto& layout, auto&) { layout.width = 0; });
    EXPECT_EQ(+FindStatic(panel, 1, {}).layout().width, 50);
    EXPECT_EQ(TakeRepainted(), (std::vector{16, 16, 80, 24})) << "as wide as it was";
    // Assigning the whole layout also sets the id to 0, so this adds another static with the same
    // text instead of moving the first.
    setStatic([](auto& layout, auto&) { layout = {.row = 11}; });
    EXPECT_EQ(DrawnAt(11, 0).text, "Total") << "a new one is drawn at once";
    DeleteStatic(FindStatic(panel, 2, {}));
    // Row 2 starts at pixel 32 and the area one above it; 30 columns of 8 pixels make the 240.
    EXPECT_EQ(TakeRepainted(), (std::vector{31, 0, 240, 16}));

    const auto moved = Changed<GroupLayout, GroupAttributes>(Group(panel, 1).record(),
                                                             [](auto& layout, auto&) { layout.row = 5; });
    EXPECT_EQ(SetGroup(panel, moved.record()), Result::Ok);
    // The first half is empty because the old place has to be wiped when the group moves.
    EXPECT_EQ(DrawnAt(4, 1).text + "|" + DrawnAt(5, 1).text, "|Ship by");
    EXPECT_EQ(Group(panel, 1).attributes().border, BorderType::Default);
    DeleteGroup(Group(panel, 1));
    DeleteRepeatGroup(RepeatGroup(panel, 1));
    EXPECT_EQ(DrawnAt(5, 1).border, BorderType::None);
    EXPECT_EQ(DrawnAt(8, 1).border, BorderType::None);
}

TEST(ItemDrawing, AChangedFieldIsUpdatedInPlaceOrMadeAgain) {
    ConversedPanel form(R"(panel P size=40x12 cell=8x16
        button 1,1 "Save"
        list 3,1 size=9x3 items=one,two
        entry 8,2 length=10 width=10 border=3d
        end)");
    form.display();
    const auto isDisplayed = [&](FieldId id) { return form.field(id).state().has(FieldState::Displayed); };

    RedefineText(form.field(1), FieldText::Value, "Send");
    RedefineText(form.field(2), FieldText::Value, "sixten");
    EXPECT_EQ(ControlOf(1).text, "Send");
    EXPECT_EQ(ControlOf(2).items, (std::vector<std::string>{"six", "ten"}));

    // The zero handle in the new record must not replace the live one. With NoDeleteOnResize set,
    // the button stays displayed although it grows by two columns.
    Redefine(form.field(1), [](auto& layout, auto& attributes) {
        layout.head.controlHandle = 0;
        layout.width += 10;
        attributes.flags.set(FieldFlag::NoDeleteOnResize);
    });
    EXPECT_TRUE(isDisplayed(1) && form.field(1).head().controlHandle != 0);
    // For the list a new colour is enough to drop the control, so both its handle and its
    // displayed state must be gone.
    Redefine(form.field(2), [](auto&, auto& attributes) { attributes.color = 4; });
    EXPECT_FALSE(isDisplayed(2) || form.field(2).head().controlHandle != 0);

    TakeRepainted();
    Redefine(form.field(3), [](auto&, auto& attributes) { attributes.color = 4; });
    EXPECT_EQ(TakeRepainted(), std::vector<int>());
    // The entry shrinks from 10 columns to 8 and grows to two rows, and the area covers both
    // shapes: 10 * 8 + 5 wide and 2 * 16 + 5 high, starting two pixels above and to the left of
    // the cell at 128, 16.
    Redefine(form.field(3), [](auto& layout, auto&) { layout.width = 40, layout.height = 20; });
    EXPECT_EQ(TakeRepainted(), (std::vector{126, 14, 85, 37}))
        << "the old width, the new height, and the border";
}

TEST(ItemDrawing, TheCurrentRowHoldsItsColour) {
    ConversedPanel form(R"(panel P size=40x12 keys=Enter color=3
        repeat 2,0 size=30x3 rows=3
          group 2,0 "" size=20x1 border=none select=color-hold focus-color=5
            entry 2,1 length=2
            entry 2,5 length=2
          end
        end
        entry 9,0 length=1
        end)");
    // Column 5 is the second member of each row, which never has the focus when the colours are
    // read, so this shows that the whole row is coloured.
    const auto colors = [] {
        return std::vector<int>{DrawnAt(2, 5).look.color, DrawnAt(3, 5).look.color, DrawnAt(4, 5).look.color};
    };
    form.converse({Do([&] {
                       EXPECT_EQ(colors(), (std::vector{5, 3, 3}));
                   }),
                   kDown, Do([&] {
                       EXPECT_EQ(colors(), (std::vector{3, 5, 3}));
                   }),
                   kTab, kTab, kEnter});
    // Two Tabs have left the table for the entry with id 3, yet row 2 keeps the focus colour.
    EXPECT_EQ(form.record.ended.id, 3);
    EXPECT_EQ(colors(), (std::vector{3, 5, 3}));
    const display::CellArea band = TheScreen().lastFilled;
    // The band is one row high, ten units, and its 200 units span the 40 columns of the panel.
    EXPECT_EQ((std::vector{band.row, band.column, band.width, band.height}), (std::vector{3, 0, 200, 10}));

    // Ids 1 to 3 go to the fields as defined and the further rows count on from 4, so field 6 is
    // the first entry of row 3.
    form.converse({support::Click(6), kEnter});
    EXPECT_EQ(colors(), (std::vector{3, 3, 5}));
}

TEST(ItemDrawing, ScrollingShowsOtherRowsAndMovesTheBars) {
    ConversedPanel form(R"(panel P size=40x12 keys=Enter
        repeat 2,0 size=30x3 rows=6 sideways-step=4
          entry 2,0 length=9 width=4
          vscroll 2,28 size=2x2
          hscroll 4,0 size=20x1
        end
        end)");
    form.values.set("1abcdefgh2abcdefgh3abcdefgh4abcdefgh5abcdefgh6abcdefgh");
    // The horizontal bar takes the third line, so two rows are visible and this reads the lower
    // one. With six rows the top goes up to 4, hence a top of 2 is position 50.
    const auto view = [] {
        return DrawnAt(3, 0).text.substr(0, 1) + " " + std::to_string(ControlOf(2).position) + " " +
               std::to_string(ControlOf(3).position);
    };
    form.converse({kPageDown, kEnter});
    EXPECT_EQ(view(), "4 50 0");
    form.converse({kDown, kDown, kEnter});
    EXPECT_EQ(view(), "5 75 0");
    // One step moves four characters, so "5abcdefgh" begins at d. Two more stop at offset 8, the
    // last character, which is position 100.
    form.converse({kControlRight, kEnter});
    EXPECT_EQ(view(), "d 75 50");
    form.converse({kControlRight, kControlRight, kPageDown, kEnter});
    EXPECT_EQ(view(), "h 100 100");
}

}  // namespace
}  // namespace runtime
