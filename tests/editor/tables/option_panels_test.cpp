// The option dialogs' tables of answers against their panels in the editor's panel file: each answer has
// a field that takes its place in the value area, and no panel reaches beyond the area that the editor
// gives it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "editor/calls/blocks.h"
#include "editor/colours/colour_editor.h"
#include "editor/fonts/font_editor.h"
#include "editor/help/help.h"
#include "editor/options/key_names.h"
#include "editor/options/object_option_tables.h"
#include "editor/options/option_answers.h"
#include "editor/options/panel_option_tables.h"
#include "runtime/core/calls/function_code.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"

namespace editor {
namespace {

using runtime::FunctionCode;

/// The places in the value area of a panel's fields: offset, and length.
std::map<std::size_t, std::size_t> FieldPlaces(support::ShippedRuntime& reader) {
    std::map<std::size_t, std::size_t> places;
    // Ids are tried one by one up to this limit, so a panel's field with a higher id would count
    // as absent.
    constexpr runtime::FieldId kHighestId = 100;
    for (runtime::FieldId id = 1; id <= kHighestId; ++id) {
        FieldBlock field(id);
        // An id that the runtime does not answer for is passed over, so a gap in the numbering
        // does not end the search.
        if (reader.call(FunctionCode::GetFieldDef, &field) != 0) continue;
        // A field without program length takes up no room in the value area. Entered here, it
        // could replace a real field that has the same offset, as a later id overwrites an earlier
        // one.
        if (field.layout.programLength > 0)
            places[field.layout.head.programOffset] = static_cast<std::size_t>(field.layout.programLength);
    }
    return places;
}

// FieldPlaces asks by field id alone, so each panel has to be loaded before its fields are read.
TEST(OptionDialogPanels, GiveEachAnswerAFieldAtItsPlace) {
    support::ShippedRuntime reader("kv3local");
    ASSERT_EQ(support::OpenPanelFile(reader, support::BuildPath("dist/pld.pan")), 0);
    for (const OptionDialogTable* table : AllOptionDialogTables()) {
        SCOPED_TRACE(table->panel.trimmed());
        ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, table->panel), 0);
        PanelBlock header;
        header.properties.name = table->panel;
        ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, &header), 0);
        // The panel may need less than the table's length, but not more.
        EXPECT_LE(header.geometry.programLength, table->valueLength);
        const std::map<std::size_t, std::size_t> places = FieldPlaces(reader);
        for (const Answer& answer : table->answers) {
            // The rows of the control keys are those of a repeat group, whose fields stand in its first.
            const bool isKeyRow = table->panel == Name("$ctrkeys");
            // An answer in a later row is brought back to the first: one at kControlKeyRowLength +
            // 3 is looked up at offset 3.
            const std::size_t at = isKeyRow ? answer.at % kControlKeyRowLength : answer.at;
            const auto place = places.find(at);
            // The field has to start exactly where the answer does, and may be wider than it but
            // not narrower.
            const bool fits = place != places.end() && place->second >= answer.width;
            EXPECT_TRUE(fits) << "answer at " << answer.at << " of " << answer.width;
        }
    }
}

// The lengths are the sizes of the structures that hold the dialogs' values, so a field added to a
// panel without a member to match can push it past its limit. The lower bound is there because a
// length of 0 would pass the upper one.
TEST(OptionDialogPanels, OfTheColourAndFontEditorsTakeTheirValueAreas) {
    const struct {
        const char* panel;
        std::size_t length;
    } kCases[] = {{"$colrpan", sizeof(ColourDialogValues)},
                  {"$rgbcolr", sizeof(RgbDialogValues)},
                  {"$fontpan", sizeof(FontDialogValues)}};
    support::ShippedRuntime reader("kv3local");
    ASSERT_EQ(support::OpenPanelFile(reader, support::BuildPath("dist/pld.pan")), 0);
    for (const auto& [panel, length] : kCases) {
        SCOPED_TRACE(panel);
        ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name(panel)), 0);
        PanelBlock header;
        header.properties.name = Name(panel);
        ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, &header), 0);
        EXPECT_LE(header.geometry.programLength, length);
        EXPECT_GT(header.geometry.programLength, 0);
    }
}

