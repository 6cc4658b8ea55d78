/*
 * Checks two rules of the screen adapter without opening a window: how the control and cancel
 * lists classify a key, and how the letters of PLDQSA become switches. Both set state that belongs
 * to the process, so each case sets both lists again before it asks.
 */
#include <gtest/gtest.h>

#include "runtime/core/base/options.h"
#include "screenadapter/adapter_options.h"
#include "screenadapter/key_lists.h"

namespace {

using screenadapter::FlagsOfKey;

TEST(ScreenKeyFlags, TheListsDecideAsTheirEntriesSay) {
    // Nought ends a list, so 317 after it is not found and does not return. 513 matches any key.
    // 316 is in both lists and cancels, while 27, only in the cancel list, cancels just when the
    // screen is being left.
    runtime::KeyCode control[] = {13, 316, 0, 317}, every[] = {513, 0}, cancel[] = {316, 27, 0};
    const struct {
        runtime::KeyCode* controlKeys;
        runtime::KeyCode* cancelKeys;
        runtime::KeyCode key;
        bool leaving;
        bool decides, returns, cancels;
    } cases[] = {
        {nullptr, nullptr, 13, false, false, false, false}, {control, nullptr, 13, false, true, true, false},
        {control, nullptr, 317, false, true, false, false}, {every, nullptr, 999, false, true, true, false},
        {control, cancel, 316, false, true, true, true},    {control, cancel, 27, false, true, false, false},
        {control, cancel, 27, true, true, false, true},     {nullptr, cancel, 27, false, false, false, false},
        {nullptr, cancel, 27, true, false, false, true},
    };
    for (const auto& [controlKeys, cancelKeys, key, leaving, decides, returns, cancels] : cases) {
        SCOPED_TRACE(testing::Message() << key << (leaving ? " leaving" : ""));
        screenadapter::SetControlKeys(controlKeys);
        screenadapter::SetCancelKeys(cancelKeys);
        const screenadapter::KeyFlags flags = FlagsOfKey(key, leaving);
        EXPECT_EQ(flags.decides, decides);
        EXPECT_EQ(flags.returns, returns);
        EXPECT_EQ(flags.cancels, cancels);
    }
}

TEST(ScreenOptions, LettersAfterTheTwelfthAreIgnored) {
    // Thirteen letters: the first switches the log on, and the last, also a y, must not reach any
    // switch.
    runtime::SetOptionText("PLDQSA=ynnnnnnnnnnny");
    EXPECT_TRUE(screenadapter::IsOn(screenadapter::Switch::DebugLog));
    for (int flag = 1; flag < screenadapter::kSwitchCount; ++flag) {
        EXPECT_FALSE(screenadapter::IsOn(static_cast<screenadapter::Switch>(flag))) << flag;
    }
    // They were read once.
    runtime::SetOptionText("PLDQSA=n");
    EXPECT_TRUE(screenadapter::IsOn(screenadapter::Switch::DebugLog));
}

}  // namespace
