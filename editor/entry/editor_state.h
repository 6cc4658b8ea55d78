// What every part of the editor reads and writes: the work blocks in which it calls the runtime, and the
// state of the panel being designed. There is one editor in a process, on the caller's thread.
#pragma once

#include <string>

#include "editor/calls/blocks.h"
#include "editor/entry/call_block.h"
#include "editor/entry/names.h"

namespace editor {

#pragma pack(push, 1)

/// A designed panel's own header values. While the panel is edited the work window shows it with working
/// values, and these are put back before it is test-run or saved.
struct PanelSettings {
    static constexpr std::size_t kCursorKeyCount = 25;

    std::int16_t row;
    std::int16_t column;
    std::int16_t width;
    std::int16_t height;
    KeyCode helpKey;
    std::int16_t messageLength;
    std::int16_t cellWidth;
    std::int16_t cellHeight;
    KeyCode cursorKeys[kCursorKeyCount];
    runtime::ColorNumber color;
    common::Flags<runtime::TextOption> textOptions;
    /// Or-ed into the panel's flags.
    common::Flags<runtime::PanelFlag> flags;
    runtime::CursorShape cursorShape;
};
static_assert(sizeof(PanelSettings) == 70);

#pragma pack(pop)

struct EditorState {
    /// The block of every wait for input; the panel named in it says whose handler runs next.
    EventBlock events;
    PanelBlock panel;
    WindowBlock window;
    FileBlock file;
    /// Of the call under way.
    CallBlock caller;

    std::int16_t currentObject = kNoObject;
    /// Of a current static, which has no id, and of a current group or repeat group.
    std::int16_t currentStaticRow = -1;
    std::int16_t currentStaticColumn = -1;
    std::int16_t currentGroupId = 0;
    std::int16_t cursorRow = 0;
    std::int16_t cursorColumn = 0;
    /// The panel in the work window: the designed one, or its toolbar while that is edited.
    Name editedPanel = names::kUnnamedPanel;
    Name designedPanel = names::kUnnamedPanel;
    Name workWindow = names::kWorkWindow;
    /// The user's panel file; empty when none is open.
    std::string panelFileName;
    /// What the last call block gave; they last from one call to the next.
    std::string callerFileName;
    Name callerPanel{""};
    bool modified = false;
    bool running = false;
    runtime::MouseReporting callerMouse = runtime::MouseReporting::On;
    bool callerWantsChangeEvents = false;
    runtime::WindowId toolbarWindowId = 0;
    runtime::WindowId workWindowId = 0;
    /// The option tool whose attribute the object text line shows and sets.
    std::int16_t currentOptionTool = 515;

    PanelSettings designedSettings{};
    PanelSettings toolbarSettings{};
    PanelSettings* currentSettings = &designedSettings;
};

EditorState& Editor();

/// Whether the editor designs printed forms: it runs under the form printer's prefix.
bool DesignsPrintedForms();

}  // namespace editor
