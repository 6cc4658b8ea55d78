// The editor's hooks that do nothing: in a library without the editor, and in the editor's own too, which
// asks nothing of these.
#include "runtime/core/seams/editor_hooks.h"

namespace runtime::hooks {

void PanelReadHook(std::span<std::uint8_t, kPanelHookDataLength>) {}
void PanelWriteHook(std::span<std::uint8_t, kPanelHookDataLength>) {}

void ClassesRegisteredHook() {}
void EndDisplayUpdate() {}
void WindowMessageHook() {}
void ControlSetupHook() {}
void MediaShutdownHook() {}
void PoolsFreedHook() {}

}  // namespace runtime::hooks
