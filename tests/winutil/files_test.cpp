/*
 * Runs the file services on real files below the working directory and compares their results,
 * texts and records. Most calls go to vfVerifyFile, whose operation number selects the work;
 * Verified wraps one call and keeps what it answered. Some operations continue an earlier call, as
 * 53 does for 52 and 55 for 54, and others change files or the working directory, so the order of
 * the calls matters. The last test diverts two system functions to imitate a huge disk and
 * removable drives.
 */
#include <filesystem>
#include <set>

#include "tests/winutil/support/application.h"
#include "winutil/files/file_tools.h"
#include "winutil/files/verify_file.h"

namespace winutil {
namespace {

/// One call of `vfVerifyFile`.
struct Verified {
    // The outputs start with values that no correct call leaves behind, "stale" and -1, so an
    // output that was not written shows up. The length is checked for failed calls too: their text
    // is then empty and the length 0.
    Verified(int operation, const std::string& path = "", const std::string& secondPath = "") {
        TextItem item{"stale"};
        std::int32_t length = -1;
        result = Number(ZL_EX(vfVerifyFile)(FileOperation{operation}, path.c_str(), secondPath.c_str(),
                                            item.data(), shortName.data(), shortPath.data(), &length,
                                            &hasSpace, &info));
        text = item.data();
        EXPECT_EQ(length, std::ssize(text));
    }

