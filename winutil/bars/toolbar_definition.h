// The resource that defines a toolbar's buttons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/bytes.h"

namespace winutil {

inline constexpr int kToolBarResourceType = 300;

/// Of image names, status texts and tooltips.
inline constexpr std::size_t kLongestButtonText = 255;

#pragma pack(push, 1)
/// What follows a button's six texts.
struct ButtonNumbers {
    std::uint16_t command;
    std::int16_t x, y, height, width;
};
#pragma pack(pop)
static_assert(sizeof(ButtonNumbers) == 10);

struct ButtonDefinition {
    bool isToggle = false;
    bool imagesAreFiles = false;  ///< Else they name bitmap resources.
    std::string upImage, pressedImage, disabledImage, checkedImage;
    std::string statusText, tooltip;
    ButtonNumbers numbers{};
};

struct ToolBarDefinition {
    std::vector<ButtonDefinition> buttons;  ///< Separators and unknown entries leave no trace.
    bool isComplete = false;                ///< Else the bytes ran out; `buttons` has the whole ones.
};

ToolBarDefinition ParseToolBarDefinition(common::ConstBytes resource);

}  // namespace winutil
