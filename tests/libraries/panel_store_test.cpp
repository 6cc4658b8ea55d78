/*
 * Writes panels through the shipped library and checks that they survive rewriting, deletion, a
 * second writing process and damaged files. The expected content follows from a panel's name and
 * version alone, so a reader in another process can work it out again without being told. Child
 * processes run the same test and branch on their role. The damage test expects no particular
 * content, only intact guard bytes, known load results and a library that keeps running.
 */
#include <gtest/gtest.h>

#include <random>

#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/records/static_item.h"
#include "tests/support/child_process.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/wait.h"

namespace {

using namespace runtime;
using common::ByteBuffer;
using common::BytesOf;
using support::ShippedRuntime;

/// Name and version. Each version has other fields, so that a new one makes the member longer or shorter.
using Panels = std::map<std::string, int>;

constexpr std::size_t kRoom = 64;

/// A block with room for the texts of any record of these tests, followed by guard bytes.
class Probe {
public:
    // The header size beyond that of a block without texts, divided by the word size, gives the
    // number of texts. Each gets kRoom zero bytes, and the guard goes last, directly behind the
    // last text.
    explicit Probe(RecordShape shape, common::ConstBytes letters = {})
        : block_(MakeDefinitionBlock(ByteBuffer(shape.numbers), ByteBuffer(shape.letters),
                                     std::vector<std::string>((shape.header - HeaderSize(0)) / kWordSize),
                                     std::string(kRoom, '\0'))) {
        common::CopyClipped(record().part(Part::Letters), letters);
        common::Append(block_, common::AsBytes(kGuard));
    }

    Record record() { return Record(block_); }

