#include "winutil/base/library.h"

namespace winutil {
namespace {

struct LibraryState {
    HINSTANCE instance = nullptr;
} state;

}  // namespace

void KeepLibInstance(HINSTANCE instance) {
    state.instance = instance;
}

common::ConstBytes ResourceBytes(HINSTANCE module, const char* name, const char* type) {
    const HRSRC resource = ::FindResourceA(module, name, type);
    if (resource == nullptr) return {};
    const auto* start = static_cast<const std::uint8_t*>(::LockResource(::LoadResource(module, resource)));
    if (start == nullptr) return {};
    return {start, ::SizeofResource(module, resource)};
}

HINSTANCE WINAPI GetLibInstance() {
    return state.instance;
}

BOOL WINAPI WriteLog(const char*) {
    return TRUE;
}

}  // namespace winutil
