/*
 * Gives tests a 640 by 400 bitmap in memory that the runtime can paint a panel on and that can
 * then be compared as a picture. The context, its bitmap and the selection live as long as the
 * page, and the page starts out filled with the paper colour.
 */
#pragma once

#include "common/gdi_handles.h"
#include "runtime/core/seams/display/painting_calls.h"
#include "tests/support/picture.h"
#include "tests/support/runtime_client.h"

namespace support {

/// A device context in memory, to have panels painted on.
class MemoryPage {
public:
    static constexpr RECT kArea{0, 0, 640, 400};
    static constexpr COLORREF kPaper = RGB(255, 255, 200);

    MemoryPage() { clear(); }

    HDC context() const { return context_.get(); }
    std::uint32_t handle() const { return reinterpret_cast<std::uint32_t>(context()); }
    Picture picture() const { return {context(), kArea}; }

    void clear() const { ::FillRect(context(), &kArea, common::Brush(::CreateSolidBrush(kPaper)).get()); }

    void paint(const RuntimeClient& library) const {
        runtime::display::PaintBlock block{.context = handle()};
        library.call(runtime::FunctionCode::PaintPanel, &block);
    }

private:
    // The order of these members matters: the selection needs the context and the bitmap, and goes
    // first on destruction. The bitmap is made for the screen's context, since one made for a
    // fresh memory context would be monochrome.
    common::CreatedDC context_{::CreateCompatibleDC(nullptr)};
    common::Bitmap bitmap_{
        ::CreateCompatibleBitmap(common::BorrowDC(nullptr).get(), kArea.right, kArea.bottom)};
    common::Selection selection_ = common::Select(context(), bitmap_.get());
};

}  // namespace support
