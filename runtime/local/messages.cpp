/*
 * Drops message texts and beeps, and returns to the caller at once.
 */
#include "runtime/core/seams/display/messages.h"

namespace runtime::display {

void RuntimeMessageBox(const std::string&, const std::string&) {}
void SoundBeep() {}

}  // namespace runtime::display
