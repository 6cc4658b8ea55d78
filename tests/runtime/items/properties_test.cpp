/*
 * Reads and writes pieces of panel, window and item records, addressed by letters, an id and a
 * byte offset, and checks the stored result. Set and Get send a block through the linked runtime,
 * while SetLocally hands a shorter block straight to SetLocalProperty. The fixture first creates
 * two fields, a static, a group and a repeat group, so id 1 is valid for each of these kinds.
 * Steps within a test build on what earlier steps stored, so their order matters.
 */
#include <random>

#include "runtime/core/base/number_text.h"
#include "runtime/core/items/statics.h"
#include "runtime/core/properties/local_property.h"
#include "runtime/core/store/member_check.h"
#include "tests/runtime/items/item_blocks.h"

namespace runtime {
namespace {

/// `name` is the object, part and text letters; `how` the format, apply and cut letters.
Block PropertyBlock(int id, std::string name, int offset, int length, std::string how,
                    const std::string& value) {
    // Both letter strings are padded to three so that the numbers between them start at the same
    // place for every name: "FN" is sent as "FN " and "FVB" as it is.
    name.resize(3, ' ');
    how.resize(3, ' ');
    // No texts are passed, so the header holds no length words and the value alone makes up the
    // variable area. It starts as dots and is overwritten below.
    Block block(Words({id, 0, 0}), name + FormatNumber(offset, 5) + FormatNumber(length, 5) + how, {},
                value.size());
    common::CopyClipped(block.record().part(Part::Variable), common::AsBytes(value));
    return block;
}

int Set(int id, const std::string& name, int offset, int length, const std::string& how,
        const std::string& value) {
    return PropertyBlock(id, name, offset, length, how, value).call(FunctionCode::SetProperty);
}

std::string Get(int id, const std::string& name, int offset, int length, const std::string& how,
                std::size_t room) {
    // The area goes in filled with dots, so a byte that the get leaves alone shows up in the
    // comparison.
    Block block = PropertyBlock(id, name, offset, length, how, std::string(room, '.'));
    return block.call(FunctionCode::GetProperty) == 0 ? block.variable() : "(failed)";
}

int SetLocally(int id, const std::string& name, int offset, const std::string& value) {
    // Here the offset comes before the id, and there is no length or format: the size of the
    // variable area says how many bytes to write.
    Block block(Words({offset, id}), name, {}, value.size());
    common::CopyClipped(block.record().part(Part::Variable), common::AsBytes(value));
    return static_cast<int>(SetLocalProperty(block.parameters()));
}

template <typename Base>
class WithItems : public Base {
protected:
    // The two field members below are initialised before this body runs, so the fields exist
    // before the other items. The group and the repeat group give no id and get the lowest free
    // one, 1.
    WithItems() {
        Block(TextOf(StaticLayout{.id = 1}), TextOf(StaticAttributes{}), {"label"})
            .call(FunctionCode::SetStaticDef);
        Block(TextOf(GroupLayout{}), TextOf(GroupAttributes{}), {"", "title"})
            .call(FunctionCode::SetGroupDef);
        Block(TextOf(RepeatLayout{}), TextOf(RepeatAttributes{}), {""}).call(FunctionCode::SetRepeatGroupDef);
    }

