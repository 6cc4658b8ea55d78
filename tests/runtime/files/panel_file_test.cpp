#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/core/base/number_text.h"
#include "runtime/core/store/panel_files.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/support/import_patch.h"
#include "tests/support/panel_file_client.h"

namespace runtime {
namespace {

using support::FileContents;
using support::LinkedRuntime;
using support::PutFile;
using support::ReadStoredFile;
using Blocks = std::vector<support::StoredBlock>;
using Members = std::map<std::string, std::string>;

int Open(const std::string& name, const std::string& letters = "r") {
    return support::OpenPanelFile(LinkedRuntime(), name, letters);
}

int Create(const std::string& name) {
    return support::CreatePanelFile(LinkedRuntime(), name);
}

bool Write(const std::string& name, const std::string& data) {
    return WriteMember(name.c_str(), common::AsBytes(data));
}

int Delete(const char* name) {
    return LinkedRuntime().callWithName(FunctionCode::DeleteMember, name);
}

std::string Read(const std::string& name) {
    const auto data = LoadMember(name.c_str());
    return data ? std::string(common::AsText(*data)) : "(none)";
}

std::string CurrentName() {
    return CurrentPanelFile() != nullptr ? CurrentPanelFile()->name() : "(none)";
}

/// Members M0000, M0001 and so on, each holding `data`.
Members Fill(int count, const std::string& data) {
    Members members;
    for (int number = 0; number < count; ++number) members["M" + FormatNumber(number, 4)] = data;
    for (const auto& member : members) support::Require(Write(member.first, data), "write " + member.first);
    return members;
}

TEST(PanelFile, ANewFileIsAnEmptyDirectory) {
    ASSERT_EQ(Create("a.pan"), 0);
    EXPECT_EQ(FileContents("a.pan"),
              std::string(8, '\0') + std::string("\x7E\x05\0\0\x88\x05\0\0", 8) + std::string(1400, '\0'));
}

TEST(PanelFile, SpaceIsRecordedButNeverReused) {
    Create("a.pan");
    for (const char* name : {"B", "\xC4", "A", "C"}) ASSERT_TRUE(Write(name, std::string(20, name[0])));
    const auto blocks = [] {
        EXPECT_EQ(ReadStoredFile("a.pan").flaws, "");
        return ReadStoredFile("a.pan").blocks;
    };
    EXPECT_EQ(blocks(), (Blocks{{"A", 1476, 30}, {"B", 1416, 30}, {"C", 1506, 30}, {"\xC4", 1446, 30}}));

    ASSERT_TRUE(Write("A", std::string(22, 'a')));
    ASSERT_TRUE(Write("B", "bb"));
    ASSERT_TRUE(Write("C", std::string(20, 'c')));
    EXPECT_EQ(blocks(), (Blocks{{"", 1428, 18},
                                {"", 1476, 30},
                                {"A", 1536, 32},
                                {"B", 1416, 12},
                                {"C", 1506, 30},
                                {"\xC4", 1446, 30}}));

    EXPECT_EQ(Delete("\xC4"), 0);
    EXPECT_EQ(Delete("\xC4"), 1);
    EXPECT_EQ(blocks(),
              (Blocks{{"", 1428, 48}, {"", 1476, 30}, {"A", 1536, 32}, {"B", 1416, 12}, {"C", 1506, 30}}))
        << "a block merges with one neighbour at most";
    EXPECT_EQ(Read("B") + Read("C"), "bb" + std::string(20, 'c'));
}

TEST(PanelFile, TheDirectoryGrowsOverAsManyBlocksAsItNeeds) {
    Create("a.pan");
    Members members = Fill(100, "x");
    ASSERT_TRUE(Write("M0000", "longer")) << "the block in the way is the one being rewritten";
    members["M0000"] = "longer";

    const support::StoredFile file = ReadStoredFile("a.pan");
    EXPECT_EQ(file.directorySize, 1416u + 2 * 11);
    EXPECT_EQ(file.members, members);
    EXPECT_EQ(file.flaws, "");
}

TEST(PanelFile, AFullDirectoryRefusesWithoutAChange) {
    Create("a.pan");
    const Members members = Fill(2339, std::string(90, 'x'));
    const std::string before = FileContents("a.pan");

    EXPECT_FALSE(Write("ONEMORE", "x"));
    EXPECT_FALSE(Write("M0007", std::string(91, 'y')));
    EXPECT_TRUE(FileContents("a.pan") == before);
    EXPECT_TRUE(ReadStoredFile("a.pan").members == members);
    EXPECT_EQ(ReadStoredFile("a.pan").flaws, "");
}

/// Refuses the process's writes from one number to another, counted from 0.
class RefusedWrites {
public:
    RefusedWrites(int first, int last) { plan = {first, last}; }
    static bool happened() { return plan.count > plan.first; }

private:
    struct Plan {
        int first, last, count;
    };

