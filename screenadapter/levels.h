// The levels of screens: each is a window, opened above the ones before it. "sav" reserves a level for the
// next screen, and "res" closes the top one again.
#pragma once

namespace screenadapter {

enum class LevelState { Plain, Reserved, InUse };

/// How many levels the table holds. A "sav" beyond them is ignored.
inline constexpr int kMostLevels = 50;

/// 0 when no screen has a window.
int LevelCount();
LevelState TopLevelState();
bool IsTopLevelReserved();

/// Whether a window may be opened for a new screen: for a reserved top level, or while a level can be
/// added.
bool HasLevelForWindow();

/// A window was opened for a new screen: a reserved top level is in use from now on, or else a level is
/// added. Only after `HasLevelForWindow`.
void TakeLevelForWindow();

/// The first screen of a program that did not say "sav" opens a level of its own, reserved, which no
/// "res" ever closes.
void ReserveFirstLevel();

/// "sav". False when the table is full.
bool ReserveLevel();

/// "res": closes the top level's window, unless the level is one to be left. A level that was only
/// reserved has no window, and loses its reservation alone.
void RestoreLevel();

/// Closes the top level without asking whether it is one to be left, as a screen that replaces it does.
void CloseTopLevel();

/// The next "res" for the level that is now on top is ignored, unless the level was recorded by a screen
/// that was shown as a presented one; then that record is dropped.
void IgnoreOneRestoreOnTop();

/// Remembers the level count for a screen that is shown again as a presented one. Up to 5 are kept.
void RecordLevel();

/// A window that was opened only for one hidden call is closed again.
void CloseHiddenLevel();

/// "end": closes every level's window from the top, and forgets the levels.
void CloseAllLevels();

}  // namespace screenadapter
