#include "runtime/window/images/image_cache.h"

#include <algorithm>
#include <vector>

#include "common/padded_text.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/window/images/image_helpers.h"
#include "runtime/window/images/image_library.h"

namespace runtime::display {
namespace {

constexpr std::size_t kMostImages = 200;
/// Where no item length says otherwise.
constexpr std::size_t kDefaultItemLength = 12;
constexpr char kCellSeparator = '/';
constexpr std::size_t kCellWidthDigits = 3;
constexpr int kDefaultCellWidth = 16;

struct {
    std::vector<CachedImage> entries;
    std::size_t nextReplaced = 0;
} state;

std::vector<CachedImage>& Entries() {
    if (state.entries.empty()) {
        const std::optional<std::string> option = GetOption("?IMA");
        const int wanted = option ? ParseNumber(*option) : 0;
        state.entries.resize(wanted >= 1 && wanted <= static_cast<int>(kMostImages) ? wanted : kMostImages);
    }
    return state.entries;
}

std::size_t ItemLengthOf(Field field) {
    const int length = field.layout().itemLength;
    return length > 0 ? static_cast<std::size_t>(length) : kDefaultItemLength;
}

std::string_view ItemAt(Field field, std::string_view value, ImageItem item) {
    const std::size_t length = ItemLengthOf(field);
    const std::size_t offset = static_cast<std::size_t>(item) * length;
    return offset < value.size() ? value.substr(offset, length) : std::string_view();
}

bool IsBlank(std::string_view item) {
    return common::Trimmed(item).empty();
}

/// A state whose item is blank shows the normal image.
ImageItem ShownItemOf(Field field, std::string_view value, bool pressed) {
    if (!field.attributes().flags.has(FieldFlag::MultipleImageButton)) return ImageItem::Normal;
    if (GetFieldDrawState(field) == Protection::Greyed && !IsBlank(ItemAt(field, value, ImageItem::Greyed))) {
        return ImageItem::Greyed;
    }
    return pressed && !IsBlank(ItemAt(field, value, ImageItem::Pressed)) ? ImageItem::Pressed
                                                                         : ImageItem::Normal;
}

/// A bitmap button's item is its file name, a blank, its cell number, a slash and the cell's width.
std::size_t ImageNameLength(std::string_view item) {
    const std::size_t slash = item.rfind(kCellSeparator);
    if (slash == std::string_view::npos) return item.size();
    const std::size_t blank = item.rfind(' ', slash);
    return blank == std::string_view::npos ? item.size() : blank;
}

/// The number that the digits at the start of the text make; 0 for none.
int DigitsOf(std::string_view text) {
    int number = 0;
    for (const char character : text) {
        if (!common::IsDigit(character)) break;
        number = number * 10 + (character - '0');
    }
    return number;
}

ButtonCell CellOf(std::string_view rest) {
    const std::size_t slash = rest.find(kCellSeparator);
    if (slash == std::string_view::npos) return {0, kDefaultCellWidth};
    std::string_view number = rest.substr(0, slash);
    number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
    const int width = DigitsOf(rest.substr(slash + 1, kCellWidthDigits));
    return {std::max(DigitsOf(number), 1) - 1, width != 0 ? width : kDefaultCellWidth};
}

}  // namespace

std::size_t ImageCacheCapacity() {
    return Entries().size();
}

CachedImage& CachedImageAt(std::size_t index) {
    return Entries().at(index);
}

ImageLookup FindCachedImage(Field field, std::string_view value, bool pressed) {
    ImageLookup lookup;
    lookup.item = ShownItemOf(field, value, pressed);
    const std::string_view item = ItemAt(field, value, lookup.item);
    const std::size_t nameLength = IsBitmapButton(field) ? ImageNameLength(item) : item.size();
    if (IsBitmapButton(field)) lookup.cell = CellOf(item.substr(nameLength));
    lookup.name = common::Trimmed(item.substr(0, nameLength));

    std::vector<CachedImage>& entries = Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].isFree()) {
            if (!lookup.free) lookup.free = index;
        } else if (!lookup.name.empty() && entries[index].name == lookup.name) {
            lookup.found = index;
            break;
        }
    }
    return lookup;
}

std::size_t TakeCacheEntry(const ImageLookup& lookup) {
    if (lookup.found) return *lookup.found;
    if (lookup.free) return *lookup.free;
    const std::size_t index = state.nextReplaced;
    state.nextReplaced = (state.nextReplaced + 1) % ImageCacheCapacity();
    ReleaseCachedImage(index);
    return index;
}

void ReleaseCachedImage(std::size_t index) {
    CachedImage& entry = CachedImageAt(index);
    if (entry.isFree()) return;
    FreeThroughLibrary(entry);
    entry = {};
}

void ReleaseAllImages() {
    for (std::size_t index = 0; index < state.entries.size(); ++index) ReleaseCachedImage(index);
    state = {};
    DeleteSharedImagePalette();
    FreeImageLibrary();
}

bool HoldsImagePalette() {
    return HasSharedImagePalette() || std::ranges::any_of(state.entries, [](const CachedImage& entry) {
               return entry.ownPalette() != nullptr;
           });
}

void UnloadImageByName(std::string_view name) {
    const std::string_view wanted = common::Trimmed(name);
    std::vector<CachedImage>& entries = Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!entries[index].isFree() && entries[index].name == wanted) ReleaseCachedImage(index);
    }
}

}  // namespace runtime::display