    static BOOL WINAPI Write(HANDLE file, LPCVOID bytes, DWORD size, LPDWORD written,
                             LPOVERLAPPED overlapped) {
        const int number = plan.count++;
        if (number >= plan.first && number <= plan.last) return FALSE;
        return common::FindEntry<decltype(Write)>(::GetModuleHandleA("kernel32"), "WriteFile")(
            file, bytes, size, written, overlapped);
    }

    static inline Plan plan;
    support::ImportPatch import_{::GetModuleHandleA(nullptr), "WriteFile", Write};
};

TEST(PanelFile, NoRefusedWriteCostsAMember) {
    Create("full.pan");
    const Members members = Fill(100, "old data");
    ClosePanelFile();

    const struct {
        std::string name, data;
        int refusedInARow;
    } cases[] = {
        {"M0000", "the new data", 1}, {"M0050", "the new data", 99}, {"NEW", "new", 99}, {"M0050", "new", 1}};
    for (const auto& [name, data, refusedInARow] : cases) {
        for (int first = 0; first == 0 || RefusedWrites::happened(); ++first) {
            SCOPED_TRACE(name + " = " + data + ", refusing write " + std::to_string(first));
            PutFile("a.pan", FileContents("full.pan"));
            Open("a.pan", "w");
            const bool written = (RefusedWrites(first, first + refusedInARow - 1), Write(name, data));

            Members expected = members;
            if (written) expected[name] = data;
            EXPECT_EQ(ReadStoredFile("a.pan").members, expected);
            for (const auto& member : expected) EXPECT_EQ(Read(member.first), member.second);
            EXPECT_TRUE(written || RefusedWrites::happened());
            EXPECT_TRUE(!written || first > 0);
            ClosePanelFile();
        }
    }
}

TEST(PanelFile, ADamagedEntryOrEndOffsetCannotDestroyOtherMembers) {
    Create("a.pan");
    Write("A", "aaaa");
    Write("B", "bbbb");
    ClosePanelFile();
    const std::string sound = FileContents("a.pan");
    const auto openWith = [&](std::size_t offset, std::int32_t value) {
        ClosePanelFile();
        PutFile("a.pan", std::string(sound).replace(offset, 4, common::AsText(common::BytesOf(value))));
        return Open("a.pan", "w");
    };
    constexpr std::size_t kEntryCount = 10, kEndOffset = 12, kOffsetOfB = 38, kStartOfA = 1416;

    ASSERT_EQ(openWith(kOffsetOfB, kStartOfA), 0);
    EXPECT_EQ(Read("B"), "(none)");
    EXPECT_TRUE(Write("B", "cccc"));
    EXPECT_EQ(Read("A") + Read("B"), "aaaacccc");

    ASSERT_EQ(openWith(kEndOffset, kStartOfA), 0);
    EXPECT_FALSE(Write("C", "cccc"));
    EXPECT_EQ(Read("A"), "aaaa");

    EXPECT_EQ(openWith(kEntryCount, 101), 2);
}

TEST(PanelFile, EntriesOutOfOrderAreNoDirectory) {
    Create("a.pan");
    Fill(4, "data");
    ClosePanelFile();
    constexpr std::size_t kThirdEntry = 44, kEntrySize = 14;
    std::string swapped = FileContents("a.pan");
    std::swap_ranges(swapped.begin() + kThirdEntry, swapped.begin() + kThirdEntry + kEntrySize,
                     swapped.begin() + kThirdEntry + kEntrySize);
    PutFile("a.pan", swapped);

    // Else the fourth member is found, but no longer once a free block goes ahead of it.
    EXPECT_EQ(Open("a.pan", "w"), 2);
}

TEST(PanelFile, AFreeBlockIsInOrderWhateverFollowsTheZeroOfItsName) {
    Create("a.pan");
    Fill(3, "data");
    ASSERT_EQ(Delete("M0000"), 0);
    ClosePanelFile();
    constexpr std::size_t kSecondLetterOfFirstEntry = 17;
    PutFile("a.pan", FileContents("a.pan").replace(kSecondLetterOfFirstEntry, 1, "X"));

    ASSERT_EQ(Open("a.pan", "w"), 0);
    ASSERT_EQ(Delete("M0002"), 0);
    ClosePanelFile();
    ASSERT_EQ(Open("a.pan"), 0);
    EXPECT_EQ(Read("M0001"), "data");
}

TEST(PanelFile, TheDirectoryDoesNotGrowOverWhatADamagedEntryClaims) {
    Create("a.pan");
    Fill(100, "data");
    ClosePanelFile();
    constexpr std::size_t kLengthOfFirst = 28;
    PutFile("a.pan", FileContents("a.pan").replace(kLengthOfFirst, 1, 1, 40));

    ASSERT_EQ(Open("a.pan", "w"), 0);
    EXPECT_FALSE(Write("ONEMORE", "x"));
    EXPECT_EQ(Read("M0001") + Read("M0002"), "datadata");
}

TEST(PanelFiles, AnotherWriterNeitherEndsAWalkNorIsShutOut) {
    constexpr OpenMode kLocking{.writable = true, .shared = true};
    ASSERT_EQ(support::CreatePanelFile(LinkedRuntime(), "a.pan", "wy"), 0);
    Fill(3, "data");
    std::optional<PanelFile> other = PanelFile::adopt(FileOpen("a.pan", kLocking), "a.pan", kLocking);
    ASSERT_TRUE(other);

    EXPECT_EQ(Open("a.pan", "r"), 0);
    EXPECT_EQ(NextMemberName({}), Name("M0000"));
    ASSERT_TRUE(other->remove("M0000") && other->remove("M0001"));
    EXPECT_EQ(NextMemberName("M0000"), Name("M0002"));
    EXPECT_EQ(NextMemberName("M0001"), std::nullopt);
}

TEST(PanelFiles, WalksGiveTheMembersWithTheirStartAndTheFreeBlocks) {
    EXPECT_EQ(NextMemberWithStart({}), std::nullopt);
    EXPECT_EQ(NextFreeBlock(0), std::nullopt);
    Create("a.pan");
    for (const auto& [name, data] : Members{{"A", "a"}, {"B", std::string(300, 'b')}, {"C", "c"}, {"D", "d"}})
        ASSERT_TRUE(Write(name, data));
    ASSERT_EQ(Delete("A"), 0);
    ASSERT_EQ(Delete("C"), 0);

    std::vector<std::string> walked;
    Name name{};
    while (const std::optional<MemberStart> next = NextMemberWithStart(name)) {
        name = next->name;
        walked.push_back(std::string(name.trimmed()) + "=" + std::string(common::AsText(next->data)));
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"B=" + std::string(200, 'b'), "D=d"}));

