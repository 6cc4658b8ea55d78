// The places of the panel editor's main window and of the three windows nested in it.
#pragma once

#include <windows.h>

namespace winutil {

extern "C" {

/// Finds the four windows and puts them where they were saved, unless the screen is too small for
/// that. Answers 0; 1 when the last save was cut off; or the system's error when nothing is saved.
LONG WINAPI zlSetEditorMetrics();

/// Saves the places of the windows that `zlSetEditorMetrics` found, if it found all four. Answers
/// 0, or the system's error when they could not be saved.
LONG WINAPI zlSaveEditorMetrics();
}

}  // namespace winutil
