// Text on the system's clipboard.
#include <cstring>

#include "common/handles.h"
#include "runtime/core/seams/display/desktop.h"
#include "runtime/window/base/system_windows.h"

namespace runtime::display {
namespace {

/// Open while it lives, when it could be opened.
class OpenClipboard {
public:
    OpenClipboard() : open_(::OpenClipboard(CurrentWindowHandle()) != FALSE) {}
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;
    ~OpenClipboard() {
        if (open_) ::CloseClipboard();
    }

    explicit operator bool() const { return open_; }

private:
    bool open_;
};

}  // namespace

Result CopyTextToClipboard(std::string_view text) {
    common::GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1));
    if (!memory) return Result::Failed;
    {
        const common::LockedMemory locked(memory.get());
        if (locked.bytes().size() <= text.size()) return Result::Failed;
        std::memcpy(locked.bytes().data(), text.data(), text.size());
        locked.bytes()[text.size()] = '\0';
    }

    const OpenClipboard clipboard;
    if (!clipboard) return Result::Failed;
    ::EmptyClipboard();
    // From here on the clipboard owns the memory.
    if (::SetClipboardData(CF_TEXT, memory.get()) == nullptr) return Result::Failed;
    static_cast<void>(memory.detach());
    return Result::Ok;
}

std::optional<std::size_t> PasteTextFromClipboard(common::Bytes area) {
    const OpenClipboard clipboard;
    if (!clipboard) return std::nullopt;
    const HANDLE data = ::GetClipboardData(CF_TEXT);
    if (data == nullptr) return std::nullopt;

    const common::LockedMemory locked(data);
    const std::string_view text = common::UpToNul(common::AsText(locked.bytes()));
    return common::CopyClipped(area, common::AsBytes(text));
}

}  // namespace runtime::display
