// The option dialogs' tables of answers against their panels in the editor's panel file: each answer has
// a field that takes its place in the value area, and no panel reaches beyond the area that the editor
// gives it.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "editor/calls/blocks.h"
#include "editor/options/object_option_tables.h"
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
    constexpr runtime::FieldId kHighestId = 100;
    for (runtime::FieldId id = 1; id <= kHighestId; ++id) {
        FieldBlock field(id);
        if (reader.call(FunctionCode::GetFieldDef, &field) != 0) continue;
        if (field.layout.programLength > 0)
            places[field.layout.head.programOffset] = static_cast<std::size_t>(field.layout.programLength);
    }
    return places;
}

TEST(OptionDialogPanels, GiveEachAnswerAFieldAtItsPlace) {
    support::ShippedRuntime reader("kv3local");
    ASSERT_EQ(support::OpenPanelFile(reader, support::BuildPath("dist/pld.pan")), 0);
    for (const OptionDialogTable* table : AllOptionDialogTables()) {
        SCOPED_TRACE(table->panel.trimmed());
        ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, table->panel), 0);
        PanelBlock header;
        header.properties.name = table->panel;
        ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, &header), 0);
        EXPECT_LE(header.geometry.programLength, table->valueLength);
        const std::map<std::size_t, std::size_t> places = FieldPlaces(reader);
        for (const Answer& answer : table->answers) {
            // The rows of the control keys are those of a repeat group, whose fields stand in its first.
            const bool isKeyRow = table->panel == Name("$ctrkeys");
            const std::size_t at = isKeyRow ? answer.at % kControlKeyRowLength : answer.at;
            const auto place = places.find(at);
            const bool fits = place != places.end() && place->second >= answer.width;
            EXPECT_TRUE(fits) << "answer at " << answer.at << " of " << answer.width;
        }
    }
}

}  // namespace
}  // namespace editor
