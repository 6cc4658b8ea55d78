#include "winutil/system/system_info.h"

#include <winnetwk.h>

#include "winutil/base/arguments.h"

namespace winutil {
namespace {

struct Version {
    Platform platform;
    DWORD major, minor;
};

Platform PlatformOf(DWORD platformId) {
    switch (platformId) {
        case VER_PLATFORM_WIN32s: return Platform::Win32s;
        case VER_PLATFORM_WIN32_WINDOWS: return Platform::Windows9x;
        case VER_PLATFORM_WIN32_NT: return Platform::WindowsNt;
        default: return Platform::Other;
    }
}

Version ReadVersion() {
    OSVERSIONINFOA info{.dwOSVersionInfoSize = sizeof info};
    ::GetVersionExA(&info);
    return {PlatformOf(info.dwPlatformId), info.dwMajorVersion, info.dwMinorVersion};
}

NetworkResult NetworkResultOf(DWORD status) {
    switch (status) {
        case NO_ERROR: return NetworkResult::Done;
        case ERROR_NOT_CONNECTED: return NetworkResult::NotConnected;
        case ERROR_NO_NETWORK: return NetworkResult::NoNetwork;
        default: return NetworkResult::Failed;
    }
}

}  // namespace

bool IsNtFamily() {
    return ReadVersion().platform == Platform::WindowsNt;
}

BOOL WINAPI GetWinVersion(Platform* platform, std::int32_t* version) {
    const Version found = ReadVersion();
    Put(platform, found.platform);
    Put(version, MAKEWORD(found.major, found.minor));
    return TRUE;
}

WindowsVersion WINAPI GetWinVersionEx() {
    constexpr DWORD kFirstMinorOfMe = 90;
    const auto [platform, major, minor] = ReadVersion();
    switch (platform) {
        case Platform::Win32s: return WindowsVersion::Win32s;
        case Platform::Windows9x:
            if (minor == 0) return WindowsVersion::Windows95;
            return minor < kFirstMinorOfMe ? WindowsVersion::Windows98 : WindowsVersion::WindowsMe;
        case Platform::WindowsNt:
            if (major != 5) return WindowsVersion::OtherNt;
            return minor == 0 ? WindowsVersion::Nt50 : WindowsVersion::LaterNt5;
        default: return WindowsVersion::Other;
    }
}

void WINAPI GetNetworkUserName(NetworkResult* result, char* name) {
    constexpr DWORD kNameSize = 21;
    DWORD size = kNameSize;
    Put(result,
        name != nullptr ? NetworkResultOf(::WNetGetUserA(nullptr, name, &size)) : NetworkResult::Failed);
}

void WINAPI GetMemoryInfo(DWORD* load, DWORD* totalPhysical, DWORD* freePhysical, DWORD* totalVirtual,
                          DWORD* freeVirtual) {
    MEMORYSTATUS status{.dwLength = sizeof status};
    ::GlobalMemoryStatus(&status);
    Put(load, status.dwMemoryLoad);
    Put(totalPhysical, status.dwTotalPhys);
    Put(freePhysical, status.dwAvailPhys);
    Put(totalVirtual, status.dwTotalVirtual);
    Put(freeVirtual, status.dwAvailVirtual);
}

}  // namespace winutil
