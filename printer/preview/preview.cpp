#include "printer/preview/preview.h"

#include <windows.h>

#include <optional>

#include "common/bytes.h"
#include "printer/job/print_job.h"
#include "printer/preview/page_file.h"
#include "printer/preview/preview_window.h"
#include "printer/settings/preview_flags.h"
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

bool AskQuestion() {
    return ::MessageBoxA(nullptr, "Would you like to print previewed pages?", "Exit preview",
                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1 | MB_TASKMODAL) == IDYES;
}

/// The question comes with the first page shown behind it. The window closes before anything is printed,
/// since printing loads each panel into a window of its own.
bool AskToPrint(const PageFile& pages) {
    const PreviewWindow window;
    if (StoredPage first = pages.read(1); !first.empty()) {
        for (std::vector<std::uint8_t>& block : first) window.show(block);
    }
    return AskQuestion();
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
    if (!AskToPrint(pages)) return kPreviewNotPrinted;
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
