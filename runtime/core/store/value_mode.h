// Whether field values live in the caller's areas alone, or are kept by the runtime as well.
#pragma once

#include <cstdint>

#include "common/flags.h"

namespace runtime {

enum class ValueFlag : std::uint8_t {
    /// The caller's areas count as not registered, and only the kept values are used.
    AreasWithdrawn = 0x01,
    KeepValues = 0x02,
    /// The areas are withdrawn whenever no conversation is under way. The screen adapter works so.
    AreasOnlyInConversation = 0x04,
};

common::Flags<ValueFlag> ValueMode();

/// The options no longer count once it has been set.
void SetValueMode(common::Flags<ValueFlag> mode);

/// Takes the mode from option "?SAV", unless it has been set. Opening a window does this.
void LoadValueMode();
void ResetValueMode();

inline bool AreCallerAreasWithdrawn() {
    return ValueMode().has(ValueFlag::AreasWithdrawn);
}

/// In every mode but the plain one, each value that is shown or typed is kept.
inline bool AreValuesKept() {
    return ValueMode().bits() != 0;
}

}  // namespace runtime
