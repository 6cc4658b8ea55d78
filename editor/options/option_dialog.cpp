/*
 * Runs one option panel through the runtime's converse-panel function, with everything exchanged
 * held in a single byte block: the head, then the values, then the states. The constructor lays
 * out the block and asks for a window, show fills in the answers and keeps a copy of them,
 * converse hands over the block and returns the key, and store writes back what differs from the
 * copy. The first call opens the window and later ones reuse it, until close ends it.
 */
#include "editor/options/option_dialog.h"

#include "editor/calls/runtime_calls.h"
#include "editor/dialogs/message_box.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

#pragma pack(push, 1)

/// The areas before the values, as `converse-panel` takes them.
struct DialogHead {
    // The members' order and the packing fix where each area lies; values() and states() count on
    // the head ending exactly where the values begin.
    std::int16_t returnCode;
    std::uint16_t lengths[10];
    runtime::ConverseRecord record;
    runtime::PanelControlRecord control;
    runtime::ConversePosition position;
    runtime::ConverseOptions options;

    /// The header's word of an area's length; the first word is the header's own.
    std::uint16_t& lengthOf(runtime::ConverseArea area) {
        return lengths[1 + static_cast<std::size_t>(area)];
    }
};

#pragma pack(pop)

DialogHead& HeadOf(common::ByteBuffer& block) {
    return common::Overlay<DialogHead>(common::Bytes(block));
}

}  // namespace

OptionDialog::OptionDialog(const Name& panel, std::size_t valueLength, std::size_t stateLength)
    : panel_(panel),
      valueLength_(valueLength),
      stateLength_(stateLength),
      block_(sizeof(DialogHead) + valueLength + stateLength, 0) {
    DialogHead& head = HeadOf(block_);
    // The block begins as zeros.
    head.lengths[0] = sizeof head.lengths;
    head.lengthOf(runtime::ConverseArea::Record) = sizeof head.record;
    head.lengthOf(runtime::ConverseArea::Control) = sizeof head.control;
    head.lengthOf(runtime::ConverseArea::Position) = sizeof head.position;
    head.lengthOf(runtime::ConverseArea::Options) = sizeof head.options;
    // The head holds lengths as 16-bit words, so neither the values nor the states may exceed
    // 65535 bytes.
    head.lengthOf(runtime::ConverseArea::Values) = static_cast<std::uint16_t>(valueLength);
    head.lengthOf(runtime::ConverseArea::States) = static_cast<std::uint16_t>(stateLength);
    head.control.panelName = panel;
    head.options.open = runtime::OpenOption::OpenWindow;
    // The values start as blanks, while the states keep the block's zeros.
    std::ranges::fill(values(), ' ');
    keepShown();
}

std::span<char> OptionDialog::values() {
    return common::AsChars(common::Bytes(block_)).subspan(sizeof(DialogHead), valueLength_);
}

std::span<const char> OptionDialog::shown() const {
    return shown_;
}

bool OptionDialog::changed() const {
    const std::string_view now(reinterpret_cast<const char*>(block_.data()) + sizeof(DialogHead),
                               valueLength_);
    // Compares the whole value area, so it also notices values that no table of answers covers.
    return now != shown_;
}

std::span<char> OptionDialog::states() {
    return common::AsChars(common::Bytes(block_)).subspan(sizeof(DialogHead) + valueLength_, stateLength_);
}

void OptionDialog::keepShown() {
    const std::span<char> now = values();
    shown_.assign(now.begin(), now.end());
}

void OptionDialog::show(std::span<const Answer> answers, OptionSubject& subject) {
    ShowAnswers(answers, subject, values());
    // Values that a dialog filled in before this call become part of the kept copy; those it puts
    // in afterwards count as the user's changes.
    keepShown();
}

void OptionDialog::store(std::span<const Answer> answers, OptionSubject& subject, std::string_view title,
                         std::string_view textsRefused) const {
    const std::span<const char> now(reinterpret_cast<const char*>(block_.data()) + sizeof(DialogHead),
                                    valueLength_);
    // Acceptable answers are already stored when a message appears. However many answers were
    // refused, there is one message for numbers and one for texts.
    const Refusals refused = StoreAnswers(answers, subject, now, shown_);
    if (refused.number)
        EditorMessageBox("The value does not fit the object", title, {.icon = BoxIcon::Exclamation});
    if (refused.text) EditorMessageBox(textsRefused, title, {.icon = BoxIcon::Exclamation});
}

