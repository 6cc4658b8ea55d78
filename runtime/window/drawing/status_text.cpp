#include "runtime/window/drawing/status_text.h"

#include "runtime/core/base/number_text.h"

namespace runtime::display {
namespace {

constexpr std::size_t kMostParts = 20;
constexpr char kRestOfBar = '-';
constexpr char kWithoutBorder = 'n';

/// Takes the text up to the delimiter, and the delimiter. Nothing once the last piece has been taken.
std::optional<std::string_view> TakePiece(std::optional<std::string_view>& rest, char delimiter) {
    if (!rest) return std::nullopt;
    const std::string_view whole = *rest;
    const std::size_t end = whole.find(delimiter);
    rest = end != std::string_view::npos ? std::optional(whole.substr(end + 1)) : std::nullopt;
    return whole.substr(0, end);
}

}  // namespace

std::optional<std::vector<StatusPart>> ParseStatusParts(std::string_view message) {
    if (!message.starts_with('/') && !message.starts_with('\\')) return std::nullopt;
    const char delimiter = message.front();
    std::optional rest = message.substr(1);
    std::vector<StatusPart> parts;
    while (parts.size() < kMostParts && (parts.empty() || parts.back().width)) {
        const auto width = TakePiece(rest, delimiter);
        const auto style = TakePiece(rest, delimiter);
        const auto text = TakePiece(rest, delimiter);
        if (!text) break;
        parts.push_back({std::nullopt, !style->starts_with(kWithoutBorder), std::string(*text)});
        if (!width->starts_with(kRestOfBar)) parts.back().width = ParseNumber(*width);
    }
    return parts;
}

}  // namespace runtime::display
