/*
 * Builds a record block in one buffer: the shape fixes the total length, the header is formatted
 * first, and the parts are then copied to their places.
 */
#include "runtime/core/records/definition_block.h"

#include "runtime/core/records/region.h"

namespace runtime {

common::ByteBuffer MakeDefinitionBlock(common::ConstBytes numbers, common::ConstBytes letters,
                                       const std::vector<std::string>& texts, std::string_view tail) {
    std::string variable;
    for (const std::string& text : texts) variable += text;
    variable += tail;

    const RecordShape shape{HeaderSize(texts.size()), numbers.size(), letters.size(), variable.size()};
    common::ByteBuffer block(shape.recordLength());
    const Record record = FormatRecord(block, shape);
    // Texts of 2 and 1 bytes with a tail of 3 give the words 2 and 1, but a variable part of 6
    // bytes.
    for (std::size_t index = 0; index < texts.size(); ++index)
        record.setExtraWord(index, texts[index].size());
    common::CopyClipped(record.part(Part::Numbers), numbers);
    common::CopyClipped(record.part(Part::Letters), letters);
    common::CopyClipped(record.part(Part::Variable), common::AsBytes(variable));
    common::Overlay<ShortBlock>(block).returnCode = 0;
    return block;
}

// The length is passed explicitly, so zero bytes inside the words do not end the text.
std::string WordsAsText(const std::vector<std::int16_t>& words) {
    return {reinterpret_cast<const char*>(words.data()), words.size() * kWordSize};
}

}  // namespace runtime
