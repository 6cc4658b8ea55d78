// The drawing entries, on a bitmap of memory as any device context.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/gdi_handles.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/files.h"
#include "tests/support/shipped_library.h"

namespace {

using namespace support;

// The last two numbers depend on the entry: width and height for a stretched bitmap, right and
// bottom for check boxes and radio buttons.
struct DrawingRect {
    std::int32_t left, top, third, fourth;
};

/// A white device of 200 by 100 pixels.
class MemoryDevice {
public:
    MemoryDevice() : context_(::CreateCompatibleDC(nullptr)) {
        // The negative height puts the first row at the top, and 32 bits a pixel need no colour
        // table.
        BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                      .biWidth = 200,
                                      .biHeight = -100,
                                      .biPlanes = 1,
                                      .biBitCount = 32}};
        void* bits = nullptr;
        bitmap_ = common::Bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        // A new memory context holds a bitmap of one pixel, so drawing shows only once this one is
        // selected.
        selection_ = common::Select(context_.get(), bitmap_.get());
        // The tests read an untouched pixel as white, so the ground has to be painted first.
        const RECT all{0, 0, 200, 100};
        ::FillRect(context_.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }

    // The entries take the context as 32 bits. Windows keeps only 32 significant bits in such a
    // handle, so the cast loses nothing in a 64-bit process.
    std::uint32_t handle() const {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(context_.get()));
    }
    bool isBlack(int x, int y) const { return ::GetPixel(context_.get(), x, y) == RGB(0, 0, 0); }
    COLORREF at(int x, int y) const { return ::GetPixel(context_.get(), x, y); }

private:
    // The order matters: members are destroyed from the last to the first, so the selection goes
    // while its bitmap and context still exist.
    common::CreatedDC context_;
    common::Bitmap bitmap_;
    common::Selection selection_;
};

std::string RedBitmap(int width, int height) {
    return SolidBitmapFile(width, height, 0xFF, 0, 0);
}

int OpenForReading(const std::string& name) {
    OFSTRUCT unused{};
    return ::OpenFile(name.c_str(), &unused, OF_READ);
}

TEST(DrawingEntries, DrawBitmapsFromOpenFilesAndRefuseOthers) {
    const ShippedLibrary library("vmt.dll");
    const auto doBitmap =
        library.entry<int(std::int32_t, std::int32_t, std::uint32_t, DrawingRect*)>("_vmt_DoBitmap");
    const MemoryDevice device;

    PutFile("red.bmp", RedBitmap(4, 2));
    // From 10,10 with 40 by 20 pixels, the last one painted is 49,29 and 50,30 is the first
    // outside.
    DrawingRect stretched{10, 10, 40, 20};
    EXPECT_EQ(doBitmap('y', OpenForReading("red.bmp"), device.handle(), &stretched), 0);
    EXPECT_EQ(device.at(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(device.at(49, 29), RGB(255, 0, 0));
    EXPECT_EQ(device.at(50, 30), RGB(255, 255, 255));

    // With 'n' the size of 1 by 1 is ignored: the bitmap of 4 by 2 covers 100 to 103 across and 10
    // to 11 down.
    DrawingRect natural{100, 10, 1, 1};
    EXPECT_EQ(doBitmap('n', OpenForReading("red.bmp"), device.handle(), &natural), 0);
    EXPECT_EQ(device.at(103, 11), RGB(255, 0, 0)) << "as large as the bitmap on a device like the screen";
    EXPECT_EQ(device.at(104, 11), RGB(255, 255, 255));

    const std::string valid = RedBitmap(4, 2);
    // The damages are a wrong signature, a file cut off after 60 bytes, and a header that gives
    // its own size as 14. The explicit length 4 keeps the zero bytes of that literal.
    for (const std::string& damaged :
         {std::string("XM") + valid.substr(2), valid.substr(0, 60),
          valid.substr(0, 14) + std::string("\x0E\0\0\0", 4) + valid.substr(18)}) {
        PutFile("bad.bmp", damaged);
        DrawingRect place{150, 50, 40, 40};
        // A refusal has to leave the place unpainted; 160,60 lies well within it.
        EXPECT_EQ(doBitmap('y', OpenForReading("bad.bmp"), device.handle(), &place), 88);
        EXPECT_EQ(device.at(160, 60), RGB(255, 255, 255));
    }
    DrawingRect place{150, 50, 40, 40};
    EXPECT_EQ(doBitmap('y', 0, device.handle(), &place), 88) << "no file, and no job";
}

TEST(DrawingEntries, DrawCheckBoxesAndRadioButtons) {
    const ShippedLibrary library("vmt.dll");
    const auto doCheckBox =
        library.entry<int(const DrawingRect*, std::uint32_t, std::int32_t)>("vmt_DoCheckBox");
    const auto doRadioButton =
        library.entry<int(const DrawingRect*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t)>(
            "_vmt_DoRadioButton");
    const MemoryDevice device;

    // The point 10,20 is on the left edge, and 20,20 is the centre, where the diagonals of a
    // checked box would cross.
    const DrawingRect empty{10, 10, 30, 30};
    EXPECT_EQ(doCheckBox(&empty, device.handle(), 0), 0);
    EXPECT_TRUE(device.isBlack(10, 20)) << "the frame";
    EXPECT_FALSE(device.isBlack(20, 20)) << "no diagonals";
    const DrawingRect checked{50, 10, 70, 30};
    EXPECT_EQ(doCheckBox(&checked, device.handle(), 1), 0);
    EXPECT_TRUE(device.isBlack(60, 20));

    PutFile("red.bmp", RedBitmap(2, 2));
    const DrawingRect button{100, 10, 120, 30};
    EXPECT_EQ(doRadioButton(&button, device.handle(), OpenForReading("red.bmp"), 1, 0), 0);
    EXPECT_EQ(device.at(119, 29), RGB(255, 0, 0)) << "stretched over the rectangle";
    PutFile("bad.bmp", "not a bitmap");
    const DrawingRect other{150, 10, 170, 30};
    // Unlike the bitmap entry with its 88, this one answers 0 for a file it cannot draw, so only
    // the pixel tells.
    EXPECT_EQ(doRadioButton(&other, device.handle(), OpenForReading("bad.bmp"), 1, 0), 0);
    EXPECT_EQ(device.at(160, 20), RGB(255, 255, 255));
}

}  // namespace
