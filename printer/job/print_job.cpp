/*
 * Opens a printer for a job, keeps the job's state between calls and ends it. A new job first ends
 * the one before, then gets its device context from the profile's printer, from the print dialog
 * or from the program itself. The one JobState holds that context, a copy of the program's block,
 * the document and page flags and the preview flags. When the preview defers the dialog, no
 * context is opened until ReopenPrinter runs the opening again from the kept copy. The document is
 * started once per context, and EndPrinting closes page, document and context in that order.
 */
#include "printer/job/print_job.h"

#include <commdlg.h>
#include <winspool.h>

#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/gdi_handles.h"
#include "common/handles.h"
#include "common/padded_text.h"
#include "printer/entry/binding.h"
#include "printer/job/dialog_errors.h"
#include "printer/preview/preview.h"
#include "printer/settings/preview_flags.h"
#include "printer/settings/printer_options.h"
#include "printer/settings/step_log.h"

namespace printer {
namespace {

constexpr std::size_t kDeviceModeBuffer = 648;
constexpr WORD kDeviceModeVersion = 0x400;
constexpr WORD kDeviceModeSize = 148;
constexpr std::int16_t kUserDefinedPaper = 256;
constexpr std::size_t kLongestOutputFile = 256;

struct JobState {
    common::CreatedDC context;
    // Filled by KeepCopy, so that the job can be opened again without the program's block. The
    // fields past the short block count only while `extended` is set.
    PrintBlock copy{};
    bool extended = false;
    std::string outputFile;
    bool documentStarted = false;
    bool pageOpen = false;
    int pageCounter = 1;
    // True only while ReopenPrinter calls OpenPrintJob, which then leaves out the steps that begin
    // a new job.
    bool reopening = false;
    bool optionsRead = false;
    std::uint8_t previewFlags = 0;
};
JobState state;

struct PrinterNames {
    std::string device, driver, port;
};

// The field needs no terminator: the text ends at the first NUL or at the field's end, and is then
// trimmed.
std::string TextOf(std::span<const char> field) {
    return std::string(common::Trimmed(common::UpToNul({field.data(), field.size()})));
}

void PutText(std::span<char> field, std::string_view text) {
    common::CopyPadded(field, text);
}

// With a leading blank, to follow a log text directly: 255 gives " ff". Eight digits, the blank
// and the NUL fit in the 12 bytes.
std::string Hex(unsigned number) {
    std::array<char, 12> text{};
    std::snprintf(text.data(), text.size(), " %x", number);
    return text.data();
}

// The returned count leaves out the terminator, so the text is cut to what was read. With a null
// key Windows gives the section's key names separated by NULs, which stay inside the string.
std::string ProfileText(const char* section, const char* key, const char* fallback, std::size_t room = 1024) {
    std::string text(room, '\0');
    text.resize(::GetProfileStringA(section, key, fallback, text.data(), static_cast<DWORD>(text.size())));
    return text;
}

/// "name,driver,port", or "driver,port" when `withDevice` is false.
std::optional<PrinterNames> SplitNames(std::string_view text, bool withDevice) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // For the last part `comma` is npos; the count is then still larger than what is left, and
        // substr takes the rest.
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    const std::size_t first = withDevice ? 1 : 0;
    // Three parts are needed with the device and two without. "A,drv,P1:" with the device gives A,
    // drv and P1:. An empty driver is refused, which also catches the ",," that NamedPrinter gets
    // for a name not in the profile.
    if (parts.size() < first + 2 || parts[first].empty()) return std::nullopt;
    return PrinterNames{withDevice ? parts[0] : "", parts[first], parts[first + 1]};
}

std::optional<PrinterNames> DefaultPrinter() {
    return SplitNames(ProfileText("windows", "device", ""), true);
}

std::optional<PrinterNames> NamedPrinter(const std::string& device) {
    auto names = SplitNames(ProfileText("devices", device.c_str(), ",,"), false);
    if (names) names->device = device;
    return names;
}

// Joins the key names of the section, each followed by a semicolon: keys A and B give "A;B;".
void ListPrinters(PrintBlock& block) {
    const std::string keys = ProfileText("devices", nullptr, "", kPrinterListLength);
    std::string list;
    for (std::size_t start = 0; start < keys.size();) {
        const std::size_t end = keys.find('\0', start);
        list += keys.substr(start, end - start) + ";";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The 800 bytes run over deviceName, outputFile and carried1 (256 + 256 + 288) and end just
    // before driverName.
    PutText({block.deviceName, kPrinterListLength}, list);
}

using DeviceModeBytes = std::vector<std::uint8_t>;

// A view into the bytes, not a copy; it must not be used after the vector is resized or destroyed.
DEVMODEA& ModeOf(DeviceModeBytes& bytes) {
    return *reinterpret_cast<DEVMODEA*>(bytes.data());
}

void PutOrientationAndCopies(DEVMODEA& mode, PrintBlock& block) {
    // Corrected in the caller's block too, so a count of 0 comes back as 1.
    if (block.copies < 1) block.copies = 1;
    mode.dmOrientation = block.orientation == kLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode.dmCopies = block.copies;
    // The driver heeds only members whose bit is set in dmFields, so each value is set together
    // with its bit.
    mode.dmFields |= DM_ORIENTATION | DM_COPIES;
}

void PutPaper(DEVMODEA& mode, const PrintBlock& block) {
    if (block.paperSize != 0) {
        mode.dmPaperSize = block.paperSize;
        mode.dmFields |= DM_PAPERSIZE;
    }
    if (block.paperSource != 0) {
        mode.dmDefaultSource = block.paperSource;
        mode.dmFields |= DM_DEFAULTSOURCE;
    }
    // Either measure turns the paper into the user-defined one, replacing a paper size set above.
    // The value -1 is a question that ApplyMargins answers, so it never reaches the driver.
    if (block.paperLength != 0 && block.paperLength != kAskPrintableSize) {
        mode.dmPaperLength = block.paperLength;
        mode.dmPaperSize = kUserDefinedPaper;
        mode.dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH;
    }
    if (block.paperWidth != 0 && block.paperWidth != kAskPrintableSize) {
        mode.dmPaperWidth = block.paperWidth;
        mode.dmPaperSize = kUserDefinedPaper;
        mode.dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH;
    }
    if (block.duplex != 0) {
        mode.dmDuplex = block.duplex;
        mode.dmFields |= DM_DUPLEX;
    }
}

DeviceModeBytes BuildDeviceMode(PrintBlock& block, bool extended) {
    DeviceModeBytes bytes(kDeviceModeBuffer);
    DEVMODEA& mode = ModeOf(bytes);
    mode.dmSpecVersion = kDeviceModeVersion;
    mode.dmSize = kDeviceModeSize;
    PutOrientationAndCopies(mode, block);
    // The short block's 901 bytes end before the paper fields, so these may be read only from an
    // extended one.
    if (extended) PutPaper(mode, block);
    return bytes;
}

void ClosePrinterHandle(HANDLE printer) {
    ::ClosePrinter(printer);
}
using PrinterHandle = common::Owner<HANDLE, common::Calls<ClosePrinterHandle>>;

/// The driver's own device mode with what the built one sets; the built one when the driver has none.
DeviceModeBytes MergeWithDriver(const std::string& device, DeviceModeBytes built) {
    HANDLE opened = nullptr;
    ::OpenPrinterA(const_cast<char*>(device.c_str()), &opened, nullptr);
    const PrinterHandle printer(opened);
    char* const name = const_cast<char*>(device.c_str());
    // Asked with no buffer and mode 0, the driver answers the size it needs, which includes its
    // private data behind the public members. A printer that could not be opened counts as size 0.
    const LONG size = printer ? ::DocumentPropertiesA(nullptr, printer.get(), name, nullptr, nullptr, 0) : 0;
    if (size <= 0) {
        Log("No ExtDeviceMode");
        return built;
    }
    DeviceModeBytes driver(std::max<std::size_t>(size, kDeviceModeBuffer));
    if (::DocumentPropertiesA(nullptr, printer.get(), name, &ModeOf(driver), nullptr, DM_OUT_BUFFER) !=
        IDOK) {
        return built;
    }
    const DEVMODEA& wanted = ModeOf(built);
    DEVMODEA& merged = ModeOf(driver);
    // Copies one member only if the built mode has its bit, and sets the bit in the driver's mode
    // as well. What the program did not ask for keeps the driver's default.
    const auto take = [&](DWORD field, auto member) {
        if (!(wanted.dmFields & field)) return;
        merged.*member = wanted.*member;
        merged.dmFields |= field;
    };
    take(DM_ORIENTATION, &DEVMODEA::dmOrientation);
    take(DM_COPIES, &DEVMODEA::dmCopies);
    take(DM_PAPERSIZE, &DEVMODEA::dmPaperSize);
    take(DM_DEFAULTSOURCE, &DEVMODEA::dmDefaultSource);
    take(DM_PAPERLENGTH, &DEVMODEA::dmPaperLength);
    take(DM_PAPERWIDTH, &DEVMODEA::dmPaperWidth);
    take(DM_DUPLEX, &DEVMODEA::dmDuplex);
    // The same buffer goes in and out, so the driver can adjust the merged settings to ones it
    // supports. If it refuses them, the built mode is used unmerged.
    const LONG checked =
        ::DocumentPropertiesA(nullptr, printer.get(), name, &merged, &merged, DM_IN_BUFFER | DM_OUT_BUFFER);
    Log("DocumentProperties called");
    return checked < 0 ? built : driver;
}

/// The units of the block's margins and paper sizes.
constexpr int kThousandthsOfAnInch = 1000;
constexpr int kTenthsOfAMillimetrePerInch = 254;

// Moves the context's origin to the margins and answers requests for the printable size in the
// block. A resolution of 0 skips the divisions that need it.
void ApplyMargins(PrintBlock& block, HDC context) {
    const int ppiX = ::GetDeviceCaps(context, LOGPIXELSX);
    const int ppiY = ::GetDeviceCaps(context, LOGPIXELSY);
    POINT offset{};
    if (block.leftMargin != 0 && ppiX > 0) {
        const int physical = ::GetDeviceCaps(context, PHYSICALOFFSETX);
        // The context's origin is the corner of the printable area, so the unprintable edge is
        // taken off. A margin of 500 at 600 pixels per inch is 300 pixels; with an edge of 100 the
        // origin moves by 200. A margin within the edge gives 0.
        offset.x = std::max(block.leftMargin * ppiX / kThousandthsOfAnInch - physical, 0);
        Log("Minimum left margin = " + std::to_string(physical * kThousandthsOfAnInch / ppiX));
    }
    if (block.topMargin != 0 && ppiY > 0) {
        const int physical = ::GetDeviceCaps(context, PHYSICALOFFSETY);
        offset.y = std::max(block.topMargin * ppiY / kThousandthsOfAnInch - physical, 0);
        Log("Minimum top margin = " + std::to_string(physical * kThousandthsOfAnInch / ppiY));
    }
    if (offset.x != 0 || offset.y != 0) ::SetViewportOrgEx(context, offset.x, offset.y, nullptr);
    // For example, 6600 pixels at 600 per inch are 6600 * 254 / 600 = 2794 tenths of a millimetre.
    if (block.paperLength == kAskPrintableSize && ppiY > 0) {
        block.paperLength =
            static_cast<std::int16_t>(::GetDeviceCaps(context, VERTRES) * kTenthsOfAMillimetrePerInch / ppiY);
    }
    if (block.paperWidth == kAskPrintableSize && ppiX > 0) {
        block.paperWidth =
            static_cast<std::int16_t>(::GetDeviceCaps(context, HORZRES) * kTenthsOfAMillimetrePerInch / ppiX);
    }
}

void PutDriverAndPort(PrintBlock& block, const PrinterNames& names) {
    PutText(block.driverName, names.driver);
    PutText(block.portName, names.port);
}

// A window of another process is not taken as owner, because the modal dialog would disable it.
// With no window in front the process stays 0 and the answer is null as well.
HWND OwnWindowInFront() {
    const HWND front = ::GetForegroundWindow();
    DWORD process = 0;
    ::GetWindowThreadProcessId(front, &process);
    return process == ::GetCurrentProcessId() ? front : nullptr;
}

common::GlobalMemory InitialDialogMode(PrintBlock& block, bool extended) {
    std::string device;
    // A blank, NUL or control character in front means that no printer is named. The cast keeps
    // letters above 127 from counting as negative.
    if (static_cast<unsigned char>(block.deviceName[0]) > ' ') device = TextOf(block.deviceName);
    DeviceModeBytes bytes(kDeviceModeBuffer);
    DEVMODEA& mode = ModeOf(bytes);
    if (block.orientation == kLandscape) {
        mode.dmOrientation = DMORIENT_LANDSCAPE;
        mode.dmFields |= DM_ORIENTATION;
    }
    if (block.copies > 1) {
        mode.dmCopies = block.copies;
        mode.dmFields |= DM_COPIES;
    }
    if (extended) PutPaper(mode, block);
    // With nothing to preset, the empty handle lets the dialog start from the default printer's
    // own settings.
    if (mode.dmFields == 0 && device.empty()) return {};
    if (device.empty()) {
        if (const auto names = DefaultPrinter()) device = names->device;
    }
    mode.dmSpecVersion = kDeviceModeVersion;
    mode.dmSize = kDeviceModeSize;
    // At most 31 bytes are copied, so the zeroed buffer always leaves a terminator.
    std::memcpy(mode.dmDeviceName, device.c_str(), std::min(device.size(), sizeof mode.dmDeviceName - 1));
    const DeviceModeBytes merged = MergeWithDriver(device, std::move(bytes));
    common::GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, merged.size()));
    const common::LockedMemory locked(memory.get());
    if (locked.bytes().size() >= merged.size()) std::ranges::copy(merged, locked.bytes().begin());
    return memory;
}