// A code without a short name, such as 500 or -27, is shown as the number alone, with no blank
// after it.
TEST(KeyNames, AreTheCodeAndTheKeysShortName) {
    const struct {
        runtime::KeyCode code;
        const char* text;
    } kCases[] = {{316, "316 F2"}, {65, "65 A"},     {500, "500"},     {13, "13 ENT"}, {1, "1 ^A"},
                  {26, "26 ^Z"},   {349, "349 +FA"}, {324, "324 F10"}, {-27, "-27"},   {386, "386 ~-"}};
    for (const auto& [code, text] : kCases) {
        // The asterisks make visible how far the formatting wrote: "65 A" takes four places and
        // leaves eight of them.
        std::string shown(12, '*');
        const std::size_t length = FormatKeyName(code, shown);
        EXPECT_EQ(shown.substr(0, length), text);
        // What stands behind it is left alone.
        EXPECT_EQ(shown.substr(length), std::string(12 - length, '*'));
    }
    // Only the number in front counts when a key is read back. The name after it is not checked
    // against the code: -27 is accepted with "ESC", although the same code is shown without a
    // name.
    EXPECT_EQ(ParseKeyCode("316 F2"), 316);
    EXPECT_EQ(ParseKeyCode("-27 ESC"), -27);
}

// The second argument selects the kind of object for the properties: 0 the panel or form, a
// positive number such as 5 a field, and -1 to -3 the static field, group and repeat group. Other
// negative numbers give an empty keyword. The texts are compared character for character, spacing
// included.
TEST(HelpKeywords, NameEachKindOfObjectsChapterAndTheFormEditorsOwnUnderItsWholePrefix) {
    constexpr auto kIntroduction = static_cast<std::int16_t>(HelpRequest::Introduction);
    constexpr auto kProperties = static_cast<std::int16_t>(HelpRequest::Properties);
    EXPECT_EQ(HelpKeyword(kIntroduction, 0, "PLD"),
              "chapter b1 - an introduction to the cobol kv3 panel editor");
    EXPECT_EQ(HelpKeyword(kIntroduction, 0, "VMT"),
              "chapter b1 -an introduction to the cobol tablotype form editor");
    // A prefix that merely begins with V is not the form editor's.
    EXPECT_EQ(HelpKeyword(kProperties, 0, "VXX"), "chapter e5 - panel properties");
    EXPECT_EQ(HelpKeyword(kProperties, 0, "VMT"), "chapter e5 - form properties");
    EXPECT_EQ(HelpKeyword(kProperties, 5, "PLD"), "chapter e6 - field properties");
    EXPECT_EQ(HelpKeyword(kProperties, -1, "PLD"), "chapter e7 - static field properties");
    EXPECT_EQ(HelpKeyword(kProperties, -2, "PLD"), "chapter e8 - group properties");
    EXPECT_EQ(HelpKeyword(kProperties, -3, "PLD"), "chapter e9  repeat group properties");
    EXPECT_EQ(HelpKeyword(kProperties, -4, "PLD"), "");
    EXPECT_EQ(HelpKeyword(kProperties, -99, "PLD"), "");
}

// RGB parts are padded to three digits, so 0 reads "000". A system colour without a name, here 9,
// still gives a text, not an empty one.
TEST(ColourTexts, NameEachKindOfColour) {
    using runtime::ColorKind;
    EXPECT_EQ(ColourSpecText({.kind = ColorKind::Rgb, .red = 255, .green = 128, .blue = 0}),
              "R-255 G-128 B-000");
    EXPECT_EQ(ColourSpecText({.kind = ColorKind::Table, .tableIndex = 12}), "Pink");
    EXPECT_EQ(ColourSpecText({.systemColor = 0}), "Default");
    EXPECT_EQ(ColourSpecText({.systemColor = 4}), "Highlight");
    EXPECT_EQ(ColourSpecText({.systemColor = 12}), "Transparent");
    EXPECT_EQ(ColourSpecText({.systemColor = 9}), "Bad color - delete");
}

