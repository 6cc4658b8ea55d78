/*
 * Draws on small bitmaps in memory and compares the pixels, as a sketch with one letter for each
 * colour or by single points and counts. A new Sheet is all white, so anything else on it was
 * drawn by the call. Ownership and failure are checked too: DrawDisabledBitmap deletes the bitmap
 * it is given, and a failed read leaves null handles in the record.
 */
#include "common/gdi_handles.h"
#include "tests/winutil/support/application.h"
#include "winutil/drawing/bitmaps.h"
#include "winutil/drawing/outline.h"

namespace winutil {
namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

/// A white bitmap to draw on.
struct Sheet {
    Sheet(int width, int height) : area{0, 0, width, height} {
        ::PatBlt(get(), 0, 0, width, height, WHITENESS);
    }
    HDC get() const { return context.get(); }
    Picture picture() const { return {get(), area}; }

    RECT area;
    // The order of the members matters: the bitmap needs area, and selection comes last so that it
    // is destroyed first, while context and bitmap still exist. The bitmap is not made from
    // context, because a new memory context would give a monochrome one.
    common::Bitmap bitmap{::CreateCompatibleBitmap(common::BorrowDC(nullptr).get(), area.right, area.bottom)};
    common::CreatedDC context{::CreateCompatibleDC(nullptr)};
    common::Selection selection = common::Select(get(), bitmap.get());
};

TEST(WinUtilDrawing, OutlinesDrawTheirFrameAndDeflateTheRecord) {
    const struct {
        std::uint32_t flags;
        int size, inset;
        COLORREF fill;
        const char* diagonal;  // From the top left to the bottom right.
    } cases[] = {
        {0x00, 0, 1, 0, "............."},        {0x01, 1, 2, 0xC8C8C8, ".#gggggggg#.."},
        {0x02, 1, 0, 0xC8C8C8, "..#GGGGGG#..."}, {0x04, 4, 2, 0, "..22.....11.."},
        {0x10, 2, 2, 0, "..2.......1.."},        {0x20, 2, 2, 0, "..1.......2.."},
        {0xC0, 2, 2, 0, "..12.....12.."},        {0x80, 2, 2, 0, "..21.....21.."},
        {0x29, 5, 3, 0xC8C8C8, ".#g11ggg22#.."}, {0x0B, 6, 2, 0xC8C8C8, "#g11#GG#g22#."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const Sheet sheet(13, 13);
        Outline outline{{0, 0, 12, 12}, 0, kRed, kBlue, c.flags};
        ZL(DrawOutline)(sheet.get(), &outline);
        const std::string sketch = sheet.picture().sketch(
            {{kPaper, '.'}, {0, '#'}, {kRed, '1'}, {kBlue, '2'}, {0xC0C0C0, 'g'}, {0xC8C8C8, 'G'}});
        std::string diagonal;
        // A row of the sketch is 13 letters and a line break, so a step of 15 goes one row down
        // and one column to the right.
        for (std::size_t i = 0; i < sketch.size(); i += 15) diagonal += sketch[i];
        EXPECT_EQ(diagonal, c.diagonal);
        // For flags 0x01 the inset is 2: the rectangle becomes {2, 2, 10, 10}, just inside the
        // black pixels at 1 and 10 of the diagonal.
        const RECT deflated{c.inset, c.inset, 12 - c.inset, 12 - c.inset};
        EXPECT_TRUE(::EqualRect(&outline.rect, &deflated));
        EXPECT_EQ(outline.fill, c.fill);
        EXPECT_EQ(ZL(GetOutlineSize)(nullptr, c.flags), c.size);
    }
}

TEST(WinUtilDrawing, BitmapFilesAreReadOnlyWhenWhole) {
    const std::string bytes = FileContents(support::SourcePath("tests/winutil/resources/pressed.bmp"));
    PutFile("locked.bmp", bytes);
    // While this handle is open, the read below succeeds only if it asks for no write access and
    // shares reading.
    const common::KernelHandle noWriters(
        ::CreateFileA("locked.bmp", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    BitmapFileRecord record{.untouched = 0x1234};
    ASSERT_EQ(ZL(ReadBitmapFile)(nullptr, "locked.bmp", &record), 1);
    // The first 8 bytes, the two handles, are skipped. Then come the file's 14-byte header, the 2
    // bytes of untouched, lowest first, and the 40-byte info header.
    EXPECT_EQ(common::AsText(common::BytesOf(record)).substr(8),
              bytes.substr(0, 14) + "\x34\x12" + bytes.substr(14, 40));
    PALETTEENTRY spot{};
    ::GetPaletteEntries(record.palette, 3, 1, &spot);
    EXPECT_EQ(RGB(spot.peRed, spot.peGreen, spot.peBlue), kRed);

    const Sheet sheet(30, 30);
    EXPECT_EQ(ZL(DrawDisabledBitmap)(nullptr, sheet.get(), record.bitmap), 1);
    EXPECT_EQ(sheet.picture().at(11, 10), kRed);
    // GetObjectType answers 0 for a handle that is no longer valid: drawing has deleted the
    // bitmap.
    EXPECT_EQ(::GetObjectType(record.bitmap), 0u);

    sheet.picture().save("true-colour.bmp");
    const Sheet copy(30, 30);
    EXPECT_EQ(ZL(DrawBitmapFile)(nullptr, nullptr, copy.get(), "true-colour.bmp"), 1);
    EXPECT_EQ(copy.picture().count(kRed), sheet.picture().count(kRed));

    PutFile("cut.bmp", bytes.substr(0, bytes.size() - 1));
    for (const char* path : {"cut.bmp", "missing.bmp"}) {
        EXPECT_EQ(ZL(ReadBitmapFile)(nullptr, path, &record), 0);
        EXPECT_TRUE(record.bitmap == nullptr && record.palette == nullptr);
        EXPECT_EQ(ZL(DrawBitmapFile)(nullptr, nullptr, copy.get(), path), 0);
    }
    EXPECT_EQ(MessageFrom("Bitmap drawing error",
                          [&] {
                              ZL(DrawBitmapResource)
                              (nullptr, Instance(), copy.get(), "NONE");
                          }),
              "Unable to load bitmap object");
}

TEST(WinUtilDrawing, ADisabledBitmapIsTheShapeEmbossed) {
    Sheet shape(7, 7);
    const common::Brush background(::CreateSolidBrush(kBlue));
    ::FillRect(shape.get(), &shape.area, background.get());
    ::PatBlt(shape.get(), 2, 2, 3, 3, WHITENESS);
    // A bitmap can be selected into only one device context at a time, so it is let go before
    // CreateDisabledBitmap works on it.
    shape.selection.reset();

    const Sheet sheet(7, 7);
    ZL(DrawDisabledBitmap)(nullptr, sheet.get(), ZL(CreateDisabledBitmap)(shape.bitmap.get()));
    // The white square covers 2 to 4 both ways. Shadow is what a copy moved one pixel up and left
    // adds to it, highlight is what that copy leaves uncovered, and the overlap, 2 to 3, has the
    // face colour, as do the surroundings.
    EXPECT_EQ(sheet.picture().sketch({{::GetSysColor(COLOR_BTNFACE), '.'},
                                      {::GetSysColor(COLOR_BTNSHADOW), 's'},
                                      {::GetSysColor(COLOR_BTNHIGHLIGHT), 'h'}}),
              ".......\n"
              ".sss...\n"
              ".s..h..\n"
              ".s..h..\n"
              "..hhh..\n"
              ".......\n"
              ".......\n");
    EXPECT_EQ(ZL(CreateDisabledBitmap)(nullptr), nullptr);
}

}  // namespace
}  // namespace winutil
