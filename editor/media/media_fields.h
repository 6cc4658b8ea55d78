// Sound and video fields: image fields whose data type is a media letter play their file through the
// system's media control interface. Only the editor's library plays them; on its design surface they never
// start. The window layer and the field engine call these through their editor hooks.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/records/field.h"
#include "runtime/core/records/field_record.h"

namespace editor::media {

/// The field, the current window's, is shown: its medium starts, is held, or shows its placeholder.
void PlayMediaField(runtime::Field field, std::string_view value);

/// Stops the media of the current window: all of them for `DataType::Any`, else its video or its sound.
/// True when the area of a field of that kind is to be drawn again: for a video, when the window had none
/// playing; for a sound, on the design surface, where it shows its placeholder, unless the window's own
/// sound was stopped.
bool StopMediaSlots(runtime::DataType kind);

/// A notice of a medium that a panel window plays. True when it was one of ours.
bool OnMciNotify(std::uintptr_t flags, std::intptr_t device);

/// Of the five windows that may show video at once: the current window's slot (mode `Own`), or a free
/// one for it (`Free`, none when it has one already). -1 for none.
enum class SlotSearch { Free = 0, Own = 1 };
int FindVideoSlot(SlotSearch mode);

/// Opens a device of the system's video type on its own, with no file, which keeps its driver loaded for
/// the videos to come. The device's id, or 0 when there is no such device.
std::uint32_t OpenVideoDeviceType();

}  // namespace editor::media
