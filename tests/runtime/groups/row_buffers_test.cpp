/*
 * Attaches row buffers to repeat groups, so that a program can hold a few rows of a long table and
 * refill them on request. A BufferBlock carries the numbers and addresses to the runtime, and
 * TableProgram plays the calling program: it converses, saves the rows it held when the runtime
 * asks for others, and attaches the next ones. Rows held are counted from 0, whereas current rows
 * and the keys of the edits are counted from 1. The other tests cover buffers in the caller's
 * areas and inside the block, and the limit on groups with buffers.
 */
#include "runtime/core/repeat/row_buffers.h"

#include <gtest/gtest.h>

#include <map>

#include "runtime/core/repeat/repeat_scrolling.h"
#include "tests/runtime/groups/focus_trail.h"

namespace runtime {
namespace {

using namespace key;
using support::ConversedPanel;

constexpr std::int16_t kRowsHeld = 20;
constexpr std::size_t kRowLength = 8;

const std::string kBrowser = R"(panel P size=40x12 keys=Enter
    entry 0,0 length=3 protection=display
    repeat 2,0 size=30x5 rows=20
      entry 2,0 name=A length=8
    end
    end)";

#pragma pack(push, 1)
// The block must stay packed and its members in the order of the lengths, because the runtime
// finds each part by adding up the lengths before it. A length of 0 says that the part is left
// out, and the first length is that of the table of lengths itself.
struct BufferBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[8]{sizeof lengths, sizeof control, 0, sizeof addresses, 0, 0, 0, sizeof rows};
    RepeatBufferControl control{};
    RepeatBufferAddresses addresses{};
    LongRowNumbers rows{};

    int call(FunctionCode code = FunctionCode::SetRepeatGroupBuffers) {
        return support::LinkedRuntime().call(code, this);
    }
};
#pragma pack(pop)

// A negative mode says that the row numbers are in the 32-bit part of the block, not in the 16-bit
// fields of the control.
std::int16_t Mode(BufferKind kind, bool longRows = false) {
    return static_cast<std::int16_t>(longRows ? -static_cast<int>(kind) : static_cast<int>(kind));
}

/// A program that holds 20 rows of a long table at a time. Each row begins as its own number.
class TableProgram {
public:
    explicit TableProgram(int rowCount) : rowCount_(rowCount) { hold(0); }

    /// Goes on after each request for rows until the user's keys are used up.
    void converse(const support::Script& script) {
        // The script is set once, before the loop, so the keys not yet used carry over from one
        // refill to the next.
        support::SetScript(script);
        while (form.call(FunctionCode::ConversePanel) == 0 && form.record.key == event::kRepeatScroll) {
            ++refills;
            hold(position().top);
            // Zero names no row, so the runtime goes on from its own current row. That row may be
            // too large for the 16 bits of this field.
            form.record.next.occurrence = 0;
        }
        // The loop also ends on an error or another event, and then keys would be left over.
        EXPECT_TRUE(support::IsScriptAtEnd());
        save();
    }

    LongRowNumbers position() const {
        BufferBlock block;
        EXPECT_EQ(block.call(FunctionCode::GetRepeatGroupBuffers), 0);
        return block.rows;
    }

    RepeatGroup group() const { return RepeatGroupOf(form.field(2)); }

    ConversedPanel form{kBrowser};
    /// The rows that no longer hold their own numbers.
    std::map<int, std::string> edits;
    int refills = 0;

private:
    static std::string original(int row) {
        const std::string number = std::to_string(row + 1);
        // Row 0 gives ".......1". A number may have at most eight digits, or the count of dots
        // would wrap around.
        return std::string(kRowLength - number.size(), '.') + number;
    }

    void save() {
        // The guard follows the 160 bytes of rows, so a write past the last row held shows up
        // here.
        EXPECT_EQ(buffer_.substr(kRowsHeld * kRowLength), kGuard);
        for (int row = 0; row < kRowsHeld; ++row) {
            const std::string value = buffer_.substr(row * kRowLength, kRowLength);
            // With 35 as the first row held, a change in the third row of the buffer is filed
            // under 35 + 2 + 1 = 38.
            if (value != original(firstHeld_ + row)) edits[firstHeld_ + row + 1] = value;
        }
    }

