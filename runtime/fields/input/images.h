// Showing image fields: bitmaps, bitmap buttons and custom controls.
#pragma once

#include <string_view>

#include "runtime/core/records/field.h"

namespace runtime {

/// The value of an image field from its first name on: where the definition fixes the names, behind the
/// value's head.
std::string_view FromFirstName(Field field, std::string_view value);

/// Loads the image and notes what has changed. It is drawn when the panel paints its images.
void DisplayImageField(Field field, std::string_view value);

/// Draws the image if it is not displayed yet, or its panel is drawn in full.
void PaintImageField(Field field);

/// Starts the sound and video of the current window's panels again, as at their first display, once a change
/// of its panels has stopped them.
void RestartWindowMedia();

/// Draws the image as the mouse button goes down on it or comes up. Coming up selects a bitmap radio button
/// and toggles a bitmap check box.
void PressImageField(Field field, bool pressed);

}  // namespace runtime
