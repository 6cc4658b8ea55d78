/*
 * Keeps the one session that outlives a single call, and the small tests and writes that the steps
 * of a screen call share. The session is handed out by reference, so what one step changes is
 * there for the following steps and calls.
 */
#include "screenadapter/screen.h"

#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/value_mode.h"
#include "screenadapter/debug_log.h"
#include "screenadapter/property_changes.h"

namespace screenadapter {
namespace {

ScreenSession session;

}  // namespace

ScreenSession& Session() {
    return session;
}

void PutWord(const Screen& screen, Parameter parameter, std::int16_t value) {
    if (std::int16_t* const word = screen.word(parameter)) *word = value;
}

void LogTableIndex(std::int16_t index) {
    LogLine("CTAB=" + runtime::FormatNumber(index, 3));
}

bool IsScrolled(runtime::Window window) {
    // No window counts as not scrolled, so callers may pass the current window unchecked.
    return window && (window.state().firstShownRow != 0 || window.state().firstShownColumn != 0);
}

bool IsHeadingPanel(runtime::Panel panel) {
    return panel && panel.properties().options.has(runtime::PanelOption::OldWindowTitle);
}

bool AreasOnlyInConversation() {
    return runtime::ValueMode().has(runtime::ValueFlag::AreasOnlyInConversation);
}

void SetAttributeBit(bool on) {
    const runtime::Panel panel = runtime::CurrentPanel();
    if (!panel) return;
    // The whole option byte is replaced below, so the change starts from the present options to
    // keep the others.
    common::Flags<runtime::PanelOption> options = panel.properties().options;
    options.set(runtime::PanelOption::OldCheckHiddenField, on);
    SetLetters(runtime::PropertyObject::PanelRecord, offsetof(runtime::PanelProperties, options),
               std::string(1, static_cast<char>(options.bits())));
}

}  // namespace screenadapter
