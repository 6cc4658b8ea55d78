#include "sockmsg/sockets/socket_errors.h"

#include <winsock2.h>

#include <algorithm>

#include "sockmsg/base/log.h"

namespace sockmsg {
namespace {

struct ErrorText {
    int code;
    const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {WSAEINTR, "Interrupted system call"},
    {WSAEBADF, "Bad file number"},
    {WSAEACCES, "Access denied"},
    {WSAEFAULT, "Bad address"},
    {WSAEINVAL, "Invalid argument"},
    {WSAEMFILE, "Too many open files"},
    {WSAEWOULDBLOCK, "Operation would block"},
    {WSAEINPROGRESS, "Operation now in progress"},
    {WSAEALREADY, "Operation already in progress"},
    {WSAENOTSOCK, "Socket operation on non-socket"},
    {WSAEDESTADDRREQ, "Destination address required"},
    {WSAEMSGSIZE, "Message too long"},
    {WSAEPROTOTYPE, "Protocol is wrong type for socket"},
    {WSAENOPROTOOPT, "Bad protocol option"},
    {WSAEPROTONOSUPPORT, "Protocol not supported"},
    {WSAESOCKTNOSUPPORT, "Socket type not supported"},
    {WSAEOPNOTSUPP, "Operation not supported on socket"},
    {WSAEPFNOSUPPORT, "Protocol family not supported"},
    {WSAEAFNOSUPPORT, "Address family not supported by protocol family"},
    {WSAEADDRINUSE, "Address already in use"},
    {WSAEADDRNOTAVAIL, "Can't assign requested address"},
    {WSAENETDOWN, "Network is down"},
    {WSAENETUNREACH, "ICMP network unreachable"},
    {WSAENETRESET, "Network was reset"},
    {WSAECONNABORTED, "Software caused connection abort"},
    {WSAECONNRESET, "Connection reset by peer"},
    {WSAENOBUFS, "No buffer space is supported"},
    {WSAEISCONN, "Socket is already connected"},
    {WSAENOTCONN, "Socket is not connected"},
    {WSAESHUTDOWN, "Can't send after socket shutdown"},
    {WSAETOOMANYREFS, "Too many references"},
    {WSAETIMEDOUT, "Connection timed out"},
    {WSAECONNREFUSED, "Connection refused"},
    {WSAELOOP, "Too many levels of symbolic links"},
    {WSAENAMETOOLONG, "Name too long"},
    {WSAEHOSTDOWN, "Host is down"},
    {WSAEHOSTUNREACH, "Host is unreachable"},
    {WSAENOTEMPTY, "Directory not empty"},
    {WSAEPROCLIM, "EPROCLIM returned"},
    {WSAEUSERS, "EUSERS returned"},
    {WSAEDQUOT, "Disk quota exceeded"},
    {WSAESTALE, "ESTALE returned"},
    {WSAEREMOTE, "The object is remote"},
    {WSASYSNOTREADY, "System not ready"},
    {WSAVERNOTSUPPORTED, "Version is not supported"},
    {WSANOTINITIALISED, "Not initialized"},
    {WSAHOST_NOT_FOUND, "Host not found"},
    {WSATRY_AGAIN, "Try again"},
    {WSANO_RECOVERY, "Non-recoverable error"},
    {WSANO_DATA, "No data record available"},
};

}  // namespace

const char* SockerrToString(int code) {
    Log("      SockerrToString: serr=%u", static_cast<unsigned>(code));
    const auto found = std::ranges::find(kErrorTexts, code, &ErrorText::code);
    return found == std::end(kErrorTexts) ? "Unknown" : found->text;
}

void LogSocketError(const char* operation, const char* call) {
    const int code = ::WSAGetLastError();
    Log("      %s: %s(), iResult=%d, %s", operation, call, code, SockerrToString(code));
}

}  // namespace sockmsg
