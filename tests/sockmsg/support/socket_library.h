#pragma once

#include "common/socket.h"
#include "sockmsg/table/entry.h"
#include "tests/support/shipped_library.h"

namespace sockmsg::test {

/// Every export of zlwsoc32.dll, found under its exact name.
class SocketLibrary : support::ShippedLibrary {
    /// Becomes whichever type of function it is assigned to.
    struct Export {
        const ShippedLibrary& library;
        const char* name;

        template <typename Function>
        operator Function*() const {
            return library.entry<Function>(name);
        }
    };

    template <typename Result, typename... Arguments>
    using Call = Result(__stdcall*)(Arguments...);

    Export find(const char* name) const { return {*this, name}; }

public:
    SocketLibrary() : ShippedLibrary("zlwsoc32.dll") {}

    Call<void, void*, void*, const char*, const char*, const char*> initPoint = find("_INIT_POINT@20");
    Call<int, const char*, const char*> initDatacomm = find("_INIT_DATACOMM@8");
    Call<int, void*, const char*, const int*> sendMessage = find("_SEND_MESSAGE@12");
    Call<int, void*, char*, int*> nextMessage = find("_NEXT_MESSAGE@12");
    Call<int, void*, char*, int*, int, int> nextMsgByHdrLength = find("_NextMsgByHdrLength@20");
    Call<int> recvMessage = find("_RECV_MESSAGE@0");
    Call<int, void*> termDatacomm = find("_TERM_DATACOMM@4");
    Call<int> termPoint = find("_TERM_POINT@0");

    Call<int> initWinsock = find("_InitWinsock@0");
    Call<void> closeWinsock = find("_CloseWinsock@0");
    Call<SOCKET, unsigned> initServer = find("_InitServer@4");
    Call<SOCKET, SOCKET> acceptSocketConnection = find("_AcceptSocketConnection@4");
    Call<SOCKET, unsigned, char*> initClient = find("_InitClient@8");
    Call<int, SOCKET> pollSocketAccept = find("_PollSocketAccept@4");
    Call<int, SOCKET> pollSocketRead = find("_PollSocketRead@4");
    Call<int, SOCKET, char*, int> recvSocketMessage = find("_RecvSocketMessage@12");
    Call<int, SOCKET, char*, int> peekSocketMessage = find("_PeekSocketMessage@12");
    Call<int, SOCKET, const char*, int> sendSocketMessage = find("_SendSocketMessage@12");
    Call<int, SOCKET> destroySocket = find("_DestroySocket@4");

    Call<HMODULE> getLibInstance = find("_GetLibInstance@0");
    Call<int, const char*> openLog = find("_OpenLog@4");
    Call<int, const char*> writeLog = find("_WriteLog@4");
    Call<int, int> wep = find("_WEP@4");

    Call<CWI*, SOCKET> addBySocket = find("_AddCWIEntryBySocket@4");
    Call<CWI*, HANDLE> addByTask = find("_AddCWIEntryByTask@4");
    Call<CWI*, SOCKET> lockBySocket = find("_LockCWIEntryBySocket@4");
    Call<CWI*, HANDLE> lockByTask = find("_LockCWIEntryByTask@4");
    Call<void> releaseEntry = find("_ReleaseCWIEntry@0");
    Call<void, SOCKET> deleteBySocket = find("_DeleteCWIEntryBySocket@4");
    Call<void, HANDLE> deleteByTask = find("_DeleteCWIEntryByTask@4");
    Call<int> entryCount = find("_GetCWICount@0");
    Call<void> waitForQ = find("?WaitForQ@@YGXXZ");
};

}  // namespace sockmsg::test
