/*
 * Packs a change to a record into one block, with its place and length written as digits, and
 * sends it as a `set-property` request. Numbers go as one request for each word, letters and a
 * first text as a single one. The result of a request is dropped, so callers do not learn whether
 * a change was made.
 */
#include "screenadapter/property_changes.h"

#include <string>

#include "runtime/core/base/number_text.h"
#include "runtime/core/properties/property_access.h"
#include "screenadapter/runtime_requests.h"

namespace screenadapter {
namespace {

constexpr std::size_t kLongestValue = 100;
/// The place and the length of a change are given in so many digits.
constexpr std::size_t kPlaceDigits = 5;
/// The letter of an object's first text.
constexpr char kFirstText = 'A';

#pragma pack(push, 1)

struct PropertyBlock {
    std::int16_t returnCode = 0;
    // The sizes of the parts in their order, this array first. The unused bytes count with the
    // descriptor, and the value counts with its full 100 bytes; how many are in use stands in the
    // descriptor.
    std::uint16_t lengths[4]{sizeof lengths, sizeof item, sizeof descriptor + sizeof unused, sizeof value};
    runtime::PropertyItem item{};
    runtime::PropertyDescriptor descriptor{};
    std::uint8_t unused[4]{};
    char value[kLongestValue]{};
};
static_assert(sizeof(PropertyBlock) == 136);

#pragma pack(pop)

void Send(PropertyObject object, runtime::PropertyPart part, std::size_t offset, std::string_view value,
          std::int16_t id) {
    PropertyBlock block;
    block.item.id = id;
    const auto digits = [](std::size_t number) {
        return common::PaddedText<kPlaceDigits>(
            runtime::FormatNumber(static_cast<int>(number), kPlaceDigits));
    };
    block.descriptor.name = {object, part, part == runtime::PropertyPart::Text ? kFirstText : '\0'};
    block.descriptor.offset = digits(offset);
    // Held to the same limit as the copy below: of a value of 120 bytes, 100 are announced and 100
    // copied.
    block.descriptor.length = digits(std::min(value.size(), kLongestValue));
    if (part == runtime::PropertyPart::Text) block.descriptor.textEnd = runtime::PropertyDescriptor::kCutText;
    std::ranges::copy(value.substr(0, kLongestValue), block.value);
    std::ignore = RequestWithBlock(FunctionCode::SetProperty, &block);
}

}  // namespace

void SetNumbers(PropertyObject object, std::size_t offset, std::initializer_list<std::int16_t> words,
                std::int16_t id) {
    for (const std::int16_t word : words) {
        Send(object, runtime::PropertyPart::Numbers, offset, runtime::FormatNumber(word, kPlaceDigits), id);
        // Words {3, 5} from offset 10 go to offsets 10 and 12.
        offset += sizeof word;
    }
}

void SetLetters(PropertyObject object, std::size_t offset, std::string_view bytes, std::int16_t id) {
    // The length comes from the view, not from an end mark, so a zero byte can be set too.
    Send(object, runtime::PropertyPart::Letters, offset, bytes, id);
}

void SetFirstText(PropertyObject object, std::string_view text, std::int16_t id) {
    Send(object, runtime::PropertyPart::Text, 0, text, id);
}

}  // namespace screenadapter
