// Lets a GnuCOBOL program's CALL STATIC reach zlwsoc32.dll. Include it ahead of the C that cobc makes,
// and link with the DLL. On its own, cobc cannot spell a decorated name, and one built for Linux knows
// no stdcall.
#pragma once

// Turns a plain function name into an expression for the DLL's stdcall entry, so that an ordinary
// call in the C source reaches it. The GNU statement expression declares a function under a
// prefixed name, binds it by an assembler label to the decorated symbol, and yields it to be
// called with the arguments that follow. `name` is used only with # and ##, which take it
// unexpanded, so the macro of the same name does not interfere. The empty parameter list leaves
// the arguments unchecked in C before C23.
#define ZLWSOC32_ENTRY(name, argumentBytes)                                            \
    ({                                                                                 \
        extern int __stdcall zlwsoc32_##name() __asm__("__" #name "@" #argumentBytes); \
        zlwsoc32_##name;                                                               \
    })

// The number is the size of the arguments on the stack, which a stdcall function removes itself:
// 12 is three slots of four bytes and gives the label "__SEND_MESSAGE@12". It must agree with the
// DLL, or the symbol is not found.
#define INIT_POINT ZLWSOC32_ENTRY(INIT_POINT, 20)
#define INIT_DATACOMM ZLWSOC32_ENTRY(INIT_DATACOMM, 8)
#define SEND_MESSAGE ZLWSOC32_ENTRY(SEND_MESSAGE, 12)
#define NEXT_MESSAGE ZLWSOC32_ENTRY(NEXT_MESSAGE, 12)
#define NextMsgByHdrLength ZLWSOC32_ENTRY(NextMsgByHdrLength, 20)
#define RECV_MESSAGE ZLWSOC32_ENTRY(RECV_MESSAGE, 0)
#define TERM_DATACOMM ZLWSOC32_ENTRY(TERM_DATACOMM, 4)
#define TERM_POINT ZLWSOC32_ENTRY(TERM_POINT, 0)
#define InitWinsock ZLWSOC32_ENTRY(InitWinsock, 0)
#define CloseWinsock ZLWSOC32_ENTRY(CloseWinsock, 0)
#define InitServer ZLWSOC32_ENTRY(InitServer, 4)
#define AcceptSocketConnection ZLWSOC32_ENTRY(AcceptSocketConnection, 4)
#define InitClient ZLWSOC32_ENTRY(InitClient, 8)
#define PollSocketAccept ZLWSOC32_ENTRY(PollSocketAccept, 4)
#define PollSocketRead ZLWSOC32_ENTRY(PollSocketRead, 4)
#define RecvSocketMessage ZLWSOC32_ENTRY(RecvSocketMessage, 12)
#define PeekSocketMessage ZLWSOC32_ENTRY(PeekSocketMessage, 12)
#define SendSocketMessage ZLWSOC32_ENTRY(SendSocketMessage, 12)
#define DestroySocket ZLWSOC32_ENTRY(DestroySocket, 4)
#define GetLibInstance ZLWSOC32_ENTRY(GetLibInstance, 0)
#define OpenLog ZLWSOC32_ENTRY(OpenLog, 4)
#define WriteLog ZLWSOC32_ENTRY(WriteLog, 4)
#define WEP ZLWSOC32_ENTRY(WEP, 4)
#define AddCWIEntryBySocket ZLWSOC32_ENTRY(AddCWIEntryBySocket, 4)
#define AddCWIEntryByTask ZLWSOC32_ENTRY(AddCWIEntryByTask, 4)
#define LockCWIEntryByTask ZLWSOC32_ENTRY(LockCWIEntryByTask, 4)
#define LockCWIEntryBySocket ZLWSOC32_ENTRY(LockCWIEntryBySocket, 4)
#define ReleaseCWIEntry ZLWSOC32_ENTRY(ReleaseCWIEntry, 0)
#define DeleteCWIEntryByTask ZLWSOC32_ENTRY(DeleteCWIEntryByTask, 4)
#define DeleteCWIEntryBySocket ZLWSOC32_ENTRY(DeleteCWIEntryBySocket, 4)
#define GetCWICount ZLWSOC32_ENTRY(GetCWICount, 0)