    void hold(int top) {
        // Saving has to come before firstHeld_ changes, as it decides which rows the old bytes
        // belong to. The very first call has nothing to save.
        if (!buffer_.empty()) save();
        // A quarter of the rows held lie before the top, so that scrolling back a little needs no
        // refill: for a top of 40 the buffer holds rows 35 to 54, counted from 0.
        firstHeld_ = std::max(top - kRowsHeld / 4, 0);
        buffer_.clear();
        for (int row = firstHeld_; row < firstHeld_ + kRowsHeld; ++row) {
            buffer_ += edits.contains(row + 1) ? edits[row + 1] : original(row);
        }
        buffer_ += kGuard;

        // The runtime reads and writes the rows through this address, so the buffer must be
        // attached again after each rebuild and must not be resized in between.
        BufferBlock block{.control = {.bufferMode = Mode(BufferKind::Addresses, true),
                                      .rowsHeld = kRowsHeld,
                                      .totalSource = SettingSource::LongRows},
                          .addresses = {.values = reinterpret_cast<std::uint8_t*>(buffer_.data())},
                          .rows = {.firstRowHeld = firstHeld_, .totalRows = rowCount_}};
        EXPECT_EQ(block.call(), 0);
    }

    static inline const std::string kGuard = "guard bytes";

    int rowCount_;
    int firstHeld_ = 0;
    std::string buffer_;
};

TEST(RowBuffers, PagingAsksForRowsAndEditsLandInTheirOwn) {
    TableProgram program(5000);
    // Five rows are visible, so four pages lead from row 1 to 21, and the Downs to 22 and 52. The
    // top is then 47, and nine pages back make it 47 - 45 = 2, which puts the e in row 3.
    support::Script script{"a"};
    script.insert(script.end(), 4, kPageDown);
    script.insert(script.end(), {"b", kDown, "c"});
    script.insert(script.end(), 30, kDown);
    script.push_back("d");
    script.insert(script.end(), 9, kPageUp);
    script.insert(script.end(), {"e", kEnter});
    program.converse(script);

    const std::map<int, std::string> expected{
        {1, "a......1"}, {21, "b.....21"}, {22, "c.....22"}, {52, "d.....52"}, {3, "e......3"}};
    EXPECT_EQ(program.edits, expected);
    EXPECT_GE(program.refills, 5);
    EXPECT_TRUE(common::TextIsFilledWith(program.form.values.text(), ' ')) << "the value area holds no rows";
}

