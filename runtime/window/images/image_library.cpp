#include "runtime/window/images/image_library.h"

#include <array>

#include "common/handles.h"
#include "common/padded_text.h"
#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/options.h"
#include "runtime/core/calls/diagnostics.h"
#include "runtime/core/seams/display/drawing.h"
#include "runtime/window/base/optional_library.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/images/image_helpers.h"

namespace runtime::display {
namespace {

#pragma pack(push, 1)
/// What the library is given. Only the members that an operation names are set.
struct ImageLibraryBlock {
    std::array<char, 256> fileName;  // Ended by a zero.
    std::uint32_t bitmap;
    std::uint32_t context;
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;   // After a load, the image's width in pixels.
    std::int32_t bottom;  // After a load, its height.
    std::int32_t reserved[2];
    std::int32_t windowWidth;
    std::int32_t windowHeight;
    std::uint32_t palette;
    std::uint32_t window;
};
#pragma pack(pop)
static_assert(sizeof(ImageLibraryBlock) == 304);

enum class Operation : std::int32_t { Load = 1, Draw = 2, Free = 3, DrawStretched = 4, DrawOnDevice = 5 };

/// Answers 0 for success.
using ImageLibraryEntry = std::int32_t __cdecl(Operation operation, std::int32_t reportsErrors,
                                               ImageLibraryBlock* block);

constexpr std::string_view kEntryName = "_pldimage";
constexpr std::string_view kLibraryStem = "IMA32.DLL";
constexpr std::size_t kKindLength = 3;

enum class LibraryState { NotTried, Loaded, Missing };

struct {
    LibraryState state = LibraryState::NotTried;
    common::Library module;
    ImageLibraryEntry* entry = nullptr;
} library;

ImageLibraryEntry* Entry() {
    if (library.state == LibraryState::NotTried) {
        library.module = LoadOptionalLibrary(GetRuntimePrefix() + std::string(kLibraryStem));
        library.entry = library.module
                            ? common::FindEntry<ImageLibraryEntry>(library.module.get(), kEntryName.data())
                            : nullptr;
        if (library.entry == nullptr) library.module.reset();
        library.state = library.entry != nullptr ? LibraryState::Loaded : LibraryState::Missing;
    }
    return library.entry;
}

std::int32_t Call(Operation operation, ImageLibraryBlock& block) {
    return Entry()(operation, PromptsAllErrors() ? 1 : 0, &block);
}

template <typename Handle>
std::uint32_t Word(Handle handle) {
    return reinterpret_cast<std::uint32_t>(handle);
}

}  // namespace

ImageKind ClassifyImageFile(std::string_view name) {
    if (name.size() < kKindLength) return ImageKind::Library;
    const std::string_view kind = name.substr(name.size() - kKindLength);
    if (common::EqualsIgnoringCase(kind, "BMP")) return ImageKind::Bitmap;
    return common::EqualsIgnoringCase(kind, "PRN") ? ImageKind::Snapshot : ImageKind::Library;
}

bool LoadThroughLibrary(CachedImage& entry, bool wasCached, Field field) {
    switch (ClassifyImageFile(entry.name)) {
        case ImageKind::Bitmap: return false;
        case ImageKind::Snapshot: {
            const Window window = CurrentWindow();
            entry.isSnapshot = true;
            entry.width = field.layout().width * window.cellWidth() / kTenths;
            entry.height = window.cellHeight() * field.layout().height / kTenths;
            return true;
        }
        case ImageKind::Library: break;
    }
    if (wasCached || Entry() == nullptr) return true;
    const std::optional<std::string> path = LocateFile(entry.name);
    ImageLibraryBlock block{};
    // A name that the block cannot hold whole is not loaded at all.
    if (!path || path->size() >= block.fileName.size()) return true;
    std::ranges::copy(*path, block.fileName.begin());

    const common::WindowDC context = common::BorrowDC(CurrentWindowHandle());
    block.context = Word(context.get());
    block.window = Word(CurrentWindowHandle());
    if (Call(Operation::Load, block) == 0) {
        entry.libraryBitmap = reinterpret_cast<HBITMAP>(block.bitmap);
        entry.libraryPalette = reinterpret_cast<HPALETTE>(block.palette);
        entry.width = block.right;
        entry.height = block.bottom;
    }
    return true;
}

bool DrawThroughLibrary(CachedImage& entry, Field field, HDC context, const RECT& rect) {
    switch (ClassifyImageFile(entry.name)) {
        case ImageKind::Bitmap: return false;
        case ImageKind::Snapshot:
            if (IsPaintingOnDevice()) {
                // A field that takes the size of its image shows the window at the window's own size.
                CaptureWindowImage(entry.name, context, rect,
                                   field.attributes().specialFormat == SpecialFormat::SizeFieldToImage
                                       ? CaptureSize::Own
                                       : CaptureSize::Target);
                // Made again at the next print.
                entry = {};
            }
            return true;
        case ImageKind::Library: break;
    }
    if (Entry() == nullptr) return true;
    const bool onDevice = IsPaintingOnDevice();
    const bool stretched = field.attributes().specialFormat == SpecialFormat::SizeImageToField;
    ImageLibraryBlock block{
        .bitmap = Word(entry.libraryBitmap),
        .context = Word(context),
        .left = rect.left,
        .top = rect.top,
        .right = rect.right,
        .bottom = rect.bottom,
        .windowWidth = ColumnsToPixels(CurrentWindow().state().width),
        .windowHeight = RowsToPixels(CurrentWindow().state().height),
        .palette = Word(entry.libraryPalette),
        .window = Word(onDevice ? ::GetDesktopWindow() : CurrentWindowHandle()),
    };
    Call(onDevice ? Operation::DrawOnDevice : stretched ? Operation::DrawStretched : Operation::Draw, block);
    return true;
}

bool FreeThroughLibrary(CachedImage& entry) {
    switch (ClassifyImageFile(entry.name)) {
        case ImageKind::Bitmap: return false;
        case ImageKind::Snapshot: return true;
        case ImageKind::Library: break;
    }
    if (entry.libraryBitmap == nullptr || Entry() == nullptr) return true;
    ImageLibraryBlock block{.bitmap = Word(entry.libraryBitmap), .palette = Word(entry.libraryPalette)};
    Call(Operation::Free, block);
    return true;
}

void FreeImageLibrary() {
    library = {};
}

}  // namespace runtime::display
