/*
 * Exports the printer library's plain C entries, which turn a caller's 32-bit handles and
 * rectangle addresses into the types of the printer namespace and pass the call on. VMT and vmtd
 * take the same code and block, and vmtd simply calls VMT. The drawing entries share one rectangle
 * type but read its last two numbers differently. The file also defines the build traits that the
 * runtime reads for this library.
 */
#include <windows.h>

#include "printer/drawing/drawing_entries.h"
#include "printer/entry/printer_entry.h"
#include "printer/job/print_job.h"
#include "runtime/core/seams/build_traits.h"

// constinit makes the compiler reject an initializer that would have to run at load time, so the
// traits are already filled in when other static objects are constructed.
constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = 128,
    .version = LIBRARY_VERSION,
    .defaultPrefix = "VMT",
    .traceLineEnd = "\r\n",
    .warnsOfOverwrittenTrace = true,
    .holdsEndSessionHandshake = true,
    .dragsItems = true,
};

namespace {

/// The drawing entries' rectangles: four 32-bit numbers.
struct DrawingRect {
    // The last two have neutral names because a bitmap takes them as width and height, a check box
    // or radio button as right and bottom.
    std::int32_t left, top, third, fourth;
};

// Widened with zeros to pointer size first, since the handle arrives as 32 bits whatever the size
// of a pointer.
HDC ContextOf(std::uint32_t handle) {
    return reinterpret_cast<HDC>(static_cast<std::uintptr_t>(handle));
}

RECT CornersOf(const DrawingRect& rect) {
    return {rect.left, rect.top, rect.third, rect.fourth};
}

}  // namespace

/// The printer's codes; in redirect mode, the runtime's. The result is also in the block's first word.
extern "C" int VMT(const std::int16_t* code, void* block) {
    return printer::CallPrinter(code, block);
}

extern "C" int vmtd(const std::int16_t* code, void* block) {
    return VMT(code, block);
}

/// The rectangle is left, top, width and height.
extern "C" int vmt_DoBitmap(std::int32_t kind, std::int32_t file, std::uint32_t context, DrawingRect* rect) {
    // Without a rectangle the bitmap call is still made, with a zeroed place; the two button
    // entries skip the drawing instead.
    const printer::DeviceRect place =
        rect ? printer::DeviceRect{rect->left, rect->top, rect->third, rect->fourth} : printer::DeviceRect{};
    // Only the low byte of the kind counts: 0x0142 arrives as 0x42.
    return static_cast<int>(
        printer::DoBitmap(static_cast<char>(kind & 0xFF), file, ContextOf(context), place));
}

/// The rectangle is left, top, right and bottom.
extern "C" int vmt_DoCheckBox(const DrawingRect* rect, std::uint32_t context, std::int32_t checked) {
    if (rect) printer::DoCheckBox(CornersOf(*rect), ContextOf(context), checked != 0);
    return 0;
}

extern "C" int vmt_DoRadioButton(const DrawingRect* rect, std::uint32_t context, std::int32_t file,
                                 std::int32_t checked, std::int32_t log) {
    if (rect) printer::DoRadioButton(CornersOf(*rect), ContextOf(context), file, checked != 0, log != 0);
    return 0;
}

extern "C" int vmt_GetHdc(std::uint32_t* out) {
    const HDC context = printer::PrinterContext();
    // Windows handles have no more than 32 significant bits, so the cast loses nothing. Without a
    // context the caller's number becomes 0 and the result is 0.
    if (out) *out = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(context));
    return context ? 1 : 0;
}
