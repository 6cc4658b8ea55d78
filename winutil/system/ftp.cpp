#include "winutil/system/ftp.h"

#include <wininet.h>

#include <array>

#include "common/owner.h"
#include "winutil/base/arguments.h"
#include "winutil/files/path_parts.h"

namespace winutil {
namespace {

using InternetHandle = common::Owner<HINTERNET, common::Calls<::InternetCloseHandle>>;

struct FtpState {
    InternetHandle session;
    InternetHandle connection;
};

/// Never destroyed, since the system's Internet functions must not be called while a library unloads.
FtpState& State() {
    static FtpState& state = *new FtpState;
    return state;
}

DWORD AccessType(FtpAccess access, DWORD flag) {
    switch (access) {
        case FtpAccess::Direct: return INTERNET_OPEN_TYPE_DIRECT;
        case FtpAccess::Preconfigured: return INTERNET_OPEN_TYPE_PRECONFIG;
        case FtpAccess::Proxy: return INTERNET_OPEN_TYPE_PROXY;
    }
    return flag;
}

void Close() {
    State().connection.reset();
    State().session.reset();
}

FtpResult Open(DWORD accessType, const char* proxy, const char* server, const char* user,
               const char* password) {
    Close();
    InternetHandle session(::InternetOpenA("Microsoft Internet Explorer", accessType,
                                           accessType == INTERNET_OPEN_TYPE_PROXY ? proxy : nullptr, nullptr,
                                           0));
    if (!session) return FtpResult::NoSession;
    InternetHandle connection(::InternetConnectA(session.get(), OrEmpty(server), INTERNET_DEFAULT_FTP_PORT,
                                                 user, password, INTERNET_SERVICE_FTP, 0, 0));
    if (!connection) return FtpResult::NoSession;
    State() = {std::move(session), std::move(connection)};
    return FtpResult::Done;
}

/// Goes through a file beside the target, so that a failed transfer leaves the target as it was.
bool Fetch(HINTERNET connection, const char* source, const char* target, DWORD type) {
    std::array<char, MAX_PATH> temporary{};
    const std::string folder = SplitPath(target).folder() + '.';
    if (::GetTempFileNameA(folder.c_str(), "ftp", 0, temporary.data()) == 0) return false;

    // Without the reload flag the system may answer with an old copy from its cache.
    const bool done = ::FtpGetFileA(connection, source, temporary.data(), FALSE, FILE_ATTRIBUTE_NORMAL,
                                    type | INTERNET_FLAG_RELOAD, 0) &&
                      ::MoveFileExA(temporary.data(), target, MOVEFILE_REPLACE_EXISTING);
    if (!done) ::DeleteFileA(temporary.data());
    return done;
}

FtpResult Transfer(FtpOperation operation, const char* source, const char* target, bool binary) {
    const HINTERNET connection = State().connection.get();
    if (connection == nullptr) return FtpResult::TransferFailed;
    const DWORD type = binary ? FTP_TRANSFER_TYPE_BINARY : FTP_TRANSFER_TYPE_ASCII;

    const bool done = operation == FtpOperation::Put ? ::FtpPutFileA(connection, source, target, type, 0)
                                                     : Fetch(connection, source, target, type);
    return done ? FtpResult::Done : FtpResult::TransferFailed;
}

}  // namespace

FtpResult WINAPI zlFTPFunction(FtpOperation operation, FtpAccess access, const char* proxy,
                               const char* server, const char* user, const char* password, const char* source,
                               const char* target, DWORD flag) {
    switch (operation) {
        case FtpOperation::Open: return Open(AccessType(access, flag), proxy, server, user, password);
        case FtpOperation::Put:
        case FtpOperation::Get: return Transfer(operation, OrEmpty(source), OrEmpty(target), flag != 0);
        case FtpOperation::Close: Close(); break;
    }
    return FtpResult::Done;
}

}  // namespace winutil
