// Plays the outside library that finds a process by the lower-case name of its executable.
#include <windows.h>

#include <tlhelp32.h>

#include <string_view>

#include "common/handles.h"

extern "C" DWORD WINAPI zlGetNTProcessId(const char* name) {
    const common::KernelHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 process{.dwSize = sizeof process};
    for (BOOL more = ::Process32First(snapshot.get(), &process); more;
         more = ::Process32Next(snapshot.get(), &process)) {
        if (std::string_view(::CharLowerA(process.szExeFile)) == name) return process.th32ProcessID;
    }
    return 0;
}
