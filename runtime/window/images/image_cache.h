// The images that fields show, loaded once for all panels that name the same file.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "common/gdi_handles.h"
#include "runtime/core/records/field.h"

namespace runtime::display {

struct CachedImage {
    /// Empty for a free entry. An entry whose image could not be had keeps its name, so that it is not
    /// tried again until it is released.
    std::string name;
    /// Read by the runtime.
    common::Bitmap bitmap;
    common::Palette palette;
    /// Made by the image library, which frees them itself.
    HBITMAP libraryBitmap = nullptr;
    HPALETTE libraryPalette = nullptr;
    /// A window is copied at each print in place of an image.
    bool isSnapshot = false;
    int width = 0;
    int height = 0;

    bool isFree() const { return name.empty(); }
    HBITMAP image() const { return bitmap ? bitmap.get() : libraryBitmap; }
    HPALETTE ownPalette() const { return palette ? palette.get() : libraryPalette; }
    bool hasImage() const { return isSnapshot || image() != nullptr; }
};

/// Option "?IMA", from 1 to 200; read on first use.
std::size_t ImageCacheCapacity();

CachedImage& CachedImageAt(std::size_t index);

/// A bitmap button's item names, after its file, the slice of the image strip that is its face.
inline bool IsBitmapButton(Field field) {
    const DataType type = field.attributes().dataType;
    return type >= DataType::BitmapPushButton && type <= DataType::BitmapCheckBox;
}

/// Of a bitmap button: which slice of its image strip is its face.
struct ButtonCell {
    /// From 0.
    int index = 0;
    int width = 0;
};

/// A field with several images holds one item for each state, each of the field's item length. A text after
/// them is its hint.
enum class ImageItem : std::size_t { Normal = 0, Pressed = 1, Greyed = 2 };
inline constexpr std::size_t kImageItemCount = 3;

/// Where the name of the image that a field shows now is found, and what the cache has of it.
struct ImageLookup {
    std::string name;
    std::optional<std::size_t> found;
    std::optional<std::size_t> free;
    /// The item of the value that holds the name.
    ImageItem item = ImageItem::Normal;
    ButtonCell cell;
};

/// `value` begins with the first name. Names compare whole, and their case counts.
ImageLookup FindCachedImage(Field field, std::string_view value, bool pressed);

/// The entry for an image that is not cached: a free one, or else the next in turn, which is released.
std::size_t TakeCacheEntry(const ImageLookup& lookup);

void ReleaseCachedImage(std::size_t index);

/// Frees every entry, the shared palette and the image library.
void ReleaseAllImages();

/// Whether images are drawn through a palette: the shared one has been made, or an image has its own.
bool HoldsImagePalette();

}  // namespace runtime::display
