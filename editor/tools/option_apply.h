// Storing the option that the object text line names into the current object, for the option tool chosen.
#pragma once

#include <cstdint>
#include <string_view>

namespace editor {

/// What the caller must store again after the field.
enum class AfterFieldOption {
    Nothing,
    /// The field's repeat group was taken out, so that the runtime builds its members anew.
    RepeatGroup,
};

/// Each changes the editor's block of the current object. A field or repeat group is taken out of the panel
/// where the runtime must build its control anew, and is stored by the caller; the others store it.
AfterFieldOption ApplyFieldOption(std::string_view option);
/// The repeat group that the option, applied to the current field, would take out and have stored again
/// from the editor's block of a repeat group; 0 when none.
std::int16_t RepeatStoredAgainByFieldOption(std::string_view option);
void ApplyStaticOption(std::string_view option);
void ApplyGroupOption(std::string_view option);
void ApplyRepeatOption(std::string_view option);

}  // namespace editor
