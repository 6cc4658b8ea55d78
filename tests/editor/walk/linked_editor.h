// The editor linked into the test program: started on a panel of the editors' test designs, it hands
// control back once the panel is loaded and keeps its windows, so that a test calls it directly.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "common/padded_text.h"
#include "editor/entry/call_block.h"
#include "runtime/core/calls/dispatcher.h"
#include "tests/support/files.h"

namespace editor {

/// Ships the editor's panels and a copy of the designs as "designs.pan", and opens PANEL of it. Call it
/// within `ASSERT_NO_FATAL_FAILURE`.
inline void StartLinkedEditor(const Name& panel) {
    ::SetEnvironmentVariableA("PLDDBG", "0");
    ASSERT_TRUE(::CopyFileA(support::BuildPath("dist/pld.pan").c_str(), "pld.pan", FALSE));
    ASSERT_TRUE(::CopyFileA(support::BuildPath("tests/designs/designs.pan").c_str(), "designs.pan", FALSE));
#pragma pack(push, 1)
    struct {
        std::int16_t returnCode = 0;
        std::uint16_t lengths[7]{14, sizeof(CallerOutput), sizeof(CallerNameArea), 0, 0, 0, 40};
        CallerOutput output{};
        CallerNameArea name{.panel = Name(""), .modified = ' ', .returnAfterLoad = 'n', .exit = ' '};
        char file[40]{};
    } call;
#pragma pack(pop)
    call.name.panel = panel;
    common::CopyPadded(call.file, "designs.pan");
    const auto code = static_cast<std::int16_t>(runtime::FunctionCode::RunPanelEditor);
    ASSERT_EQ(runtime::DispatchFunction(&code, &call), 0);
}

}  // namespace editor
