#include "runtime/window/desktop/find_dialog.h"

#include <commdlg.h>

#include <array>
#include <utility>

#include "common/padded_text.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/frames/host_window.h"

namespace runtime::display {
namespace {

constexpr std::size_t kLongestText = 80;

struct {
    HWND dialog = nullptr;
    /// The dialog keeps both for as long as it lives.
    FINDREPLACEA request{};
    std::array<char, kLongestText + 1> text{};
} state;

void OpenFindDialog() {
    state.request = {};
    state.request.lStructSize = sizeof state.request;
    // Owned by the program's frame, the dialog stays above it while the program goes on.
    const HWND current = CurrentWindowHandle();
    state.request.hwndOwner = current != nullptr ? ::GetAncestor(current, GA_ROOT) : GetOwnerWindowHandle({});
    state.request.lpstrFindWhat = state.text.data();
    state.request.wFindWhatLen = state.text.size();
    state.request.Flags = FR_HIDEUPDOWN | FR_HIDEMATCHCASE | FR_HIDEWHOLEWORD;
    state.dialog = ::FindTextA(&state.request);
}

}  // namespace

void FindTextDialog(common::Bytes block) {
    const auto find = common::Load<FindBlock>(block);
    if (state.dialog == nullptr) {
        if (find.command >= 0) OpenFindDialog();
    } else if (find.command == kCloseFindDialog) {
        ::DestroyWindow(std::exchange(state.dialog, nullptr));
    } else {
        const common::Bytes area = common::Slice(block, sizeof(FindBlock), common::AsLength(find.capacity));
        common::CopyPadded(common::AsChars(area), common::UpToNul({state.text.data(), state.text.size()}));
    }
}

UINT FindDialogMessage() {
    static const UINT message = ::RegisterWindowMessageA(FINDMSGSTRINGA);
    return message;
}

void OnFindNotify(const FINDREPLACEA& request) {
    if ((request.Flags & FR_DIALOGTERM) != 0) {
        state.dialog = nullptr;
    } else if ((request.Flags & FR_FINDNEXT) != 0) {
        Pending().key = event::kFind;
    }
}

bool IsFindDialogMessage(MSG& message) {
    return state.dialog != nullptr && ::IsDialogMessageA(state.dialog, &message);
}

}  // namespace runtime::display