    const auto freeAfter = [](std::int64_t offset) {
        const std::optional<Extent> block = NextFreeBlock(offset);
        return block ? std::to_string(block->offset) + "+" + std::to_string(block->size) : "(none)";
    };
    EXPECT_EQ(freeAfter(0), "1416+11");
    EXPECT_EQ(freeAfter(1416), "1737+11");
    EXPECT_EQ(freeAfter(1737), "(none)");
    EXPECT_EQ(freeAfter(1427), "(none)") << "no free block lies there";
}

TEST(PanelFiles, AFailedOpenOrCreateLeavesTheCurrentFile) {
    PutFile("text.pan", "This is no panel file at all.");
    PutFile("sub/other.txt", "");
    ASSERT_EQ(Create("a.pan2"), 0);
    EXPECT_EQ(Open("a.pan"), 1);
    EXPECT_EQ(Open("text.pan"), 2);
    EXPECT_EQ(Create("missing/b.pan"), 1);
    EXPECT_EQ(Open(std::string(300, 'x')), 1);
    EXPECT_EQ(CurrentName(), "a.pan2");
    EXPECT_TRUE(Write("KEPT", "data"));

    for (const char* name : {"sub/b.pan  ", "c.pan", "d.pan"}) ASSERT_EQ(Create(name), 0);
    EXPECT_EQ(Open("text.pan"), 2);
    EXPECT_EQ(Create("e.pan"), 1);
    EXPECT_EQ(Open("sub\\b.pan"), 0);
    EXPECT_EQ(Create("a.pan2"), 1);
    EXPECT_EQ(CurrentName(), "a.pan2");
    EXPECT_EQ(Read("KEPT"), "data");
}

