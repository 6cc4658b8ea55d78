#include "editor/calls/blocks.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace editor {

void WindowBlock::setTitle(std::string_view text) {
    common::CopyPadded(title, text, '\0');
    lengths[kFirstTextWord] = static_cast<std::uint16_t>(std::min(text.size(), title.size()));
}

void StaticBlock::setText(std::string_view value) {
    common::CopyPadded(text, value, '\0');
    lengths[kFirstTextWord] = static_cast<std::uint16_t>(std::min(value.size(), text.size()));
    lengths[kTextsLengthWord] = lengths[kFirstTextWord];
}

std::string_view TextAt(std::span<const std::uint16_t> lengths, std::span<const char> texts,
                        std::size_t index) {
    if (index >= lengths.size()) return {};
    const std::size_t start = std::accumulate(
        lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(index), std::size_t{0});
    if (start >= texts.size()) return {};
    return std::string_view(texts.data(), texts.size()).substr(start, lengths[index]);
}

bool ReplaceText(std::span<std::uint16_t> lengths, std::span<char> texts, std::size_t index,
                 std::string_view value) {
    if (index >= lengths.size()) return false;
    std::vector<std::string> all;
    for (std::size_t each = 0; each < lengths.size(); ++each) all.emplace_back(TextAt(lengths, texts, each));
    all[index] = value;
    std::size_t total = 0;
    for (const std::string& each : all) total += each.size();
    if (total > texts.size()) return false;

    auto next = texts.begin();
    for (std::size_t each = 0; each < all.size(); ++each) {
        next = std::ranges::copy(all[each], next).out;
        lengths[each] = static_cast<std::uint16_t>(all[each].size());
    }
    return true;
}

std::string_view PanelBlock::text(runtime::PanelText which) const {
    return TextAt(textLengths, texts, static_cast<std::size_t>(which));
}

bool PanelBlock::setText(runtime::PanelText which, std::string_view value) {
    if (!ReplaceText(textLengths, texts, static_cast<std::size_t>(which), value)) return false;
    // A get leaves the length of the texts as they were; a set takes as much as this says.
    std::size_t total = 0;
    for (const std::uint16_t each : textLengths) total += each;
    lengths[kTextsLengthWord] = static_cast<std::uint16_t>(total);
    return true;
}

void EventBlock::prime(const Name& panel) {
    *this = {};
    record.key = runtime::event::kWindowSwitched;
    record.next.id = 0;
    control.panelName = panel;
}

}  // namespace editor
