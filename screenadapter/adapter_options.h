// The letters of option "?QSA", one switch each, and option "?DUP".
#pragma once

namespace screenadapter {

enum class Switch : int {
    DebugLog = 0,
    CloseTopForNewScreen = 1,
    /// As the one before, and at the lowest levels a panel whose window style is 'd' is presented.
    CloseTopAndPresentDialogs = 2,
    CoverByPositionOnly = 3,
    AutoVirtualWindow = 4,
    AttributesAsColors = 5,
    TitleFromParameter = 6,
    PresentWithoutDisplay = 7,
    CursorStaysOnButton = 8,
    MessagesBesidePanelFile = 9,
    SavedLevelOpensHidden = 10,
    BlankFieldsHidden = 11,
};

inline constexpr int kSwitchCount = 12;

/// The option is read at the first question of the process. A letter 'y' turns a switch on.
bool IsOn(Switch which);

/// Whether a screen whose panel is already loaded in another window still opens one of its own: option
/// "?DUP" beginning with '1'. Read at the first question.
bool OpensDuplicateWindows();

}  // namespace screenadapter