// Writes the user's choice back into the program's block. The names and the mode are each read
// only if their memory is large enough to hold the structure.
void TakeDialogChoice(PrintBlock& block, bool extended, const PRINTDLGA& dialog) {
    const common::LockedMemory names(dialog.hDevNames);
    const common::LockedMemory modeMemory(dialog.hDevMode);
    if (names.bytes().size() >= sizeof(DEVNAMES)) {
        const auto* const devNames = reinterpret_cast<const DEVNAMES*>(names.bytes().data());
        const char* const base = reinterpret_cast<const char*>(devNames);
        // The offsets count characters from the start of DEVNAMES, which are bytes in the ANSI
        // version.
        PutText(block.driverName, base + devNames->wDriverOffset);
        PutText(block.portName, base + devNames->wOutputOffset);
    }
    if (modeMemory.bytes().size() >= kDeviceModeSize) {
        const auto* const mode = reinterpret_cast<const DEVMODEA*>(modeMemory.bytes().data());
        const auto* const deviceName = reinterpret_cast<const char*>(mode->dmDeviceName);
        // A name that fills its whole field may have no terminator, so its length is bounded.
        const std::string device(deviceName, strnlen(deviceName, sizeof mode->dmDeviceName));
        PutText(block.deviceName, device);
        Log(device + " Device selected");
        block.orientation = mode->dmOrientation == DMORIENT_LANDSCAPE ? kLandscape : kPortrait;
        block.copies = mode->dmCopies;
        if (extended) {
            block.paperSize = static_cast<std::uint8_t>(mode->dmPaperSize);
            block.paperSource = static_cast<std::uint8_t>(mode->dmDefaultSource);
            if (mode->dmFields & DM_PAPERLENGTH) block.paperLength = mode->dmPaperLength;
            if (mode->dmFields & DM_PAPERWIDTH) block.paperWidth = mode->dmPaperWidth;
            block.duplex = static_cast<std::uint8_t>(mode->dmDuplex);
        }
    }
    // The fields below lie beyond the end of a short block.
    if (!extended) return;
    block.context = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(dialog.hDC));
    if (block.programCopies == kYes) block.copies = static_cast<std::int16_t>(dialog.nCopies);
    if (block.pageRange == kYes) {
        if (dialog.Flags & PD_PAGENUMS) {
            block.firstPage = static_cast<std::int16_t>(dialog.nFromPage);
            block.lastPage = static_cast<std::int16_t>(dialog.nToPage);
        } else {
            // The user did not choose a page range, so the program is told that none applies.
            block.pageRange = 0;
        }
    }
    // The file name taken when the job started is dropped if the user cleared the print-to-file
    // box.
    if (!(dialog.Flags & PD_PRINTTOFILE)) state.outputFile.clear();
}

