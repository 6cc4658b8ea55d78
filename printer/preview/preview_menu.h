// The preview window's menu, and what its items ask for.
#pragma once

#include <cstdint>
#include <optional>

#include "printer/preview/preview_texts.h"

namespace printer {

enum class PreviewCommand : std::int16_t {
    GetAllPages = 21,
    ExitPreview = 22,
    CancelPrint = 23,
    Find = 61,
    NextPage = 41,
    PreviousPage = 42,
    FirstPage = 43,
    LastPage = 44,
};

/// The key of the toolbar's button for a command.
constexpr std::int16_t ButtonKeyOf(PreviewCommand command) {
    return static_cast<std::int16_t>(500 + static_cast<std::int16_t>(command));
}

/// The command of a menu item or of a toolbar button's key; nothing for any other.
std::optional<PreviewCommand> CommandOf(std::int16_t itemOrKey);

/// Gives the current window the menu "$$VMTMEN", without the items whose text is "N/A". Answers the
/// return word.
int SetPreviewMenu(const PreviewTexts& texts);

}  // namespace printer
