// Applying one field's property on a panel of 200 fields, against a full repaint of that panel.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/support/measure.h"
#include "common/padded_text.h"
#include "editor/entry/call_block.h"
#include "editor/entry/editor_state.h"
#include "editor/properties/current_object.h"
#include "editor/properties/property_list.h"
#include "editor/properties/property_window.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/calls/dispatcher.h"
#include "runtime/core/seams/build_traits.h"
#include "tests/support/files.h"

constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = 124,
    .version = "bench",
    .defaultPrefix = "PLD",
    .traceLineEnd = "\n",
    .warnsOfOverwrittenTrace = false,
    .dragsItems = true,
    .selectsByDragging = true,
};

namespace {

/// Starts the editor on the panel and leaves it there, its windows open.
bool StartEditor() {
#pragma pack(push, 1)
    struct {
        std::int16_t returnCode = 0;
        std::uint16_t lengths[7]{14, sizeof(editor::CallerOutput), sizeof(editor::CallerNameArea), 0, 0, 0,
                                 40};
        editor::CallerOutput output{};
        editor::CallerNameArea name{
            .panel = runtime::Name("WIDE"), .modified = ' ', .returnAfterLoad = 'n', .exit = ' '};
        char file[40]{};
    } call;
#pragma pack(pop)
    common::CopyPadded(call.file, "wide.pan");
    const auto code = static_cast<std::int16_t>(runtime::FunctionCode::RunPanelEditor);
    return runtime::DispatchFunction(&code, &call) == 0;
}

/// The row of the current object's table with this label.
std::size_t RowLabelled(std::string_view label) {
    const editor::PropertyRowsShown& shown = editor::ShownProperties();
    for (std::size_t row = 0; row < shown.tableRows; ++row)
        if (std::string_view(shown.table[row].label) == label) return row;
    return 0;
}

}  // namespace

int main() {
    ::SetEnvironmentVariableA("PLDDBG", "0");
    const bool copied = ::CopyFileA(support::BuildPath("dist/pld.pan").c_str(), "pld.pan", FALSE) &&
                        ::CopyFileA(support::BuildPath("bench/editor/wide.pan").c_str(), "wide.pan", FALSE);
    if (!copied || !StartEditor()) {
        std::puts("the editor did not start");
        return 1;
    }
    editor::MakeObjectCurrent({.code = 100});
    const std::size_t color = RowLabelled("Color");
    const HWND work =
        reinterpret_cast<HWND>(editor::FetchWindow(editor::Editor().workWindow).state.systemHandle);
    constexpr int kTimes = 20;
    int next = 0;
    bench::CompareTimes(
        "apply one field's property on 200 fields / full repaint", 2.0,
        [&] {
            for (int each = 0; each < kTimes; ++each) {
                auto& cell = editor::ShownProperties().values->rows[color].value;
                common::CopyPadded(cell, std::to_string(1 + (next++ % 7)));
                editor::ApplyPropertyRow(color);
            }
        },
        [&] {
            for (int each = 0; each < kTimes; ++each) {
                ::RedrawWindow(work, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
                editor::RedisplayWorkPanel();
                ::RedrawWindow(work, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            }
        });
    return 0;
}
