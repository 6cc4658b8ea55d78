#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "common/handles.h"
#include "winutil/drawing/tree_list.h"

namespace winutil {
namespace {

std::span<std::uint32_t> OpenedIds(const TreeDraw& tree) {
    return {tree.openedIds, tree.openedIds != nullptr ? tree.openedCount : 0u};
}

/// Makes `ids` the opened items. When memory fails, the old ones stay.
void ReplaceOpenedIds(TreeDraw& tree, const std::vector<std::uint32_t>& ids) {
    if (ids.empty()) return zlTreeDrawCloseAll(&tree);
    common::GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, std::span(ids).size_bytes()));
    if (!memory) return;
    zlTreeDrawCloseAll(&tree);
    tree.openedCount = static_cast<std::uint16_t>(ids.size());
    tree.openedMemory = memory.detach();
    tree.openedIds = static_cast<std::uint32_t*>(::GlobalLock(tree.openedMemory));
    std::ranges::copy(ids, tree.openedIds);
}

std::vector<std::uint32_t> CopyOfOpenedIds(const TreeDraw& tree) {
    const std::span<std::uint32_t> ids = OpenedIds(tree);
    return {ids.begin(), ids.end()};
}

}  // namespace

BOOL WINAPI zlTreeIsOpened(const TreeDraw* tree, std::uint32_t id) {
    return tree != nullptr && std::ranges::count(OpenedIds(*tree), id) > 0;
}

void WINAPI zlTreeOpenItem(TreeDraw* tree, std::uint32_t id) {
    if (tree == nullptr || tree->openedCount == std::numeric_limits<std::uint16_t>::max()) return;
    std::vector<std::uint32_t> ids = CopyOfOpenedIds(*tree);
    ids.push_back(id);
    ReplaceOpenedIds(*tree, ids);
}

void WINAPI zlTreeCloseItem(TreeDraw* tree, std::uint32_t id) {
    if (tree == nullptr) return;
    std::vector<std::uint32_t> ids = CopyOfOpenedIds(*tree);
    if (std::erase(ids, id) > 0) ReplaceOpenedIds(*tree, ids);
}

void WINAPI zlTreeDrawCloseAll(TreeDraw* tree) {
    if (tree == nullptr) return;
    if (tree->openedMemory != nullptr) {
        ::GlobalUnlock(tree->openedMemory);
        ::GlobalFree(tree->openedMemory);
    }
    tree->openedCount = 0;
    tree->openedMemory = nullptr;
    tree->openedIds = nullptr;
}

}  // namespace winutil
