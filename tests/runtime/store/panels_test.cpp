/*
 * Tests the life of panels in a window: loading, copying, writing, stacking, changing the header,
 * swapping out and laying out program data. Calls go through the linked runtime by function code,
 * and the results are compared with the records of the current window and panel. Successful calls
 * mostly return 0, so several are added up and checked in one go. The order of calls matters,
 * because most of them act on whatever panel the previous one made current.
 */
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/fields/table/program_layout.h"
#include "tests/runtime/store/window_blocks.h"
#include "tests/support/files.h"

namespace runtime {
namespace {

using enum FunctionCode;

constexpr FunctionCode kLoad = FunctionCode::LoadPanel;
constexpr FunctionCode kSelect = FunctionCode::SelectPanel;
constexpr FunctionCode kCopy = FunctionCode::CopyPanel;

// AMENU lies in the same file as the panels, which lets a test ask for a menu where a panel is
// expected.
constexpr char kSource[] = R"(
panel A size=20x5 title="First"
  repeat 0,0 size=10x3 rows=9
    entry 0,0 length=4
  end
end
panel B size=20x5
end
menu AMENU
  item 1 One
end)";

// The texts go in by position, with the description first and the title second. The number of
// texts passed matters too, since a block may carry fewer than the runtime knows.
Block Header(Name name, const Strings& texts, std::optional<std::size_t> room = {}) {
    return {TextOf(PanelGeometry{.width = 9}), TextOf(PanelProperties{.name = name}), texts, room};
}

// Returns a copy of the bytes, so it can still be compared after the panel has been changed,
// swapped out or removed.
std::string DefinitionOf(Panel panel) {
    return std::string(common::AsText(panel.definition()));
}

Strings PanelNames() {
    Strings names;
    for (const Panel panel : PanelsOf(CurrentWindow())) names.emplace_back(panel.name().trimmed());
    return names;
}

TEST(Panels, AreLoadedFromFilesOrFromAnotherWindow) {
    Compile(kSource);
    // A load without a name fails before any window is opened, whereas the load of A below opens
    // one named after the panel.
    EXPECT_EQ(Call(kLoad, {}), 1);
    EXPECT_EQ(WindowNames(), Strings{});
    EXPECT_EQ(Call(kLoad, "A"), 0);
    // Three failures of 1 each: a menu is no panel, MISSING is unknown, and B is in the file but
    // has not been loaded, so it cannot be selected.
    EXPECT_EQ(Call(kLoad, "AMENU") + Call(kLoad, "MISSING") + Call(kSelect, "B"), 3);
    EXPECT_EQ(WindowNames(), Strings{"A:1"});
    EXPECT_EQ(PanelNames(), Strings{"A"});

    const Panel first = CurrentPanel();
    // These changes exist only in the loaded panel. If the second load finds width 77 instead of
    // the 20 in the source, it was made from that panel and not from the file.
    first.geometry().width = 77;
    RepeatGroup(first, 1).layout().bufferSlot = 2;
    Call(SetValueArea);
    ASSERT_EQ(Open("OTHER") + Call(kLoad, "A"), 0);
    EXPECT_NE(CurrentPanel(), first);
    EXPECT_EQ(CurrentPanel().geometry().width, 77);
    // The buffer slot and the value area belong to the first panel alone, so the new one must
    // start without them.
    EXPECT_EQ(RepeatGroup(CurrentPanel(), 1).layout().bufferSlot, 0);
    EXPECT_TRUE(CurrentPanel().runtime().valueArea.start == nullptr);
}

TEST(Panels, AreCopiedWrittenAndWalked) {
    Compile(kSource);
    // The copy becomes the current panel, so the write stores C and leaves A as it was.
    ASSERT_EQ(Call(kLoad, "A") + Call(kCopy, "C") + Call(WritePanel), 0);
    const std::string written = DefinitionOf(CurrentPanel());
    EXPECT_EQ(CurrentPanel().properties().name, Name("C"));
    EXPECT_EQ(Call(ClearWindow), 0);
    EXPECT_EQ(Call(WritePanel), 1);

    // One block serves the whole walk and comes back with the name of the panel just loaded. The
    // walk ends on C, which is why the current panel can be compared with the bytes written
    // earlier.
    NameBlock walk{};
    while (support::LinkedRuntime().call(LoadNextPanel, &walk) == 0)
        EXPECT_EQ(walk.name, CurrentPanel().name());
    EXPECT_EQ(PanelNames(), (Strings{"A", "B", "C"}));
    EXPECT_EQ(DefinitionOf(CurrentPanel()), written);

    // C is still the current panel here, so it is the closed file that makes the write fail.
    ASSERT_EQ(Call(CloseFile), 0);
    EXPECT_EQ(Call(WritePanel), 1);
}

TEST(Panels, TheLastOneDisplayedIsOnTopAndTakesOverAfterARemoval) {
    Compile(kSource);
    ASSERT_EQ(Call(kLoad, "A") + Call(kCopy, "C") + Call(kLoad, "B"), 0);
    // The list runs from bottom to top. Displaying A moves it to the end, and doing so again
    // changes nothing.
    EXPECT_EQ(Call(DisplayPanel, "A") + Call(DisplayPanel, "A"), 0);
    EXPECT_EQ(PanelNames(), (Strings{"C", "B", "A"}));

    EXPECT_EQ(Call(RemovePanel, "A"), 0);
    EXPECT_EQ(CurrentPanel().name(), Name("B"));
    EXPECT_EQ(Call(RemovePanel, "A"), 1);
    // A is no longer loaded at this point, yet its images can be preloaded.
    EXPECT_EQ(Call(PreloadImages, "A"), 0);
    EXPECT_EQ(Call(RemovePanel, "C") + Call(RemovePanel, "B"), 0);
    EXPECT_EQ(PanelNames(), Strings{});
    EXPECT_TRUE(IsUnset(CurrentWindow().definition().panelName));
}

TEST(Panels, AHeaderGrowsWithoutHarmToTheRestAndNeverShrinks) {
    Compile(kSource);
    ASSERT_EQ(Call(kLoad, "A"), 0);
    const std::string fields(common::AsText(CurrentPanel().section(Section::Fields).bytes()));

    // The texts take 5 + 300 = 305 bytes, held as an even 306. The much shorter header that
    // follows keeps this size, and the fields behind it must not change by a byte.
    EXPECT_EQ(Header("A", {"about", std::string(300, 't'), "", "", "", "", "", ""}).call(SetPanelDef), 0);
    EXPECT_EQ(Header("A", {"", "t"}).call(SetPanelDef), 0);
    EXPECT_EQ(CurrentPanel().header().shape().variable, 306u);
    EXPECT_EQ(common::AsText(CurrentPanel().section(Section::Fields).bytes()), fields);

    // Both fixed parts are 4 bytes longer than their structures. The surplus is kept and accounts
    // for the 8 in the size below, the text for the 4.
    Block overlong(TextOf(PanelGeometry{}) + "more", TextOf(PanelProperties{.name = "N"}) + "more", {"text"});
    EXPECT_EQ(overlong.call(SetPanelDef), 0);
    EXPECT_EQ(CurrentPanel().definition().size(), 162u + 8 + 4);
    EXPECT_EQ(common::AsText(CurrentPanel().text(PanelText::Description)), "text");

    // A header too large to hold returns 3 and leaves the old title in place. A is looked up by
    // name because N is the current panel by now.
    EXPECT_EQ(Header("A", {std::string(65400, 'x')}).call(SetPanelDef), 3);
    EXPECT_EQ(common::AsText(FindPanel(CurrentWindow(), "A").text(PanelText::Title)), "t");
}

TEST(Panels, TextsComeBackWholeOrOneByOneInTheProgramsCharacterSet) {
    support::LinkedRuntime().setOptions("PLDIBM=1");
    // The cursor keys are key codes, not text, so their \x82 must stay as it is while the same
    // byte in the message becomes \xE9.
    const Strings texts{"d\x82", "title", "\x82\x01", "", "", "m\x82", "", "h\x82"};
    ASSERT_EQ(Header("P", texts).call(SetPanelDef), 0);
    EXPECT_EQ(common::AsText(CurrentPanel().text(PanelText::Message)), "m\xE9");
    EXPECT_EQ(common::AsText(CurrentPanel().text(PanelText::CursorKeys)), "\x82\x01");

    Block whole = Header("P", Strings(kPanelTextCount), 1000);
    EXPECT_EQ(whole.call(GetPanelDef), 0);
    // The texts add up to 2 + 5 + 2 + 2 + 2 = 13 bytes, rounded up to 14.
    EXPECT_EQ(whole.record().shape().variable, 14u);
    for (std::size_t text = 0; text < texts.size(); ++text) EXPECT_EQ(whole.text(text), texts[text]);

    // With room for 4 bytes the texts simply run on until it is full: two of the description, then
    // two of the title.
    Block cut = Header("P", Strings(kPanelTextCount), 4);
    EXPECT_EQ(cut.call(GetPanelDef), 0);
    EXPECT_EQ(cut.variable(), "d\x82ti");

    // Given lengths are kept to: the description fills two of its four places and leaves the
    // others, and the title is cut to two.
    Block older = Header("P", {"????", "??", "", "", ""});
    EXPECT_EQ(older.call(GetPanelDef), 0);
    EXPECT_EQ(older.variable(), "d\x82??ti");

    EXPECT_EQ(Header("P", {"", "a longer title", "", "", ""}).call(SetPanelDef), 0);
    EXPECT_EQ(common::AsText(CurrentPanel().text(PanelText::Message)), "m\xE9") << "an older block keeps it";
    EXPECT_EQ(Header("MISSING", {}).call(GetPanelDef), 1);
}

/// Two large panels, and no room for a third.
class FullPools : public testing::Test {
protected:
    // B is set last and is therefore the current panel when a test starts. The fillers then use up
    // the pools in pieces of 60000 bytes until an allocation fails.
    FullPools() {
        for (const char* name : {"A", "B"})
            EXPECT_EQ(Header(name, {std::string(30000, *name)}).call(SetPanelDef), 0);
        while (const PoolObject filler = AllocateObject(60000)) fillers.push_back(filler);
    }

