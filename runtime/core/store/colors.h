// The program's own colours.
#pragma once

#include <optional>

#include "runtime/core/records/resources.h"

namespace runtime {

/// Nothing when the program has not defined the colour. The first use reads the list, which moves the
/// fonts' records and the windows' menus.
std::optional<ColorPair> FindUserColor(ColorNumber number);

/// A colour record. A number of 0 is replaced by that of an equal colour, or else by the lowest free one.
/// The built-in colours stay as they are.
Result OnSetColorDef(ParameterBlock block);

/// A colour record. For a built-in colour only its RGB values are filled in.
Result OnGetColorDef(ParameterBlock block);
Result OnDeleteColor(ParameterBlock block);

Result OnSaveColors(ParameterBlock block);

}  // namespace runtime