bool RunPrintDialog(PrintBlock& block, bool extended) {
    PRINTDLGA dialog{.lStructSize = sizeof(PRINTDLGA)};
    dialog.hwndOwner = OwnWindowInFront();
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_COLLATE | PD_USEDEVMODECOPIESANDCOLLATE;
    if (extended && block.printToFile == kYes) dialog.Flags |= PD_PRINTTOFILE;
    if (extended && block.pageRange == kYes) {
        dialog.Flags &= ~PD_NOPAGENUMS;
        // The given range is both the preset and the limit: the user can narrow it but not go
        // beyond it.
        dialog.nFromPage = dialog.nMinPage = static_cast<WORD>(block.firstPage);
        dialog.nToPage = dialog.nMaxPage = static_cast<WORD>(block.lastPage);
    }
    // When the program makes the copies itself, the count must come back in nCopies, where
    // TakeDialogChoice reads it, and not be left to the driver.
    if (extended && block.programCopies == kYes)
        dialog.Flags &= ~(PD_COLLATE | PD_USEDEVMODECOPIESANDCOLLATE);
    common::GlobalMemory initial = InitialDialogMode(block, extended);
    // The dialog may free or replace this memory, so ownership is given up here and taken back
    // from the structure after the call, whatever its outcome.
    dialog.hDevMode = initial.detach();
    const bool accepted = ::PrintDlgA(&dialog) != FALSE;
    const common::GlobalMemory devMode(dialog.hDevMode);
    const common::GlobalMemory devNames(dialog.hDevNames);
    if (!accepted || !dialog.hDC) {
        if (!accepted) ShowDialogError(::CommDlgExtendedError());
        EndPrinting();
        return false;
    }
    state.context = common::CreatedDC(dialog.hDC);
    TakeDialogChoice(block, extended, dialog);
    return true;
}

