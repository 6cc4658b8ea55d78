#include "winutil/drawing/bitmaps.h"

#include "common/device_bitmap.h"
#include "common/handles.h"
#include "winutil/base/arguments.h"
#include "winutil/base/window_tools.h"
#include "winutil/files/file_system.h"

namespace winutil {
namespace {

constexpr char kErrorTitle[] = "Bitmap drawing error";

/// Keeps a mistaken name from filling the address space.
constexpr DWORD kLargestBitmapFile = 256 << 20;

/// Raster operation: the brush where the source is black, the target where it is white.
constexpr DWORD kBrushThroughMask = 0xB8074A;

struct RestorePalette {
    HDC context;
    void operator()(HPALETTE previous) const { ::SelectPalette(context, previous, TRUE); }
};
using PaletteSelection = common::Owner<HPALETTE, RestorePalette>;

/// Selects and realizes `palette`, if there is one, for as long as the answer lives.
[[nodiscard]] PaletteSelection Realize(HDC context, HPALETTE palette) {
    if (palette == nullptr) return {};
    PaletteSelection selection(::SelectPalette(context, palette, FALSE), {context});
    ::RealizePalette(context);
    return selection;
}

/// A memory context that holds a bitmap while it lives.
class Canvas {
public:
    explicit Canvas(HBITMAP bitmap, HDC like = nullptr)
        : context_(::CreateCompatibleDC(like)), selection_(common::Select(context_.get(), bitmap)) {}

