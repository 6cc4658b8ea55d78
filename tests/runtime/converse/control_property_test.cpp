/*
 * Calls the control property functions without a control library and checks that the answer
 * depends only on whether the field exists.
 */
#include <gtest/gtest.h>

#include "tests/runtime/support/conversed_panel.h"

namespace runtime {
namespace {

using namespace support;

#pragma pack(push, 1)
struct PropertyBlock {
    std::int16_t returnCode = 0;
    // States the sizes of the block's own parts, 4 bytes and 2. Packing keeps them adjacent.
    std::uint16_t lengths[2]{sizeof lengths, sizeof fieldId};
    std::int16_t fieldId;
};
#pragma pack(pop)

TEST(ControlProperties, WithoutALibraryAnswerOneForAnUnknownFieldAndZeroForAKnownOne) {
    ConversedPanel form(
        "panel P size=20x3\n image 0,0 type=control size=5x1 value=\"--------grid.tst\"\nend");
    form.display();
    for (const FunctionCode code : {FunctionCode::SetControlProperty, FunctionCode::GetControlProperty}) {
        PropertyBlock known{.fieldId = 1}, unknown{.fieldId = 2};
        EXPECT_EQ(LinkedRuntime().call(code, &known), 0);
        EXPECT_EQ(LinkedRuntime().call(code, &unknown), 1);
    }
}

}  // namespace
}  // namespace runtime
