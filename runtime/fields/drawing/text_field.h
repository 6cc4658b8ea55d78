// The entry field that the runtime draws itself.
#pragma once

#include "runtime/fields/drawing/field_drawing.h"

namespace runtime {

void DrawTextField(Field field, std::string_view text, const FieldDrawing& drawing);

}  // namespace runtime
