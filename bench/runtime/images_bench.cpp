#include "bench/support/measure.h"
#include "runtime/window/base/system_windows.h"
#include "tests/runtime/window/images/bitmap_writer.h"
#include "tests/runtime/window/support/linked_window.h"
#include "tests/runtime/window/support/memory_page.h"

int main() {
    support::WriteFile("strip.bmp", support::BitmapFileOf(8, 32, 16, [](int x, int y) {
                           return RGB(x / 8 * 60, y < 8 ? 0 : 200, 128);
                       }));
    support::LinkedWindow form(R"(
panel P size=50x12 overlaid-icons
  image 1,1 size=4x1 value="--------strip.bmp"
  image 3,1 type=button item-length=20 size=4x2 value="--------strip.bmp 2/008"
  image 6,1 size=4x1 usage=windowed value="--------strip.bmp" protection=greyed
  image 8,1 size=2x1 value="--------absent.bmp"
end)");
    bench::MeasureHandleGrowth("handles over 1,000 redisplays of images", 1000, [&] {
        ::InvalidateRect(runtime::display::CurrentWindowHandle(), nullptr, TRUE);
        form.display();
    });
    const support::MemoryPage page;
    bench::MeasureHandleGrowth("handles over 1,000 paints of images on a device", 1000,
                               [&] { page.paint(form.library); });
}
