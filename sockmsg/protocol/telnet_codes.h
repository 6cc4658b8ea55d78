// Telnet's commands and options: RFC 854 and 855, with 779, 885 and 1091.
#pragma once

#include <cstdint>

namespace sockmsg::telnet {

inline constexpr std::uint8_t kIac = 255;
inline constexpr std::uint8_t kDont = 254;
inline constexpr std::uint8_t kDo = 253;
inline constexpr std::uint8_t kWont = 252;
inline constexpr std::uint8_t kWill = 251;
inline constexpr std::uint8_t kSb = 250;
inline constexpr std::uint8_t kSe = 240;
inline constexpr std::uint8_t kEor = 239;

inline constexpr std::uint8_t kTransmitBinary = 0;
inline constexpr std::uint8_t kSuppressGoAhead = 3;
inline constexpr std::uint8_t kSendLocation = 23;
inline constexpr std::uint8_t kTerminalType = 24;
inline constexpr std::uint8_t kEndOfRecord = 25;

/// Introduces the name in a terminal-type subnegotiation.
inline constexpr std::uint8_t kIs = 0;

inline constexpr std::uint8_t kRecordMark[] = {kIac, kEor};

}  // namespace sockmsg::telnet
