/*
 * Checks where files are looked for and created, how many can be open, how they are shared, and
 * how a lock waits. The tests put small files into the working directory, set the search list
 * through an option, and go through the runtime's open functions. A file object closes its file
 * when it is destroyed, which several tests use to free a place or end a conflict.
 */
#include "runtime/core/base/file_layer.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <io.h>

#include "runtime/core/base/options.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/support/child_process.h"
#include "tests/support/wait.h"

namespace runtime {
namespace {

using support::PutFile;

std::string ContentsOf(const File& file) {
    if (!file) return "(not opened)";
    common::ByteBuffer bytes(FileSize(file));
    bytes.resize(FileRead(file, bytes));
    return std::string(common::AsText(bytes));
}

// A listed directory may end in a backslash or lack the file. A name with a directory of its own
// bypasses the list. FileFindOnPath differs from FileOpen in that it also finds here.txt in the
// current directory.
TEST(FileLayer, TheSearchListReplacesTheCurrentDirectory) {
    PutFile("here.txt", "here");
    PutFile("b/both.txt", "b");
    PutFile("c/both.txt", "c");
    SetOptionText("PLDDIR=a;b\\;c");

    EXPECT_EQ(ContentsOf(FileOpen("both.txt")), "b");
    EXPECT_EQ(ContentsOf(FileOpen("here.txt")), "(not opened)");
    EXPECT_EQ(ContentsOf(FileOpen(".\\here.txt")), "here");

    EXPECT_EQ(FileFindOnPath("here.txt"), "here.txt");
    EXPECT_EQ(FileFindOnPath("both.txt"), "b\\both.txt");
    EXPECT_EQ(FileFindOnPath("none.txt"), std::nullopt);

    char first = 0;
    EXPECT_EQ(::_lread(OpenLegacyFile("both.txt"), &first, 1), 1u);
    EXPECT_EQ(first, 'b');
    EXPECT_EQ(::_read(OpenCrtFile("c\\both.txt"), &first, 1), 1);
    EXPECT_EQ(first, 'c');
    EXPECT_EQ(OpenCrtFile("here.txt"), -1);
}

// The new file goes to a, although b already has one of that name, and the old one stays
// untouched.
TEST(FileLayer, CreatesInTheFirstListedDirectory) {
    PutFile("a/other.txt", "");
    PutFile("b/new.txt", "old");
    SetOptionText("PLDDIR=a;b");
    EXPECT_EQ(FileWrite(FileCreate("new.txt"), common::AsBytes("new")), 3u);

    EXPECT_EQ(support::FileContents("a/new.txt"), "new");
    EXPECT_EQ(support::FileContents("b/new.txt"), "old");
}

TEST(FileLayer, WithoutASearchListTheSystemSearches) {
    PutFile("far/data.txt", "far");
    ::SetEnvironmentVariableA("PATH", (FileGetDirectory() + "\\far").c_str());
    EXPECT_EQ(ContentsOf(FileOpen("data.txt")), "far");

    // This creates a file in the current directory and keeps it open. The next open meets it
    // before the one on the PATH and fails, instead of going on to far.
    const File inUse = FileCreate("data.txt");
    EXPECT_FALSE(FileOpen("data.txt"));
}

// The prefix grows to 254 characters, and the eight of "data.txt" make 262, beyond the 260 of
// MAX_PATH. Each ".\" stays in the same directory, so length is the sole reason for failure.
TEST(FileLayer, AnOverlongPathNamesNoFile) {
    PutFile("data.txt", "x");
    std::string longWay;
    while (longWay.size() < 254) longWay += ".\\";

    EXPECT_FALSE(FileOpen(longWay + "data.txt"));
    EXPECT_FALSE(FileCreate(longWay + "data.txt"));
    SetOptionText("PLDDIR=" + longWay);
    EXPECT_FALSE(FileOpen("data.txt"));
}

TEST(FileLayer, HoldsTwentyFiles) {
    PutFile("data.txt", "x");
    PutFile("precious.txt", "kept");
    std::vector<File> files;
    while (File file = FileOpen("data.txt")) files.push_back(std::move(file));
    EXPECT_EQ(files.size(), 20u);

    // With all twenty places taken, the refusal has to come before the file is truncated; the
    // contents are checked once a place is free.
    EXPECT_FALSE(FileCreate("precious.txt"));
    files.pop_back();
    EXPECT_EQ(ContentsOf(FileOpen("precious.txt")), "kept");
}

// An ordinary open is read-only and keeps shared writers out until the reader is closed at the end
// of the block. Two shared writers can then be open together.
TEST(FileLayer, OthersMayWriteOnlyToASharedFile) {
    PutFile("data.txt", "x");
    constexpr OpenMode kSharedWriting{.writable = true, .shared = true};
    {
        const File reader = FileOpen("data.txt");
        EXPECT_EQ(FileWrite(reader, common::AsBytes("y")), 0u);
        EXPECT_FALSE(FileOpen("data.txt", kSharedWriting));
    }
    const File writer = FileOpen("data.txt", kSharedWriting);
    EXPECT_TRUE(FileOpen("data.txt", kSharedWriting));
}

TEST(FileLayer, TheCallbackGetsOneChanceToSupplyAMissingFile) {
    // Static, because a lambda that captures nothing is needed to convert to a plain function
    // pointer.
    static std::vector<std::string> asked;
    FileMissingCallback* const supply = [](char* name, std::int32_t) {
        asked.emplace_back(name);
        if (asked.back() == "late.txt") PutFile(name, "supplied");
    };
    EXPECT_FALSE(LocateFile("late.txt"));

    HandleBlock block{reinterpret_cast<std::uint32_t>(supply)};
    support::LinkedRuntime().call(FunctionCode::SetFileCallback, &block);
    EXPECT_EQ(block.value, reinterpret_cast<std::uint32_t>(supply));

    // The callback creates the file and the search is repeated, so this succeeds. The next call
    // finds the file unaided, which is why late.txt is asked for once.
    EXPECT_EQ(ContentsOf(LocateFile("late.txt", {})), "supplied");
    EXPECT_EQ(LocateFile("late.txt"), "late.txt");
    EXPECT_FALSE(LocateFile("never.txt"));
    EXPECT_EQ(asked, (std::vector<std::string>{"late.txt", "never.txt"}));
}

// The test runs in two processes that signal through files. The holder locks and creates "held";
// the parent then tries to lock, and its error message creates "complained"; this lets the holder
// write "released" and unlock. "released" must come before the unlock, or the parent could get the
// lock and not find it.
TEST(FileLayer, ALockWaitsForAnotherProcessAndTellsTheUser) {
    constexpr OpenMode kShared{.writable = true, .shared = true};
    if (support::Role() == "holder") {
        const File file = FileOpen("shared.pan", kShared);
        FileLock(file);
        PutFile("held", "");
        ASSERT_TRUE(support::WaitUntil([] { return FileExists("complained"); }));
        PutFile("released", "");
        return FileUnlock(file);
    }

    PutFile("shared.pan", "x");
    const support::ChildProcess holder = support::StartAs("holder");
    ASSERT_TRUE(support::WaitUntil([] { return FileExists("held"); }));
    // Must be in place before the lock is tried, since FileLock does not return until the holder
    // has seen this file.
    support::OnMessageShown([] { PutFile("complained", ""); });

    FileLock(FileOpen("shared.pan", kShared));

    EXPECT_TRUE(FileExists("released"));
    EXPECT_EQ(support::ShownMessages().at(0),
              "File error: Cannot lock file (error=00033) - please check your system");
    EXPECT_EQ(holder.wait(), 0u);
}

}  // namespace
}  // namespace runtime