void OptionDialog::openOnly() {
    DialogHead& head = HeadOf(block_);
    head.options.display = runtime::DisplayOption::OnlyOpen;
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::ConversePanel, block_.data()));
    // The window now exists, so the next converse must not ask for another; the display option
    // goes back so that it shows the panel and takes input.
    head.options.open = runtime::OpenOption::None;
    head.options.display = runtime::DisplayOption::Display;
}

runtime::KeyCode OptionDialog::converse() {
    const Result result = runtime::CallFunctionQuiet(FunctionCode::ConversePanel, block_.data());
    DialogHead& head = HeadOf(block_);
    // Cleared after the first call whatever its result, so a repeated converse does not request a
    // second window.
    head.options.open = runtime::OpenOption::None;
    // A dialog that the runtime cannot show (its panel missing from the editor's file, or no window for
    // it) is left as with Esc, and changes nothing.
    if (result != Result::Ok) head.record.key = runtime::key::kEscape;
    return head.record.key;
}

const runtime::ConverseRecord& OptionDialog::record() const {
    return reinterpret_cast<const DialogHead*>(block_.data())->record;
}

std::optional<runtime::FieldPlace> OptionDialog::keyField() const {
    const runtime::ConverseRecord& now = record();
    // A place is given only if the cursor stayed in the field where the key was pressed: ended 12
    // and next 12 give field 12, ended 12 and next 15 give nothing.
    if (now.ended.id == 0 || now.next.id != now.ended.id) return std::nullopt;
    return now.ended;
}

bool OptionDialog::answeredOk() const {
    // This is the code inside the block, apart from the call's own result that converse checks. It
    // is 0 from the start, so the answer is true before any call.
    return reinterpret_cast<const DialogHead*>(block_.data())->returnCode == 0;
}

void OptionDialog::startIn(runtime::FieldId field, std::int16_t tableRow) {
    runtime::ConverseRecord& record = HeadOf(block_).record;
    record.next.id = field;
    // A row of 0 or less leaves the occurrence from the last converse in place.
    if (tableRow > 0) record.next.occurrence = tableRow;
}

void OptionDialog::select() {
    IssueWithName(FunctionCode::SelectWindow, panel_);
}

void OptionDialog::close() {
    // Only the dialog's own window: one that never opened leaves the others alone.
    if (CallWithName(FunctionCode::SelectWindow, panel_) == Result::Ok) Issue(FunctionCode::CloseWindow);
    // Done even when the dialog's window was not there to close.
    ActivateWorkWindow();
}

void OptionDialog::showGivenAnswer(const Answer& answer, OptionSubject& subject) {
    // The answer as the subject gives it, at its own place in a scratch copy of the values.
    std::string given(answer.at + answer.width, ' ');
    ShowAnswers(std::span(&answer, 1), subject, given);
    // Only a yes is taken over, so a 'y' that the user typed is not turned back by a subject that
    // still says no. The kept copy stays as it was, so a new 'y' counts as a change when the
    // answers are stored.
    if (given[answer.at] == kYes) values()[answer.at] = kYes;
}

runtime::KeyCode OptionDialog::converseUntilEnd(std::span<const Answer> answers, OptionSubject& subject,
                                                std::optional<std::size_t> f2Row,
                                                std::optional<std::size_t> f3Row) {
    for (;;) {
        const runtime::KeyCode pressed = converse();
        if (pressed == runtime::key::kEnter || pressed == runtime::key::kEscape) return pressed;
        // The row is an index into the answers and must lie within them. Without a row, F2 just
        // converses again, as other keys do.
        if (pressed == runtime::key::kF2 && f2Row) showGivenAnswer(answers[*f2Row], subject);
        if (pressed == runtime::key::kF3 && f3Row) showGivenAnswer(answers[*f3Row], subject);
    }
}

}  // namespace editor
