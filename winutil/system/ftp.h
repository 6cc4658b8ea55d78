// File transfers by plain FTP, over one connection for each process.
#pragma once

#include <windows.h>

#include <cstdint>

namespace winutil {

enum class FtpOperation : std::int32_t { Open = 1, Put = 2, Get = 3, Close = 4 };

/// For any other number, the flag is taken as the system's access type.
enum class FtpAccess : std::int32_t { Direct = 1, Preconfigured = 2, Proxy = 3 };

enum class FtpResult : std::int32_t { Done = 0, NoSession = 1, TransferFailed = 2 };

/// `Open` closes an earlier connection, and uses the arguments up to `password`. `Put` and `Get`
/// copy `source` to `target`, replacing it: as it is when `flag` is nonzero, else as text. A `Get`
/// that fails leaves `target` alone.
extern "C" FtpResult WINAPI zlFTPFunction(FtpOperation operation, FtpAccess access, const char* proxy,
                                          const char* server, const char* user, const char* password,
                                          const char* source, const char* target, DWORD flag);

}  // namespace winutil