// The mode is a raw byte from the program and may match no enumerator, in which case the switch
// falls through to false. The caller's context lies in the extended part, so it needs the extended
// block.
bool IsValidMode(PrinterMode mode, bool extended) {
    switch (mode) {
        case PrinterMode::Default:
        case PrinterMode::DefaultByZero:
        case PrinterMode::Dialog:
        case PrinterMode::DeferredDialog:
        case PrinterMode::ByName: return true;
        case PrinterMode::CallersContext: return extended;
    }
    return false;
}

void ReadOptionsOnce() {
    if (state.optionsRead) {
        // PreviewFlags lets others change the flags between jobs, so a configured preview is
        // turned on again for each opening.
        if (state.previewFlags & kPreviewConfigured) state.previewFlags |= kPreviewOn;
        return;
    }
    state.optionsRead = true;
    const PrinterOptions& options = ReadPrinterOptions(RuntimeLetter());
    SetStepLogOn(options.stepLog);
    if (options.methodMode) SetMethodMode();
    state.previewFlags = options.preview;
}

void ResetJobCounters() {
    state.documentStarted = false;
    state.pageOpen = false;
    state.pageCounter = 1;
}

void KeepCopy(const PrintBlock& block, bool extended) {
    // ReopenPrinter passes the copy itself, and memcpy must not be given overlapping memory.
    if (&block != &state.copy) {
        // A short block may end after its 901 bytes, so no more than that is read.
        std::memcpy(&state.copy, &block, extended ? sizeof(PrintBlock) : kShortPrintBlock);
    }
    state.extended = extended;
}

