// The window in which the preview shows a stored page, open exactly as long as this object.
#pragma once

#include <cstdint>
#include <optional>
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

    /// What ended a wait: the key or event code, and the menu item of a menu event.
    struct Input {
        std::int16_t key;
        std::int16_t item;
    };

    /// Shows the block's panel and waits for the user. Nothing when the conversation failed.
    std::optional<Input> wait(std::vector<std::uint8_t>& block) const;

    /// Takes the panels of the page shown before, for another.
    void clear() const;

private:
    bool converse(std::vector<std::uint8_t>& block, char waitMode) const;

    bool opened_;
};

}  // namespace printer
