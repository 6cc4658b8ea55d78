/*
 * Draws and loads no images, and turns custom control calls away with false or 0, leaving their
 * arguments untouched.
 */
#include "runtime/core/seams/display/controls.h"

namespace runtime::display {

void LoadFieldImage(Field, std::string_view) {}
void DrawImageField(Field, std::string_view, bool) {}
void DrawImagePlaceholder(Field) {}
void UnloadImageByName(std::string_view) {}
bool SendCustomControlEvent(FieldId&, int, common::Bytes) {
    return false;
}

std::int16_t PassBlockToCustomControl(Field, ControlRequest, std::uint8_t*) {
    return 0;
}

}  // namespace runtime::display
