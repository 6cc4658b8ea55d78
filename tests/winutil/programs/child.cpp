// The program that tests start. It writes its PATH to "path.txt". Given any argument, it
// then keeps a hidden window, titled "Child", until it is ended.
#include "common/environment.h"
#include "tests/support/files.h"
#include "tests/support/input.h"

int main(int count, char**) {
    support::PutFile("path.txt", common::ReadEnvironment("PATH").value_or(""));
    if (count < 2) return 7;
    ::CreateWindowA("STATIC", "Child", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                    nullptr);
    return support::PumpUntil([] { return false; });
}