    static Panel Named(Name name) { return FindPanel(CurrentWindow(), name); }

    std::vector<PoolObject> fillers;
};

TEST_F(FullPools, CopiesSwapOutTheirSourcesAndEachComesBack) {
    const std::string a = DefinitionOf(Named("A")), b = DefinitionOf(Named("B"));
    // 4 reports a copy that was made at the price of swapping out its source, as opposed to 3 for
    // one that could not be made.
    EXPECT_EQ(Call(kCopy, "B2"), 4);
    ASSERT_EQ(Call(kSelect, "A"), 0);
    EXPECT_EQ(Call(kCopy, "A2"), 4);
    EXPECT_FALSE(Named("A").hasDefinition() || Named("B").hasDefinition());
    EXPECT_EQ(Named("A2").text(PanelText::Description).size(), 30000u);

    // Restoring a panel that is already back, or one that is unknown, counts as success. The swap
    // file stays as long as A is still in it and goes with the last panel restored.
    EXPECT_EQ(Call(RestorePanel, "B") + Call(RestorePanel, "B") + Call(RestorePanel, "MISSING"), 0);
    EXPECT_TRUE(support::FileExists("pan_file.tmp"));
    EXPECT_EQ(Call(RestorePanel, "A"), 0);
    EXPECT_EQ(DefinitionOf(Named("A")), a);
    EXPECT_EQ(DefinitionOf(Named("B")), b);
    EXPECT_FALSE(support::FileExists("pan_file.tmp"));
}

TEST_F(FullPools, ACopyThatCannotBeMadeCostsNothing) {
    const std::string b = DefinitionOf(Named("B"));
    // Putting a file below this path makes it a directory, so no swap file of that name can be
    // written and the source has to stay in memory.
    support::PutFile("pan_file.tmp/in the way", "");
    EXPECT_EQ(Call(kCopy, "B2"), 3);
    EXPECT_EQ(DefinitionOf(Named("B")), b);

    // So large that even its own room is too little for a second one.
    support::LinkedRuntime().setOptions("PLDDIR=pan_file.tmp");
    // The swap directory is usable now, so this time the copy fails for lack of room. B must come
    // back complete and be current again.
    ASSERT_EQ(Header("B", {std::string(60000, 'B')}).call(SetPanelDef), 0);
    const std::string larger = DefinitionOf(Named("B"));
    EXPECT_EQ(Call(kCopy, "B2"), 3);
    EXPECT_EQ(DefinitionOf(Named("B")), larger);
    EXPECT_EQ(CurrentPanel(), Named("B"));
}

TEST(ProgramLayout, KeepsGroupsTogetherAndReservesWholeTables) {
    Compile(R"(
panel P size=60x20
  entry 0,0 length=3
  group 1,0 "" id=400 size=10x3 select=single
    radio 1,0 "a"
    radio 3,0 "b"
  end
  entry 2,20 length=5
  repeat 5,0 size=40x2 rows=4 columns=2
    entry 5,0 length=2
    entry 5,4 length=4
  end
  entry 10,0 length=2
  entry 11,0 length=2
  button 12,0 "OK" key=Enter
end)");
    ASSERT_EQ(Call(kLoad, "P"), 0);
    const Panel panel = CurrentPanel();
    std::vector<Field> fields = FieldsOf(panel);
    // Clears what the panel was loaded with, so that the values checked below come from the two
    // assignments alone.
    for (const Field field : fields) field.head().programOffset = field.layout().programNumber = 0;
    // Third from the end is the entry at row 10, followed by the entry at row 11 and the button.
    const Field fixed = fields[fields.size() - 3];
    fixed.attributes().programData = {ProgramData::FixedOffset, ProgramData::FixedNumber};
    fixed.head().programOffset = fixed.layout().programNumber = 100;

    AssignProgramOffsets(panel, 0);
    AssignProgramNumbers(panel, 1);
    std::vector<int> offsets, numbers;
    for (const Field field : fields) {
        offsets.push_back(field.head().programOffset);
        if (!field.isCopy()) numbers.push_back(field.layout().programNumber);
    }
    // Fields are in order of position. Both radios share offset 3, with the entry between them at
    // 4. A table record takes 2 + 4 = 6 bytes, so the four on display start at 9, 15, 21 and 27.
    // The fixed entry stays at 100, the next follows at 102, and the button gets no data.
    EXPECT_EQ(offsets, (std::vector{0, 3, 4, 3, 9, 15, 11, 17, 21, 27, 23, 29, 100, 102, 0}));
    // The radios get 2 and 3 in succession, and the entry that lies between them has to wait for
    // 4.
    EXPECT_EQ(numbers, (std::vector{1, 2, 4, 3, 5, 6, 100, 101, 102}));
    EXPECT_EQ(std::pair(+panel.geometry().programLength, +panel.geometry().programCount),
              std::pair(104, 102));

    // Once it is no longer fixed, the entry follows the whole table: 4 rows by 2 columns make 8
    // records, of 6 bytes and 2 numbers each, which gives offset 57 and number 21.
    fixed.attributes().programData = {};
    AssignProgramOffsets(panel, 0);
    AssignProgramNumbers(panel, 1);
    EXPECT_EQ(std::pair(+fixed.head().programOffset, +fixed.layout().programNumber),
              std::pair(9 + 8 * 6, 5 + 8 * 2));
}

}  // namespace
}  // namespace runtime