    // AddField has to be qualified because Base depends on the template parameter and an
    // unqualified name is not looked up there. Declaration order makes this field 1 and the
    // neighbour field 2.
    const Field field = Base::AddField({.head = {.row = 42, .column = -5}}, {.name = "AB"},
                                       FieldTexts({"999", "caption", "v"}));
    const Field neighbour = Base::AddField({.head = {.row = 50}}, {}, FieldTexts({"next"}));
};

using Properties = WithItems<EmptyPanel>;
using OemProperties = WithItems<EmptyOemPanel>;

TEST_F(Properties, AreReadInEachFormatWithinTheValueArea) {
    EXPECT_EQ(Get(1, "FN", offsetof(FieldHead, row), 9, "B", 9), "00042    ");
    EXPECT_EQ(Get(1, "FN", offsetof(FieldHead, column), 2, "N", 7), "00005- ");
    EXPECT_EQ(Get(1, "FL", 2, 2, "N", 5), "00044");
    // In format D a byte takes five digits and two blanks, so "AB" fills 14 places. In format B it
    // takes eight digits and one blank, so 12 places cut the second byte, 01000010, to "010".
    EXPECT_EQ(Get(1, "FC", 0, 2, "D", 14), "00065  00066  ");
    EXPECT_EQ(Get(1, "FC", 0, 30, "B", 12), "01000001 010");
    // A length beyond the end of the text is no error: from offset 3 "caption" yields "tion", and
    // blanks fill the rest.
    EXPECT_EQ(Get(1, "FVB", 3, 99, "X", 6), "tion  ");
    EXPECT_EQ(Get(1, "FC", 80, 2, "X", 3), "   ");
    EXPECT_EQ(Get(1, "SVA", 0, 9, "X", 5) + Get(1, "GVB", 0, 9, "X", 5) + Get(0, "PC", 0, 4, "X", 4),
              "labeltitleTEST");

    for (const char* name : {"FVJ", "FV@", "FX", "XN"})
        EXPECT_EQ(Get(1, name, 0, 2, "X", 2), "(failed)") << name;
    for (const char* name : {"FN", "SN", "GN", "RN"})
        EXPECT_EQ(Get(9, name, 0, 2, "X", 2), "(failed)") << name;
}

TEST_F(Properties, AreSetInEachFormatFromWhatTheValueAreaHolds) {
    EXPECT_EQ(Set(1, "FN", offsetof(FieldLayout, width), 2, "N", " 120-"), 0);
    EXPECT_EQ(+field.layout().width, -120);

    const struct {
        std::string format, value, expected;
    } cases[] = {
        {"X", "abcdef", "abcd"},        {"X", "W", "Wbcd"},
        {"B", "..1..... 010 ", "wBcd"}, {"D", "65  66", std::string("AB\0\0", 4)},
        {"N", "16961 16961", "ABAB"},
    };
    // Each case starts from the bytes the one before left. In format B a dot keeps its bit: "W" is
    // 01010111, and setting the third bit gives "w". In D, numbers that are not given become zero
    // bytes. In N, 16961 is 0x4241, stored low byte first as "AB". The fifth character shows that
    // nothing behind the four bytes changed.
    for (const auto& test : cases) {
        EXPECT_EQ(Set(1, "FC", 0, 4, test.format, test.value), 0);
        EXPECT_EQ(field.attributes().name.whole().substr(0, 5), test.expected + " ");
    }
    EXPECT_EQ(Set(1, "FL", 2, 2, "N", "1"), 2);
    EXPECT_EQ(Set(0, "WN", offsetof(WindowState, id), 2, "N", "9"), 1);
}

TEST_F(Properties, TextsGrowAndShrinkWithoutHarmingOthers) {
    const auto texts = [&] { return Get(1, "FVA", 0, 20, "X", 8) + Get(1, "FVB", 0, 20, "X", 8); };
    // Writing at offset 4 of the three-byte "999" lengthens the text and fills the gap with a zero
    // byte, so the expected string needs an explicit length.
    EXPECT_EQ(Set(1, "FVA", 4, 3, "X", "end"), 0);
    EXPECT_EQ(texts(), std::string("999\0end caption ", 16));
    // The cut letter L ends the text behind the written byte. Without it a shorter value leaves
    // the rest standing.
    EXPECT_EQ(Set(1, "FVA", 0, 1, "XCL", "Z"), 0);
    EXPECT_EQ(texts(), "Z       caption ");
    EXPECT_EQ(neighbour.text(FieldText::Format), "next");

    AddFieldAt(0, 0);
    EXPECT_EQ(Set(2, "FC", 0, 1, "XR", "N"), 0);
    EXPECT_EQ(List(Section::TabOrder), (Ids{3, 1, 2}));

    for (const char* name : {"WVA", "PVB", "SVA", "GVB"}) {
        EXPECT_EQ(Set(1, name, 0, 13, "X L", "a longer text"), 0);
        EXPECT_EQ(Get(1, name, 0, 20, "X", 14), "a longer text ") << name;
    }
    EXPECT_EQ(Set(1, "FVA", 65000, 1, "X", "x"), 3);
    EXPECT_EQ(texts(), "Z       caption ");
}

TEST_F(OemProperties, StoredTextIsTranslatedOnlyOnce) {
    for (const char* name : {"WVA", "PVB", "FVB", "SVA", "GVB"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Set(1, name, 0, 4, "XRL", kOem), 0);
        // This adds one byte to a text already stored in translated form; translating the whole
        // text again would spoil its fourth letter. Format X gives back the OEM byte, while D
        // shows the stored 0xE9 as 233.
        ASSERT_EQ(Set(1, name, 4, 1, "XR", "!"), 0);
        EXPECT_EQ(Get(1, name, 0, 5, "X", 5), kOem + "!");
        EXPECT_EQ(Get(1, name, 3, 1, "D", 5), "00233");
    }
}

TEST_F(Properties, TheLocalFormWritesOnlyWhatFits) {
    EXPECT_EQ(SetLocally(1, "FN", offsetof(FieldHead, row), Words({7})), 0);
    EXPECT_EQ(+field.head().row, 7);
    EXPECT_EQ(SetLocally(1, "FVA", 2, "ABCD"), 0);
    EXPECT_EQ(field.text(FieldText::Format), "99ABCD");
    EXPECT_EQ(field.text(FieldText::Caption), "caption");
    EXPECT_EQ(neighbour.text(FieldText::Format), "next");
    EXPECT_EQ(SetLocally(0, "WVA", 0, "A title of some length"), 0);
    EXPECT_EQ(CurrentWindow().title(), "A title of some length");
    // The call answers 0, but a width of zero does not get through: the window still reads 8.
    EXPECT_EQ(SetLocally(0, "WN", offsetof(WindowState, cellWidth), Words({0})), 0);
    EXPECT_EQ(+CurrentWindow().state().cellWidth, 8);

    const std::string before = PanelBytes();
    const struct {
        int id;
        const char* name;
        int offset;
    } refused[] = {{9, "FN", 0}, {1, "FN", 43}, {1, "FC", 73}, {1, "FVJ", 0}, {1, "FL", 2},
                   {1, "FL", 8}, {1, "SN", 2},  {1, "FX", 0},  {0, "PVA", 0}, {1, "RVA", 0}};
    for (const auto& test : refused)
        EXPECT_EQ(SetLocally(test.id, test.name, test.offset, "zz"), 1) << test.name << test.offset;
    // One comparison after the last refusal covers them all: a refused call must not have changed
    // a single byte of the panel.
    EXPECT_TRUE(PanelBytes() == before);
}

TEST_F(Properties, TheDisplayLessLibraryTakesTheLocalForm) {
    const support::ShippedRuntime local("kv3local");
    Block header(TextOf(PanelGeometry{}), TextOf(PanelProperties{.name = "P"}), {});
    ASSERT_EQ(local.call(FunctionCode::SetPanelDef, header.parameters().address()), 0);

    // The value is the two dots with which Block fills its area, so these are the bytes expected
    // at the start of the height. The block has the short local layout although it is sent under
    // the ordinary SetProperty code.
    Block property(Words({offsetof(PanelGeometry, height), 0}), "PN", {}, 2);
    EXPECT_EQ(local.call(FunctionCode::SetProperty, property.parameters().address()), 0);
    local.call(FunctionCode::GetPanelDef, header.parameters().address());
    EXPECT_EQ(TextOf(+header.numbers<PanelGeometry>().height).substr(0, 2), "..");
}

TEST_F(Properties, RandomSetsLeaveRecordsThatEveryCodeCanUse) {
    std::mt19937 random(11);
    const auto oneOf = [&](std::string_view letters) { return letters[random() % letters.size()]; };
    for (int step = 0; step < 3000; ++step) {
        const std::string name{oneOf("PFFFSGR"), oneOf("LNNCV"), oneOf("ABC")};
        const int id = 1 + random() % 2;
        const int offset = random() % 48;
        // The cast comes before the subtraction because the generator yields unsigned numbers.
        // Values run from -2 to 9.
        const int value = static_cast<int>(random() % 12) - 2;
        if (step % 2 == 0) {
            Set(id, name, offset, 1 + random() % 4, {oneOf("NDX"), oneOf(" RC"), oneOf(" L")},
                std::to_string(value));
        } else {
            SetLocally(id, name, offset, Words({value}));
        }
        // The assertion ends the test at the first unsound panel, since later steps would only
        // build on the damage.
        ASSERT_TRUE(IsSoundPanel(CurrentPanel().definition()))
            << step << ": " << name << offset << " = " << value;

        for (const auto code : {FunctionCode::GetFieldDef, FunctionCode::GetStaticDef,
                                FunctionCode::GetGroupDef, FunctionCode::GetRepeatGroupDef}) {
            // The result does not matter, as the id or the contents may be refused. What counts is
            // the check in Block::call that an area of 8 bytes is not overrun.
            Block(Words({id}), "", {"", ""}, 8).call(code);
        }
        if (step % 50 == 0) AddField({.head = {.id = static_cast<FieldId>(id)}});
    }
}

}  // namespace
}  // namespace runtime
