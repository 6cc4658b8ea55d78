#include "printer/preview/preview.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "common/bytes.h"
#include "printer/entry/binding.h"
#include "printer/job/print_job.h"
#include "printer/preview/page_file.h"
#include "printer/preview/preview_find.h"
#include "printer/preview/preview_menu.h"
#include "printer/preview/preview_window.h"
#include "printer/preview/progress_window.h"
#include "printer/preview/snapshot_file.h"
#include "printer/settings/preview_flags.h"
#include "runtime/core/base/key_codes.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/seams/display/desktop.h"
#include "runtime/core/seams/display/painting_calls.h"

namespace printer {
namespace {

using runtime::ConverseArea;

/// A wait letter that the runtime knows only as one that waits for input: the window takes the focus.
constexpr auto kWaitTakingFocus = static_cast<runtime::WaitMode>('2');

enum class Mode {
    Normal,
    /// The program delivers the rest of the pages, which are only stored.
    Collecting,
    Cancelled,
    /// Getting all pages is not offered: each page is shown as it comes, and nothing waits for the user.
    NoWaiting,
};

/// How the preview ended, or that it goes on.
enum class Answer { GoesOn, Printed, NotPrinted, StoppedAtRange };

struct Session {
    explicit Session(PageFile file) : pages(std::move(file)) {}

