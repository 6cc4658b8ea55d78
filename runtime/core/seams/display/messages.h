// The display: telling the user something.
#pragma once

#include <string>

namespace runtime::display {

/// Shows a message and waits for the user. When text and title both begin with '$', which is then not
/// shown, the box is a question, and Yes ends the process.
void RuntimeMessageBox(const std::string& text, const std::string& title);

void SoundBeep();

}  // namespace runtime::display
