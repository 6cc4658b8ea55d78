// Plays TSLCLNT.DLL. The client's bytes come from the file "direct.in"; each send is added to "direct.out",
// followed by "|". The two entries differ in calling convention, since the package must cope with either.

#include <windows.h>

#include <fstream>

extern "C" int __stdcall ServerDirectSend(DWORD process, const char* data, int length) {
    std::ofstream sent("direct.out", std::ios::binary | std::ios::app);
    return process == ::GetCurrentProcessId() && sent.write(data, length).put('|');
}

extern "C" int ServerDirectGet(DWORD process, char* buffer, int length) {
    static std::ifstream received("direct.in", std::ios::binary);
    return process == ::GetCurrentProcessId() && received.read(buffer, length);
}
