#include <vector>

#include "common/device_bitmap.h"
#include "runtime/core/base/file_layer.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/window/controls/custom_controls.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/images/image_fields.h"
#include "runtime/window/images/image_helpers.h"
#include "runtime/window/images/image_library.h"

namespace runtime::display {
namespace {

/// A display of fewer has no palettes.
constexpr int kLeastPaletteColors = 17;
constexpr std::size_t kReadPiece = 32 * 1024;

int DisplayColorCount() {
    static const int count = ::GetDeviceCaps(common::BorrowDC(nullptr).get(), NUMCOLORS);
    return count;
}

bool HasPaletteDisplay() {
    return DisplayColorCount() >= kLeastPaletteColors;
}

/// A palette selected into a context for as long as this lives.
class SelectedPalette {
public:
    SelectedPalette(HDC context, HPALETTE palette)
        : context_(context), previous_(palette ? ::SelectPalette(context, palette, FALSE) : nullptr) {
        if (previous_ != nullptr) ::RealizePalette(context);
    }
    SelectedPalette(const SelectedPalette&) = delete;
    SelectedPalette& operator=(const SelectedPalette&) = delete;
    ~SelectedPalette() {
        if (previous_ != nullptr) ::SelectPalette(context_, previous_, FALSE);
    }

private:
    HDC context_;
    HPALETTE previous_;
};

/// Appends up to `wanted` bytes, or all that are left for nothing; answers how many came.
std::size_t ReadInPieces(const File& file, common::ByteBuffer& bytes, std::optional<std::size_t> wanted) {
    std::size_t total = 0;
    while (!wanted || total < *wanted) {
        const std::size_t piece = wanted ? std::min(kReadPiece, *wanted - total) : kReadPiece;
        const std::size_t start = bytes.size();
        bytes.resize(start + piece);
        const std::size_t read = FileRead(file, common::Bytes(bytes).subspan(start));
        bytes.resize(start + read);
        total += read;
        if (read < piece) break;
    }
    return total;
}

/// The whole file as its header states its size; 0 there means all that there is. Nothing when it is
/// not a bitmap or is shorter than it says.
std::optional<common::ByteBuffer> ReadBitmapFile(const std::string& name) {
    const File file = LocateFile(name, {});
    if (!file) return std::nullopt;
    common::ByteBuffer bytes;
    if (ReadInPieces(file, bytes, sizeof(common::BitmapFileHeader)) != sizeof(common::BitmapFileHeader))
        return std::nullopt;
    const auto header = common::Load<common::BitmapFileHeader>(bytes);
    if (header.signature != std::array{'B', 'M'}) return std::nullopt;

    if (header.fileSize == 0) {
        ReadInPieces(file, bytes, std::nullopt);
        return bytes;
    }
    if (header.fileSize < bytes.size()) return std::nullopt;
    const std::size_t rest = header.fileSize - bytes.size();
    if (ReadInPieces(file, bytes, rest) != rest) return std::nullopt;
    return bytes;
}

bool TakesFieldColor(Field field) {
    return field.attributes().border == BorderType::Dynamic ||
           field.attributes().flags.has(FieldFlag::ImageTakesFieldColor);
}

void LoadBitmapFile(CachedImage& entry, Field field) {
    const std::optional<common::ByteBuffer> bytes = ReadBitmapFile(entry.name);
    if (!bytes) return;
    common::DibOrFault parsed = common::ParseBitmapFile(*bytes);
    auto* dib = std::get_if<common::Dib>(&parsed);
    if (dib == nullptr) return;
    entry.width = dib->width();
    entry.height = dib->height();
    if (TakesFieldColor(field)) ReplaceImageBackgroundColor(*dib, ImageBackgroundColor(field));

    const DataType type = field.attributes().dataType;
    ImagePalette palette = CreateImagePalette(*dib, HasPaletteDisplay() && type != DataType::Bitmap);
    const HPALETTE chosen = !palette.needed                                    ? nullptr
                            : palette.own && type == DataType::BitmapExactSize ? palette.own.get()
                                                                               : SharedImagePalette();
    const common::WindowDC context = common::BorrowDC(CurrentWindowHandle());
    const SelectedPalette selected(context.get(), chosen);
    entry.bitmap = common::CreateDeviceBitmap(context.get(), *dib);
    entry.palette = std::move(palette.own);
}

/// An image that is cached may still have to be read again for the colours of this field.
bool NeedsReload(Field field, const CachedImage& entry) {
    const DataType type = field.attributes().dataType;
    if (type == DataType::BitmapExactSize) return !entry.palette && HasPaletteDisplay();
    return type == DataType::Bitmap && entry.palette && ClassifyImageFile(entry.name) == ImageKind::Bitmap;
}

}  // namespace

ColorNumber ImageBackgroundColor(Field field) {
    if (field.attributes().color != 0) return field.attributes().color;
    const ColorNumber panel = field.panel().properties().color;
    return panel == kWindowColor ? CurrentWindow().definition().color : panel;
}

ImageLookup LoadCurrentImage(Field field, std::string_view value, bool pressed) {
    ImageLookup lookup = FindCachedImage(field, value, pressed);
    if (lookup.name.empty()) return lookup;
    const bool wasCached = lookup.found.has_value();
    if (wasCached && !NeedsReload(field, CachedImageAt(*lookup.found))) return lookup;

    const std::size_t index = TakeCacheEntry(lookup);
    CachedImage& entry = CachedImageAt(index);
    if (wasCached) {
        entry.bitmap.reset();
        entry.palette.reset();
    } else {
        entry = {.name = lookup.name};
    }
    lookup.found = index;
    if (!LoadThroughLibrary(entry, wasCached, field)) LoadBitmapFile(entry, field);
    return lookup;
}

void LoadFieldImage(Field field, std::string_view value) {
    const DataType type = field.attributes().dataType;
    if (type > DataType::LastNonMedia) return;
    if (type == DataType::CustomControl) return LoadCustomControl(field, value);
    if (field.attributes().usage != Usage::WindowedImage) StoreControlHandle(field, nullptr);
    if (value.empty() || static_cast<unsigned char>(value.front()) <= ' ') return;
    LoadCurrentImage(field, value, false);
}

}  // namespace runtime::display