    PreviewTexts texts = PreviewTexts::Load();
    PageFile pages;
    std::optional<PreviewWindow> window;
    Mode mode = Mode::Normal;
    int current = 1;
    int shownBeforeCollecting = 1;
    /// While the rest of the pages is collected.
    std::optional<ProgressWindow> progress;
    /// Of each panel as it was printed, when the pages are to be shown so.
    std::optional<SnapshotFile> snapshots;
};

struct {
    std::unique_ptr<Session> session;
    /// Of a page that failed to print from the preview, for the end of the job to answer.
    PageResult failure = PageResult::Printed;
} state;

std::int16_t FirstRecordWord(runtime::ParameterBlock block) {
    const common::Bytes record = runtime::AreaOf(block, ConverseArea::Record);
    return record.size() >= sizeof(std::int16_t) ? common::Load<std::int16_t>(record) : 0;
}

void SetFirstRecordWord(runtime::ParameterBlock block, std::int16_t word) {
    const common::Bytes record = runtime::AreaOf(block, ConverseArea::Record);
    if (record.size() >= sizeof(std::int16_t)) common::Store(record, 0, word);
}

void SetControlByte(runtime::ParameterBlock block, std::size_t offset, char letter) {
    const common::Bytes control = runtime::AreaOf(block, ConverseArea::Control);
    if (control.size() > offset) control[offset] = static_cast<std::uint8_t>(letter);
}

struct PrintOutcome {
    Answer answer = Answer::Printed;
    PageResult failure = PageResult::Printed;
};

bool ShowsProgress() {
    return (PreviewFlags() & kPreviewProgress) != 0;
}

/// The runtime's wait pointer for as long as this object lives.
class WaitPointer {
public:
    WaitPointer() { Set(kWaitShape); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
    ~WaitPointer() { Set(runtime::display::PointerBlock::kArrow); }

private:
    static constexpr std::int16_t kWaitShape = 6;

    static void Set(std::int16_t shape) {
        runtime::display::PointerBlock block{.shape = shape};
        CallRuntime(runtime::FunctionCode::SetMousePointer, &block);
    }
};

/// Every stored page, from the first.
PrintOutcome PrintStoredPages(const PageFile& pages, const PreviewTexts& texts) {
    const WaitPointer waiting;
    std::optional<ProgressWindow> progress;
    if (ShowsProgress()) progress.emplace(texts[PreviewText::ProgressTitle]);
    for (int number = 1; number <= pages.pageCount(); ++number) {
        if (progress) progress->show(texts[PreviewText::PrintingPage], number);
        StoredPage blocks = pages.read(number);
        if (blocks.empty()) return {Answer::Printed, PageResult::NotStored};
        for (std::vector<std::uint8_t>& block : blocks) {
            if (const PageResult result = PrintPageDirectly(block.data()); result != PageResult::Printed)
                return {Answer::Printed, result};
            if (FirstRecordWord(runtime::ParameterBlock(block.data())) == kAfterPageRange)
                return {Answer::StoppedAtRange};
        }
    }
    return {};
}

/// The questions belong to the preview window, which has the keys again once they are answered.
int Ask(PreviewText question, PreviewText title, UINT buttons) {
    const PreviewTexts& texts = state.session->texts;
    return ::MessageBoxA(::GetActiveWindow(), texts[question].c_str(), texts[title].c_str(),
                         buttons | MB_ICONQUESTION | MB_TASKMODAL);
}

/// Ends the preview: its window closes, the page file goes, and further pages of the job print directly.
/// With `print`, the stored pages are printed first.
Answer EndSession(bool print, int pagesToChoose) {
    PreviewFlags() &= static_cast<std::uint8_t>(~kPreviewOn);
    const std::unique_ptr<Session> session = std::move(state.session);
    ResetFind();
    runtime::display::FindBlock close{.command = runtime::display::kCloseFindDialog};
    runtime::display::FindTextDialog(common::BytesOf(close));
    // Printing loads each panel into a window of its own.
    session->progress.reset();
    session->window.reset();
    if (!print) return Answer::NotPrinted;
    if ((PreviewFlags() & kPreviewChoosesPrinter) != 0) {
        PreviewFlags() &= static_cast<std::uint8_t>(~kPreviewChoosesPrinter);
        if (ReopenPrinter(pagesToChoose) != OpenResult::Opened) return Answer::NotPrinted;
    }
    const PrintOutcome outcome = PrintStoredPages(session->pages, session->texts);
    if (outcome.failure != PageResult::Printed) {
        // Kept for the end of the job, which reports it.
        state.failure = outcome.failure;
    }
    return outcome.answer;
}

/// The print question. Nothing when the user wants to go back to the pages.
std::optional<Answer> AskToPrint(int pagesToChoose) {
    switch (Ask(PreviewText::PrintQuestion, PreviewText::ExitTitle, MB_YESNOCANCEL | MB_DEFBUTTON1)) {
        case IDYES: return EndSession(true, pagesToChoose);
        case IDCANCEL: return std::nullopt;
        // Also a box that could not be shown, which would otherwise be asked again and again.
        default: return EndSession(false, 0);
    }
}

bool AskToCancel() {
    return Ask(PreviewText::CancelQuestion, PreviewText::CancelTitle, MB_YESNO) == IDYES;
}

struct PageMatch {
    int page;
    FoundCell cell;
};

/// Draws the pages from `start` on in a hidden window, up to the first that holds the text searched for.
std::optional<PageMatch> FindFrom(const Session& session, int start) {
    const SearchWindow window;
    for (int page = start; window.opened() && page <= session.pages.pageCount(); ++page) {
        // On a later page any match is the next.
        if (page != start) SetFoundPosition(std::nullopt);
        StoredPage blocks = session.pages.read(page);
        BeginSearchPass();
        window.draw(blocks);
        if (const std::optional<FoundCell> found = SearchPassCandidate()) return PageMatch{page, *found};
    }
    return std::nullopt;
}

/// Searches the pages from the current one for the text of the find dialog, and makes the page of the
/// first match after the one found before the current one. Answers whether the page is to be shown again.
bool Search(Session& session) {
    char request[sizeof(runtime::display::FindBlock) + kLongestSearch]{};
    const common::Bytes block = common::BytesOf(request);
    common::Store(
        block, 0,
        runtime::display::FindBlock{.command = runtime::display::kReadFindText, .capacity = kLongestSearch});
    runtime::display::FindTextDialog(block);
    const std::string_view text(request + sizeof(runtime::display::FindBlock), kLongestSearch);
    if (common::Trimmed(text).empty()) return false;

    StartSearch(text);
    const std::optional<PageMatch> match = FindFrom(session, session.current);
    session.window->activate();
    if (match) {
        SetFoundPosition(match->cell);
        SetFindState(FindState::Found);
        session.current = match->page;
        return true;
    }
    SetFoundPosition(std::nullopt);
    // Without waiting there is nothing for the find dialog to keep the keys from.
    SetFindState(session.mode == Mode::NoWaiting ? FindState::None : FindState::Requested);
    const PreviewTexts& texts = session.texts;
    ::MessageBoxA(::GetActiveWindow(), texts[PreviewText::NotFound].c_str(),
                  texts[PreviewText::WindowTitle].c_str(), MB_OK | MB_TASKMODAL);
    return true;
}

void OpenFindDialog() {
    char request[sizeof(runtime::display::FindBlock) + kLongestSearch]{};
    const common::Bytes block = common::BytesOf(request);
    common::Store(block, 0, runtime::display::FindBlock{.command = 0, .capacity = kLongestSearch});
    runtime::display::FindTextDialog(block);
    SetFindState(FindState::Requested);
}

/// What the user waits on: the page's last panel, unless the find dialog is to keep the keys, or the
/// preview is not to wait at all.
runtime::WaitMode WaitModeFor(const Session& session) {
    switch (CurrentFindState()) {
        case FindState::Requested:
        case FindState::Found: return runtime::WaitMode::ForInputUnfocused;
        case FindState::Searching: return runtime::WaitMode::PollUnfocused;
        case FindState::None: break;
    }
    return session.mode == Mode::NoWaiting ? runtime::WaitMode::Poll : kWaitTakingFocus;
}

/// Draws the panels of the page but its last, which the wait draws, unless they are already shown; and
/// marks the text found on it, for which the last panel is drawn and then read afresh for the wait, since
/// drawing writes into it.
void ShowPage(Session& session, int shown, StoredPage& page, bool prepare) {
    PreviewWindow& window = *session.window;
    if (prepare) {
        window.prepare(page.front());
        // Unless a search goes on over the pages, what was found lies on another.
        if (CurrentFindState() != FindState::Found) SetFoundPosition(std::nullopt);
        BeginSearchPass();
        for (std::size_t index = 0; index + 1 < page.size(); ++index) {
            if (index > 0 && !session.snapshots) window.place(page[index]);
            window.converse(page[index], static_cast<char>(runtime::WaitMode::NoInput));
        }
        if (page.size() > 1 && !session.snapshots) window.place(page.back());
    }
    if (const std::optional<FoundCell> found = FoundPosition();
        found && CurrentFindState() == FindState::Found) {
        // Drawn once, so that the wait draws nothing over the mark.
        window.converse(page.back(), static_cast<char>(runtime::WaitMode::PollUnfocused));
        page = session.pages.read(shown);
        window.reveal(found->row, found->column);
    }
}

/// The command that the user gave with a key, a menu item, a button or by closing the window.
std::optional<PreviewCommand> CommandOfInput(const PreviewWindow::Input& input) {
    if (input.key == runtime::event::kCloseRequest) return PreviewCommand::ExitPreview;
    if (input.key == runtime::event::kMenuSelected || input.key == runtime::event::kToolbarKey)
        return CommandOf(input.item);
    return CommandOf(input.key);
}

/// A page of its own forgets what was found on another.
void ForgetFoundOnLeaving() {
    if (CurrentFindState() != FindState::Found) return;
    SetFindState(FindState::Requested);
    SetFoundPosition(std::nullopt);
}

/// The last stored page with all its panels, as the user leaves the pages to the program.
void ShowLastPage(Session& session) {
    if (session.current != session.pages.pageCount()) ForgetFoundOnLeaving();
    session.current = session.pages.pageCount();
    StoredPage page = session.pages.read(session.current);
    if (page.empty()) return;
    ShowPage(session, session.current, page, true);
    session.window->converse(page.back(), static_cast<char>(runtime::WaitMode::NoInput));
}

Answer RunLoop(bool fromPageCall);

/// The print question from the pages, after a last look at them when the preview did not wait for the
/// user. Nothing when the user goes back to the pages.
std::optional<Answer> ExitFromPages() {
    Session& session = *state.session;
    if (session.mode == Mode::NoWaiting && RunLoop(false) == Answer::NotPrinted) return EndSession(false, 0);
    return AskToPrint(0);
}

/// Carries out a command given while page `shown` was shown: turns the page, or answers the caller.
std::optional<Answer> CarryOut(Session& session, PreviewCommand command, int shown, bool fromPageCall) {
    const int last = session.pages.pageCount();
    switch (command) {
        case PreviewCommand::NextPage:
            if (shown < last) {
                ++session.current;
            } else if (fromPageCall) {
                return Answer::GoesOn;
            }
            break;
        case PreviewCommand::PreviousPage: session.current = std::max(shown - 1, 1); break;
        case PreviewCommand::FirstPage: session.current = 1; break;
        case PreviewCommand::LastPage: session.current = last; break;
        case PreviewCommand::GetAllPages:
            if (!fromPageCall) break;
            session.mode = Mode::Collecting;
            session.shownBeforeCollecting = shown;
            ShowLastPage(session);
            return Answer::GoesOn;
        case PreviewCommand::CancelPrint:
            if (!AskToCancel()) break;
            session.mode = Mode::Cancelled;
            ShowLastPage(session);
            return fromPageCall ? Answer::GoesOn : Answer::NotPrinted;
        case PreviewCommand::Find: OpenFindDialog(); break;
        case PreviewCommand::ExitPreview:
            if (!fromPageCall) return Answer::GoesOn;
            return ExitFromPages();
    }
    return std::nullopt;
}

/// Shows the current page and lets the user look through the stored pages. From a page call it returns
/// when the program is to go on: for the next page, for the rest of the page shown, for all pages, or
/// after cancelling; when reviewing at the end of the job, when the user leaves the pages. When the
/// preview does not wait, it returns as soon as no input is waiting.
Answer RunLoop(bool fromPageCall) {
    Session& session = *state.session;
    // Without waiting, the page that the user has chosen stays shown while the program delivers the
    // later pages; it is only asked for input waiting.
    const bool keepShown = session.mode == Mode::NoWaiting && fromPageCall && session.pages.pageCount() > 1;
    // The page shown stays as it is while the user does what leaves it, so that the window does not come
    // up over the find dialog.
    bool prepare = !keepShown;
    for (bool first = true;; first = false) {
        const int shown = session.current;
        StoredPage page = session.pages.read(shown);
        if (page.empty()) return Answer::GoesOn;
        PreviewWindow& window = *session.window;
        ShowPage(session, shown, page, prepare);
        prepare = false;
        const bool lastPage = shown == session.pages.pageCount();
        if (fromPageCall && lastPage && !session.pages.lastPageComplete()) {
            window.converse(page.back(), static_cast<char>(runtime::WaitMode::NoInput));
            return Answer::GoesOn;
        }
        if (keepShown && first)
            SetConverseOption(runtime::ParameterBlock(page.back().data()),
                              offsetof(runtime::ConverseOptions, display),
                              static_cast<char>(runtime::DisplayOption::NoDisplay));
        const std::optional<PreviewWindow::Input> input =
            window.converse(page.back(), static_cast<char>(WaitModeFor(session)));
        // The page stays stored.
        if (!input || input->key == runtime::event::kTimeout) return Answer::GoesOn;

        if (input->key == runtime::event::kFind) {
            prepare = Search(session);
            continue;
        }
        const std::optional<PreviewCommand> command = CommandOfInput(*input);
        if (!command) continue;
        if (const std::optional<Answer> answer = CarryOut(session, *command, shown, fromPageCall))
            return *answer;
        if (session.current == shown) continue;
        prepare = true;
        ForgetFoundOnLeaving();
    }
}

bool BuildSession() {
    std::optional<PageFile> file = PageFile::Create();
    if (!file) return false;
    state.session = std::make_unique<Session>(std::move(*file));
    Session& session = *state.session;
    if ((PreviewFlags() & kPreviewSnapshots) != 0) {
        if (std::optional<SnapshotFile> made = SnapshotFile::Create())
            session.snapshots.emplace(std::move(*made));
    }
    session.window.emplace(session.texts);
    if (session.texts[PreviewText::GetAllPages] == kLeftOut) session.mode = Mode::NoWaiting;
    return true;
}

}  // namespace

bool IsPreviewOn() {
    return (PreviewFlags() & kPreviewOn) != 0;
}

namespace {

/// Stores the block as the next panel of the page, or as the first of a new one. With snapshots the stored
/// block names the copy kept of the panel, and the caller's keeps its own name.
bool StorePanel(Session& session, runtime::ParameterBlock block, bool startsPage, bool sharesThePage) {
    const common::Bytes control = runtime::AreaOf(block, ConverseArea::Control);
    const common::Bytes name =
        common::Slice(control, offsetof(runtime::PanelControlRecord, panelName), sizeof(runtime::Name));
    const bool named = name.size() == sizeof(runtime::Name);
    const runtime::Name own = named ? common::Load<runtime::Name>(name) : runtime::Name();
    if (session.snapshots && named) {
        const int page = session.pages.pageCount() + (startsPage ? 1 : 0);
        const int panel = startsPage ? 1 : session.pages.panelsOfLastPage() + 1;
        if (const std::optional<runtime::Name> copy = session.snapshots->keep(own, page, panel))
            common::Store(name, 0, *copy);
    }
    const bool stored = session.pages.append(block, !sharesThePage);
    if (named) common::Store(name, 0, own);
    return stored;
}

/// How the user left the pages, in the first word of the page's record, for the program.
void TellProgram(runtime::ParameterBlock block, Answer answer) {
    switch (answer) {
        case Answer::GoesOn:
            if (state.session && state.session->mode == Mode::Cancelled)
                SetFirstRecordWord(block, kPrintCancelled);
            break;
        case Answer::NotPrinted: SetFirstRecordWord(block, kPreviewNotPrinted); break;
        case Answer::StoppedAtRange: SetFirstRecordWord(block, kAfterPageRange); break;
        case Answer::Printed: break;
    }
}

PageResult TakePage(void* converseBlock) {
    const runtime::ParameterBlock block(converseBlock);
    if (!state.session && !BuildSession()) return PageResult::NotStored;
    Session& session = *state.session;

    const bool sharesThePage = SharesThePage(block);
    const bool startsPage = session.pages.lastPageComplete();
    SetControlByte(block, offsetof(runtime::PanelControlRecord, capture),
                   static_cast<char>(runtime::CaptureRequest::FieldsDisplayOnly));
    SetConverseOption(
        block, offsetof(runtime::ConverseOptions, open),
        static_cast<char>(startsPage ? runtime::OpenOption::TakeOverWindow : runtime::OpenOption::None));
    if (!StorePanel(session, block, startsPage, sharesThePage)) return PageResult::NotStored;

    switch (session.mode) {
        case Mode::Collecting:
            if (ShowsProgress()) {
                if (!session.progress) session.progress.emplace(session.texts[PreviewText::ProgressTitle]);
                session.progress->show(session.texts[PreviewText::GettingPage],
                                       session.pages.pageCount() + 1);
            }
            return PageResult::Printed;
        case Mode::Cancelled: return PageResult::Printed;
        case Mode::NoWaiting:
        case Mode::Normal: break;
    }
    if (session.mode == Mode::NoWaiting && session.pages.pageCount() > 1) {
        // The page that the user has chosen stays; the later pages are only stored.
        if (!startsPage) return PageResult::Printed;
    } else {
        session.window->activate();
        session.current = session.pages.pageCount();
    }
    TellProgram(block, RunLoop(true));
    return PageResult::Printed;
}

}  // namespace

PageResult TakePreviewPage(void* converseBlock) {
    const PageResult result = TakePage(converseBlock);
    if (state.session && state.session->snapshots) state.session->snapshots->release();
    return result;
}

int EndPreview() {
    if (!state.session) {
        const bool wasOn = IsPreviewOn();
        PreviewFlags() &= static_cast<std::uint8_t>(~kPreviewOn);
        if (state.failure != PageResult::Printed)
            return static_cast<int>(std::exchange(state.failure, PageResult::Printed));
        // A job whose preview got no page printed nothing.
        return wasOn ? kPreviewNotPrinted : 0;
    }
    Session& session = *state.session;
    if (session.snapshots) session.snapshots->acquire();
    std::optional<Answer> answer;
    if (session.mode == Mode::Cancelled) {
        answer = EndSession(false, 0);
    } else {
        session.progress.reset();
        if (session.mode == Mode::Collecting) session.current = session.shownBeforeCollecting;
        session.window->activate();
        // After collecting the user has not seen the pages yet; without waiting, not since the last page.
        bool review = session.mode != Mode::Normal;
        while (!answer) {
            if (review && RunLoop(false) == Answer::NotPrinted) {
                answer = EndSession(false, 0);
                break;
            }
            // A question that the user puts off goes back to the pages, which then wait for the user.
            session.mode = Mode::Normal;
            review = true;
            answer = AskToPrint(session.pages.pageCount());
        }
    }
    switch (*answer) {
        case Answer::NotPrinted: return kPreviewNotPrinted;
        case Answer::StoppedAtRange: return kAfterPageRange;
        case Answer::GoesOn:
        case Answer::Printed: break;
    }
    return static_cast<int>(std::exchange(state.failure, PageResult::Printed));
}

bool ChoosePrinterLeftToThePreview() {
    std::uint8_t& flags = PreviewFlags();
    if ((flags & kPreviewChoosesPrinter) == 0) return true;
    flags &= static_cast<std::uint8_t>(~kPreviewChoosesPrinter);
    return ReopenPrinter(0) == OpenResult::Opened;
}

void DiscardPreviewPages() {
    state.failure = PageResult::Printed;
    if (!state.session) return;
    state.session.reset();
    ResetFind();
    // That job's preview has ended; only the options keep it on.
    std::uint8_t& flags = PreviewFlags();
    if ((flags & kPreviewConfigured) == 0) flags &= static_cast<std::uint8_t>(~kPreviewOn);
}

}  // namespace printer