// Finds the printer in the profile, merges the block's settings with the driver's and creates the
// context. The job's state takes the context only on success, and the names used are written back
// to the block.
OpenResult OpenDevice(PrintBlock& block, bool extended) {
    std::optional<PrinterNames> names;
    if (block.mode == PrinterMode::ByName) {
        names = NamedPrinter(TextOf(block.deviceName));
    } else {
        names = DefaultPrinter();
    }
    if (!names) return OpenResult::NoProfileEntry;
    PutDriverAndPort(block, *names);

    const DeviceModeBytes mode = MergeWithDriver(names->device, BuildDeviceMode(block, extended));
    common::CreatedDC context(::CreateDCA(names->driver.c_str(), names->device.c_str(), names->port.c_str(),
                                          reinterpret_cast<const DEVMODEA*>(mode.data())));
    if (!context) {
        Log(names->device + " Error selecting Device" + Hex(::GetLastError()));
        return OpenResult::NoDevice;
    }
    Log(names->device);
    PutText(block.deviceName, names->device);
    if (extended) {
        ApplyMargins(block, context.get());
        // Must come before the move below, which leaves the local context empty.
        block.context = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(context.get()));
    }
    state.context = std::move(context);
    return OpenResult::Opened;
}

/// A job that was never ended would keep its document and context otherwise, and the pages it kept for
/// the preview are not this job's.
void EndUnendedJob() {
    EndPrinting();
    DiscardPreviewPages();
    // Only the options keep the preview on from one job to the next.
    if (!(state.previewFlags & kPreviewConfigured)) state.previewFlags &= ~kPreviewOn;
    state.previewFlags &= ~kPreviewChoosesPrinter;
}