    // Only the first word is reset between calls. The rest keeps what the library filled in, so a
    // block read by one call can be handed to a set or delete call next.
    int call(const ShippedRuntime& library, FunctionCode code, std::int16_t firstWord = 0) {
        common::Store(block_, 0, firstWord);
        const int result = library.call(code, block_.data());
        EXPECT_TRUE(common::AsText(block_).ends_with(kGuard)) << "after code " << static_cast<int>(code);
        return result;
    }

private:
    static constexpr std::string_view kGuard = "guard bytes";
    ByteBuffer block_;
};

// Using the id for row, field number and tab number makes each field's numbers differ, so mixed-up
// fields show in a comparison.
FieldLayout LayoutOf(FieldId id) {
    return {.head{.id = id, .row = id, .fieldNumber = id, .tabNumber = id}, .width = 50, .maximumLength = 5};
}

// Name, version and id all appear, as in "A3 v2 #1", so text left over from an older version or
// another panel cannot pass as the right one.
std::string CaptionOf(const std::string& panel, int version, FieldId id) {
    return panel + " v" + std::to_string(version) + " #" + std::to_string(id);
}

void DefinePanel(const ShippedRuntime& library, const std::string& name, int version) {
    library.call(FunctionCode::ClearWindow);
    const PanelGeometry geometry{.width = 40, .height = 20};
    const PanelProperties properties{.name = name.c_str()};
    ASSERT_EQ(library.call(FunctionCode::SetPanelDef,
                           MakeDefinitionBlock(BytesOf(geometry), BytesOf(properties), {"", name}).data()),
              0);
    // The version is also the number of fields, so version 3 defines ids 1 to 3.
    for (int number = 1; number <= version; ++number) {
        const auto id = static_cast<FieldId>(number);
        const FieldLayout layout = LayoutOf(id);
        const FieldAttributes attributes{.name = name.c_str()};
        ByteBuffer field =
            MakeDefinitionBlock(BytesOf(layout), BytesOf(attributes), {"X(5)", CaptionOf(name, version, id)});
        ASSERT_EQ(library.call(FunctionCode::SetFieldDef, field.data()), 0);
    }
}

void WritePanel(const ShippedRuntime& library, const std::string& name, int version) {
    DefinePanel(library, name, version);
    ASSERT_EQ(library.call(FunctionCode::WritePanel), 0) << name;
}

void ExpectFields(const ShippedRuntime& library, const std::string& name, int version) {
    // Runs one step past the last field, where the library must answer 1. For version 3 the
    // results are 0, 0, 0, 1.
    for (int number = 1; number <= version + 1; ++number) {
        const auto id = static_cast<FieldId>(number);
        Probe field(kFieldShape);
        // A first word of -1 starts the walk and 0 continues it. The block is new each time, so
        // the position is kept in the library and not by the caller.
        const int result = field.call(library, FunctionCode::GetNextFieldDef, id == 1 ? -1 : 0);
        ASSERT_EQ(result, id <= version ? 0 : 1) << name;
        if (result != 0) break;
        const FieldLayout layout = LayoutOf(id);
        EXPECT_EQ(common::AsText(field.record().part(Part::Numbers)), common::AsText(BytesOf(layout)));
        EXPECT_EQ(common::AsText(field.record().text(1)), CaptionOf(name, version, id));
    }
}

void ExpectPanels(const std::string& file, const Panels& panels) {
    const ShippedRuntime library("kv3local");
    ASSERT_EQ(support::OpenPanelFile(library, file), 0);
    NameBlock walk{};
    // The map iterates in string order, with P10 before P2, and the library has to deliver its
    // panels in that same order. The walk block is carried from call to call, so it must not be
    // reset inside the loop.
    for (const auto& [name, version] : panels) {
        ASSERT_EQ(library.call(FunctionCode::LoadNextPanel, &walk), 0);
        ASSERT_EQ(walk.name.trimmed(), name);
        ExpectFields(library, name, version);
        library.call(FunctionCode::ClearWindow);
    }
    EXPECT_EQ(library.call(FunctionCode::LoadNextPanel, &walk), 1);
    EXPECT_EQ(support::ReadStoredFile(file).flaws, "");
}

TEST(PanelStore, AnotherProcessReadsBackWhatWasWrittenRewrittenAndDeleted) {
    Panels panels;
    // 37 and 150 share no factor, so the products give each name from P0 to P149 exactly once.
    for (int number = 0; number < 150; ++number) panels["P" + std::to_string(number * 37 % 150)] = 3;
    Panels changed;
    for (int number = 0; const auto& [name, version] : panels) {
        constexpr int kChanges[] = {+2, 0, -2, +1, -3};
        // From version 3 the five changes give 5, 3, 1, 4 and 0. A result of 0 leaves the panel
        // out of the map, which marks it for deletion: 30 of the 150 go and 120 stay.
        if (const int next = version + kChanges[number++ % 5]; next > 0) changed[name] = next;
    }
    // Both processes compute the maps before this branch, since the reader shares no memory with
    // the writer.
    if (support::Role() == "reader") return ExpectPanels("many.pan", changed);

    const ShippedRuntime library("kv3local");
    ASSERT_EQ(support::CreatePanelFile(library, "many.pan"), 0);
    for (const auto& [name, version] : panels) WritePanel(library, name, version);
    for (const auto& [name, version] : panels) {
        if (changed.contains(name)) {
            WritePanel(library, name, changed.at(name));
        } else {
            EXPECT_EQ(library.callWithName(FunctionCode::DeleteMember, name.c_str()), 0);
        }
    }
    library.call(FunctionCode::EndSession);
    EXPECT_EQ(support::StartAs("reader").wait(), 0u);
}

TEST(PanelStore, TwoWritersInLockModeLoseNothing) {
    constexpr int kEach = 70;
    const auto writeAs = [](const std::string& self, const std::string& other) {
        const ShippedRuntime library("kv3local");
        ASSERT_EQ(support::OpenPanelFile(library, "shared.pan", "wy"), 0);
        // They meet every so often, so that each must see what the other wrote in between.
        for (int number = 0; number < kEach; ++number) {
            // Both writers stop at 0, 14, 28, 42 and 56. Each puts down its own marker before it
            // waits for the other's; the other way round, both would wait for a file that nobody
            // writes yet.
            if (number % 14 == 0) {
                support::PutFile(self + std::to_string(number), "");
                ASSERT_TRUE(
                    support::WaitUntil([&] { return support::FileExists(other + std::to_string(number)); }));
            }
            WritePanel(library, self + std::to_string(number), 1);
            WritePanel(library, self + std::to_string(number), 2);
        }
    };
    if (support::Role() == "second") return writeAs("B", "A");

    // The file is created once, before the second process starts and after that process's own
    // branch has returned, so neither writer can replace it while the other is at work.
    support::CreatePanelFile(ShippedRuntime("kv3local"), "shared.pan");
    const support::ChildProcess second = support::StartAs("second");
    writeAs("A", "B");
    ASSERT_EQ(second.wait(), 0u);

    Panels all;
    for (int number = 0; number < kEach; ++number)
        all["A" + std::to_string(number)] = all["B" + std::to_string(number)] = 2;
    ExpectPanels("shared.pan", all);
}

/// Reads, changes and deletes whatever the current panel holds.
void UsePanel(const ShippedRuntime& library, const Name& name) {
    Probe(kPanelHeaderShape, BytesOf(name)).call(library, FunctionCode::GetPanelDef);
    library.call(FunctionCode::DisplayWindow);

    Probe repeatGroup(kRepeatGroupShape);
    common::Store<std::int16_t>(repeatGroup.record().part(Part::Numbers), 0, 1);
    repeatGroup.call(library, FunctionCode::GetRepeatGroupDef);

    const struct {
        RecordShape shape;
        FunctionCode next, set, remove;
    } kinds[] = {
        {kStaticShape, FunctionCode::GetNextStaticDef, FunctionCode::SetStaticDef,
         FunctionCode::DeleteStatic},
        {kFieldShape, FunctionCode::GetNextFieldDef, FunctionCode::SetFieldDef, FunctionCode::DeleteField},
        {kGroupShape, FunctionCode::GetNextGroupDef, FunctionCode::SetGroupDef, FunctionCode::DeleteGroup},
    };
    for (const auto& [shape, next, set, remove] : kinds) {
        std::vector<Probe> items;
        // The new block is added before the arguments are evaluated, so the size is 1 on the first
        // call and the walk starts with -1. The block whose call ended the walk stays in the list,
        // so front() exists even when the panel has no such item. The limit of 100 stops a walk
        // that damaged data would make endless.
        while (items.emplace_back(shape).call(library, next, items.size() == 1 ? -1 : 0) == 0)
            ASSERT_LT(items.size(), 100u);
        items.front().call(library, set);
        items.front().call(library, remove);
    }
    repeatGroup.call(library, FunctionCode::DeleteRepeatGroup);
    library.call(FunctionCode::WritePanel);
}

TEST(PanelStore, ADamagedFileNeverCrashesOrOverrunsTheCaller) {
    const std::string sound = support::FileContents(support::BuildPath("tests/sample/sample.pan"));
    const std::string soundFonts = support::FileContents(support::BuildPath("tests/sample/fonts.PLD"));
    std::mt19937 random(20261226);
    // Changes one to four bytes, each either replaced or with a single bit flipped. About one hit
    // in eight falls in the first 44 bytes, the others at 1416 or later, so the input must be
    // longer than 1416 bytes. About one result in fifty is also cut short, possibly to nothing.
    const auto damaged = [&](std::string bytes) {
        constexpr std::size_t kUsedDirectory = 44, kFirstMember = 1416;
        for (int hits = 1 + random() % 4; hits > 0; --hits) {
            const std::size_t place = random() % 8 == 0
                                          ? random() % kUsedDirectory
                                          : kFirstMember + random() % (bytes.size() - kFirstMember);
            bytes[place] = random() % 2 == 0 ? random() : bytes[place] ^ (1 << random() % 8);
        }
        return random() % 50 == 0 ? bytes.substr(0, random() % bytes.size()) : bytes;
    };

    const ShippedRuntime library("kv3local");
    std::map<int, int> loadResults;
    // One library instance serves all rounds, so anything a damaged file leaves behind after
    // EndSession is carried into the next round.
    for (int round = 0; round < 2000 && !HasFailure(); ++round) {
        support::PutFile("damaged.pan", damaged(sound));
        support::PutFile("fonts.KV3", damaged(soundFonts));
        support::OpenPanelFile(library, "damaged.pan", "w");
        NameBlock walk{};
        const int result = library.call(FunctionCode::LoadNextPanel, &walk);
        ++loadResults[result];
        if (result == 0) UsePanel(library, walk.name);
        library.callWithName(FunctionCode::LoadWindowMenu, "SAMPLEM");
        Probe(kMenuShape).call(library, FunctionCode::GetMenuDef);
        library.call(FunctionCode::SaveFonts);
        library.call(FunctionCode::SaveColors);
        library.call(FunctionCode::EndSession);
    }
    // The size has to be checked first, because the subscripts below would add missing keys. Only
    // 0 and 1 may occur, and more than 200 of each show that the damage neither spares nor ruins
    // nearly all files.
    EXPECT_EQ(loadResults.size(), 2u);
    EXPECT_GT(loadResults[0], 200);
    EXPECT_GT(loadResults[1], 200);
}

}  // namespace
