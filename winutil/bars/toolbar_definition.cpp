#include "winutil/bars/toolbar_definition.h"

#include <optional>

namespace winutil {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPadding = "\0"sv;
constexpr std::string_view kOpening = "\0{"sv;
constexpr char kClosing = '}';

enum class EntryType : std::uint16_t {
    PushFromResource = 301,
    PushFromFile = 302,
    ToggleFromResource = 304,
    ToggleFromFile = 305,
};

/// Nothing for a type that has no body.
std::optional<ButtonDefinition> BlankButton(EntryType type) {
    switch (type) {
        case EntryType::PushFromResource: return ButtonDefinition{};
        case EntryType::PushFromFile: return ButtonDefinition{.imagesAreFiles = true};
        case EntryType::ToggleFromResource: return ButtonDefinition{.isToggle = true};
        case EntryType::ToggleFromFile: return ButtonDefinition{.isToggle = true, .imagesAreFiles = true};
    }
    return std::nullopt;
}

void Skip(std::string_view& rest, std::string_view characters) {
    rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
}

template <typename T>
bool Take(std::string_view& rest, T& value) {
    if (rest.size() < sizeof value) return false;
    value = common::Load<T>(common::AsBytes(rest));
    rest.remove_prefix(sizeof value);
    return true;
}

bool TakeText(std::string_view& rest, std::string& text) {
    const std::size_t length = rest.find('\0');
    if (length == std::string_view::npos) return false;
    text = rest.substr(0, std::min(length, kLongestButtonText));
    rest.remove_prefix(length + 1);
    return true;
}

bool TakeBody(std::string_view& rest, ButtonDefinition& button) {
    Skip(rest, kPadding);
    for (std::string* text : {&button.upImage, &button.pressedImage, &button.disabledImage,
                              &button.checkedImage, &button.statusText, &button.tooltip}) {
        if (!TakeText(rest, *text)) return false;
    }
    return Take(rest, button.numbers);
}

}  // namespace

ToolBarDefinition ParseToolBarDefinition(common::ConstBytes resource) {
    ToolBarDefinition definition;
    std::string_view rest = common::AsText(resource);
    for (Skip(rest, kOpening); !rest.starts_with(kClosing); Skip(rest, kPadding)) {
        EntryType type{};
        if (!Take(rest, type)) return definition;
        std::optional<ButtonDefinition> button = BlankButton(type);
        if (!button) continue;
        if (!TakeBody(rest, *button)) return definition;
        definition.buttons.push_back(std::move(*button));
    }
    definition.isComplete = true;
    return definition;
}

}  // namespace winutil