/// Mode 'h': the program's own context. Given again, it goes on with its document; either way the pages
/// are counted afresh under this block's range, name and sizes.
void TakeCallersContext(const PrintBlock& block) {
    const auto given = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(block.context));
    // The same context given again skips this, so its open document and page go on.
    if (given != state.context.get()) {
        EndUnendedJob();
        state.context = common::CreatedDC(given);
    }
    state.outputFile.clear();
    KeepCopy(block, true);
    state.pageCounter = 1;
}

void StartNewJob(PrintBlock& block, bool extended) {
    // Comes first because it clears the preview flags that the block may set again below.
    EndUnendedJob();
    state.outputFile.clear();
    KeepCopy(block, extended);
    if (!extended) return;
    if (block.preview == kYes) state.previewFlags |= kPreviewOn;
    if (block.preview == kPreviewDirect) state.previewFlags |= kPreviewOn | kPreviewSnapshots;
    if (block.printToFile == kYes) state.outputFile = TextOf({block.outputFile, kLongestOutputFile});
}

/// The printer of the mode, or the one chosen in the dialog, with a fresh page count.
OpenResult OpenChosenPrinter(PrintBlock& block, bool extended) {
    ResetJobCounters();
    if (block.mode != PrinterMode::Dialog) return OpenDevice(block, extended);
    Log("Dialog box invoked");
    if (!RunPrintDialog(block, extended)) return OpenResult::NoDevice;
    // OpenDevice does this itself; a context from the dialog has not had it yet.
    if (extended) ApplyMargins(block, state.context.get());
    // Copied a second time, since the dialog has changed the block since StartNewJob.
    KeepCopy(block, extended);
    return OpenResult::Opened;
}

}  // namespace

