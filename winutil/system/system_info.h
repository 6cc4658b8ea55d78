// Facts about the system and its user.
#pragma once

#include <windows.h>

#include <cstdint>

namespace winutil {

enum class Platform : std::int32_t { Other = 0, Win32s = 8, Windows9x = 16, WindowsNt = 32 };

enum class WindowsVersion : std::int32_t {
    Other = 1,
    Win32s = 3,
    Windows95 = 4,
    OtherNt = 5,  ///< Older than 5.0, and also everything newer than 5.x.
    Windows98 = 7,
    Nt50 = 8,
    WindowsMe = 9,
    LaterNt5 = 10,
};

enum class NetworkResult : std::int32_t { Done = 0, NotConnected = 1, NoNetwork = 2, Failed = 3 };

bool IsNtFamily();

extern "C" {

/// `version` receives the major version in its low byte and the minor in the next. Answers 1.
BOOL WINAPI GetWinVersion(Platform* platform, std::int32_t* version);
WindowsVersion WINAPI GetWinVersionEx();

/// `name` has room for 20 characters and the terminator.
void WINAPI GetNetworkUserName(NetworkResult* result, char* name);

/// The load in per cent, the rest in bytes.
void WINAPI GetMemoryInfo(DWORD* load, DWORD* totalPhysical, DWORD* freePhysical, DWORD* totalVirtual,
                          DWORD* freeVirtual);
}

}  // namespace winutil
