// How the runtime speaks to a library of custom controls: through one entry, with an operation and up to
// three addresses. A positive operation is the id of a control to create.
#pragma once

#include <cstdint>

namespace common::custom_control {

using Entry = std::int32_t __cdecl(std::uint32_t first, std::int32_t operation, std::int32_t x,
                                   std::int32_t y, std::int32_t width, std::int32_t height, const void* a,
                                   const void* b, void* c);

/// The entry's exported name.
constexpr const char* kEntryName = "_pldvbx";

/// What the entry is asked to do when the operation is not a control id.
enum class Operation : std::int32_t {
    Release = 0,
    Loaded = -1,
    SetProperty = -2,
    GetProperty = -3,
    PutValue = -4,
    Notice = -5,
    Event = -6,
};

/// Notice modes: after loading (with the slot) and after a creation on the window's colour; before such a
/// creation.
constexpr char kNoticeOff = 'n';
constexpr char kNoticeOnWindowColor = 'y';

#pragma pack(push, 1)
/// What a library is told after it is loaded, and around each creation.
struct Notice {
    char mode;
    std::uint8_t slot;  // From 1 after loading; 0 around a creation.
    std::uint8_t zero;
    std::uint8_t reserved;
    std::uint32_t panelWindow;
};
#pragma pack(pop)
static_assert(sizeof(Notice) == 8);

/// The `wParam` of a `WM_USER` message that a library of custom controls posts to its panel window.
enum class PanelNotice : std::uintptr_t {
    RestoreCaret = 0,
    /// `lParam` is the event's value.
    Timeout = 1,
    /// `lParam` has the value in its low word and the event in its high word.
    CustomControl = 2,
    /// `lParam` is the id of a control that is taken as clicked.
    ControlClick = 3,
    /// `lParam` is a key code.
    Key = 4,
};

/// The `wParam` of the `WM_USER` message that a custom control is sent when the user's input in it ends.
constexpr std::uintptr_t kInputEnded = 1;

/// Of an event code: the slot of the library that is to have it, from 1, times this.
constexpr int kSlotOfEvent = 256;

/// The event data that an event passes, which a library may fill with the event's text.
constexpr std::size_t kEventDataLength = 30;

}  // namespace common::custom_control
