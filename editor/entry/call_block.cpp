/*
 * Splits the caller's block into consecutive areas by the lengths in its header, then reads and
 * writes through those views. The views point into the caller's memory, so a CallBlock holds good
 * only as long as that block does.
 */
#include "editor/entry/call_block.h"

#include <algorithm>

namespace editor {

CallBlock::CallBlock(runtime::ParameterBlock block) {
    const auto& header = block.as<CallBlockHeader>();
    if (header.headerLength == 0) return;
    const std::int16_t lengths[]{header.headerLength,  header.outputLength,   header.nameLength,
                                 header.keyListLength, header.menuListLength, header.fileNameLength};
    if (std::ranges::any_of(lengths, [](std::int16_t length) { return length < 0; })) return;
    // The header length counts from its own word; the areas follow it without gaps.
    std::uint8_t* next = block.address() + sizeof(header.returnCode) + common::AsLength(header.headerLength);
    // Each call moves `next` on, so the order of the calls below is the layout of the block. A
    // header length of 14 plus the 2 bytes of the return code puts the first area at offset 16.
    const auto take = [&next](std::size_t length) {
        const common::Bytes area{next, length};
        next += length;
        return area;
    };
    output_ = take(common::AsLength(header.outputLength));
    name_ = take(common::AsLength(header.nameLength));
    keyList_ = take(common::AsLength(header.keyListLength));
    menuList_ = take(common::AsLength(header.menuListLength));
    // Cutting this length shifts nothing, because the file name is the last area.
    fileName_ = take(std::min<std::size_t>(common::AsLength(header.fileNameLength), kLongestFileName));
    // Set even if every area is empty, which makes hasAreas() true.
    areas_ = {block.address(), static_cast<std::size_t>(next - block.address())};
}

CallerNameArea CallBlock::nameArea() const {
    return common::Load<CallerNameArea>(name_);
}

std::string CallBlock::fileName() const {
    return std::string(common::Trimmed(common::AsText(fileName_)));
}

CallerOutput CallBlock::output() const {
    return common::Load<CallerOutput>(output_);
}

void CallBlock::setOutput(const CallerOutput& output) const {
    common::CopyClipped(output_, common::BytesOf(output));
}

void CallBlock::setPanelName(const Name& name) const {
    common::CopyClipped(name_, common::BytesOf(name));
}

std::vector<std::int16_t> CallBlock::wordsOf(common::Bytes list) {
    std::vector<std::int16_t> words;
    // An odd last byte is dropped: 5 bytes give two words.
    for (std::size_t offset = 0; offset + sizeof(std::int16_t) <= list.size(); offset += sizeof(std::int16_t))
        words.push_back(common::Load<std::int16_t>(list, offset));
    return words;
}

}  // namespace editor
