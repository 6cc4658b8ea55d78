/*
 * Checks that owners release their handles once, treat failed opens as empty, and restore what a
 * selection replaced.
 */
#include "common/handles.h"

#include <gtest/gtest.h>

#include "common/gdi_handles.h"

namespace common {
namespace {

bool IsOpen(HANDLE handle) {
    // The query fails for a closed handle, and the flags themselves are not used.
    DWORD flags = 0;
    return ::GetHandleInformation(handle, &flags);
}

KernelHandle NewEvent() {
    return KernelHandle(::CreateEventA(nullptr, FALSE, FALSE, nullptr));
}

TEST(Owner, ReleasesWhatItHeldWhenAssignedOrDestroyed) {
    const int before = LiveHandleCount();
    HANDLE second = nullptr;
    {
        KernelHandle owner = NewEvent();
        const HANDLE first = owner.get();
        // The second event is created while the first is still open, so it cannot be given the
        // same handle value and make `first` look open.
        owner = NewEvent();
        second = owner.get();
        EXPECT_FALSE(IsOpen(first));
        EXPECT_TRUE(IsOpen(second));
        EXPECT_EQ(LiveHandleCount(), before + 1);
    }
    EXPECT_FALSE(IsOpen(second));
    EXPECT_EQ(LiveHandleCount(), before);
}

TEST(Owner, IsEmptyAfterAFailedOpen) {
    // This value is not null, so a plain null test would take it for a handle.
    EXPECT_FALSE(KernelHandle(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(Library(nullptr));
}

TEST(Owner, PutsASelectedObjectBack) {
    const CreatedDC context(::CreateCompatibleDC(nullptr));
    const Pen pen(::CreatePen(PS_DOT, 1, 0));
    const HGDIOBJ original = ::GetCurrentObject(context.get(), OBJ_PEN);
    {
        // The inner scope ends the selection before the pen is destroyed.
        const Selection selection = Select(context.get(), pen.get());
        EXPECT_EQ(::GetCurrentObject(context.get(), OBJ_PEN), pen.get());
    }
    EXPECT_EQ(::GetCurrentObject(context.get(), OBJ_PEN), original);
}

}  // namespace
}  // namespace common
