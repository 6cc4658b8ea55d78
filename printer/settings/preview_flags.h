#pragma once

#include <cstdint>

namespace printer {

/// The bits of the preview flags.
inline constexpr std::uint8_t kPreviewOn = 0x01;          ///< For this job; cleared when the preview ends.
inline constexpr std::uint8_t kPreviewConfigured = 0x02;  ///< Turns it on again at every printer opening.
inline constexpr std::uint8_t kPreviewSnapshots = 0x04;
inline constexpr std::uint8_t kPreviewProgress = 0x08;
inline constexpr std::uint8_t kPreviewChoosesPrinter = 0x10;

}  // namespace printer
