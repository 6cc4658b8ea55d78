// The window in which the preview shows its pages: "$$VMTPVW", with the preview's menu and, in the
// parent window around it, its toolbar. It is open exactly as long as this object.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "printer/preview/preview_texts.h"

namespace printer {

class PreviewWindow {
public:
    explicit PreviewWindow(const PreviewTexts& texts);
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;
    ~PreviewWindow();

    bool opened() const { return opened_; }

    /// Makes it the runtime's current window again, after a page call has used another.
    void activate() const;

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

    /// Scrolls the window until the cell is in view, and has it painted again with the mark of what was
    /// found. Only the runtime of this library draws the mark.
    void reveal(int row, int column) const;

private:
    bool converse(std::vector<std::uint8_t>& block, char waitMode) const;

    bool opened_;
};

/// A window of the runtime that is never shown, in which pages are drawn only to be searched. It is open
/// exactly as long as this object, and current from its opening.
class SearchWindow {
public:
    SearchWindow();
    SearchWindow(const SearchWindow&) = delete;
    SearchWindow& operator=(const SearchWindow&) = delete;
    ~SearchWindow();

    bool opened() const { return opened_; }

    /// Draws the panels of a page, which the runtime reports as it goes.
    void draw(std::vector<std::vector<std::uint8_t>>& page) const;

private:
    bool opened_;
};

/// Opens a window of the runtime by name, makes it current and answers whether it did.
bool ActivateRuntimeWindow(const char* name);

/// Closes the runtime's current window.
void CloseCurrentRuntimeWindow();

}  // namespace printer
