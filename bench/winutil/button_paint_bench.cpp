#include "bench/support/measure.h"
#include "tests/support/files.h"
#include "tests/support/require.h"
#include "winutil/bars/toolbar.h"
#include "winutil/base/library.h"

namespace {

constexpr int kPaints = 10'000;
constexpr int kResourceButton = 101, kFileButton = 103;

bench::Work Painting(HWND button) {
    support::Require(::IsWindowVisible(button), "show a button");
    return [button] { ::RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
}

/// Counts the drawing objects that the system holds for this process. Owners cannot see an object
/// whose deletion failed, and `GetGuiResources` does not work everywhere.
int LiveDrawingObjects() {
    constexpr std::uintptr_t kHandleIndexes = 0x10000;
    int count = 0;
    for (std::uintptr_t index = 1; index < kHandleIndexes; ++index) {
        count += ::GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    }
    return count;
}

}  // namespace

int main() {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    winutil::KeepLibInstance(instance);
    ::SetCurrentDirectoryA(support::SourcePath("tests/winutil/resources").c_str());
    const HWND window = ::CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 50, nullptr, nullptr,
                                        instance, nullptr);
    support::Require(winutil::RegisterToolBar(instance) && winutil::LoadToolBar(window, instance, "MAIN"),
                     "load the toolbar");
    const HWND toolBar = ::GetWindow(window, GW_CHILD);
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    const int before = LiveDrawingObjects();
    bench::MeasureHandleGrowth("handles, 10,000 paints from a resource", kPaints,
                               Painting(::GetDlgItem(toolBar, kResourceButton)));
    bench::MeasureHandleGrowth("handles, 10,000 paints from a file", kPaints,
                               Painting(::GetDlgItem(toolBar, kFileButton)));
    bench::Report("drawing objects after those / before", LiveDrawingObjects(), before, "", 1.0);
}
