/*
 * Writes stored 16-bit key codes as decimal text; a code is begun while the text is under 28
 * characters, and an odd last byte is dropped.
 */
#include "editor/propertypickers/key_numbers.h"

#include <cstdint>

#include "common/bytes.h"

namespace editor {
namespace {

constexpr std::size_t kLastNumberColumn = 28;

}  // namespace

std::string KeyNumbers(std::string_view codes) {
    std::string shown;
    for (std::size_t offset = 0; offset + 2 <= codes.size() && shown.size() < kLastNumberColumn; offset += 2)
        shown += std::to_string(common::Load<std::int16_t>(common::AsBytes(codes), offset)) + ' ';
    return shown;
}

}  // namespace editor
