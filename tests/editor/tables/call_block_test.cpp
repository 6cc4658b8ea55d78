// How the editor reads the block through which a program starts it, and the names of files that it asks
// the user about.
#include "editor/entry/call_block.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "editor/dialogs/file_names.h"

namespace editor {
namespace {

/// A block with the header's lengths as given, and room behind it for every area.
struct RawCallBlock {
    CallBlockHeader header;
    std::array<std::uint8_t, 400> areas{};
};

TEST(CallBlockLengths, ABlockWithANegativeLengthIsReadAsOneWithoutAreas) {
    const struct {
        std::int16_t output, name, keys, file;
        bool hasAreas;
    } kCases[] = {
        {16, 12, 4, 20, true},   {-16, 12, 4, 20, false},  {16, -1, 4, 20, false},
        {16, 12, -2, 20, false}, {16, 12, 4, -260, false},
    };
    for (const auto& [output, name, keys, file, hasAreas] : kCases) {
        SCOPED_TRACE(testing::Message() << output << " " << name << " " << keys << " " << file);
        RawCallBlock raw{.header = {.headerLength = 14,
                                    .outputLength = output,
                                    .nameLength = name,
                                    .keyListLength = keys,
                                    .fileNameLength = file}};
        const CallBlock block{runtime::ParameterBlock(&raw)};
        EXPECT_EQ(block.hasAreas(), hasAreas);
        // Nothing is written outside the block's areas, and nothing at all without them.
        block.setOutput({.key = -6, .menuId = 28});
        block.setPanelName(Name("ORDERS"));
        const bool written = raw.areas[0] != 0;
        EXPECT_EQ(written, hasAreas);
    }
}

TEST(CallBlockLengths, APanelNameGoesNoFurtherThanTheNameArea) {
    RawCallBlock raw{.header = {.headerLength = 14, .outputLength = 16, .nameLength = 4, .keyListLength = 4}};
    const CallBlock block{runtime::ParameterBlock(&raw)};
    block.setPanelName(Name("ORDERS"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(raw.areas.data()) + 16, 4), "ORDE");
    EXPECT_EQ(raw.areas[20], 0) << "the key list after it is as the program wrote it";
}

TEST(FileNames, OnlyTheFilesOwnNameCanHaveAnExtension) {
    const struct {
        const char* name;
        bool hasExtension;
    } kCases[] = {
        {"PANELS.PAN", true},        {"PANELS", false},
        {"PANELS.", false},          {"A.B", true},
        {"PANELS.PAN   ", true},     {"PANELS.  ", false},
        {".\\PANELS", false},        {"..\\PANELS", false},
        {"C:\\V1.0\\PANELS", false}, {"C:\\V1.0\\A.PAN", true},
        {"C:PANELS", false},         {"work/v1.0/panels", false},
    };
    for (const auto& [name, hasExtension] : kCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(HasFileExtension(name), hasExtension);
    }
}

}  // namespace
}  // namespace editor
