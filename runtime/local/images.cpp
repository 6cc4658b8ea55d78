#include "runtime/core/seams/display/controls.h"

namespace runtime::display {

void LoadFieldImage(Field, std::string_view) {}
void DrawImageField(Field, std::string_view, bool) {}
void UnloadImageByName(std::string_view) {}
void SendCustomControlEvent(FieldId&, int, common::Bytes) {}

}  // namespace runtime::display
