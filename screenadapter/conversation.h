// The conversation of a screen: preparing it, conversing or presenting the screen, and the keys that
// end it.
#pragma once

#include "screenadapter/screen.h"
#include "screenadapter/status.h"

namespace screenadapter {

/// Registers the program's areas and key lists, and chooses the cursor field.
void PrepareConversation(Screen& screen);

/// "co": displays the screen, unless the call asks for no display, and waits for a key that ends it.
Status Converse(Screen& screen);

/// "pr": displays the screen only.
void Present(Screen& screen);

/// The key lists that the call gave hold for it alone.
void UnregisterKeys(const Screen& screen);

}  // namespace screenadapter
