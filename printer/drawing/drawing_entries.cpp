#include "printer/drawing/drawing_entries.h"

#include <optional>

#include "common/bitmap_file.h"
#include "common/gdi_handles.h"
#include "common/handles.h"
#include "printer/job/print_job.h"
#include "printer/settings/printer_options.h"
#include "printer/settings/step_log.h"

namespace printer {
namespace {

/// Larger files are refused rather than read into memory.
constexpr std::size_t kLargestBitmapFile = 64 << 20;
constexpr std::size_t kReadPiece = 32768;

struct DrawingState {
    std::optional<std::pair<std::string, DeviceRect>> currentImage;
};
DrawingState state;

struct ReadBitmap {
    common::ByteBuffer bytes;  // The parsed bitmap's pixels lie in these.
    common::Dib dib;
};

void Note(bool log, const std::string& text) {
    if (log) WriteLog(text);
}

common::ByteBuffer ReadWhole(HANDLE file) {
    common::ByteBuffer bytes;
    for (;;) {
        const std::size_t had = bytes.size();
        if (had >= kLargestBitmapFile) return {};
        bytes.resize(had + kReadPiece);
        DWORD got = 0;
        if (!::ReadFile(file, bytes.data() + had, kReadPiece, &got, nullptr)) got = 0;
        bytes.resize(had + got);
        if (got < kReadPiece) return bytes;
    }
}

std::string_view FaultText(common::BitmapFault fault) {
    switch (fault) {
        case common::BitmapFault::NotABitmap: return " Not correct bitmap type";
        case common::BitmapFault::BadHeaderSize: return " dwHeaderSize Error";
        case common::BitmapFault::NoFileHeader:
        case common::BitmapFault::Truncated:
        case common::BitmapFault::BadFormat: break;
    }
    return " Error reading file";
}

/// Reads the bitmap from the open legacy file, which it closes, or else from the named one.
std::optional<ReadBitmap> ReadDib(const std::string& name, bool log, int file) {
    Note(log, name + " In funktion ReadDib");
    common::KernelHandle opened;
    if (file != 0) {
        opened = common::KernelHandle(reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(file)));
    } else {
        opened = common::KernelHandle(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!opened) {
            Note(log, "-1 Error opening file READ | SHARE_DENY_WRITE");
            return std::nullopt;
        }
    }
    ReadBitmap bitmap{ReadWhole(opened.get()), {}};
    auto parsed = common::ParseBitmapFile(bitmap.bytes);
    if (const auto* fault = std::get_if<common::BitmapFault>(&parsed)) {
        Note(log, name + std::string(FaultText(*fault)));
        return std::nullopt;
    }
    bitmap.dib = std::get<common::Dib>(std::move(parsed));
    return bitmap;
}

int DisplayPixelsPerInch(int index) {
    const common::WindowDC screen = common::BorrowDC(nullptr);
    return ::GetDeviceCaps(screen.get(), index);
}

void Stretch(HDC context, const common::Dib& dib, DeviceRect rect) {
    const common::ByteBuffer info = dib.info();
    ::SetStretchBltMode(context, COLORONCOLOR);
    ::StretchDIBits(context, rect.left, rect.top, rect.width, rect.height, 0, 0, dib.width(), dib.height(),
                    dib.pixels.data(), reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS,
                    SRCCOPY);
}

int NaturalSize(int pixels, HDC context, int index) {
    const int display = DisplayPixelsPerInch(index);
    if (display <= 0) return pixels;
    return static_cast<int>(pixels * (static_cast<double>(::GetDeviceCaps(context, index)) / display));
}

}  // namespace

DrawResult DoBitmap(char kind, int file, HDC context, DeviceRect rect) {
    const bool log = CurrentPrinterOptions().stepLog;
    std::string path = "open file";
    if (file == 0) {
        if (!state.currentImage) return DrawResult::Unreadable;
        path = CurrentPrinterOptions().bitmapDirectory + state.currentImage->first;
        rect = state.currentImage->second;
    }
    const auto bitmap = ReadDib(path, log, file);
    if (!bitmap) {
        Note(log, path + " Bitmap not found");
        return DrawResult::Unreadable;
    }
    if (kind == kNaturalSize) {
        rect.width = NaturalSize(bitmap->dib.width(), context, LOGPIXELSX);
        rect.height = NaturalSize(bitmap->dib.height(), context, LOGPIXELSY);
    }
    Stretch(context, bitmap->dib, rect);
    Note(log, path + " Bitmap selected and printed");
    return DrawResult::Drawn;
}

void DoCheckBox(const RECT& rect, HDC context, bool checked) {
    ::FrameRect(context, &rect, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    if (!checked) return;
    const auto pen = common::Select(context, ::GetStockObject(BLACK_PEN));
    ::MoveToEx(context, rect.left, rect.top, nullptr);
    ::LineTo(context, rect.right, rect.bottom);
    ::MoveToEx(context, rect.left, rect.bottom, nullptr);
    ::LineTo(context, rect.right, rect.top);
}

void DoRadioButton(const RECT& rect, HDC context, int file, bool checked, bool log) {
    DeviceRect place{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    std::string path = "open file";
    if (file == 0) {
        path = CurrentPrinterOptions().bitmapDirectory + (checked ? "ron.bmp" : "roff.bmp");
        TEXTMETRICA metrics{};
        ::GetTextMetricsA(context, &metrics);
        place.width = metrics.tmMaxCharWidth;
        place.height = metrics.tmHeight;
        if (JobCopy().orientation == kLandscape) std::swap(place.width, place.height);
    }
    const auto bitmap = ReadDib(path, log, file);
    if (bitmap) Stretch(context, bitmap->dib, place);
}

void SetCurrentImage(std::string name, DeviceRect rect) {
    state.currentImage.emplace(std::move(name), rect);
}

void ForgetCurrentImage() {
    state.currentImage.reset();
}

}  // namespace printer
