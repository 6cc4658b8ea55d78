// Plays a library of custom controls. Its controls are static windows that show their data. Each call is
// noted, one line for each, in the environment variable CONTROL_LOG, which outlives the library.
//
// A property block's first area holds the field's id and a command: "RAISE" has the control report event
// 99 with the value 7; "TEXT..." shows the rest; anything else answers 5. Reading a property copies the
// control's text over the command.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "common/custom_control.h"

namespace {

using common::custom_control::Operation;

#pragma pack(push, 1)
struct PropertyBlock {
    std::int16_t returnCode;
    std::uint16_t lengths[2];
    std::int16_t fieldId;
    char command[16];
};
#pragma pack(pop)

void Note(const std::string& line) {
    char log[4096]{};
    ::GetEnvironmentVariableA("CONTROL_LOG", log, sizeof log);
    ::SetEnvironmentVariableA("CONTROL_LOG", (std::string(log) + line + "\n").c_str());
}

std::string Text(const void* text) {
    return text != nullptr ? static_cast<const char*>(text) : "";
}

}  // namespace

extern "C" std::int32_t __cdecl pldvbx(std::uint32_t first, std::int32_t operation, std::int32_t x,
                                       std::int32_t y, std::int32_t width, std::int32_t height, const void* a,
                                       const void* b, void* c) {
    const auto control = reinterpret_cast<HWND>(first);
    switch (static_cast<Operation>(operation)) {
        case Operation::Loaded: Note("loaded"); return 0;
        case Operation::Release: Note("released"); return 0;
        case Operation::Notice: {
            const auto* notice = static_cast<const char*>(a);
            Note(notice != nullptr ? std::string("notice ") + notice[0] + std::to_string(notice[1])
                                   : "forwarded");
            return 0;
        }
        case Operation::SetProperty: {
            auto* block = static_cast<PropertyBlock*>(const_cast<void*>(b));
            const std::string command(block->command, sizeof block->command);
            Note("set " + std::to_string(block->fieldId) + " " + command.substr(0, command.find(' ')));
            block->returnCode = 0;
            if (command.starts_with("RAISE")) {
                ::PostMessageA(::GetParent(control), WM_USER,
                               static_cast<WPARAM>(common::custom_control::PanelNotice::CustomControl),
                               MAKELPARAM(7, 99));
            } else if (command.starts_with("TEXT")) {
                ::SetWindowTextA(control, command.substr(4, command.find(' ') - 4).c_str());
            } else {
                block->returnCode = 5;
            }
            return block->returnCode;
        }
        case Operation::GetProperty: {
            auto* block = static_cast<PropertyBlock*>(const_cast<void*>(b));
            std::memset(block->command, ' ', sizeof block->command);
            ::GetWindowTextA(control, block->command, sizeof block->command);
            block->returnCode = 0;
            return 0;
        }
        case Operation::PutValue: Note("put " + Text(b)); return 0;
        case Operation::Event: Note("event " + std::to_string(x)); return 0;
        default: {
            Note("create " + Text(a) + " " + std::to_string(operation) + " " + Text(b));
            *static_cast<std::uint8_t*>(c) = 1;
            return reinterpret_cast<std::int32_t>(::CreateWindowExA(
                0, "STATIC", Text(b).c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER, x, y, width, height, control,
                reinterpret_cast<HMENU>(operation), nullptr, nullptr));
        }
    }
}