    int result;
    std::string text;
    TextItem shortName{}, shortPath{};
    std::int32_t hasSpace = -1;
    VfFileInfo info{.size = 999};
};

std::string Here() {
    return std::filesystem::current_path().string() + '\\';
}

// The time is taken as local when isLocal is set, otherwise as UTC. The file must exist. The third
// number of a SYSTEMTIME is the day of the week, which the conversion ignores, so the tests pass
// 0.
void SetWriteTime(const char* path, const SYSTEMTIME& time, bool isLocal) {
    FILETIME given{}, utc{};
    ::SystemTimeToFileTime(&time, &given);
    ::LocalFileTimeToFileTime(&given, &utc);
    const common::KernelHandle file(
        ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ::SetFileTime(file.get(), nullptr, nullptr, isLocal ? &utc : &given);
}

TEST(WinUtilFiles, VerifyFileOperationsInSequence) {
    PutFile("bin/Tool.exe", "tool");
    PutFile("old.txt", "replaced");
    const std::string here = Here(), longest(260, 'a'), tooLong(261, 'a'), full = "C:\\dir.d\\name.tar.gz";
    ::SetEnvironmentVariableA("PATH", ("C:\\none;" + here + "bin").c_str());
    // Each step works on what the earlier ones left. Operation 13 makes sub and fails the second
    // time, 11 enters it and leaves it by "..", and 14 removes it, also only once. Operation 15
    // makes new, which 17 renames, but not onto the existing old.txt; 19 does overwrite old.txt,
    // and 20 moves it. A step without a text expects an empty one.
    const struct {
        int operation;
        std::string path;
        int result;
        std::string text, secondPath;
    } steps[] = {
        {1, longest, 0, longest},
        {1, tooLong, -2},
        {1, "C:", -3},
        {1, "C:a:b", -3},
        {1, "ab:c", -3},
        {1, "a*", -3},
        {1, "a|b", -3},
        {1, "dir\\", -3},
        {21, "a", -99},
        {21, "a?", -3},
        {56, "a?", -99},
        {2, "dir", 0, "dir\\"},
        {2, "dir\\", 0, "dir\\"},
        {3, "bin\\tool.exe", 0, "bin\\tool.exe"},
        {3, "bin", -4},
        {4, "bin", 0, "bin\\"},
        {4, "C:\\", 0, "C:\\"},
        {4, "old.txt", -4},
        {5, "Tool.exe", 0, here + "bin\\Tool.exe"},
        {5, "bin\\Tool.exe", -3},
        {5, "none.exe", -4},
        {6, full, 0, "C"},
        {6, "name", -4},
        {7, full, 0, "name.tar"},
        {7, ".gz", -4},
        {8, full, 0, "\\dir.d\\"},
        {8, "C:name", -4},
        {9, full, 0, "gz"},
        {9, "name.", -4},
        {9, "dir.d/name", -4},
        {10, full, 0, "C:\\dir.d\\"},
        {10, "name", -4},
        {18, full, 0, "name.tar.gz"},
        {18, "dir\\.gz", -4},
        {16, "BIN\\TOOL.EXE", 0, "Tool.exe"},
        {16, "none", -4},
        {13, "sub", 0, "sub\\"},
        {13, "sub", -1, "sub\\"},
        {11, "sub", 0, "sub\\"},
        {50, "", 0, here + "sub\\"},
        {11, "none", -1, "none\\"},
        {11, "..", 0, "..\\"},
        {14, "sub", 0, "sub\\"},
        {14, "sub", -1, "sub\\"},
        {15, "new", 0, "new"},
        {15, "none\\new", -1},
        {17, "new", -1, "", "old.txt"},
        {17, "new", -2, "", tooLong},
        {17, "new", 0, "renamed", "renamed"},
        {17, "new", -4, "", "other"},
        {19, "bin\\tool.exe", 0, "", "old.txt"},
        {19, "none", -4, "", "x"},
        {19, "old.txt", -2, "", tooLong},
        {20, "old.txt", -1, "", "renamed"},
        {20, "old.txt", -2, "", tooLong},
        {20, "old.txt", 0, "", "bin\\moved"},
        {12, "renamed", 0, "renamed"},
        {12, "renamed", -1, "renamed"},
        {51, "", 0, support::BuildPath("tests/winutil_test.exe")},
        {54, " ; A ;B\t\r;", 0, "A"},
        {55, "", 0, "B"},
        {55, "", -4},
        {55, "", -4},
        {54, tooLong + std::string(70000, ';') + "last", -2},
        {55, "", 0, "last"},
        {55, "", -4},
    };
    // Operation 21 answers -99 for "a" but -3 for "a?", so there the path is checked before the
    // number; 56 answers -99 for "a?" as well. Operation 54 starts a list and 55 goes on with it:
    // " ; A ;B\t\r;" gives A, then B, then -4, with blanks trimmed and empty entries skipped. An
    // entry of 261 characters gives -2, yet the list goes on to "last".
    for (const auto& step : steps) {
        const Verified call(step.operation, step.path, step.secondPath);
        EXPECT_EQ(std::pair(call.result, call.text), std::pair(step.result, step.text))
            << step.operation << " on " << step.path.substr(0, 40);
    }
    // The content comes from bin/Tool.exe: operation 19 copied it over "replaced", and 20 moved
    // the copy here.
    EXPECT_EQ(FileContents("bin/moved"), "tool");
    EXPECT_FALSE(FileExists("old.txt"));
}

TEST(WinUtilFiles, VerifyFileDescribesAndSearchesFiles) {
    PutFile("dir/a long name.text", "12345");
    PutFile("dir/b.txt", "");
    PutFile("dir/sub/c.txt", "");
    SetWriteTime("dir/a long name.text", {2001, 2, 0, 3, 4, 5, 6, 780}, true);

    const Verified file(3, "dir\\a long name.text");
    EXPECT_EQ(file.hasSpace, 1);
    EXPECT_EQ(file.shortPath.data(), "dir\\" + std::string(file.shortName.data()));
    // A short name has at most eight characters, a dot and three more, which makes 12.
    EXPECT_LE(std::string_view(file.shortName.data()).size(), 12u);
    EXPECT_EQ(FileContents(file.shortPath.data()), "12345");
    using Words = std::array<std::uint16_t, 12>;
    // The size and the attributes take two words each, the low one first. The time is local, as it
    // was set, and its 780 milliseconds appear as 78 hundredths.
    EXPECT_EQ(std::bit_cast<Words>(file.info),
              (Words{5, 0, FILE_ATTRIBUTE_ARCHIVE, 0, 2001, 2, 3, 4, 5, 6, 78, 0}));
    EXPECT_EQ(std::bit_cast<Words>(Verified(3, "none").info), Words{});

    std::set<std::pair<std::string, std::string>> found;
    // Operation 52 begins the search and 53 fetches the next match until one fails. The directory
    // sub also fits the pattern but must not be found.
    for (Verified match(52, "dir\\*"); match.result == 0; match = Verified(53))
        found.emplace(match.text, match.shortName.data());
    EXPECT_EQ(found, (decltype(found){{"a long name.text", file.shortName.data()}, {"b.txt", "b.txt"}}));
    EXPECT_EQ(Verified(53).result, -4);
    EXPECT_EQ(Verified(52, "dir\\su*").result, -4);
}

TEST(WinUtilFiles, SmallFileServices) {
    PutFile("dir/T00000001", "abc");
    PutFile("empty", "");
    TextItem text{"untouched"};
    ::SetEnvironmentVariableA("PLACES", "C:\\none;dir");
    EXPECT_EQ(ZL_EX(EnvironmentSearch)("none", "PLACES", text.data()), 0);
    EXPECT_STREQ(text.data(), "untouched");
    // The file lies in neither directory of PLACES, so the working directory is searched as well.
    EXPECT_EQ(ZL(EnvironmentSearch)("empty", "PLACES", text.data()), 0);
    EXPECT_EQ(text.data(), Here() + "empty");
    // "dir\T00000001" has 13 characters; the 14th counted is the terminating zero.
    EXPECT_EQ(ZL(EnvironmentSearch)("T00000001", "PLACES", text.data()), std::ssize(Here()) + 14);
    EXPECT_EQ(ZL_EX(GetUniqueFileName)("dir\\T", text.data()), 0);
    EXPECT_STREQ(text.data(), "dir\\T00000002");

    EXPECT_EQ(ZL_EX(ChangeFileName)("dir\\T00000001", "empty"), 1);
    EXPECT_EQ(ZL(ChangeFileName)("dir\\T00000001", "full"), 0);
    EXPECT_EQ(ZL_EX(FindThisFile)("full"), 1);
    // The file exists but has no content, and the answer is 0, so 1 means more than mere
    // existence.
    EXPECT_EQ(ZL(FindThisFile)("empty"), 0);
    DWORD number = 0;
    EXPECT_EQ(ZL_EX(ThisFileAttrs)("di?", &number), 0);
    EXPECT_TRUE(number & FILE_ATTRIBUTE_DIRECTORY);
    SetWriteTime("full", {1999, 12, 0, 31, 23, 59, 58}, false);
    FileStamp stamp{};
    EXPECT_EQ(ZL_EX(GetZlFileInfo)("ful*", &number, &stamp), 1);
    // The time was set as UTC and comes back unchanged, unlike that of vfVerifyFile, which is
    // local.
    EXPECT_EQ(std::tuple(number, +stamp.year, +stamp.hour, +stamp.second), std::tuple(3u, 1999, 23, 58));

    WIN32_FIND_DATAA found{};
    const common::FileSearch search(ZL_EX(WinFindFirst)("e*", &found));
    EXPECT_STREQ(found.cFileName, "empty");
    EXPECT_FALSE(ZL_EX(WinFindNext)(search.get(), &found));
    for (const int expected : {0, 1}) EXPECT_EQ(ZL_EX(DeleteThisFile)("full"), expected);
    EXPECT_EQ(ZL_EX(WinDeleteFile)("full"), DWORD{ERROR_FILE_NOT_FOUND});
}

/// 8 TB, of which 40 GB are free.
BOOL WINAPI HugeDisk(LPCSTR, DWORD* sectorsPerCluster, DWORD* bytesPerSector, DWORD* freeClusters,
                     DWORD* clusters) {
    std::tie(*sectorsPerCluster, *bytesPerSector, *freeClusters, *clusters) =
        std::tuple(8, 512, 10 << 20, 1u << 31);
    return TRUE;
}

UINT WINAPI AlwaysRemovable(LPCSTR) {
    return DRIVE_REMOVABLE;
}

TEST(WinUtilFiles, Drives) {
    DWORD total = 0, available = 0;
    EXPECT_FALSE(ZL_EX(GetDiskInfo)("Q:\\", &total, &available));
    EXPECT_EQ(ZL_EX(zlCheckForRemovableDrive)("C"), 1);
    EXPECT_EQ(ZL(zlCheckForRemovableDrive)("Q"), 0);

    const support::ImportPatch patches[] = {Divert("GetDiskFreeSpaceA", HugeDisk),
                                            Divert("GetDriveTypeA", AlwaysRemovable)};
    EXPECT_TRUE(ZL(GetDiskInfo)("C:\\", &total, &available));
    // Both numbers are in KB. A cluster has 8 * 512 = 4096 bytes, so the disk has 2^31 * 4 = 2^33
    // KB, which a DWORD cannot hold and which is capped at its maximum; 10 * 2^20 free clusters
    // are 40 * 2^20 KB.
    EXPECT_EQ(std::pair(total, available), std::pair(0xFFFFFFFFul, 40ul << 20));
    const std::string here = Here();
    EXPECT_EQ(ZL(zlCheckForRemovableDrive)("C:\\any"), 1);
    // GetDriveTypeA now calls every drive removable, yet Q still gives 0, so the type alone does
    // not decide. The checks must also leave the working directory as it was.
    EXPECT_EQ(ZL(zlCheckForRemovableDrive)("Q"), 0);
    EXPECT_EQ(Here(), here);
}

}  // namespace
}  // namespace winutil
