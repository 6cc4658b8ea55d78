#include "printer/entry/printer_entry.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>

#include "common/padded_text.h"
#include "printer/entry/binding.h"
#include "printer/entry/runtime_calls.h"
#include "printer/job/print_job.h"
#include "printer/page/page_printer.h"
#include "printer/preview/preview.h"
#include "printer/settings/step_log.h"
#include "runtime/core/base/options.h"

namespace printer {
namespace {

using runtime::FunctionCode;

constexpr std::string_view kNotice = "Form printer of the panel kit. All rights reserved.";
constexpr std::size_t kVersionRun = 21;

struct EntryState {
    bool redirect = false;
};
EntryState state;

/// Calls that would show or converse are skipped in redirect mode: the panels are only built.
constexpr std::array kSkippedInRedirectMode{FunctionCode::DisplayWindow,      FunctionCode::GetInput,
                                            FunctionCode::ConversePanel,      FunctionCode::ShowMessageBox,
                                            FunctionCode::DisplayField,       FunctionCode::DisplayPanel,
                                            FunctionCode::DisplayParentWindow};

int CallInRedirectMode(std::int16_t code, void* block) {
    if (code == kLeaveRedirectMode) {
        state.redirect = false;
        return 0;
    }
    if (std::ranges::find(kSkippedInRedirectMode, FunctionCode{code}) != kSkippedInRedirectMode.end())
        return 0;
    return CallBuiltInRuntime(&code, block);
}

HWND OwnWindowInFront() {
    const HWND front = ::GetForegroundWindow();
    DWORD process = 0;
    ::GetWindowThreadProcessId(front, &process);
    return process == ::GetCurrentProcessId() ? front : nullptr;
}

int About(AboutBlock& block) {
    std::ranges::fill(block.version, '\0');
    std::string version(runtime::GetRuntimeVersion());
    if (version.size() < kVersionRun) version.resize(kVersionRun, ' ');
    if (block.quiet == ' ' || block.quiet == '\0') {
        const std::string text = "Version " + version + "\n" + std::string(kNotice);
        ::MessageBoxA(OwnWindowInFront(), text.c_str(), "About Vmt",
                      MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    } else {
        const std::string line = std::string(common::Trimmed(version)) + " " + std::string(kNotice);
        std::copy_n(line.begin(), std::min(line.size(), sizeof block.version - 1), block.version);
    }
    return 0;
}

int Initialise(const InitBlock& block) {
    std::string_view library;
    if (block.runtime == kEditorLetter) library = "pld.dll";
    if (block.runtime == kStandAloneLetter) library = "kv3.dll";
    const int bound = BindRuntime(library);
    if (block.method == kRuntimePaints) SetMethodMode();
    if (bound != 0) return 1;
    if (block.panelFile[0] == '\0') return 0;
    return OpenPanelFile({block.panelFile, sizeof block.panelFile});
}

int EndJob() {
    const int previewed = EndPreview();
    EndPrinting();
    if (IsStepLogOn()) WriteLog("EndDoc - DeleteDC done", Banner::After);
    UnbindRuntime();
    return previewed;
}

int Store(void* block, int result) {
    static_cast<runtime::ShortBlock*>(block)->returnCode = static_cast<std::int16_t>(result);
    return result;
}

}  // namespace

int CallPrinter(const std::int16_t* code, void* block) {
    const std::int16_t number = *code;
    if (state.redirect) return CallInRedirectMode(number, block);
    switch (PrinterCode{number}) {
        case PrinterCode::OpenPrinter:
            return Store(block, static_cast<int>(OpenPrintJob(*static_cast<PrintBlock*>(block), false)));
        case PrinterCode::OpenPrinterExtended:
            return Store(block, static_cast<int>(OpenPrintJob(*static_cast<PrintBlock*>(block), true)));
        case PrinterCode::PrintPage: return Store(block, static_cast<int>(PrintPage(block)));
        case PrinterCode::EndJob: return Store(block, EndJob());
        case PrinterCode::About: return Store(block, About(*static_cast<AboutBlock*>(block)));
        case PrinterCode::Initialise: return Store(block, Initialise(*static_cast<InitBlock*>(block)));
        case PrinterCode::EnterRedirectMode:
            if (IsBuiltInRuntimeBound()) state.redirect = true;
            return Store(block, 0);
    }
    ShowErrorBox("Function code error");
    return 0;
}

}  // namespace printer
