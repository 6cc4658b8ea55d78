#include "winutil/system/ftp.h"

#include <wininet.h>

#include <filesystem>

#include "common/environment.h"
#include "tests/support/wait.h"
#include "tests/winutil/support/application.h"

namespace winutil {
namespace {

/// The library knows only the standard port, on which a test may not listen.
HINTERNET WINAPI ConnectToTestPort(HINTERNET session, LPCSTR server, INTERNET_PORT port, LPCSTR user,
                                   LPCSTR password, DWORD service, DWORD flags, DWORD_PTR context) {
    EXPECT_EQ(port, 21);
    const int testPort = std::stoi(common::ReadEnvironment("FTP_PORT").value());
    return ::InternetConnectA(session, server, testPort, user, password, service, flags, context);
}

int Open(const char* password) {
    return Number(
        ZL(zlFTPFunction)(FtpOperation{1}, FtpAccess{1}, "", "127.0.0.1", "ann", password, "", "", 0));
}

int Ftp(int operation, const char* source = "", const char* target = "", bool binary = true) {
    return Number(ZL(zlFTPFunction)(FtpOperation{operation}, {}, "", "", "", "", source, target, binary));
}

TEST(WinUtilFtp, RoundTrip) {
    constexpr int kPut = 2, kGet = 3, kClose = 4;
    const support::ImportPatch port = Divert("InternetConnectA", ConnectToTestPort);
    const std::string server = "Z:" + common::ReadEnvironment("FTP_FOLDER").value() + "/";
    const std::string data("a\r\nb\0\xFF\n", 7);
    PutFile("data", data);
    PutFile("text", "a\r\nb\r\n");
    PutFile("back", "to be replaced");

    EXPECT_EQ(Ftp(kPut, "data", "data"), 2);
    ASSERT_EQ(Open("secret"), 0);
    EXPECT_TRUE(support::WaitUntil([] { return Open("secret") == 0; })) << "the first connection stayed open";

    EXPECT_EQ(Ftp(kPut, "data", "remote"), 0);
    EXPECT_EQ(Ftp(kGet, "remote", "back"), 0);
    EXPECT_EQ(FileContents("back"), data);
    EXPECT_EQ(Ftp(kPut, "text", "lines", false), 0);
    EXPECT_EQ(FileContents(server + "lines"), "a\nb\n");
    EXPECT_EQ(Ftp(kGet, "missing", "back"), 2);
    EXPECT_EQ(FileContents("back"), data);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 3) << "a temporary file was left";
    EXPECT_EQ(Ftp(9), 0);

    EXPECT_EQ(Ftp(kClose), 0);
    EXPECT_EQ(Ftp(kGet, "remote", "back"), 2);
    EXPECT_EQ(Open("wrong"), 1);
}

}  // namespace
}  // namespace winutil