TEST(RowBuffers, AThumbReachesRowsBeyond16Bits) {
    TableProgram program(1'000'005);
    const auto dragTo = [&](int percent) {
        return support::Do([&program, percent] {
            MoveInRepeatGroup(program.group(), ActionCode::VerticalThumb, percent);
            // The click on field 2 puts the focus in the first visible row after the drag.
            Pending().fieldClick = 2;
        });
    };
    // The highest top is 1000005 - 5 = 1000000, and half of it is 500000, so the b goes to row
    // 500001.
    program.converse({"a", dragTo(50), "b", kEnter});
    EXPECT_EQ(+program.position().top, 500'000);
    EXPECT_EQ(+program.position().currentRow, 500'001);

    // At the end of the table the page down changes nothing, and Down goes from row 1000001 to
    // 1000002.
    program.converse({dragTo(100), kPageDown, kDown, "c", dragTo(0), kDown, "d", kEnter});
    const std::map<int, std::string> expected{
        {1, "a......1"}, {2, "d......2"}, {500'001, "b.500001"}, {1'000'002, "c1000002"}};
    EXPECT_EQ(program.edits, expected);
}

TEST(RowBuffers, RowsInTheCallersAreasCountFromTheFirstRowHeld) {
    ConversedPanel form(R"(panel P size=40x12 keys=Enter
        entry 0,0 length=1 protection=display
        repeat 2,0 size=30x2 rows=100 rows-held=3
          entry 2,0 name=A length=2
        end
        end)");
    form.values.set("<515253");
    // The three states belong to rows 51 to 53, like the values. Row 52 is closed to the focus, so
    // Down goes from 51 straight to 53.
    form.states.set(std::string(1, '\0') + "nyn");
    BufferBlock block{.control = {.currentRow = 51,
                                  .topSource = SettingSource::Control,
                                  .top = 50,
                                  .bufferMode = Mode(BufferKind::CallerAreas),
                                  .firstRowHeld = 50,
                                  .rowsHeld = 3}};
    ASSERT_EQ(block.call(), 0);
    // The group id was passed as 0, and the runtime has filled in the group it chose.
    EXPECT_EQ(block.control.groupId, 1);
    EXPECT_EQ(block.call(FunctionCode::GetRepeatGroupBuffers), 1) << "its rows are not numbered in 32 bits";

    // The X lands in row 53, the last one held. The next Down needs row 54, so the conversation
    // ends to ask for it, with a top of 52 that shows rows 53 and 54.
    EXPECT_EQ(form.converse({kDown, "X", kDown}), event::kRepeatScroll);
    EXPECT_EQ(form.values.text(), "<5152X3");
    EXPECT_EQ(form.record.nextTop, 52);
    EXPECT_EQ(form.record.endedTop, 52);
    EXPECT_EQ(form.record.next.occurrence, 54);
}

TEST(RowBuffers, BuffersInTheBlockEndWhereTheirAreasDo) {
    ConversedPanel form(R"(panel P size=40x12 keys=Enter
        repeat 2,0 size=30x3 rows=3
          entry 2,0 name=A length=2
        end
        end)");
#pragma pack(push, 1)
    // The values end in the middle of row 3 and the states after row 2. The text behind them has
    // no length of its own, and a read past the states would find y there and close row 3 to the
    // focus.
    struct {
        std::int16_t returnCode = 0;
        std::uint16_t lengths[7]{sizeof lengths, sizeof control, 0, 0, sizeof values, 0, sizeof states};
        RepeatBufferControl control{.bufferMode = Mode(BufferKind::InBlock), .rowsHeld = 3};
        common::PaddedText<5> values = "r1r2r";
        common::PaddedText<2> states = "yn";
        common::PaddedText<2> behind = "yy";
    } block;
#pragma pack(pop)
    ASSERT_EQ(support::LinkedRuntime().call(FunctionCode::SetRepeatGroupBuffers, &block), 0);

    form.record.next = {.id = 1, .occurrence = 2};
    // Up stays in row 2 because row 1 is closed. Row 3 takes the focus, but the Y is not stored,
    // since only one of its two bytes lies within the area.
    EXPECT_EQ(support::FocusTrail(form, {"X", kUp, kDown, "Y"}), "A2 A2 A3 A3");
    EXPECT_EQ(block.values.whole(), "r1X2r");
    EXPECT_EQ(block.states.whole(), "yn");
}

TEST(RowBuffers, OnlyRowsThatAreHeldHaveAnAddress) {
    ConversedPanel form(R"(panel P size=40x12 keys=Enter
        repeat 2,0 size=30x2 rows=9 columns=2
          entry 2,0 length=2
        end
        end)");
    std::uint8_t values[] = "r1r2r3";
    std::uint8_t colors[] = {1, 2, 3, 4};
    BufferBlock block{.control = {.topSource = SettingSource::Control,
                                  .top = 1,
                                  .bufferMode = Mode(BufferKind::Addresses),
                                  .firstRowHeld = 1,
                                  .rowsHeld = 3},
                      .addresses = {.values = values, .colors = colors}};
    ASSERT_EQ(block.call(), 0);
    EXPECT_FALSE(RowsOutsideBuffer(RepeatGroupOf(form.field(1))));

    std::string shown;
    for (const Field field : FieldsOf(CurrentPanel())) {
        shown.append(common::AsText(FieldValueAddress(field)));
        shown += "/" + std::to_string(OccurrenceAttribute(field, AttributeKind::Color)) + " ";
    }
    // Four fields show rows 2 to 5 and only rows 2 to 4 are held, so the last field gets an empty
    // value and colour 0.
    EXPECT_EQ(shown, "r1/2 r2/3 r3/4 /0 ");
}

TEST(RowBuffers, TwoGroupsOfAPanelMayHaveThem) {
    std::string source = "panel P size=40x12\n";
    for (const std::string row : {"1", "3", "5"}) {
        source += "repeat " + row + ",0 size=9x1 rows=2\n entry " + row + ",0 length=1\n end\n";
    }
    ConversedPanel form(source + "end");
    const auto attach = [](std::int16_t group, std::int16_t rowsHeld = 2) {
        return BufferBlock{
            .control = {.groupId = group, .bufferMode = Mode(BufferKind::CallerAreas), .rowsHeld = rowsHeld}}
            .call();
    };
    // A slot number written into the record by the program must not pass for an attached buffer.
    RepeatGroup(CurrentPanel(), 3).layout().bufferSlot = 1;

    // There are two slots, and attaching group 1 again uses the one it has.
    EXPECT_EQ(attach(1) + attach(2) + attach(1), 0);
    EXPECT_EQ(attach(3), 1) << "whatever its record claims";
    EXPECT_EQ(attach(4), 1);
    EXPECT_EQ(attach(2, 0) + attach(3), 0) << "a slot without rows is free";
    // Group 3 has taken the slot that group 2 gave up, so none is left for group 2.
    EXPECT_EQ(attach(2), 1);
}

}  // namespace
}  // namespace runtime
