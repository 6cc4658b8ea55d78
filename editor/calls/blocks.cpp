#include "editor/calls/blocks.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace editor {

void WindowBlock::setTitle(std::string_view text) {
    common::CopyPadded(title, text, '\0');
    lengths[4] = static_cast<std::uint16_t>(std::min(text.size(), title.size()));
}

void StaticBlock::setText(std::string_view value) {
    common::CopyPadded(text, value, '\0');
    lengths[4] = static_cast<std::uint16_t>(std::min(value.size(), text.size()));
    lengths[3] = lengths[4];
}

std::string_view PanelBlock::text(runtime::PanelText which) const {
    const auto index = static_cast<std::size_t>(which);
    const std::size_t start = std::accumulate(textLengths, textLengths + index, std::size_t{0});
    if (start >= texts.size()) return {};
    return std::string_view(texts.data(), texts.size()).substr(start, textLengths[index]);
}

bool PanelBlock::setText(runtime::PanelText which, std::string_view value) {
    std::vector<std::string> all;
    for (std::size_t index = 0; index < runtime::kPanelTextCount; ++index)
        all.emplace_back(text(static_cast<runtime::PanelText>(index)));
    all[static_cast<std::size_t>(which)] = value;
    std::size_t total = 0;
    for (const std::string& each : all) total += each.size();
    if (total > texts.size()) return false;

    std::size_t start = 0;
    for (std::size_t index = 0; index < all.size(); ++index) {
        std::ranges::copy(all[index], texts.begin() + static_cast<std::ptrdiff_t>(start));
        textLengths[index] = static_cast<std::uint16_t>(all[index].size());
        start += all[index].size();
    }
    return true;
}

void EventBlock::prime(const Name& panel) {
    *this = {};
    record.key = runtime::event::kWindowSwitched;
    record.next.id = 0;
    control.panelName = panel;
}

}  // namespace editor
