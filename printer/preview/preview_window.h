// The window in which the preview shows its pages: "$$VMTPVW", with the preview's menu and, in the
// parent window around it, its toolbar. It is open exactly as long as this object.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "printer/preview/preview_texts.h"
#include "runtime/core/calls/parameter_block.h"
#include "runtime/core/seams/display/drawing.h"

namespace printer {

/// The name of the preview's window, by which the runtime's drawing knows it too.
inline constexpr const char* kPreviewWindowName = runtime::display::kPrintPreviewWindowName;

class PreviewWindow {
public:
    explicit PreviewWindow(const PreviewTexts& texts);
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;
    ~PreviewWindow();

    bool opened() const { return opened_; }

    /// Makes it the runtime's current window again, after a page call has used another.
    void activate() const;

    /// Readies the window for a page whose first panel the block names: the panels of the page shown
    /// before go, and the window takes the panel's size as the size that it scrolls over, and its cells,
    /// keeping its own size on the screen.
    void prepare(std::vector<std::uint8_t>& firstPanel) const;

    /// Places a further panel of the page where its block puts it, with no area of its own, so that it
    /// draws over the panels before it and takes none of them away.
    void place(std::vector<std::uint8_t>& furtherPanel) const;

    /// What ended a conversation: the key or event code, and the menu item of a menu event.
    struct Input {
        std::int16_t key;
        std::int16_t item;
    };

    /// Shows a stored block's panel with its values and, unless `waitLetter` only shows it, takes the
    /// user's input. The block is the window's own copy: the conversation writes into it. The cursor
    /// starts where the conversation before left it, and the window stays scrolled as it is. Nothing
    /// when the conversation failed.
    std::optional<Input> converse(std::vector<std::uint8_t>& block, char waitLetter);

    /// Scrolls the window until the cell is in view, and has it painted again with the mark of what was
    /// found. Only the runtime of this library draws the mark.
    void reveal(int row, int column);

private:
    bool opened_;
    /// In cells of the window.
    int cursorRow_ = 0;
    int cursorColumn_ = 0;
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

/// Sets one letter of a converse block's `ConverseOptions`, at its offset there, when the block's area
/// reaches it.
void SetConverseOption(runtime::ParameterBlock converse, std::size_t offset, char letter);

}  // namespace printer
