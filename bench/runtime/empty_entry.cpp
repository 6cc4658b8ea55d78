#include <cstdint>

extern "C" __declspec(dllexport) int EmptyEntry(const std::int16_t*, void*) {
    return 0;
}
