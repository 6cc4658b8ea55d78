#include "bench/support/measure.h"
#include "runtime/window/base/system_windows.h"
#include "tests/runtime/window/support/linked_window.h"
#include "tests/runtime/window/support/memory_page.h"

int main() {
    support::LinkedWindow form(R"(
font 1 "Arial" cell=8x16 bold
color 11 "Warning" text=192,0,0 back=255,255,200
panel P size=50x12 3d message=Ready message-length=-1
  group 2,2 "Order" size=40x6 border=engraved
    text  3,3 "Customer" font=1 aligned
    entry 3,14 length=20 border=default color=11
    edit  5,14 length=20 border=3d color=11
    check 7,14 "~Urgent"
  end
  line 9,2 shape=horizontal width=40 3d
end)");
    bench::MeasureHandleGrowth("handles over 1,000 redisplays", 1000, [&] {
        ::InvalidateRect(runtime::display::CurrentWindowHandle(), nullptr, TRUE);
        form.display();
    });
    const support::MemoryPage page;
    bench::MeasureHandleGrowth("handles over 1,000 paints on a device", 1000,
                               [&] { page.paint(form.library); });
}
