// What a screen call answers the program after its conversation.
#pragma once

#include "screenadapter/screen.h"

namespace screenadapter {

/// The cursor field, the table index, the key, and the tables and descriptions that the call asks for.
void FillResults(const Screen& screen);

/// A key that ends the conversation in a scrolled list tells the program where the list is now.
void FollowScrollKey(const Screen& screen);

}  // namespace screenadapter
