/*
 * Prints one panel to the job's printer context, as a page of its own or as part of a shared one.
 * `PrintPage` hands the converse block to the preview or goes on to `PrintPageDirectly`, which
 * checks the page range, starts the document and the page where needed, and has `PrintPanel` draw.
 * `PrintPanel` loads the panel, then lets the runtime paint it in method mode or walks its groups,
 * statics, images and fields itself. The open-page flag and the page counter belong to the job, so
 * a page left open by one call is continued by the next.
 */
#include "printer/page/page_printer.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "common/gdi_handles.h"
#include "printer/drawing/drawing_entries.h"
#include "printer/entry/binding.h"
#include "printer/entry/runtime_calls.h"
#include "printer/job/print_job.h"
#include "printer/page/text_items.h"
#include "printer/preview/preview.h"
#include "printer/settings/step_log.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/letters.h"
#include "runtime/core/seams/display/painting_calls.h"
#include "runtime/fields/values/field_values.h"

namespace printer {
namespace {

using runtime::ConverseArea;

constexpr std::int16_t kStartedPageOrigin = 6;
constexpr std::size_t kImageNameLength = 8;

/// What the page call reads of the caller's block, each part within what the block declares.
struct PageRequest {
    // A control area shorter than a `Name` leaves `panelName` as initialised, so nothing is read
    // beyond what the block declares.
    explicit PageRequest(void* address) : block(address) {
        const common::Bytes control = runtime::AreaOf(block, ConverseArea::Control);
        if (control.size() >= sizeof(Name)) panelName = common::Load<Name>(control);
        sharesThePage = SharesThePage(block);
    }

    common::Bytes area(ConverseArea which) const { return runtime::AreaOf(block, which); }

    void markAfterRange() const {
        const common::Bytes record = area(ConverseArea::Record);
        // A record area without room for the two-byte word is left untouched, and the program then
        // gets no mark.
        if (record.size() >= sizeof(std::int16_t)) common::Store(record, 0, kAfterPageRange);
    }

    runtime::ParameterBlock block;
    Name panelName{""};
    bool sharesThePage = false;
};

/// The working window, closed however the page call ends.
class LoadedPanel {
public:
    explicit LoadedPanel(const Name& name) : loaded_(LoadPanel(name) == 0) {
        if (loaded_) Log("Read panel done");
    }
    // A copy would close the working window a second time, so there is none.
    LoadedPanel(const LoadedPanel&) = delete;
    LoadedPanel& operator=(const LoadedPanel&) = delete;
    ~LoadedPanel() {
        // Closes the window even when the load failed; only the log line depends on success.
        CloseWorkingWindow();
        if (loaded_) Log("Window closed in vmt_DoMain");
    }

