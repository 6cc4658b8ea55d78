// The library's own module, and the resources of any module.
#pragma once

#include <windows.h>

#include "common/bytes.h"

namespace winutil {

void KeepLibInstance(HINSTANCE instance);

/// The bytes of a resource, which last as long as its module. Empty when there is no such resource.
common::ConstBytes ResourceBytes(HINSTANCE module, const char* name, const char* type);

extern "C" {

HINSTANCE WINAPI GetLibInstance();

/// Answers 1. The library keeps no log; the entry is there for the programs that call it.
BOOL WINAPI WriteLog(const char* text);
}

}  // namespace winutil
