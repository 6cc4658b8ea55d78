// Storing and reading window records.
#pragma once

#include <string>

#include "runtime/core/records/window.h"

namespace runtime {

/// A window record that is not in the list.
struct WindowSpec {
    WindowState state{};
    WindowDefinition definition{};
    /// In ANSI. It may be longer than the title; what follows the title is carried along.
    std::string titleArea;
    std::size_t titleLength = 0;

    void setTitle(std::string_view title) {
        titleArea = title.substr(0, kLongestWindowTitle);
        titleLength = titleArea.size();
    }
};

/// What a caller's block says. The parts that it lacks are taken from `base`.
WindowSpec ReadWindowSpec(Record block, WindowSpec base = {});

/// Changes an open window as `set-window-def` does, and makes it current. The title is in ANSI.
Result StoreWindowRecord(Window window, Record definition);

/// The lowest id that no window has; 0 when all 50 are taken.
WindowId LowestFreeWindowId();

/// Adds the record at the end of the list, under the id that it holds. Nothing when there is no room.
[[nodiscard]] Window AppendWindowRecord(const WindowSpec& spec);

/// Gives the cells their default size where they have none, and turns a virtual size in hundredths of an
/// inch into cells.
void SettleWindowUnits(Window window);

/// Sets at most 200 characters as the title, also of the parent window that this one lives in. False,
/// with the old title kept, when there is no room.
[[nodiscard]] bool SetWindowTitle(Window window, std::string_view title);

/// A window record. A stored window keeps its id and its system handles, whatever the block says.
Result OnSetWindowDef(ParameterBlock parameters);
Result OnGetWindowDef(ParameterBlock parameters);

}  // namespace runtime
