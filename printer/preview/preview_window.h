// The window in which the preview shows a stored page, open exactly as long as this object.
#pragma once

#include <cstdint>
#include <vector>

namespace printer {

class PreviewWindow {
public:
    /// "$$VMTPVW", titled "Print Preview", made the runtime's current window.
    PreviewWindow();
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;
    ~PreviewWindow();

    bool opened() const { return opened_; }

    /// Shows a stored block's panel with its values, without waiting for input. The block is the
    /// window's own copy: the conversation writes into it.
    bool show(std::vector<std::uint8_t>& block) const;

private:
    bool opened_;
};

}  // namespace printer
