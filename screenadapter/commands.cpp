/*
 * Carries out one command of the program per call. RunCommand reads the parameters, Run picks the
 * handler by the command's letters, and the handler's status goes back through ReportStatus. The
 * handlers work mostly by requests to the runtime, whose results are ignored except where a file
 * is opened or a panel loaded. Between calls only the flag for the first call is kept here; levels
 * and screens are kept elsewhere.
 */
#include "screenadapter/commands.h"

#include <string>

#include "runtime/core/records/current.h"
#include "runtime/core/store/panels/panel_store.h"
#include "screenadapter/adapter_options.h"
#include "screenadapter/debug_log.h"
#include "screenadapter/levels.h"
#include "screenadapter/panel_fitting.h"
#include "screenadapter/runtime_requests.h"
#include "screenadapter/screen_call.h"

namespace screenadapter {
namespace {

struct CommandState {
    bool calledBefore = false;
} state;

Status Begin(const ParameterList& parameters) {
    // Asked only for its effect: the option is read at the first question and kept, so this
    // settles it at the start.
    std::ignore = OpensDuplicateWindows();
    if (!parameters.has(Parameter::PanelFile)) return Status::MissingParameter;
    const std::string name = parameters.text(Parameter::PanelFile, kFileNameLength);
    LogLine(name);
    return RequestOpenFile(name) == Result::Ok ? Status::Done : Status::FileNotOpened;
}

Status End(const ParameterList& parameters) {
    if (parameters.has(Parameter::PanelFile)) {
        const std::string name = parameters.text(Parameter::PanelFile, kFileNameLength);
        // CloseFile is requested without a name, so the file is opened by name first. The session
        // goes on; only an end without a panel file closes the levels and the session.
        if (RequestOpenFile(name) != Result::Ok) return Status::FileNotOpened;
        std::ignore = Request(FunctionCode::CloseFile);
        return Status::Done;
    }
    CloseAllLevels();
    std::ignore = Request(FunctionCode::EndSession);
    ForgetScreens();
    return Status::Done;
}

Status ClearWindow() {
    // Having nothing to clear is no failure, and a reserved top level is left untouched.
    if (IsTopLevelReserved() || !runtime::CurrentWindow()) return Status::Done;
    std::ignore = Request(FunctionCode::ClearWindow);
    std::ignore = Request(FunctionCode::RemoveMenu);
    return Status::Done;
}

Status ClearScreenArea(const ParameterList& parameters) {
    if (!parameters.has(Parameter::Screen)) return Status::MissingParameter;
    const runtime::Name name(parameters.text(Parameter::Screen, kScreenNameLength));
    // The covered panels are cleared through the current panel, so the named one has to be loaded
    // first and removed last. A name that does not load still counts as done.
    if (runtime::IsLoaded(RequestWithName(FunctionCode::LoadPanel, name))) {
        ClearCoveredPanels(runtime::CurrentPanel());
        std::ignore = RequestWithName(FunctionCode::RemovePanel, name);
    }
    return Status::Done;
}

Status Save() {
    // The level is reserved whether the switch is on or not; the switch only adds the resizing
    // state, and only after a successful reservation.
    if (ReserveLevel() && IsOn(Switch::SavedLevelOpensHidden)) SetResizing();
    return Status::Done;
}

Status Run(const ParameterList& parameters, const std::string& command) {
    // These two match by their first two letters, and ShowScreen gets the whole command. The
    // comparisons are case-sensitive.
    if (command.starts_with("co") || command.starts_with("pr")) return ShowScreen(parameters, command);
    if (command == "res") {
        RestoreLevel();
        return Status::Done;
    }
    if (command == "sav") return Save();
    if (command == "beg") return Begin(parameters);
    if (command == "end") return End(parameters);
    if (command == "cls") return ClearWindow();
    if (command == "clp") return ClearScreenArea(parameters);
    // Accepted without doing anything, so that the program gets no error status.
    if (command.starts_with("vi") || command == "bee") return Status::Done;
    return Status::UnknownCommand;
}

}  // namespace

void RunCommand(runtime::ParameterBlock block) {
    const ParameterList parameters(block);
    LogLine("parms=" + parameters.givenLetters());
    if (!state.calledBefore) {
        // Set before the request, so the first step is asked for once even if it fails.
        state.calledBefore = true;
        std::ignore = RequestWindowStep(WindowStep::FirstCall);
    }
    if (!parameters.has(Parameter::Command)) return;
    const std::string command(common::AsText(parameters.bytes(Parameter::Command, kCommandLength)));
    LogLine(command);
    std::ignore = ReportStatus(parameters, Run(parameters, command));
}

}  // namespace screenadapter
