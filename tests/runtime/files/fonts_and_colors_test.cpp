#include <gtest/gtest.h>

#include "runtime/core/records/definition_block.h"
#include "runtime/core/store/fonts.h"
#include "runtime/core/store/panel_files.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/support/panel_file_client.h"

namespace runtime {
namespace {

using common::BytesOf;
using support::LinkedRuntime;
using support::ReadStoredFile;
using namespace std::string_literals;

common::ByteBuffer Font(FontId id, const std::string& face = "", std::int16_t height = 16) {
    const FontMetrics metrics{.id = id, .cellWidth = 8, .cellHeight = height, .systemHandle = 0x12345678};
    const FontStyle style{.weight = Weight::Bold};
    return MakeDefinitionBlock(BytesOf(metrics), BytesOf(style), {}, face);
}

common::ByteBuffer Color(std::int16_t number, ColorPair pair = {}, const std::string& name = "") {
    return MakeDefinitionBlock(BytesOf(number), BytesOf(pair), {}, name);
}

ColorPair Red(std::uint8_t red) {
    return {.foreground{.kind = ColorKind::Rgb, .red = red}};
}

int Call(FunctionCode code, common::ByteBuffer block) {
    return LinkedRuntime().call(code, block.data());
}

/// The id that a set leaves in the block, or minus its result.
int Set(FunctionCode code, common::ByteBuffer block) {
    const int result = LinkedRuntime().call(code, block.data());
    return result != 0 ? -result : common::Load<std::int16_t>(Record(block).part(Part::Numbers));
}

std::string FaceOf(FontId id) {
    common::ByteBuffer block = Font(id, "########");
    if (LinkedRuntime().call(FunctionCode::GetFontDef, block.data()) != 0) return "(none)";
    return std::string(common::AsText(Record(block).part(Part::Variable)));
}

TEST(Fonts, IdZeroFindsAnEqualFontOrTheLowestFreeId) {
    const auto set = [](const common::ByteBuffer& font) { return Set(FunctionCode::SetFontDef, font); };
    EXPECT_EQ(set(Font(2, "Arial")), 2);
    EXPECT_EQ(set(Font(0, "Arial   ")), 2);
    EXPECT_EQ(set(Font(0, "Arial", 20)), 1);
    EXPECT_EQ(set(Font(0, "Ari")), 3);

    for (FontId id = 4; id <= 500; ++id) set(Font(id));
    EXPECT_EQ(set(Font(0, "One too many")), -1);
}

TEST(Fonts, AreReplacedAndDeletedWithoutDisturbingOtherLists) {
    Call(FunctionCode::SetFontDef, Font(1, "Roman"));
    Call(FunctionCode::SetFontDef, Font(2, "Sans"));
    Call(FunctionCode::SetColorDef, Color(11, Red(200)));

    Call(FunctionCode::SetFontDef, Font(1, "Times New Roman"));
    EXPECT_EQ(FaceOf(1), "Times Ne");
    Call(FunctionCode::SetFontDef, Font(1, "Go"));
    EXPECT_EQ(FaceOf(1), "Go\0\0\0\0\0\0"s);
    EXPECT_EQ(common::Load<FontMetrics>(FindFont(1).part(Part::Numbers)).systemHandle, 0u);

    EXPECT_EQ(Call(FunctionCode::DeleteFont, Font(1)), 0);
    EXPECT_EQ(Call(FunctionCode::DeleteFont, Font(1)), 1);
    EXPECT_EQ(FaceOf(1), "(none)");
    EXPECT_EQ(FaceOf(2), "Sans####");
    EXPECT_EQ(Set(FunctionCode::SetColorDef, Color(0, Red(200))), 11);
}

TEST(Colors, NumberZeroFindsABuiltInOrEqualColourOrTheLowestFreeNumber) {
    const auto set = [](const common::ByteBuffer& color) { return Set(FunctionCode::SetColorDef, color); };
    EXPECT_EQ(set(Color(0, {{.systemColor = 3}, {.systemColor = 4}})), 2);
    EXPECT_EQ(set(Color(7, Red(12))), 7) << "a built-in number is not stored, so it is not found below";
    EXPECT_EQ(set(Color(0, {{.systemColor = 4}, {.systemColor = 3}})), 11);
    for (int red = 12; red <= 255; ++red) ASSERT_EQ(set(Color(0, Red(red))), red);
    EXPECT_EQ(set(Color(0, Red(77))), 77);
    EXPECT_EQ(set(Color(0, Red(1))), -1);

    EXPECT_EQ(Call(FunctionCode::DeleteColor, Color(7)), 1);
    EXPECT_EQ(Call(FunctionCode::DeleteColor, Color(77)), 0);
    EXPECT_EQ(Call(FunctionCode::GetColorDef, Color(77)), 1);
    EXPECT_EQ(Call(FunctionCode::GetColorDef, Color(7)), 0);
}

TEST(FontFile, HoldsBothListsForTheNextSession) {
    support::CreatePanelFile(LinkedRuntime(), "own.pan");
    Call(FunctionCode::SetFontDef, Font(7, "Arial"));
    Call(FunctionCode::SetColorDef, Color(11, Red(200), "Red"));
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::SaveFonts), 0);
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::SaveColors), 0);
    EXPECT_EQ(CurrentPanelFile()->name(), "own.pan");
    EXPECT_EQ(ReadStoredFile("fonts.PLD").members.at("fontsrec"),
              "\x26\0"
              "\x24\0\x08\0\x0E\0\x06\0\x06\0"
              "\x07\0\x08\0\x10\0\0\0\0\0\0\0\0\0"
              "\0b\0\0\0\0"
              "Arial\0"s);

    LinkedRuntime().call(FunctionCode::EndSession);
    EXPECT_EQ(FaceOf(7), "Arial\0##"s);
    common::ByteBuffer color = Color(11, {}, "####");
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::GetColorDef, color.data()), 0);
    EXPECT_EQ(color, Color(11, Red(200), "Red\0"s));
}

TEST(FontFile, AnEmptyListIsSavedOnlyAfterADeletion) {
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::SaveFonts), 0);
    EXPECT_FALSE(support::FileExists("fonts.PLD"));

    Call(FunctionCode::SetFontDef, Font(1, "Arial"));
    LinkedRuntime().call(FunctionCode::SaveFonts);
    LinkedRuntime().call(FunctionCode::EndSession);
    {
        const File inUse = FileOpen("fonts.PLD", {.writable = true});
        EXPECT_EQ(FaceOf(1), "(none)");
    }
    LinkedRuntime().call(FunctionCode::SaveFonts);
    Call(FunctionCode::SetFontDef, Font(2, "Roman"));
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::SaveFonts), 1)
        << "it would replace a list that it never read";
    LinkedRuntime().call(FunctionCode::EndSession);

    EXPECT_EQ(Call(FunctionCode::DeleteFont, Font(1)), 0);
    LinkedRuntime().call(FunctionCode::SaveFonts);
    LinkedRuntime().call(FunctionCode::EndSession);
    EXPECT_EQ(FaceOf(1), "(none)");
}

TEST(FontFile, OneThatWillNotOpenIsNotReplaced) {
    support::PutFile("fonts.PLD", "something else");
    Call(FunctionCode::SetFontDef, Font(1, "Arial"));
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::SaveFonts), 1);
    EXPECT_EQ(support::FileContents("fonts.PLD"), "something else");
}

}  // namespace
}  // namespace runtime