TEST(PanelFiles, AMemberIsSoughtInEveryOpenFile) {
    Create("a.pan");
    Write("BOTH", "a");
    Write("ONLY-A", "a");
    Create("b.pan");
    Write("BOTH", "b");

    EXPECT_EQ(Read("BOTH"), "b");
    EXPECT_EQ(Read("NOWHERE"), "(none)");
    EXPECT_EQ(CurrentName(), "b.pan");
    EXPECT_EQ(Read("ONLY-A"), "a");
    EXPECT_EQ(CurrentName(), "a.pan");

    LinkedRuntime().call(FunctionCode::CloseFile);
    EXPECT_EQ(CurrentName(), "b.pan");
    LinkedRuntime().call(FunctionCode::EndSession);
    EXPECT_EQ(CurrentName(), "(none)");
    EXPECT_EQ(common::LiveHandleCount(), 0);
}

TEST(PanelFiles, WhatCannotBeWrittenFails) {
    EXPECT_FALSE(Write("A", "data"));
    EXPECT_EQ(Delete("A"), 1);
    Create("a.pan");
    Write("A", "data");
    ClosePanelFile();

    Open("a.pan", "r");
    EXPECT_FALSE(Write("A", "other data"));
    EXPECT_EQ(Delete("A"), 1);
    EXPECT_EQ(Read("A"), "data");

    EXPECT_EQ(Open("a.pan", "w"), 0);
    EXPECT_EQ(Delete("A"), 0);
}

TEST(PanelFiles, RawMembersAreWrittenUnderTheNameLastRead) {
    HandleBlock handle{};
    LinkedRuntime().call(FunctionCode::GetFileHandle, &handle);
    EXPECT_EQ(handle.value, UINT32_MAX);
    Create("a.pan");
    LinkedRuntime().call(FunctionCode::GetFileHandle, &handle);
    EXPECT_EQ(::GetFileSize(reinterpret_cast<HANDLE>(handle.value), nullptr), 1416u);

    std::string member("\x0C\0raw member", 12);
    LinkedRuntime().call(FunctionCode::WriteMember, member.data());
    EXPECT_TRUE(ReadStoredFile("a.pan").blocks.empty());

    std::string block = "..RAW     ....";
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::ReadMember, block.data()), 0);
    EXPECT_EQ(block.substr(2), "RAW     ....");
    LinkedRuntime().call(FunctionCode::WriteMember, member.data());
    LinkedRuntime().call(FunctionCode::ReadMember, block.data());
    EXPECT_EQ(block, member + "..");
}

TEST(PanelFiles, TheStemIsTheFirstFilesUnlessSet) {
    Create("my.orders.pan");
    Create("other.pan");
    EXPECT_EQ(DerivedFileName("hlp"), "my.orders.hlp");
    LinkedRuntime().callWithName(FunctionCode::SetFileStem, "app");
    EXPECT_EQ(DerivedFileName("ico"), "app.ico");
}

}  // namespace
}  // namespace runtime
