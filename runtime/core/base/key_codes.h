// What a wait for input answers: a character as itself, an extended key as 256 plus its scan code,
// or an event as a negative number. Panels store these codes and programs test them.
#pragma once

#include <cstdint>
#include <string_view>

namespace runtime {

using KeyCode = std::int16_t;

namespace key {

inline constexpr KeyCode kNone = 0;
inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kTab = 9;
inline constexpr KeyCode kEnter = 13;
inline constexpr KeyCode kEscape = 27;
inline constexpr KeyCode kSpace = 32;

/// What an edit control, which keeps all characters to itself, posts when its last position is typed.
inline constexpr KeyCode kControlIsFull = 90;
inline constexpr KeyCode kFirstExtended = 256;
inline constexpr KeyCode kBackTab = 271;
inline constexpr KeyCode kFirstAltLetter = 272;
inline constexpr KeyCode kLastAltLetter = 306;
inline constexpr KeyCode kF1 = 315;
inline constexpr KeyCode kF2 = 316;
inline constexpr KeyCode kF3 = 317;
inline constexpr KeyCode kF10 = 324;
inline constexpr KeyCode kHome = 327;
inline constexpr KeyCode kUp = 328;
inline constexpr KeyCode kPageUp = 329;
inline constexpr KeyCode kLeft = 331;
inline constexpr KeyCode kRight = 333;
inline constexpr KeyCode kEnd = 335;
inline constexpr KeyCode kDown = 336;
inline constexpr KeyCode kPageDown = 337;
inline constexpr KeyCode kInsert = 338;
inline constexpr KeyCode kDelete = 339;
/// F1 to F10 with Shift, with Ctrl, and with both, each a run of ten codes.
inline constexpr KeyCode kShiftF1 = 340;
inline constexpr KeyCode kControlF1 = 350;
inline constexpr KeyCode kControlShiftF1 = 360;
inline constexpr KeyCode kControlLeft = 371;
inline constexpr KeyCode kControlRight = 372;
inline constexpr KeyCode kControlEnd = 373;
inline constexpr KeyCode kControlPageDown = 374;
inline constexpr KeyCode kControlHome = 375;
inline constexpr KeyCode kControlPageUp = 388;
/// F11 and F12, plain and with Shift, with Ctrl, and with both, each a run of two codes.
inline constexpr KeyCode kF11 = 389;
inline constexpr KeyCode kShiftF11 = 391;
inline constexpr KeyCode kControlF11 = 393;
inline constexpr KeyCode kControlShiftF11 = 395;
inline constexpr KeyCode kControlUp = 397;
inline constexpr KeyCode kControlDown = 401;
inline constexpr KeyCode kControlInsert = 402;
inline constexpr KeyCode kControlDelete = 403;
inline constexpr KeyCode kControlTab = 404;
inline constexpr KeyCode kFirstAltDigit = 376;
inline constexpr KeyCode kLastAltDigit = 385;

/// What the Alt keys are held with, in the order of their codes. The gaps between the keyboard's rows
/// repeat the letter before them.
inline constexpr std::string_view kAltLetters = "QWERTYUIOPPPPPASDFGHJKLLLLLLZXCVBNM";
inline constexpr std::string_view kAltDigits = "1234567890";

}  // namespace key

constexpr bool IsCharacterKey(KeyCode code) {
    return code >= key::kSpace && code < key::kFirstExtended;
}

namespace event {

inline constexpr KeyCode kTimeout = -1;
inline constexpr KeyCode kSelectionChanged = -2;
inline constexpr KeyCode kWindowSwitched = -3;
inline constexpr KeyCode kRawKey = -4;
inline constexpr KeyCode kCloseRequest = -5;
inline constexpr KeyCode kMenuSelected = -6;
inline constexpr KeyCode kRepeatScroll = -7;
inline constexpr KeyCode kButtonValue = -8;
inline constexpr KeyCode kWindowResized = -9;
inline constexpr KeyCode kMouseClick = -10;
inline constexpr KeyCode kRightClick = -11;
inline constexpr KeyCode kDoubleClick = -12;
inline constexpr KeyCode kRightDoubleClick = -13;
inline constexpr KeyCode kMouseReport = -14;
inline constexpr KeyCode kToolbarKey = -15;
inline constexpr KeyCode kControl = -16;
inline constexpr KeyCode kGroupBack = -17;
inline constexpr KeyCode kScroll = -18;
inline constexpr KeyCode kInputError = -19;
inline constexpr KeyCode kFind = -20;
inline constexpr KeyCode kEndSession = -22;
inline constexpr KeyCode kOwnerClose = -23;

}  // namespace event
}  // namespace runtime