OpenResult OpenPrintJob(PrintBlock& block, bool extended) {
    if (!IsValidMode(block.mode, extended)) return OpenResult::NoProfileEntry;
    // Starting a new job here would discard the kept preview pages.
    if (state.reopening) return OpenChosenPrinter(block, extended);
    ReadOptionsOnce();
    // Listing the printers is no new job: one that is open goes on as it was.
    if (block.mode == PrinterMode::ByName && block.returnCode != kOpenNamedPrinter) {
        ListPrinters(block);
        return OpenResult::Listed;
    }
    if (block.mode == PrinterMode::CallersContext) {
        TakeCallersContext(block);
        return OpenResult::Opened;
    }
    StartNewJob(block, extended);
    if (block.mode == PrinterMode::DeferredDialog) {
        // Changed in the copy too, so that ReopenPrinter brings up the dialog later.
        block.mode = state.copy.mode = PrinterMode::Dialog;
        // With the preview the printer is chosen when the previewed pages are printed; without, pages
        // are printed as they come, so it is chosen now.
        if (state.previewFlags & kPreviewOn) {
            // Answers Opened although there is no context yet: PrinterContext stays null until the
            // printer is reopened.
            state.previewFlags |= kPreviewChoosesPrinter;
            return OpenResult::Opened;
        }
    }
    return OpenChosenPrinter(block, extended);
}

OpenResult ReopenPrinter(int pages) {
    // With 12 pages the dialog offers 1 to 12, in place of the range the program gave. A count of
    // 0 leaves that range alone.
    if (state.extended && state.copy.pageRange == kYes && pages != 0) {
        state.copy.firstPage = 1;
        state.copy.lastPage = static_cast<std::int16_t>(pages);
    }
    state.reopening = true;
    const OpenResult result = OpenPrintJob(state.copy, state.extended);
    state.reopening = false;
    return result;
}

// Can be called at any time: without a context it only clears the two flags. The page has to be
// closed before its document, and the document before the context is released.
void EndPrinting() {
    if (state.context) {
        if (state.pageOpen) ::EndPage(state.context.get());
        if (state.documentStarted) ::EndDoc(state.context.get());
        state.context.reset();
    }
    state.documentStarted = false;
    state.pageOpen = false;
}

HDC PrinterContext() {
    return state.context.get();
}

const PrintBlock& JobCopy() {
    return state.copy;
}

bool IsExtendedJob() {
    return state.extended;
}

bool StartDocumentOnce() {
    if (state.documentStarted) return true;
    // The copy supplies the terminator that a name filling all 30 bytes lacks, and must live until
    // StartDocA has returned.
    const std::string name(common::UpToNul({state.copy.documentName, sizeof state.copy.documentName}));
    Log(name);
    DOCINFOA document{.cbSize = sizeof(DOCINFOA), .lpszDocName = name.c_str()};
    if (!state.outputFile.empty()) document.lpszOutput = state.outputFile.c_str();
    // StartDocA answers a job number above 0, or 0 or less on failure; the flag then stays false
    // and the next call tries again.
    state.documentStarted = ::StartDocA(state.context.get(), &document) > 0;
    return state.documentStarted;
}

bool IsPageOpen() {
    return state.pageOpen;
}

void SetPageOpen(bool open) {
    state.pageOpen = open;
}

// Answers the current number and moves on only for a counted page: at 5, a counted call answers 5
// and the next one 6, while an uncounted call leaves 5 in place.
int TakePageNumber(bool counted) {
    const int number = state.pageCounter;
    if (counted) ++state.pageCounter;
    return number;
}

// A reference into the job's state: what a caller writes here takes effect in the next opening.
std::uint8_t& PreviewFlags() {
    return state.previewFlags;
}

}  // namespace printer