/// A word of numbers, and nothing else, to answer for.
class WordSubject : public OptionSubject {
public:
    // The span is a view of the subject's own bytes, so what StoreAnswers writes through it is
    // what word() then returns. Every other area is empty.
    std::span<std::uint8_t> area(AttributeArea which) override {
        return which == AttributeArea::Numbers ? std::span<std::uint8_t>(bytes_) : std::span<std::uint8_t>();
    }
    std::string_view text(std::size_t) const override { return {}; }
    bool setText(std::size_t, std::string_view) override { return false; }

    std::int16_t word() const { return common::Load<std::int16_t>(bytes_); }
    void setWord(std::int16_t value) { common::CopyClipped(std::span(bytes_), common::BytesOf(value)); }

private:
    std::array<std::uint8_t, 2> bytes_{};
};

// The text that ShowAnswers makes of -2 is the first case fed back to StoreAnswers, so showing and
// storing are checked against each other without fixing which character carries the sign.
TEST(SignedAnswers, ShowTheSignInTheLastDigitAndTakeItOrATypedMinus) {
    const Answer gap{0, 3, AnswerForm::SignedNumber, AttributeArea::Numbers, 0};
    WordSubject subject;
    subject.setWord(-2);
    std::string shown(3, ' ');
    ShowAnswers(std::span(&gap, 1), subject, shown);
    EXPECT_EQ(shown.substr(0, 2), "00");
    EXPECT_NE(shown[2], '2') << "the last digit carries the sign";

    for (const auto& [typed, stored] : std::vector<std::pair<std::string, std::int16_t>>{
             {shown, -2}, {"-02", -2}, {"-2 ", -2}, {"003", 3}, {"000", 0}}) {
        SCOPED_TRACE(typed);
        // 99 is none of the expected values, so an answer that was accepted but not stored would
        // be noticed.
        subject.setWord(99);
        EXPECT_FALSE(StoreAnswers(std::span(&gap, 1), subject, typed, "999").any());
        EXPECT_EQ(subject.word(), stored);
    }
}

// A plain number ends at 32767 and an unsigned one at 65535. A minus is refused before 10 or 1 but
// accepted before zero, and a blank between digits is skipped, so "00 12" gives 12.
TEST(NumberAnswers, TakeTheRangeOfTheirAttribute) {
    const Answer size{0, 5, AnswerForm::Number, AttributeArea::Numbers, 0};
    const Answer offset{0, 5, AnswerForm::UnsignedNumber, AttributeArea::Numbers, 0};
    // Serves both as the word's value beforehand and as the mark of a refused case, which has to
    // leave the word as it was. No accepted case may therefore expect 99.
    constexpr std::uint16_t kRefused = 99;
    const struct {
        const Answer& answer;
        const char* typed;
        std::uint16_t stored;
    } kCases[] = {
        {size, "32767", 32767},   {size, "32768", kRefused},   {size, "-0010", kRefused},
        {size, "-0000", 0},       {size, "00 12", 12},         {offset, "40000", 40000},
        {offset, "65535", 65535}, {offset, "65536", kRefused}, {offset, "-0001", kRefused},
    };
    for (const auto& [answer, typed, stored] : kCases) {
        SCOPED_TRACE(typed);
        WordSubject subject;
        subject.setWord(static_cast<std::int16_t>(kRefused));
        const Refusals refused =
            StoreAnswers(std::span(&answer, 1), subject, std::string_view(typed), "00099");
        EXPECT_EQ(refused.number, stored == kRefused);
        // The word is read back signed, so a stored 40000 arrives as -25536 and needs the cast to
        // compare equal.
        EXPECT_EQ(static_cast<std::uint16_t>(subject.word()), stored);
    }
}

}  // namespace
}  // namespace editor
