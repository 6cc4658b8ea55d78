// The property list as the user sees it: its value cells from the top, and what they show.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {

/// The edit controls of the properties window, from the top and then from the left; the overlay over a
/// row among them while it is there.
inline std::vector<HWND> PropertyCells(HWND properties) {
    std::vector<std::pair<std::pair<LONG, LONG>, HWND>> found;
    for (HWND child = ::GetWindow(properties, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        std::array<char, 16> name{};
        ::GetClassNameA(child, name.data(), name.size());
        if (std::string_view(name.data()) != "Edit" || !::IsWindowVisible(child)) continue;
        const RECT rect = support::ScreenRectOf(child);
        found.push_back({{rect.top, rect.left}, child});
    }
    std::ranges::sort(found);
    std::vector<HWND> cells;
    cells.reserve(found.size());
    for (const auto& [place, cell] : found) cells.push_back(cell);
    return cells;
}

/// The values that the property list shows, from the top.
inline std::vector<std::string> ShownPropertyValues(HWND properties) {
    std::vector<std::string> values;
    for (HWND cell : PropertyCells(properties)) values.push_back(support::TextOf(cell));
    return values;
}

/// The value cell of a row of the list that is shown.
inline HWND PropertyValueCell(HWND properties, std::size_t row) {
    const std::vector<HWND> cells = PropertyCells(properties);
    support::Require(row < cells.size(), "see row " + std::to_string(row) + " of the property list");
    return cells[row];
}

/// Waits until the list shows these values in its first rows.
inline void ExpectPropertiesListed(HWND properties, const std::vector<std::string>& first) {
    const bool shown = support::WaitUntil([&] {
        const std::vector<std::string> values = ShownPropertyValues(properties);
        return values.size() >= first.size() && std::equal(first.begin(), first.end(), values.begin());
    });
    std::string seen;
    for (const std::string& value : ShownPropertyValues(properties)) seen += '[' + value + ']';
    EXPECT_TRUE(shown) << "the list shows " << seen;
}

}  // namespace editor
