// A message can come for any window at any time, while the core is at work on another.
#pragma once

#include "runtime/window/base/system_windows.h"

namespace runtime::display {

/// Makes a window current, with its panel and no field, and puts everything back when it goes. The window
/// that is current already keeps its current panel. Contexts nest to any depth.
class WindowContext {
public:
    /// False, with nothing changed, for nothing or a window that is not the runtime's.
    explicit WindowContext(Window window);
    explicit WindowContext(HWND handle) : WindowContext(WindowOf(handle)) {}
    ~WindowContext();

    explicit operator bool() const { return outer_.has_value(); }

private:
    std::optional<CurrentObjectsKeeper> outer_;
    /// The areas that the program gave for one conversation say nothing of another window.
    bool withdrawsAreas_ = false;
};

}  // namespace runtime::display
