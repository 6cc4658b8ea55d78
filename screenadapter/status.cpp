#include "screenadapter/status.h"

#include <string_view>

#include "screenadapter/debug_log.h"

namespace screenadapter {
namespace {

std::string_view WordOf(Status status) {
    switch (status) {
        case Status::UnknownCommand: return "FUN";
        case Status::MissingParameter: return "PAR";
        case Status::FileNotOpened: return "FIL";
        case Status::NoPanel: return "PAN";
        default: return "SYS";
    }
}

}  // namespace

Status ReportStatus(const ParameterList& parameters, Status status) {
    if (status == Status::Done) return status;
    const std::string_view word = WordOf(status);
    common::CopyClipped(parameters.bytes(Parameter::Command, kCommandLength), common::AsBytes(word));
    LogLine(word);
    return status;
}

}  // namespace screenadapter
