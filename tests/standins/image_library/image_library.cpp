// Plays the image library. Its images are files of one line, "width height red green blue", and are drawn
// as a rectangle of that colour. The operations are noted in the environment variable IMAGE_LOG.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

#pragma pack(push, 1)
struct ImageLibraryBlock {
    char fileName[256];
    std::uint32_t bitmap;
    std::uint32_t context;
    std::int32_t left, top, right, bottom;
    std::int32_t reserved[2];
    std::int32_t windowWidth, windowHeight;
    std::uint32_t palette;
    std::uint32_t window;
};
#pragma pack(pop)
static_assert(sizeof(ImageLibraryBlock) == 304);

void Note(const std::string& line) {
    char log[4096]{};
    ::GetEnvironmentVariableA("IMAGE_LOG", log, sizeof log);
    ::SetEnvironmentVariableA("IMAGE_LOG", (std::string(log) + line + "\n").c_str());
}

}  // namespace

extern "C" std::int32_t __cdecl pldimage(std::int32_t operation, std::int32_t, ImageLibraryBlock* block) {
    Note(std::to_string(operation));
    switch (operation) {
        case 1: {
            std::FILE* file = std::fopen(block->fileName, "r");
            if (file == nullptr) return 1;
            int width = 0, height = 0, red = 0, green = 0, blue = 0;
            const int read = std::fscanf(file, "%d %d %d %d %d", &width, &height, &red, &green, &blue);
            std::fclose(file);
            if (read != 5) return 1;
            // The colour is kept in a brush, whose handle stands in for the palette.
            const HDC screen = ::GetDC(nullptr);
            block->bitmap = reinterpret_cast<std::uint32_t>(::CreateCompatibleBitmap(screen, width, height));
            ::ReleaseDC(nullptr, screen);
            block->palette = reinterpret_cast<std::uint32_t>(::CreateSolidBrush(RGB(red, green, blue)));
            block->right = width;
            block->bottom = height;
            return 0;
        }
        case 2:
        case 4:
        case 5: {
            const RECT area{block->left, block->top, block->right, block->bottom};
            ::FillRect(reinterpret_cast<HDC>(block->context), &area,
                       reinterpret_cast<HBRUSH>(block->palette));
            return 0;
        }
        case 3:
            ::DeleteObject(reinterpret_cast<HGDIOBJ>(block->bitmap));
            ::DeleteObject(reinterpret_cast<HGDIOBJ>(block->palette));
            return 0;
        default: return 1;
    }
}
