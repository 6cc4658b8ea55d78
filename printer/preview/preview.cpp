#include "printer/preview/preview.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "common/bytes.h"
#include "printer/job/print_job.h"
#include "printer/preview/page_file.h"
#include "printer/preview/preview_menu.h"
#include "printer/preview/preview_window.h"
#include "printer/settings/preview_flags.h"
#include "runtime/core/base/key_codes.h"
#include "runtime/core/converse/converse_block.h"

namespace printer {
namespace {

using runtime::ConverseArea;

constexpr char kSharesThePage = 'n';

struct {
    std::optional<PageFile> pages;
} state;

std::int16_t FirstRecordWord(runtime::ParameterBlock block) {
    const common::Bytes record = runtime::AreaOf(block, ConverseArea::Record);
    return record.size() >= sizeof(std::int16_t) ? common::Load<std::int16_t>(record) : 0;
}

void SetControlByte(runtime::ParameterBlock block, std::size_t offset, char letter) {
    const common::Bytes control = runtime::AreaOf(block, ConverseArea::Control);
    if (control.size() > offset) control[offset] = static_cast<std::uint8_t>(letter);
}

enum class Answer { Printed, StoppedAtRange, Failed };

struct PrintOutcome {
    Answer answer;
    PageResult failure = PageResult::Printed;
};

/// Every stored page, from the first.
PrintOutcome PrintStoredPages(const PageFile& pages) {
    Answer answer = Answer::Printed;
    for (int number = 1; number <= pages.pageCount(); ++number) {
        StoredPage blocks = pages.read(number);
        if (blocks.empty()) return {Answer::Failed, PageResult::NoPanel};
        for (std::vector<std::uint8_t>& block : blocks) {
            if (const PageResult result = PrintPageDirectly(block.data()); result != PageResult::Printed)
                return {Answer::Failed, result};
            if (FirstRecordWord(runtime::ParameterBlock(block.data())) == kAfterPageRange) {
                answer = Answer::StoppedAtRange;
                break;
            }
        }
    }
    return {answer};
}

enum class Verdict { Print, DoNotPrint, ReviewAgain };

/// The questions belong to the preview window, which has the keys again once they are answered.
Verdict AskToPrint() {
    switch (::MessageBoxA(::GetActiveWindow(), "Would you like to print previewed pages?", "Exit preview",
                          MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1 | MB_TASKMODAL)) {
        case IDYES: return Verdict::Print;
        case IDNO: return Verdict::DoNotPrint;
        default: return Verdict::ReviewAgain;
    }
}

bool AskToCancel() {
    return ::MessageBoxA(::GetActiveWindow(), "Are you sure?", "Cancel print",
                         MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}

enum class Review { Ended, Cancelled };

/// Shows the stored pages from `current` and lets the user page through them, until the window is closed,
/// exit is chosen, or the job is cancelled.
Review ReviewPages(const PageFile& pages, const PreviewWindow& window, int& current) {
    for (;;) {
        StoredPage page = pages.read(current);
        if (page.empty()) return Review::Ended;
        window.clear();
        for (std::size_t index = 0; index + 1 < page.size(); ++index) window.show(page[index]);
        const std::optional<PreviewWindow::Input> input = window.wait(page.back());
        if (!input || input->key == runtime::event::kCloseRequest) return Review::Ended;
        if (input->key != runtime::event::kMenuSelected) continue;
        switch (static_cast<PreviewCommand>(input->item)) {
            case PreviewCommand::ExitPreview: return Review::Ended;
            case PreviewCommand::CancelPrint:
                if (AskToCancel()) return Review::Cancelled;
                break;
            case PreviewCommand::NextPage: current = std::min(current + 1, pages.pageCount()); break;
            case PreviewCommand::PreviousPage: current = std::max(current - 1, 1); break;
            case PreviewCommand::FirstPage: current = 1; break;
            case PreviewCommand::LastPage: current = pages.pageCount(); break;
            // Every page is stored by now, and there is nothing to find in them.
            case PreviewCommand::GetAllPages:
            case PreviewCommand::Find: break;
        }
    }
}

/// Lets the user look through the pages, and asks at the end. The window closes before anything is
/// printed, since printing loads each panel into a window of its own.
bool ReviewAndAsk(const PageFile& pages) {
    const PreviewWindow window;
    int current = 1;
    for (;;) {
        if (ReviewPages(pages, window, current) == Review::Cancelled) return false;
        switch (AskToPrint()) {
            case Verdict::Print: return true;
            case Verdict::DoNotPrint: return false;
            case Verdict::ReviewAgain: break;
        }
    }
}

}  // namespace

bool IsPreviewOn() {
    return (PreviewFlags() & kPreviewOn) != 0;
}

PageResult TakePreviewPage(void* converseBlock) {
    const runtime::ParameterBlock block(converseBlock);
    if (!state.pages) {
        if (std::optional<PageFile> made = PageFile::Create()) state.pages.emplace(std::move(*made));
    }
    if (!state.pages) return PageResult::NotStored;

    const common::Bytes control = runtime::AreaOf(block, ConverseArea::Control);
    const bool sharesThePage = control.size() > offsetof(runtime::PanelControlRecord, wait) &&
                               control[offsetof(runtime::PanelControlRecord, wait)] == kSharesThePage;
    const bool startsPage = state.pages->lastPageComplete();
    SetControlByte(block, offsetof(runtime::PanelControlRecord, capture),
                   static_cast<char>(runtime::CaptureRequest::FieldsDisplayOnly));
    const common::Bytes options = runtime::AreaOf(block, ConverseArea::Options);
    if (!options.empty())
        options[0] = startsPage ? static_cast<std::uint8_t>(runtime::OpenOption::TakeOverWindow) : 0;
    return state.pages->append(block, !sharesThePage) ? PageResult::Printed : PageResult::NotStored;
}

int EndPreview() {
    PreviewFlags() &= static_cast<std::uint8_t>(~kPreviewOn);
    if (!state.pages) return 0;
    const PageFile pages = std::move(*state.pages);
    state.pages.reset();
    if (!ReviewAndAsk(pages)) return kPreviewNotPrinted;
    const PrintOutcome outcome = PrintStoredPages(pages);
    switch (outcome.answer) {
        case Answer::Printed: return 0;
        case Answer::StoppedAtRange: return kAfterPageRange;
        case Answer::Failed: return static_cast<int>(outcome.failure);
    }
    return 0;
}

void DiscardPreviewPages() {
    if (!state.pages) return;
    state.pages.reset();
    // That job's preview has ended; only the options keep it on.
    std::uint8_t& flags = PreviewFlags();
    if ((flags & kPreviewConfigured) == 0) flags &= static_cast<std::uint8_t>(~kPreviewOn);
}

}  // namespace printer
