// Where an image field's file comes from: the files of its kind, or, for an ActiveX control, the list of
// controls registered on the computer ("$ocxlist").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/propertypickers/picker_values.h"
#include "runtime/core/base/key_codes.h"
#include "runtime/core/records/field_record.h"

namespace editor {

/// A line of the control list, "name - file": the file's name without its directory, ending in "ocx".
std::string ControlFileOf(std::string_view line);
/// The name before " -".
std::string ControlNameOf(std::string_view line);

/// Converses "$ocxlist": the chosen line, or nothing when the user cancelled.
std::optional<std::string> ChooseControlLine();

/// The files that an image field of the type takes: "wav", "avi" or "bmp".
std::string_view ImageExtensionOf(runtime::DataType type);

/// Lets the user choose the current field's file into the picker's values; Enter when one was chosen.
runtime::KeyCode ChooseImageFile(ImagePickerValues& values);

/// The text with its second comma-separated item replaced by the name; a text without a comma keeps it as
/// the first item, before a comma and the name.
std::string WithSecondItem(std::string_view text, std::string_view name);

/// The main window's command: chooses the file behind the current image, media or ActiveX field, and
/// makes it the second item of the object text, which is applied.
void PickImageSourceCommand();

}  // namespace editor
