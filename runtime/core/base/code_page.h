// The runtime keeps every text in ANSI (ISO 8859-1). Under option "?IBM" the program keeps its texts
// in OEM (code page 437), and they are translated on their way in and out, except in the editor.
// What the other set lacks becomes a blank or a look-alike, so a round trip can change a text.
#pragma once

#include <string>
#include <string_view>

#include "common/bytes.h"

namespace runtime {

bool IsTranslating();

/// These copy as much as fits, translating if `IsTranslating`. Source and target may be the same.
void OemToAnsiText(common::Bytes target, common::ConstBytes source);
void AnsiToOemText(common::Bytes target, common::ConstBytes source);

/// The same, answering a copy.
std::string OemToAnsiText(std::string_view text);
std::string AnsiToOemText(std::string_view text);

/// These always translate.
std::uint8_t OemToAnsiChar(std::uint8_t code);
std::uint8_t AnsiToOemChar(std::uint8_t code);

}  // namespace runtime
