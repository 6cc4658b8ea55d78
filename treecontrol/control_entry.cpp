#include "treecontrol/control_entry.h"

#include <algorithm>
#include <cstring>

#include "common/custom_control.h"
#include "treecontrol/tree_control.h"

namespace treecontrol {
namespace {

using common::custom_control::kEventDataLength;
using common::custom_control::Operation;

HINSTANCE libraryInstance = nullptr;

std::string_view TextOf(std::int32_t event) {
    switch (static_cast<TreeEvent>(event & 0xFF)) {
        case TreeEvent::Expanded: return kExpandedText;
        case TreeEvent::Dragged: return kDraggedText;
        case TreeEvent::Chosen: return kChosenText;
        default: return {};
    }
}

std::int32_t PassBlock(HWND control, Operation operation, const void* block) {
    TreeControl* const tree = TreeControl::Of(control);
    if (tree == nullptr || block == nullptr) return 0;
    auto& request = *static_cast<TreeControlBlock*>(const_cast<void*>(block));
    if (operation == Operation::SetProperty) {
        tree->set(request);
    } else {
        tree->get(request);
    }
    return request.returnCode;
}

}  // namespace

void KeepLibraryInstance(HINSTANCE instance) {
    libraryInstance = instance;
}

std::int32_t ControlEntry(std::uint32_t first, std::int32_t operation, std::int32_t x, std::int32_t y,
                          std::int32_t width, std::int32_t height, const void* a, const void* b, void*) {
    switch (static_cast<Operation>(operation)) {
        case Operation::Release:
        case Operation::Loaded:
        case Operation::PutValue: return 0;
        case Operation::Notice: {
            const auto* notice = static_cast<const common::custom_control::Notice*>(a);
            if (notice != nullptr && notice->mode == common::custom_control::kNoticeOff && notice->slot != 0)
                TreeControl::SetEventSlot(notice->slot);
            return 0;
        }
        case Operation::SetProperty:
        case Operation::GetProperty:
            return PassBlock(reinterpret_cast<HWND>(first), static_cast<Operation>(operation), b);
        case Operation::Event: {
            // The event goes on to the program, with its text in the event data.
            const std::string_view text = TextOf(x);
            if (b != nullptr && !text.empty()) {
                auto* data = static_cast<char*>(const_cast<void*>(b));
                std::memset(data, ' ', kEventDataLength);
                std::memcpy(data, text.data(), std::min(text.size(), kEventDataLength));
            }
            return 0;
        }
        default:
            if (operation < 0) return 0;
            return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(
                TreeControl::Create(libraryInstance, reinterpret_cast<HWND>(first), operation,
                                    RECT{x, y, x + width, y + height})));
    }
}

}  // namespace treecontrol