    bool loaded() const { return loaded_; }

private:
    bool loaded_;
};

/// The viewport origin that the margins set, which ending a page may lose.
class KeptOrigin {
public:
    // The origin starts as zero, so `restore` does nothing if it cannot be read here.
    explicit KeptOrigin(HDC context) : context_(context) { ::GetViewportOrgEx(context, &origin_); }
    void restore() const {
        if (origin_.x != 0 || origin_.y != 0) ::SetViewportOrgEx(context_, origin_.x, origin_.y, nullptr);
    }

private:
    HDC context_;
    POINT origin_{};
};

std::string HexNumber(unsigned number) {
    // Room for the eight hexadecimal digits of a 32-bit number and the closing null: 255 gives
    // "ff".
    std::array<char, 12> text{};
    std::snprintf(text.data(), text.size(), "%x", number);
    return text.data();
}

void DrawFrame(HDC context, const Box& box) {
    const RECT rect{box.left, box.top, box.right, box.bottom};
    ::FrameRect(context, &rect, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}

void PrintGroupFrames(const PageContext& page) {
    GroupBlock group{};
    // Any answer but 0 ends the walk without an error, so a panel with no groups goes straight on
    // to its statics.
    for (auto step = Iteration::Restart; NextGroupDefinition(group, step) == 0; step = Iteration::Next) {
        if (group.border == kLineLetter && group.id != kUnframedGroup) {
            DrawFrame(page.printer,
                      ScaleFrame(page.scale, {group.column, group.row, group.width, group.height}));
        }
    }
}

PageResult PrintStatics(const PageContext& page, std::int16_t panelFont) {
    StaticBlock item{};
    for (auto step = Iteration::Restart;; step = Iteration::Next) {
        // The block is reused, so the type of the static before is cleared ahead of each call.
        item.type = 0;
        if (NextStaticDefinition(item, step) != 0) break;
        FontBlock font{};
        // The panel's font replaces both "no font" and the fixed-pitch default. With panel font 3,
        // a static with font 0 prints in font 3; without a panel font it keeps its own number.
        font.id = (item.fontId == 0 || item.fontId == runtime::kFixedPitchFont) && panelFont > 0
                      ? panelFont
                      : item.fontId;
        if (GetFontDefinition(font) != 0) return PageResult::NoStaticFont;
        if (!PrintStatic(page, item, font)) return PageResult::StaticFailed;
    }
    Log("Statics done");
    return PageResult::Printed;
}

std::string ImageFileOf(const FieldBlock& field) {
    std::string_view names = FieldTextOf(field, FieldBlock::Value);
    // The names follow the head that every image's value begins with.
    names.remove_prefix(std::min(names.size(), runtime::kImageValueHead));
    // Cuts the first name at its dot or after eight characters, whichever comes first: "LOGO.PCX"
    // gives "LOGO.bmp", "LETTERHEAD.PCX" gives "LETTERHE.bmp". Without a dot, `find` returns the
    // largest size and the limit of eight decides.
    const std::string_view stem = names.substr(0, std::min(names.find('.'), kImageNameLength));
    return std::string(common::Trimmed(stem)) + ".bmp";
}

PageResult PrintImages(const PageContext& page) {
    FieldBlock field{};
    for (auto step = Iteration::Restart;; step = Iteration::Next) {
        const int answer = NextFieldDefinition(field, step);
        // A positive answer is the normal end of the fields. A negative one counts as a failure
        // only after at least one field was read; on the first call it means there is nothing to
        // print.
        if (answer != 0)
            return answer > 0 || step == Iteration::Restart ? PageResult::Printed : PageResult::ImagesFailed;
        if (field.control != ItemControl::Image) continue;
        const Box box = ScaleItem(page.scale, {field.column, field.row, field.width, field.height});
        // The image is set as current state for `DoBitmap` and forgotten right after, so it does
        // not stay behind for a later drawing. The call takes a width and a height, hence the
        // subtractions.
        SetCurrentImage(ImageFileOf(field), {box.left, box.top, box.right - box.left, box.bottom - box.top});
        DoBitmap(JobCopy().bitmapSize, 0, page.printer, {});
        ForgetCurrentImage();
    }
}

PageResult PrintFields(const PageContext& page, std::int16_t panelFont) {
    FieldBlock field{};
    // Several fields can belong to one repeat group; this list lets its frame be drawn once, at
    // the first of them that gets this far.
    std::vector<std::int16_t> framedRepeatGroups;
    for (auto step = Iteration::Restart; NextFieldDefinition(field, step) == 0; step = Iteration::Next) {
        if (field.control != ItemControl::Entry && field.control != ItemControl::CheckBox &&
            field.control != ItemControl::RadioButton) {
            continue;
        }
        FontBlock font{};
        font.id = field.fontId == 0 || (field.fontId == runtime::kFixedPitchFont && panelFont > 0)
                      ? panelFont
                      : field.fontId;
        if (GetFontDefinition(font) != 0) return PageResult::NoFieldFont;
        if (field.repeatId > 0 &&
            std::ranges::find(framedRepeatGroups, field.repeatId) == framedRepeatGroups.end()) {
            // Noted before the definition is asked for, so a group without a frame or a definition
            // is not looked up again for its other fields.
            framedRepeatGroups.push_back(field.repeatId);
            RepeatGroupBlock group{};
            group.id = field.repeatId;
            if (GetRepeatGroupDefinition(group) == 0 && group.border == kLineLetter) {
                DrawFrame(page.printer,
                          ScaleFrame(page.scale, {group.column, group.row, group.width, group.height}));
            }
        }
        if (!PrintField(page, field, font)) return PageResult::FieldFailed;
    }
    Log("Fields done");
    return PageResult::Printed;
}

PageResult PaintThroughRuntime(const PageRequest& request, HDC printer, HDC display, bool pageWasOpen) {
    const common::Bytes values = request.area(ConverseArea::Values);
    const common::Bytes colors = request.area(ConverseArea::Colors);
    // The values and colours are handed over before the paint call, which gets only the paint
    // block. An area that the block does not declare is not set.
    if (!values.empty()) CallRuntime(runtime::FunctionCode::SetValueArea, values.data());
    if (!colors.empty()) CallRuntime(runtime::FunctionCode::SetColorArea, colors.data());
    const auto handle = [](HDC context) {
        // Windows keeps only 32 significant bits in a GDI handle, so the shorter form loses
        // nothing in a 64-bit program.
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(context));
    };
    // The printer's context goes into exactly one of two members: `context` for a page that this
    // call started, `startedContext` for one that was open before. The other stays 0.
    runtime::display::PaintBlock paint{.context = pageWasOpen ? 0 : handle(printer),
                                       .fontReference = handle(display),
                                       .startedContext = pageWasOpen ? handle(printer) : 0};
    if (pageWasOpen) {
        paint.carried = kStartedPageOrigin;
        const common::Bytes position = request.area(ConverseArea::Position);
        // The block's position, as the runtime's converse takes it, is the origin that the paint takes.
        static_assert(sizeof(runtime::ConversePosition) ==
                      sizeof paint - offsetof(runtime::display::PaintBlock, hasOrigin));
        // Fills the paint block from `hasOrigin` to its end. The size check above stops the build
        // if the two layouts no longer have the same length.
        common::CopyClipped(common::Bytes(reinterpret_cast<std::uint8_t*>(&paint.hasOrigin),
                                          sizeof(runtime::ConversePosition)),
                            position);
    }
    CallRuntime(runtime::FunctionCode::PaintPanel, &paint);
    return PageResult::Printed;
}

PageResult PrintPanel(const PageRequest& request, HDC printer, bool pageWasOpen) {
    // Declared first, so the window is closed last, after the drawing and after the display
    // context is gone, on each way out.
    const LoadedPanel panel(request.panelName);
    PanelHeaderBlock header{};
    if (!panel.loaded() || GetPanelDefinition(request.panelName, header) != 0) return PageResult::NoPanel;
    Log("Get panel done");

    ::SetMapMode(printer, MM_TEXT);
    // An information context is enough, because fonts are only measured on it and nothing is
    // drawn. In `MM_TEXT` one unit is one pixel, which the scaled coordinates rely on.
    const common::CreatedDC display(::CreateICA("DISPLAY", nullptr, nullptr, nullptr));
    ::SetMapMode(display.get(), MM_TEXT);
    // A cell size of 0 or less in the header falls back to the runtime's default; otherwise all
    // positions on the page would collapse to 0.
    const PageContext page{
        .printer = printer,
        .display = display.get(),
        .scale = {.pixelsPerInchX = ::GetDeviceCaps(printer, LOGPIXELSX),
                  .pixelsPerInchY = ::GetDeviceCaps(printer, LOGPIXELSY),
                  .cellWidth = header.cellWidth > 0 ? header.cellWidth : runtime::kDefaultCellWidth,
                  .cellHeight = header.cellHeight > 0 ? header.cellHeight : runtime::kDefaultCellHeight,
                  .pixelMode = header.pixelMode == kPixelMode},
        .values = request.area(ConverseArea::Values),
        .states = request.area(ConverseArea::States),
    };
    if (IsMethodMode()) return PaintThroughRuntime(request, printer, display.get(), pageWasOpen);

    // The order decides what lies on top: fields come last and can cover the frames, statics and
    // images below them. A failing step ends the panel with its own result.
    PrintGroupFrames(page);
    if (const PageResult result = PrintStatics(page, header.fontId); result != PageResult::Printed)
        return result;
    if (const PageResult result = PrintImages(page); result != PageResult::Printed) return result;
    Log("Bitmaps done");
    return PrintFields(page, header.fontId);
}

/// With a page range, whether the page lies outside it. The first page after it is marked for the program.
bool OutsidePageRange(const PageRequest& request) {
    // Leaves before a number is taken, so the page counter does not move in a job without a range.
    if (!IsExtendedJob() || JobCopy().pageRange != kYes) return false;
    // A panel that shares its page takes the number without counting it, so all panels of one page
    // are judged by the same number.
    const int number = TakePageNumber(!request.sharesThePage);
    // With a range of 2 to 3, page 1 is skipped, pages 2 and 3 print, and page 4 is skipped with
    // the mark in its record.
    if (number < JobCopy().firstPage) return true;
    if (number <= JobCopy().lastPage) return false;
    request.markAfterRange();
    return true;
}

PageResult EndThePage(HDC printer, const KeptOrigin& origin) {
    if (::EndPage(printer) <= 0) {
        Log("EndPage returned " + HexNumber(::GetLastError()));
        // The page counts as closed after a failure too, so the next call starts a new one.
        SetPageOpen(false);
        return PageResult::CannotEndPage;
    }
    origin.restore();
    Log("Memory Free - EndPage done");
    SetPageOpen(false);
    return PageResult::Printed;
}

}  // namespace

bool SharesThePage(runtime::ParameterBlock converse) {
    const common::Bytes control = runtime::AreaOf(converse, ConverseArea::Control);
    constexpr std::size_t kWaitAt = offsetof(runtime::PanelControlRecord, wait);
    // A control area that ends before the wait letter counts as not sharing, so its panel ends the
    // page.
    return control.size() > kWaitAt &&
           control[kWaitAt] == static_cast<std::uint8_t>(runtime::WaitMode::NoInput);
}

PageResult PrintPageDirectly(void* converseBlock) {
    const PageRequest request(converseBlock);
    // Checked before anything is started: a page outside the range opens neither a document nor a
    // page, and it still counts as printed.
    if (OutsidePageRange(request)) return PageResult::Printed;
    const HDC printer = PrinterContext();
    if (!printer) return PageResult::CannotStart;
    // Read before the document and the page are started, while the origin is still the one to be
    // kept.
    const KeptOrigin origin(printer);
    Log("*GetViewPort");
    Log("*Check for init");
    if (!StartDocumentOnce()) return PageResult::CannotStart;
    Log("Init page done");
    Log("*Check for start");
    // Kept from before `SetPageOpen`, because the runtime's paint must know whether an earlier
    // call started the page.
    const bool pageWasOpen = IsPageOpen();
    if (!pageWasOpen) {
        if (::StartPage(printer) <= 0) return PageResult::CannotStart;
        Log("Start page done");
        SetPageOpen(true);
    }
    Log("*SetViewPort");
    origin.restore();
    // The texts and the font record that the steps use are the page call's own; nothing is allocated.
    Log("*Alloc1");
    Log("*Alloc2");

    const PageResult result = PrintPanel(request, printer, pageWasOpen);
    // A shared page stays open for the next panel, whose call then skips `StartPage`. A failed
    // panel also returns without ending the page.
    if (result != PageResult::Printed || request.sharesThePage) return result;
    return EndThePage(printer, origin);
}

PageResult PrintPage(void* converseBlock) {
    if (!IsPreviewOn()) {
        if (!ChoosePrinterLeftToThePreview()) return PageResult::CannotStart;
        return PrintPageDirectly(converseBlock);
    }
    // The panel must exist for the preview to show it.
    if (!LoadedPanel(PageRequest(converseBlock).panelName).loaded()) return PageResult::NoPanel;
    // The panel loaded for the test was a temporary, so its window is already closed when the
    // preview takes the block.
    return TakePreviewPage(converseBlock);
}

}  // namespace printer
