// The one template behind every owner of a system handle.
#pragma once

#include <atomic>
#include <utility>

namespace common {

namespace detail {
inline std::atomic<int> liveHandles{0};
}

/// How many handles this module's owners hold now. Tests and benchmarks watch it for leaks.
inline int LiveHandleCount() {
    return detail::liveHandles;
}

/// Holds a handle, or nothing, and releases it by calling `Release{}(handle)`.
///
/// Both ways in which the system says "no handle", zero and all bits set, make an empty owner.
/// `Release` is usually `Calls<CloseFunction>`; it is an object where releasing needs a second value.
template <typename Handle, typename Release>
class Owner {
public:
    Owner() = default;

    explicit Owner(Handle handle, Release release = {}) : release_(release) {
        if (handle == Handle{} || handle == (Handle)-1) return;
        handle_ = handle;
        ++detail::liveHandles;
    }

    Owner(Owner&& other) noexcept : handle_(std::exchange(other.handle_, {})), release_(other.release_) {}

    Owner& operator=(Owner other) noexcept {
        std::swap(handle_, other.handle_);
        std::swap(release_, other.release_);
        return *this;
    }

    ~Owner() { reset(); }

    explicit operator bool() const { return handle_ != Handle{}; }
    Handle get() const { return handle_; }

    void reset() {
        if (*this) release_(detach());
    }

    /// Gives the handle up without releasing it, for when the system or a caller takes it over.
    [[nodiscard]] Handle detach() {
        if (*this) --detail::liveHandles;
        return std::exchange(handle_, {});
    }

private:
    Handle handle_{};
    [[no_unique_address]] Release release_{};
};

template <auto& Function>
struct Calls {
    void operator()(auto handle) const { Function(handle); }
};

}  // namespace common