    explicit operator bool() const { return static_cast<bool>(selection_); }
    HDC get() const { return context_.get(); }

private:
    common::CreatedDC context_;
    common::Selection selection_;
};

std::optional<SIZE> SizeOf(HBITMAP bitmap) {
    BITMAP description{};
    if (::GetObjectA(bitmap, sizeof description, &description) == 0) return std::nullopt;
    return SIZE{description.bmWidth, description.bmHeight};
}

/// Answers false when `bitmap` is not one.
bool Draw(HDC context, HBITMAP bitmap, HPALETTE palette = nullptr) {
    const std::optional<SIZE> size = SizeOf(bitmap);
    if (!size) return false;
    const Canvas source(bitmap, context);
    const PaletteSelection inTarget = Realize(context, palette);
    const PaletteSelection inSource = Realize(source.get(), palette);
    ::BitBlt(context, 0, 0, size->cx, size->cy, source.get(), 0, 0, SRCCOPY);
    return true;
}

bool DrawOrComplain(HWND window, HDC context, const common::Bitmap& bitmap, const char* complaint) {
    if (Draw(context, bitmap.get())) return true;
    ShowError({kErrorTitle, complaint}, ::GetParent(window));
    return false;
}

/// Empty when the file cannot be read.
common::ByteBuffer ReadWholeFile(const char* path) {
    const common::KernelHandle file = OpenForReading(path);
    LARGE_INTEGER size{};
    if (!file || !::GetFileSizeEx(file.get(), &size) || size.QuadPart > kLargestBitmapFile) return {};
    common::ByteBuffer bytes(size.LowPart);
    DWORD count = 0;
    if (!::ReadFile(file.get(), bytes.data(), bytes.size(), &count, nullptr)) return {};
    bytes.resize(count);
    return bytes;
}

struct LoadedFile {
    common::BitmapFileHeader fileHeader;
    common::BitmapInfoHeader infoHeader;
    common::Palette palette;
    common::Bitmap bitmap;
};

std::optional<LoadedFile> LoadFile(HWND window, const char* path) {
    const common::ByteBuffer bytes = ReadWholeFile(OrEmpty(path));
    const common::DibOrFault parsed = common::ParseBitmapFile(bytes);
    const auto* dib = std::get_if<common::Dib>(&parsed);
    if (dib == nullptr) return std::nullopt;

    LoadedFile file{common::Load<common::BitmapFileHeader>(bytes), dib->header,
                    common::CreateColorPalette(dib->colors)};
    const common::WindowDC context = common::BorrowDC(window);
    const PaletteSelection selection = Realize(context.get(), file.palette.get());
    file.bitmap = common::CreateDeviceBitmap(context.get(), *dib);
    if (!file.bitmap) return std::nullopt;
    return file;
}

/// Black at the edges of the shape that face down and right.
void MakeHighlightMask(HDC mask, HDC source, SIZE size) {
    ::BitBlt(mask, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    ::BitBlt(mask, 0, 0, size.cx - 1, size.cy - 1, source, 1, 1, MERGEPAINT);
}

/// Black just outside the edges that face up and left.
void MakeShadowMask(HDC mask, HDC source, SIZE size) {
    ::PatBlt(mask, 0, 0, size.cx, size.cy, WHITENESS);
    ::BitBlt(mask, 0, 0, size.cx - 1, size.cy - 1, source, 1, 1, SRCCOPY);
    ::BitBlt(mask, 0, 0, size.cx, size.cy, source, 0, 0, MERGEPAINT);
}

void PaintThroughMask(HDC target, HDC mask, SIZE size, int systemColor) {
    const common::Selection brush = common::Select(target, ::GetSysColorBrush(systemColor));
    ::BitBlt(target, 0, 0, size.cx, size.cy, mask, 0, 0, kBrushThroughMask);
}

bool Emboss(HBITMAP result, HBITMAP bitmap, SIZE size) {
    const common::Bitmap maskBitmap(::CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    const Canvas source(bitmap), mask(maskBitmap.get()), target(result);
    if (!source || !mask || !target) return false;

    // Copied to a monochrome bitmap, the background colour turns white and all others black.
    ::SetBkColor(source.get(), ::GetPixel(source.get(), 0, 0));
    const RECT whole{0, 0, size.cx, size.cy};
    ::FillRect(target.get(), &whole, ::GetSysColorBrush(COLOR_BTNFACE));
    MakeHighlightMask(mask.get(), source.get(), size);
    PaintThroughMask(target.get(), mask.get(), size, COLOR_BTNHIGHLIGHT);
    MakeShadowMask(mask.get(), source.get(), size);
    PaintThroughMask(target.get(), mask.get(), size, COLOR_BTNSHADOW);
    return true;
}

}  // namespace

BOOL WINAPI DrawBitmapResource(HWND window, HINSTANCE instance, HDC context, const char* name) {
    const common::Bitmap bitmap(::LoadBitmapA(instance, name));
    return DrawOrComplain(window, context, bitmap, "Unable to load bitmap object");
}

BOOL WINAPI DrawDisabledBitmap(HWND window, HDC context, HBITMAP bitmap) {
    return DrawOrComplain(window, context, common::Bitmap(bitmap), "Unable to load disabled bitmap object");
}

BOOL WINAPI DrawBitmapFile(HWND window, void*, HDC context, const char* path) {
    const std::optional<LoadedFile> file = LoadFile(window, path);
    return file && Draw(context, file->bitmap.get(), file->palette.get());
}

BOOL WINAPI ReadBitmapFile(HWND window, const char* path, BitmapFileRecord* record) {
    if (record == nullptr) return FALSE;
    record->bitmap = nullptr;
    record->palette = nullptr;
    std::optional<LoadedFile> file = LoadFile(window, path);
    if (!file) return FALSE;
    *record = {file->bitmap.detach(), file->palette.detach(), file->fileHeader, record->untouched,
               file->infoHeader};
    return TRUE;
}

HBITMAP WINAPI CreateDisabledBitmap(HBITMAP bitmap) {
    const std::optional<SIZE> size = SizeOf(bitmap);
    if (!size) return nullptr;
    common::Bitmap result(::CreateCompatibleBitmap(common::BorrowDC(nullptr).get(), size->cx, size->cy));
    return Emboss(result.get(), bitmap, *size) ? result.detach() : nullptr;
}

}  // namespace winutil
