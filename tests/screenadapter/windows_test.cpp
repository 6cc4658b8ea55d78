/*
 * Runs the screen adapter against real windows, with a user who types into them. Each test builds
 * a program, which compiles the panels and sends "beg", then sends screen calls whose blocks hold
 * the addresses of the test's own items. The results are read from those items, from the runtime's
 * current window and panel, and from the log or trace files. The subjects run from levels and keys
 * over messages, logging and placement to scrolled lists, menus, attributes, tables and values.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <deque>

#include "common/padded_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/panel_file.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/panels/scratch_file.h"
#include "screenadapter/cell_attribute.h"
#include "screenadapter/levels.h"
#include "screenadapter/menu_states.h"
#include "screenadapter/messages.h"
#include "screenadapter/panel_fitting.h"
#include "screenadapter/screen_tables.h"
#include "screenadapter/scrolled_list.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/screenadapter/parameter_list.h"
#include "tests/support/files.h"
#include "tests/support/user.h"

namespace {

using runtime::FunctionCode;
using screenadapter::Parameter;
using support::AdapterCall;
using support::WindowTitled;

// The entries of MAIN take five and three characters of the value area, one after the other. "name
// pin" thus fills both exactly: "name " goes to the open field and "pin" to the secure one.
constexpr const char* kScreens = R"(
panel MAIN size=40x8 title="Main screen" keys=Enter
  text 0,1 "Orders"
  entry 2,2 length=5
  entry 3,2 length=3 protection=secure
end
panel DTL size=30x5 title="Detail" keys=Enter
  entry 1,1 length=4
end
)";

/// A program written for a character screen, and the user in front of it.
class ScreenProgram {
public:
    explicit ScreenProgram(const std::string& source, std::string_view options = "") {
        // No prompts after failures, unless a test asks for the trace.
        if (::GetEnvironmentVariableA("PLDDBG", nullptr, 0) == 0) ::SetEnvironmentVariableA("PLDDBG", "0");
        support::CompilePanels(library, source);
        // The compiler's window is no screen's. Ending the session drops the options too.
        library.call(FunctionCode::EndSession);
        // Set after the session was ended, and before "beg" makes the first adapter call, so the
        // letters are in place when the adapter first needs them.
        library.setOptions(options);
        AdapterCall begin;
        // Names the file that holds the compiled panels. The block gets only the address of the
        // name, so the name is a member that lives as long as the program.
        begin.command("beg").give(Parameter::PanelFile, file_.characters().data());
        EXPECT_EQ(run(begin), "beg");
    }
    ScreenProgram(const ScreenProgram&) = delete;
    ScreenProgram& operator=(const ScreenProgram&) = delete;
    ~ScreenProgram() {
        // Sent even when a test has already sent "end" itself, so the answer is not checked. The
        // members are still alive at this point, and the library is needed for the call.
        AdapterCall end;
        run(end.command("end"));
    }

    std::string run(AdapterCall& call) {
        library.call(FunctionCode::CallScreenAdapter, call.block());
        // After success the item still holds the command. A failure replaces it, as in the test
        // where a screen without any panel answers "PAN".
        return call.commandItem();
    }

    /// While the user acts.
    std::string run(AdapterCall& call, const std::function<void()>& actions) {
        // The call runs as the program while the actions run as the user. The inner result is
        // dropped, and the item is read again once both are done.
        user.during([&] { run(call); }, actions);
        return call.commandItem();
    }

    const support::RuntimeClient library = support::LinkedRuntime();
    support::User user{::GetModuleHandleA(nullptr)};

private:
    common::PaddedText<80> file_{"test.pan"};
};

/// The items of one screen call. The runtime keeps the addresses of its areas, and writes the panel's fields
/// into them on every later call while the panel is in the window: the screen must last as long as that.
struct Screen {
    // All four items are handed over as addresses into this object, so a copy or a move would
    // leave the block pointing at the old one.
    explicit Screen(const std::string& command, const std::string& name) {
        call.command(command)
            .screen(name)
            .give(Parameter::Values, values.data())
            .give(Parameter::ReturnKey, &key);
    }

    /// In place, since the runtime keeps the area's address.
    void setValues(std::string_view text) { common::CopyPadded(values, text); }

    AdapterCall call;
    std::string values = std::string(40, ' ');
    // Starts at a value that is neither 0 nor a typed key such as 13, so a test can tell that the
    // adapter wrote the answer.
    std::int16_t key = -1;
};

TEST(ScreenLevels, SavedLevelsOpenWindowsAboveTheFirstAndRestoreCloses) {
    ScreenProgram program(kScreens);
    Screen main("co ", "MAIN");
    EXPECT_EQ(program.run(main.call, [&] { program.user.type("abc\r"); }), "co ");
    EXPECT_EQ(main.key, 13);
    EXPECT_EQ(main.values.substr(0, 5), "abc  ");
    const HWND first = WindowTitled("Main screen");
    ASSERT_TRUE(first);

    // The first level came without "sav", so this is ignored.
    AdapterCall restore;
    EXPECT_EQ(program.run(restore.command("res")), "res");
    EXPECT_TRUE(::IsWindow(first));

    AdapterCall save;
    EXPECT_EQ(program.run(save.command("sav")), "sav");
    Screen detail("co ", "DTL");
    EXPECT_EQ(program.run(detail.call, [&] { program.user.type("xy\r"); }), "co ");
    EXPECT_EQ(detail.values.substr(0, 4), "xy  ");
    const HWND second = WindowTitled("Detail");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);

    // The same block can be sent again, because a successful call leaves "res" in its item. The
    // window closed is the one opened after "sav", and the first one stays.
    EXPECT_EQ(program.run(restore), "res");
    EXPECT_FALSE(::IsWindow(second));
    EXPECT_TRUE(::IsWindow(first));

    // A level that "sav" only reserved has no window of its own: "res" leaves the first one alone.
    EXPECT_EQ(program.run(save), "sav");
    EXPECT_EQ(program.run(restore), "res");
    EXPECT_TRUE(::IsWindow(first));

    // The last level is only reserved when "end" arrives, so "end" has to cope with a level that
    // has no window and still close the first.
    EXPECT_EQ(program.run(save), "sav");
    AdapterCall end;
    EXPECT_EQ(program.run(end.command("end")), "end");
    EXPECT_FALSE(::IsWindow(first));
}

// A screen with the flag "I" is processed without being shown. Its window must be gone when the
// call returns, and the earlier window must be the current one again.
TEST(ScreenLevels, AHiddenScreenInAWindowOfItsOwnClosesItAgain) {
    ScreenProgram program(kScreens);
    Screen main("co ", "MAIN");
    program.run(main.call, [&] { program.user.press({VK_RETURN}); });
    const runtime::Window first = runtime::CurrentWindow();

    std::string flags = "I";
    Screen hidden("prp", "DTL");
    hidden.call.give(Parameter::Processing, flags.data());
    EXPECT_EQ(program.run(hidden.call), "prp");
    EXPECT_FALSE(WindowTitled("Detail"));
    // Counts the runtime's own windows too, since a hidden window left open would not turn up by
    // its title alone.
    EXPECT_EQ(runtime::OpenWindows().size(), 1u);
    EXPECT_EQ(runtime::CurrentWindow(), first);

    // The level it had is gone too: "res" is ignored, as for the first screen.
    AdapterCall restore;
    program.run(restore.command("res"));
    // The window record is tested here, not the system's handle: had the hidden screen left its
    // level behind, "res" would have closed a window.
    EXPECT_TRUE(first);
}

TEST(ScreenLevels, AScreenOfItsOwnWindowBeyondTheLastLevelIsShownInTheTopOne) {
    ScreenProgram program("panel ONE size=10x2\nend\npanel TWO size=10x2\nend\npanel THRE size=10x2\nend\n");
    Screen one("pr ", "ONE");
    ASSERT_EQ(program.run(one.call), "pr ");
    // Levels that were only reserved have no windows: the last level is reached with two.
    AdapterCall save;
    // The first screen already has level 1, so the loop starts at 2 and reserves the levels up to
    // the last. Only level 1 has a window at this point.
    for (int level = 2; level <= screenadapter::kMostLevels; ++level)
        ASSERT_EQ(program.run(save.command("sav")), "sav");
    Screen two("pr ", "TWO");
    ASSERT_EQ(program.run(two.call), "pr ");
    const runtime::Window top = runtime::CurrentWindow();
    // "prp" asks for a window of its own, but no level is free for one. The screen must land in
    // the window of TWO instead of failing or opening a window without a level.
    Screen three("prp", "THRE");
    EXPECT_EQ(program.run(three.call), "prp");
    EXPECT_EQ(runtime::CurrentWindow(), top);
    EXPECT_TRUE(runtime::FindPanel(top, runtime::Name("THRE")));

    // So the levels and the windows still agree: "res" closes the top level's.
    AdapterCall restore;
    program.run(restore.command("res"));
    // One "res" brings the count back to the first window. If THRE had opened a window outside the
    // levels, two would be left.
    EXPECT_EQ(runtime::OpenWindows().size(), 1u);
}

TEST(ScreenLevels, AScreenAfterSaveWithLetterTenOpensHiddenAndIsShown) {
    // The letters count from nought, so the y, which is the eleventh, is letter 10.
    ScreenProgram program(kScreens, "PLDQSA=nnnnnnnnnny");
    AdapterCall save;
    program.run(save.command("sav"));
    Screen detail("prp", "DTL");
    EXPECT_EQ(program.run(detail.call), "prp");
    const HWND window = WindowTitled("Detail");
    ASSERT_TRUE(window);
    // Finding the window by its title is not enough, since with this letter it opens hidden. The
    // call must also have shown it before returning.
    EXPECT_TRUE(::IsWindowVisible(window));
}

TEST(ScreenKeys, ControlAndCancelKeysDecideWhichKeysReturn) {
    ScreenProgram program(kScreens);
    // Both lists end with nought. 316 is F2: the function keys used in these tests are 314 plus
    // their number, so F3 is 317 and F5 is 319.
    std::int16_t controlKeys[] = {316, 0}, cancelKeys[] = {316, 0};
    Screen main("co ", "MAIN");
    main.setValues("old");
    main.call.give(Parameter::ControlKeys, controlKeys).give(Parameter::CancelKeys, cancelKeys);
    EXPECT_EQ(program.run(main.call,
                          [&] {
                              // Enter is among the panel's own keys but not in the control list,
                              // so it must not end this call. The check comes before F2 is
                              // pressed, as afterwards the program would have returned anyway.
                              program.user.type("new\r");
                              EXPECT_FALSE(program.user.hasProgramReturned());
                              program.user.press({VK_F2});
                          }),
              "co ");
    EXPECT_EQ(main.key, 316);
    EXPECT_EQ(main.values.substr(0, 5), "old  ") << "a cancel key takes no input";

    // The lists held for that call only: the panel's own keys count again.
    Screen again("co ", "MAIN");
    EXPECT_EQ(program.run(again.call, [&] { program.user.press({VK_RETURN}); }), "co ");
    EXPECT_EQ(again.key, 13);

    // 513 stands for any key, so F5 ends the call although the panel lists only Enter.
    std::int16_t everyKey[] = {513, 0};
    Screen any("co ", "MAIN");
    any.call.give(Parameter::ControlKeys, everyKey);
    EXPECT_EQ(program.run(any.call, [&] { program.user.press({VK_F5}); }), "co ");
    EXPECT_EQ(any.key, 319);
}

// The list is present but holds only its end mark, which is not the same as giving no list:
// without a list the panel's own keys would count and the call would wait for Enter.
TEST(ScreenKeys, AnEmptyListOfControlKeysShowsTheScreenWithoutWaiting) {
    ScreenProgram program(kScreens);
    std::int16_t noKeys[] = {0};
    Screen main("co ", "MAIN");
    main.call.give(Parameter::ControlKeys, noKeys);
    // Nobody types.
    EXPECT_EQ(program.run(main.call, [] {}), "co ");
    EXPECT_EQ(main.key, 0);
    const HWND window = WindowTitled("Main screen");
    ASSERT_TRUE(window);
    EXPECT_TRUE(::IsWindowVisible(window));
}

TEST(ScreenMessages, AMessageOfTheMessageFileIsShownOverTheScreen) {
    ScreenProgram program(kScreens);
    {
        // The file object lives only in this inner block, so it is destroyed before the first
        // screen asks for a message.
        auto messages = runtime::PanelFile::create("msgs.PLD", {.writable = true});
        ASSERT_TRUE(messages);
        // A message is stored under its number in three digits, so number 4 is found as "004". The
        // case with 7 finds no record and shows "message 007 not found".
        ASSERT_TRUE(messages->write(runtime::Name("004"), common::AsBytes("Order is closed")));
    }
    // The first screen gets its message once it is displayed, the next at once.
    const struct {
        std::int16_t first, second;
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {4, 0, "", "Order is closed"},
        {7, 0, "", "message 007 not found"},
        {-1, 4, "", "Order is closed"},
        {-1, -1, "Given with the call", "Given with the call"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.first << " " << each.second);
        // The two numbers choose the message: -1 stands for none, and when both are -1 the text in
        // the block is shown. The text is filled with blanks first, as it has a fixed length and
        // no terminator.
        screenadapter::MessageChoice message{each.first, each.second, {}, {}};
        std::ranges::fill(message.text, ' ');
        std::ranges::copy(each.text, message.text);
        Screen main("co ", "MAIN");
        main.call.give(Parameter::MessageNumber, &message);
        std::string shown;
        program.run(main.call, [&] {
            // The box is answered before Enter is pressed for the screen. In the other order the
            // key would go to the box, and the screen would keep waiting.
            shown = program.user.answerMessageBox("Message");
            program.user.press({VK_RETURN});
        });
        EXPECT_EQ(shown, each.shown);
        EXPECT_EQ(main.key, 13);
    }
}

TEST(ScreenLog, SecureFieldsAreMaskedInTheLog) {
    ScreenProgram program(kScreens, "PLDQSA=y");
    Screen main("co ", "MAIN");
    // The secure part must show as three asterisks after the five characters of the open field,
    // which gives "name ***". The second search makes sure the plain value is nowhere else in the
    // log.
    main.setValues("name pin");
    program.run(main.call, [&] { program.user.press({VK_RETURN}); });
    const std::string log = support::FileContents("qsa.dbg");
    EXPECT_NE(log.find("FLDS=name ***"), std::string::npos) << log;
    EXPECT_EQ(log.find("pin"), std::string::npos);
    EXPECT_NE(log.find("RKEY=013"), std::string::npos);
}

TEST(ScreenLog, EveryRowOfASecureRepeatGroupIsMasked) {
    ScreenProgram program(
        "panel PINS size=20x5 keys=Enter\n repeat 1,1 size=10x3 rows=5\n"
        "  entry 1,1 length=4 protection=secure\n end\nend",
        "PLDQSA=y");
    // Scrolled by a row: two rows are not on show, and the rows shown are not the first.
    screenadapter::RepeatTableEntry table[1]{{.firstShown = 4, .rowsHeld = 5 * 4}};
    Screen pins("co ", "PINS");
    pins.setValues("p000p001p002p003p004");
    pins.call.give(Parameter::RepeatTable, table);
    program.run(pins.call, [&] { program.user.press({VK_RETURN}); });
    const std::string log = support::FileContents("qsa.dbg");
    // Five rows of four characters must give twenty asterisks. Masking only the three rows on show
    // would leave eight characters readable.
    EXPECT_NE(log.find("FLDS=" + std::string(20, '*')), std::string::npos) << log;
    EXPECT_EQ(log.find("p00"), std::string::npos) << log;
}

TEST(ScreenLog, TheAdaptersCallsAreTracedAsAProgramsAre) {
    // The trace is chosen at the first call of the process.
    ASSERT_TRUE(::SetEnvironmentVariableA("PLDDBG", "2"));
    {
        // The inner block ends the program before the trace is read, so the file holds the whole
        // session.
        ScreenProgram program(kScreens);
        Screen main("co ", "MAIN");
        program.run(main.call, [&] { program.user.press({VK_RETURN}); });
    }
    // Each session has a trace of its own; the compiler's came first.
    const std::string trace = support::FileContents("PLDDBG.001");
    // The second search starts from the first hit, so it passes only if func=04 is traced after
    // func=72 and not merely somewhere in the file.
    const std::size_t screen = trace.find("func=72\r\n");
    ASSERT_NE(screen, std::string::npos) << trace;
    EXPECT_NE(trace.find("func=04\r\n", screen), std::string::npos) << trace;
}

TEST(CoveredPanels, ByPositionsOnlyAPanelReachesOneColumnPastItsWidth) {
    const struct {
        // LEFT starts at column 10 and is 10 wide, so it fills columns 10 to 19. A panel at 20,
        // the column just past it, still counts as covering it, and only one at 21 leaves it in
        // the window.
        std::int16_t column;
        bool covers;
    } cases[] = {{19, true}, {20, true}, {21, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.column);
        ScreenProgram program("panel LEFT size=10x3\nend\npanel RGHT size=10x3\nend\n", "PLDQSA=nnny");
        // A location is the row and then the column. Both panels are on row 5, so the column alone
        // decides.
        std::int16_t under[] = {5, 10}, over[] = {5, each.column};
        Screen left("pr ", "LEFT");
        left.call.give(Parameter::Location, under);
        ASSERT_EQ(program.run(left.call), "pr ");
        Screen right("pr ", "RGHT");
        right.call.give(Parameter::Location, over);
        ASSERT_EQ(program.run(right.call), "pr ");
        std::vector<std::string> shown;
        for (const runtime::Panel panel : runtime::PanelsOf(runtime::CurrentWindow()))
            shown.emplace_back(panel.name().trimmed());
        EXPECT_EQ(std::ranges::count(shown, "LEFT"), each.covers ? 0 : 1);
        EXPECT_EQ(std::ranges::count(shown, "RGHT"), 1);
    }
}

TEST(CoveredPanels, APanelWhoseDefinitionIsSwappedOutIsJudgedByItsOwnPlace) {
    ScreenProgram program("panel LEFT size=10x3\nend\npanel RGHT size=10x3\nend\n");
    std::int16_t place[] = {5, 10};
    Screen left("pr ", "LEFT");
    left.call.give(Parameter::Location, place);
    ASSERT_EQ(program.run(left.call), "pr ");
    // With its body swapped out, the older panel's place has to be found some other way than from
    // a loaded definition. Both screens share one location, so LEFT must still be removed.
    ASSERT_TRUE(runtime::SwapOutPanelBody(runtime::CurrentPanel()));
    Screen right("pr ", "RGHT");
    right.call.give(Parameter::Location, place);
    ASSERT_EQ(program.run(right.call), "pr ");
    EXPECT_FALSE(runtime::FindPanel(runtime::CurrentWindow(), runtime::Name("LEFT")));
    EXPECT_TRUE(runtime::FindPanel(runtime::CurrentWindow(), runtime::Name("RGHT")));
}

constexpr const char* kList = R"(
panel LIST size=20x5 title="List" keys=Enter
  repeat 1,1 size=10x3 rows=20
    entry 1,1 length=4
  end
end
)";

TEST(ScrolledList, ScrollingPastBothBuffersAsksForRowsAtTheNewOffset) {
    ScreenProgram program(kList);
    // Three rows of four bytes in each buffer, so the two together hold rows 0 to 5 of the twenty.
    std::string first = "r000r001r002", second = "r003r004r005";
    screenadapter::ScrollBlock scroll{
        .groupIndex = 0,
        .totalLength = 20 * 4,
        .bufferedOffset = 0,
        .shownOffset = 0,
        .firstBuffer = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(first.data())),
        .firstLength = 12,
        .secondBuffer = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(second.data())),
        .secondLength = 12,
    };
    Screen list("co ", "LIST");
    list.call.give(Parameter::ScrollBlock, &scroll);
    std::vector<std::string> shown;
    program.run(list.call, [&] {
        // The cursor starts on row 0, so the sixth press asks for row 6, the first that neither
        // buffer holds. This ends the call without a key, to let the program supply more rows.
        for (int step = 0; step < 6; ++step) program.user.press({VK_DOWN});
    });
    EXPECT_EQ(list.key, 0);
    EXPECT_EQ(scroll.mark, screenadapter::ScrollBlock::kOffsetRecomputed);
    // Only the sum is checked: with three rows on show and the cursor on row 6, the first shown is
    // row 4, which starts at byte 16.
    EXPECT_EQ(scroll.bufferedOffset + scroll.shownOffset, 4 * 4) << "the fifth row is the first to be shown";

    // The rows that were shown came from both buffers.
    const runtime::Panel panel = runtime::CurrentPanel();
    const runtime::Field top(panel, 1);
    // Row 4 starts at byte 16, past the twelve bytes of the first buffer, so it is found four
    // bytes into the second.
    EXPECT_EQ(common::AsText(screenadapter::RowInBuffers(top, 0)).substr(0, 4), "r004");
    // A row above the first held lies in neither buffer.
    panel.runtime().bufferSlots[0].firstRowHeld = 10;
    EXPECT_TRUE(screenadapter::RowInBuffers(top, 0).empty());
}

/// A block over the two buffers, from the list's first row.
screenadapter::ScrollBlock BlockOver(std::string& first, std::string& second) {
    // The block keeps plain 32-bit addresses, so the strings must outlive it and must not grow
    // while it is in use.
    const auto address = [](std::string& buffer) {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(buffer.data()));
    };
    return {.totalLength = 20 * 4,
            .firstBuffer = address(first),
            .firstLength = static_cast<std::int32_t>(first.size()),
            .secondBuffer = address(second),
            .secondLength = static_cast<std::int32_t>(second.size())};
}

// A closed window's id can be given to the next one. What was noted about the old window's list
// must not be applied to the new one, which holds fewer rows.
TEST(ScrolledList, AListInAWindowOfAnEarlierIdStartsAfresh) {
    ScreenProgram program(kList);
    std::int16_t noKeys[] = {0};
    AdapterCall save, restore;
    save.command("sav");
    restore.command("res");
    // Twenty rows were held in the window before.
    std::string first(10 * 4, 'a'), second(10 * 4, 'b');
    screenadapter::ScrollBlock earlier = BlockOver(first, second);
    program.run(save);
    Screen before("co ", "LIST");
    // The empty key list makes the call return without waiting, so no user is needed here.
    before.call.give(Parameter::ScrollBlock, &earlier).give(Parameter::ControlKeys, noKeys);
    program.run(before.call);
    const runtime::WindowId id = runtime::CurrentWindow().id();
    program.run(restore);

    std::string few(3 * 4, 'c'), more(3 * 4, 'd');
    screenadapter::ScrollBlock later = BlockOver(few, more);
    program.run(save);
    Screen list("co ", "LIST");
    list.call.give(Parameter::ScrollBlock, &later).give(Parameter::ControlKeys, noKeys);
    program.run(list.call);
    // The test means something only if the second window really got the first one's id, so it
    // stops here otherwise.
    ASSERT_EQ(runtime::CurrentWindow().id(), id);
    // Scrolled past the six rows held: the buffers are to start after them.
    runtime::RepeatGroup(runtime::CurrentPanel(), 1).layout().top = 9;
    screenadapter::RecomputeOffset(later);
    // Row 9 lies past the six rows held, and 6 * 4 = 24 is the first byte after them. If the
    // twenty rows of the earlier list were still counted, row 9 would pass as held.
    EXPECT_EQ(later.bufferedOffset + later.shownOffset, 6 * 4);
}

// MENU exists as a menu but not as a panel, and $$$$MENU is the panel used in its place. OVER has
// the size of MAIN and no place of its own, so it covers it. Item 2 starts greyed and item 5
// checked, which the tests of item states rely on.
constexpr const char* kMenuScreens = R"(
menu MENU
  submenu 1 "~File"
    item 2 "~Open" greyed
    item 3 "~Save  F2" key=F2
    item 4 "~Print"
    item 5 "~Wrap" checked
  end
end
panel MAIN size=40x8 title="Main screen" keys=Enter menu=MENU
  entry 2,2 length=5
end
panel OVER size=40x8 keys=Enter
  entry 3,3 length=2
end
panel $$$$MENU size=2x1 row=20
end
)";

/// The window of the first screen, with the menu that the program loads for it.
void ShowWithMenu(ScreenProgram& program) {
    Screen main("co ", "MAIN");
    program.run(main.call, [&] { program.user.press({VK_RETURN}); });
    // Loads the menu by a direct call to the runtime, not through the adapter, so the tests start
    // from a window that already has it.
    ASSERT_EQ(program.library.callWithName(FunctionCode::LoadWindowMenu, runtime::Name("MENU")), 0);
    // So that the item's key chooses it.
    runtime::CurrentWindow().definition().flags.set(runtime::WindowFlag::HasMenuKeys);
}

TEST(ScreenMenus, AMenuChoiceEndsTheScreenAndAnswersTheMenuScreen) {
    ScreenProgram program(kMenuScreens);
    ShowWithMenu(program);
    Screen main("co ", "MAIN");
    program.run(main.call, [&] { program.user.press({VK_F2}); });
    EXPECT_EQ(main.key, 324);

    // The menu's own screen is answered at once, with the item and its index among the items not greyed.
    std::int16_t item = 0, index = 0;
    Screen menu("co ", "MENU");
    menu.call.give(Parameter::CursorField, &item).give(Parameter::TableIndex, &index);
    // Run without a user: the choice made in the previous screen is the answer, so this call must
    // not wait.
    EXPECT_EQ(program.run(menu.call), "co ");
    EXPECT_EQ(menu.key, 13);
    EXPECT_EQ(item, 3);
    EXPECT_EQ(index, 2);
}

TEST(ScreenMenus, TypeLettersGreyItemsAndGiveThemBack) {
    ScreenProgram program(kMenuScreens);
    ShowWithMenu(program);
    const auto stateOf = [](std::int16_t id) {
        const runtime::Menu menu = runtime::MenuOf(runtime::CurrentWindow());
        for (const runtime::MenuItem& item : menu.items()) {
            if (item.numbers().id == id) return item.state();
        }
        return runtime::MenuItemState::Checked;
    };
    // The letter at position n belongs to item n + 1: 'x' gives item 2 back, 'o' greys items 3 and
    // 5, and nought leaves item 4 as it is. The braces are needed because a string literal would
    // end at its first nought.
    std::string types = {0, 'x', 'o', 0, 'o'};
    screenadapter::SetMenuStates(common::AsBytes(types));
    EXPECT_EQ(stateOf(2), runtime::MenuItemState::Normal);
    EXPECT_EQ(stateOf(3), runtime::MenuItemState::Greyed);
    EXPECT_EQ(stateOf(4), runtime::MenuItemState::Normal);
    EXPECT_EQ(stateOf(5), runtime::MenuItemState::Greyed);

    // Five noughts withdraw every letter, so each changed item returns to the state it had in the
    // menu's definition.
    types = std::string(5, '\0');
    screenadapter::SetMenuStates(common::AsBytes(types));
    EXPECT_EQ(stateOf(2), runtime::MenuItemState::Greyed);
    EXPECT_EQ(stateOf(3), runtime::MenuItemState::Normal);
    // Those that were not changed stay as they are.
    EXPECT_EQ(stateOf(4), runtime::MenuItemState::Normal);
    // A checked item comes back checked.
    EXPECT_EQ(stateOf(5), runtime::MenuItemState::Checked);
}

TEST(ScreenMenus, AScreenOfOnlyAMenuBringsItsMenuWithTheSubstitutePanel) {
    ScreenProgram program(kMenuScreens);
    Screen main("co ", "MAIN");
    program.run(main.call, [&] { program.user.press({VK_RETURN}); });
    // Nobody types: the substitute panel is not conversed.
    Screen menu("co ", "MENU");
    // The substitute panel only serves to bring the menu into the window. It is gone afterwards,
    // MAIN is still there, and the key is 0 because nobody was asked for one.
    EXPECT_EQ(program.run(menu.call), "co ");
    EXPECT_EQ(menu.key, 0);
    const runtime::Window window = runtime::CurrentWindow();
    EXPECT_EQ(window.definition().menuName, runtime::Name("MENU"));
    EXPECT_TRUE(runtime::MenuOf(window));
    EXPECT_TRUE(runtime::FindPanel(window, runtime::Name("MAIN")));
    EXPECT_FALSE(runtime::FindPanel(window, runtime::Name("$$$$MENU")));

    // Without either panel, the screen cannot be shown.
    Screen missing("co ", "NONE");
    EXPECT_EQ(program.run(missing.call), "PAN");
}

TEST(ScreenMenus, AScreenWhoseSubstituteIsInTheWindowIsShownWhenItsOwnPanelIsFound) {
    // Here DTL has a panel of its own as well as a substitute. Loading the substitute first makes
    // sure that its presence in the window does not stop the real panel from being shown and
    // conversed.
    ScreenProgram program(std::string(kScreens) + "panel $$$$DTL size=2x1 row=20\nend\n");
    Screen main("co ", "MAIN");
    program.run(main.call, [&] { program.user.press({VK_RETURN}); });
    ASSERT_EQ(program.library.callWithName(FunctionCode::LoadPanel, runtime::Name("$$$$DTL")), 0);
    Screen detail("co ", "DTL");
    EXPECT_EQ(program.run(detail.call, [&] { program.user.type("xy\r"); }), "co ");
    EXPECT_EQ(detail.key, 13);
    EXPECT_EQ(detail.values.substr(0, 4), "xy  ");
    EXPECT_TRUE(runtime::FindPanel(runtime::CurrentWindow(), runtime::Name("DTL")));
}

TEST(ScreenPanels, AScreenAtAnOlderOnesPlaceTakesItsPlaceInTheWindow) {
    ScreenProgram program(kMenuScreens);
    Screen main("co ", "MAIN");
    program.run(main.call, [&] { program.user.press({VK_RETURN}); });
    const runtime::Window window = runtime::CurrentWindow();
    Screen over("co ", "OVER");
    program.run(over.call, [&] { program.user.press({VK_RETURN}); });
    EXPECT_EQ(runtime::CurrentWindow(), window);
    EXPECT_TRUE(runtime::FindPanel(window, runtime::Name("OVER")));
    // Both panels have the same size and the default place, so showing OVER must take MAIN out, in
    // the same window.
    EXPECT_FALSE(runtime::FindPanel(window, runtime::Name("MAIN")));
}

TEST(ScreenPanels, AScreenOverSixOthersRemovesThemAll) {
    std::string source = "panel BIG size=40x8 keys=Enter\n entry 7,1 length=2\nend\n";
    // Six panels of one row each, on rows 1 to 6. BIG is 40 by 8 and so spans all of them, and it
    // has to remove six panels in one call.
    for (int row = 1; row <= 6; ++row) {
        source += "panel ROW" + std::to_string(row) + " size=20x1 row=" + std::to_string(row) +
                  " keys=Enter\n entry 0,1 length=2\nend\n";
    }
    ScreenProgram program(source);
    // Each stays in the window until the last call.
    std::deque<Screen> rows;
    for (int row = 1; row <= 6; ++row) {
        Screen& screen = rows.emplace_back("co ", "ROW" + std::to_string(row));
        program.run(screen.call, [&] { program.user.press({VK_RETURN}); });
    }
    ASSERT_EQ(runtime::PanelsOf(runtime::CurrentWindow()).size(), 6u);
    Screen big("co ", "BIG");
    program.run(big.call, [&] { program.user.press({VK_RETURN}); });
    const std::vector<runtime::Panel> panels = runtime::PanelsOf(runtime::CurrentWindow());
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].name(), runtime::Name("BIG"));
}

TEST(ScreenPanels, ATallScreenGetsAVirtualWindow) {
    ScreenProgram program("panel TALL size=80x30 keys=Enter\n entry 1,1 length=2\nend", "PLDQSA=nnnny");
    AdapterCall save;
    program.run(save.command("sav"));
    Screen tall("pr ", "TALL");
    program.run(tall.call);
    // The window was opened at the screen's size; as one of 80 x 20 it is fitted again.
    const runtime::Window window = runtime::CurrentWindow();
    // The state is set by hand to a size that does not fit the 80 by 30 panel. Fitting makes it 79
    // by 21 and keeps the panel's full 30 rows as the virtual height, so the rest can be scrolled
    // to.
    window.state().width = 80;
    window.state().height = 20;
    screenadapter::FitWindowToScreen(runtime::CurrentPanel(), nullptr);
    EXPECT_EQ(window.state().width, 79);
    EXPECT_EQ(window.state().height, 21);
    EXPECT_EQ(window.state().virtualHeight, 30);

    // A screen lower than the window's virtual height, in a window as large as that, lowers it alone.
    window.state().width = window.state().virtualWidth = 80;
    // Now window and virtual size are both 40 high, more than the panel's 30. Only the virtual
    // height comes down, and the window keeps its own.
    window.state().height = window.state().virtualHeight = 40;
    screenadapter::FitWindowToScreen(runtime::CurrentPanel(), nullptr);
    EXPECT_EQ(window.state().virtualHeight, 30);
    EXPECT_EQ(window.state().height, 40);
}

TEST(ScreenPanels, TheHeadingBecomesTheWindowsTitle) {
    ScreenProgram program(
        "panel HEAD size=40x8 keys=Enter\n text 0,3 \"Order entry\"\n text 1,3 \"more\"\n"
        " entry 4,1 length=2\nend");
    Screen head("co ", "HEAD");
    program.run(head.call, [&] { program.user.press({VK_RETURN}); });
    const runtime::Panel panel = runtime::CurrentPanel();
    // The option is set in the loaded panel after the first showing, and the heading is then taken
    // by a direct call. Only the text of row 0 becomes the title; "more" on row 1 stays out of it.
    panel.properties().options.set(runtime::PanelOption::OldWindowTitle);
    screenadapter::TakeHeadingAsTitle(panel, {});
    EXPECT_EQ(common::Trimmed(runtime::CurrentWindow().title()), "Order entry");
}

TEST(ScreenPanels, AnOutputOnlyFieldWithoutATypeLetterIsPartOfTheHeading) {
    const struct {
        char type;
        std::string_view title;
    } cases[] = {{0, "Order 4711"}, {'x', "Plain"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(int{each.type});
        ScreenProgram program(
            "panel HEAD size=40x8 title=\"Plain\" keys=Enter\n entry 0,3 length=10 protection=display\n"
            " entry 4,1 length=2\nend");
        Screen head("co ", "HEAD");
        head.setValues("Order 4711");
        // One letter for each of the two entries. Nought for the display field lets its value join
        // the heading, while 'x' keeps it out, and the window stays titled "Plain".
        std::string types = {each.type, 0};
        head.call.give(Parameter::Types, types.data());
        program.run(head.call, [&] { program.user.press({VK_RETURN}); });
        // The panel's first row is its heading from now on.
        runtime::CurrentPanel().properties().options.set(runtime::PanelOption::OldWindowTitle);
        // The same screen is run twice because the option can only be set once the panel is
        // loaded. The second run is the one that takes the heading.
        program.run(head.call, [&] { program.user.press({VK_RETURN}); });
        EXPECT_EQ(common::Trimmed(runtime::CurrentWindow().title()), each.title);
    }
}

TEST(ScreenPanels, AHeadingEndsWithItsLine) {
    // The text starts at column 190 and has twenty characters, but only ten reach the title: the
    // heading stops at column 200, although the panel is 220 wide.
    ScreenProgram program(
        "panel WIDE size=220x4 keys=Enter\n text 0,190 \"abcdefghijklmnopqrst\"\n"
        " entry 2,1 length=2\nend");
    Screen wide("co ", "WIDE");
    program.run(wide.call, [&] { program.user.press({VK_RETURN}); });
    const runtime::Panel panel = runtime::CurrentPanel();
    panel.properties().options.set(runtime::PanelOption::OldWindowTitle);
    screenadapter::TakeHeadingAsTitle(panel, {});
    EXPECT_EQ(common::Trimmed(runtime::CurrentWindow().title()), "abcdefghij");
}

TEST(ScreenAttributes, TheProgramsBytesHideAndGreyFields) {
    ScreenProgram program(
        "panel ATTR size=40x8 keys=Enter check-hidden\n entry 1,1 length=3\n"
        " entry 2,1 length=3 border=default protection=display\nend",
        "PLDQSA=nnnnnnnnnnny");
    Screen screen("co ", "ATTR");
    program.run(screen.call, [&] { program.user.press({VK_RETURN}); });
    const runtime::Panel panel = runtime::CurrentPanel();
    std::string colors(2, '\0'), types(2, '\0');
    // The panel is pointed at the test's own bytes, so each case only rewrites them and asks
    // again. The strings keep their length, so the addresses stay valid.
    panel.runtime().colorArea = {reinterpret_cast<std::uint8_t*>(colors.data())};
    panel.runtime().stateArea = {reinterpret_cast<std::uint8_t*>(types.data())};
    common::CopyPadded(screen.values, "abc");
    using runtime::adapter::AttributeKind;
    // With these bytes, field 1 answers 'h' for 0x33 and 'g' for 0x18, and keeps its 'x' for 0x12.
    // The same 0x12 gives 'h' for field 2, which is for display only. For the colour kind, '?'
    // answers 2, or 0 when the type letter is 'i'.
    const struct {
        runtime::FieldId field;
        char color, type, found;
        AttributeKind kind;
        char answer;
    } cases[] = {
        {1, '\x33', 0, 'x', AttributeKind::State, 'h'},   {1, '\x18', 0, 'x', AttributeKind::State, 'g'},
        {1, '\x12', 0, 'x', AttributeKind::State, 'x'},   {2, '\x12', 0, 'o', AttributeKind::State, 'h'},
        {1, '?', 0, 'x', AttributeKind::Color, 2},        {1, '?', 'i', 'x', AttributeKind::Color, 0},
        {1, '\x12', 'i', 'x', AttributeKind::State, 'x'},
    };
    for (const auto& [field, color, type, found, kind, answer] : cases) {
        SCOPED_TRACE(testing::Message() << field << " " << int{color} << " " << type);
        // Fields count from 1 and the areas from 0, hence the subtraction.
        colors[field - 1] = color;
        types[field - 1] = type;
        const auto got =
            screenadapter::CellAttribute({panel, field}, static_cast<std::uint8_t>(found), 0, kind);
        EXPECT_EQ(got, static_cast<std::uint8_t>(answer));
    }
}

TEST(ScreenTables, TheTablesDescribeTheFieldOfTheEndingKey) {
    ScreenProgram program(kList);
    // The offsets are bytes: 2 * 4 makes the third row the first on show, and 20 * 4 says that all
    // rows are held.
    screenadapter::RepeatTableEntry table[2]{{.firstShown = 2 * 4, .rowsHeld = 20 * 4}};
    screenadapter::CursorDescription cursor{};
    std::string screen(161, '\0'), field(70, '\0');
    Screen list("co ", "LIST");
    list.call.give(Parameter::RepeatTable, table)
        .give(Parameter::CursorDescription, &cursor)
        .give(Parameter::ScreenDescription, screen.data())
        .give(Parameter::FieldDescription, field.data());
    program.run(list.call, [&] {
        // Moves the cursor from the first row on show to the second, so the row, the occurrence
        // and the mark in the table can be told from their starting values.
        program.user.press({VK_DOWN});
        program.user.press({VK_RETURN});
    });
    EXPECT_EQ(table[0].firstShown, 2 * 4);
    EXPECT_EQ(table[0].holdsCursor, 'x');
    EXPECT_EQ(table[0].rowsShown, 3);
    EXPECT_EQ(table[0].rowLength, 4);
    EXPECT_EQ(table[0].lastField - table[0].firstField, 2);
    // The second occurrence shown, one row below the group's first.
    EXPECT_EQ(cursor.row, 2);
    EXPECT_EQ(cursor.column, 1);
    EXPECT_EQ(cursor.dataLength, 4);
    EXPECT_EQ(cursor.occurrence, 2);
    EXPECT_EQ(screen.substr(0, 1), "p");
    // Rows count from nought, so the bottom of a panel of five rows is 4.
    EXPECT_EQ(common::Load<std::int16_t>(common::AsBytes(screen), 4), 4) << "the bottom row";
    EXPECT_EQ(common::Load<std::int16_t>(common::AsBytes(screen), 66), 13) << "the keys that return";
    EXPECT_EQ(common::Load<std::int16_t>(common::AsBytes(screen), 68), 0);
    // The string is one byte longer than the 160 that may be written, so a description that ran
    // over would show here.
    EXPECT_EQ(screen[160], '\0');
}

TEST(ScreenTables, TheFirstRowToShowIsWordZeroAlone) {
    const struct {
        std::int16_t given;
        // 2 * 4 bytes is two rows down. A negative offset is taken as the top, and word 0 is
        // written back as the offset really used, here 0.
        int shown;
    } cases[] = {{2 * 4, 2}, {-2 * 4, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.given);
        ScreenProgram program(kList);
        // Ten words for the one group. Word 1 is the program's own, and is neither read nor written.
        std::int16_t table[10]{each.given, 0x1234};
        Screen list("co ", "LIST");
        list.call.give(Parameter::RepeatTable, table);
        program.run(list.call, [&] { program.user.press({VK_RETURN}); });
        EXPECT_EQ(runtime::RepeatGroup(runtime::CurrentPanel(), 1).layout().top, each.shown);
        EXPECT_EQ(table[0], each.shown * 4);
        // 0x1234 is a marker: it would have changed if the adapter had used word 1 as part of the
        // offset or written an answer over it.
        EXPECT_EQ(table[1], 0x1234);
    }
}

TEST(ScreenPanels, NothingIsDividedByAWidthOrARowLengthOfNought) {
    ScreenProgram program(
        "panel ZERO size=0x0 keys=Enter\nend\n"
        "panel LIST size=20x5 keys=Enter\n repeat 1,1 size=10x3 rows=20\n"
        "  text 1,1 \"-\"\n end\nend");
    // A cursor offset is turned into a row and a column by the panel's width, which is nought
    // here, so the width must be tested before it divides.
    std::int16_t offset = 85;
    Screen zero("co ", "ZERO");
    zero.call.give(Parameter::CursorOffset, &offset);
    EXPECT_EQ(program.run(zero.call, [&] { program.user.press({VK_RETURN}); }), "co ");

    // A group without fields holds no bytes of a row.
    screenadapter::RepeatTableEntry table[1]{{.firstShown = 8, .rowsHeld = 80}};
    screenadapter::ScrollBlock scroll{.totalLength = 80, .firstLength = 12, .secondLength = 12};
    Screen list("co ", "LIST");
    list.call.give(Parameter::RepeatTable, table).give(Parameter::ScrollBlock, &scroll);
    EXPECT_EQ(program.run(list.call, [&] { program.user.press({VK_RETURN}); }), "co ");
}

TEST(ScreenValues, TheCurrentFieldsValueGoesBothWays) {
    ScreenProgram program(kScreens);
    // The values area starts blank, so the "hey" that the user extends can only have come from
    // this item. End moves behind it, and the added "h" must come back both here and in the values
    // area.
    std::string value = "hey  ";
    std::int16_t field = 1;
    Screen main("co ", "MAIN");
    main.call.give(Parameter::CurrentValue, value.data()).give(Parameter::CursorField, &field);
    program.run(main.call, [&] {
        program.user.press({VK_END});
        program.user.type("h\r");
    });
    EXPECT_EQ(main.values.substr(0, 5), "heyh ");
    EXPECT_EQ(value, "heyh ");
}

TEST(ScreenValues, AnEmptyValueOfANumericFieldIsZerosUnlessItsLettersForbidThem) {
    const struct {
        std::string_view panel, field;
        std::string_view value;
    } cases[] = {
        {"", "", "0000"},
        {"", " initialize=no", "    "},
        {" initialize-numerics=no", "", "    "},
    };
    // Nobody types a digit, so what comes back is the adapter's treatment of an empty numeric
    // value: four zeros, unless the panel or the field forbids it, which leaves four blanks.
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.panel) + std::string(each.field));
        ScreenProgram program("panel NUMS size=20x3 keys=Enter" + std::string(each.panel) +
                              "\n entry 1,1 length=4 numeric" + std::string(each.field) + "\nend");
        // Without a value area, the field's value is its own.
        std::string value(4, '\0');
        std::int16_t field = 1, key = -1;
        AdapterCall call;
        call.command("co ")
            .screen("NUMS")
            .give(Parameter::CurrentValue, value.data())
            .give(Parameter::CursorField, &field)
            .give(Parameter::ReturnKey, &key);
        program.run(call, [&] { program.user.press({VK_RETURN}); });
        EXPECT_EQ(key, 13);
        EXPECT_EQ(value, each.value);
    }
}

TEST(ScreenValues, ACursorFieldOfMinusTwoGivesFieldOneThePictureThatFollows) {
    const struct {
        std::string_view field;
        std::string picture;
        std::string typed;
        std::string value;
    } cases[] = {
        {"", "X(5)", "ab", "ab    "},
        {" numeric", "9(5)", "42", "00042 "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.picture);
        ScreenProgram program("panel PICT size=30x4 keys=Enter\n entry 1,1 length=3" +
                              std::string(each.field) + "\nend");
        // The picture must follow the number directly. A char array needs no alignment, so no gap
        // can come between them.
        struct {
            std::int16_t field;
            char picture[15];
        } cursor{-2, {}};
        common::CopyPadded(cursor.picture, each.picture);
        Screen screen("co ", "PICT");
        screen.call.give(Parameter::CursorField, &cursor);
        program.run(screen.call, [&] {
            // Read on the user's thread while the program waits in its call. The picture of five
            // characters has replaced the panel's length of 3, which is why the value below can
            // have five characters.
            const runtime::Field first = runtime::CurrentField();
            EXPECT_EQ(first.layout().programLength, 5);
            EXPECT_EQ(first.layout().width, 60);
            program.user.type(each.typed + "\r");
        });
        EXPECT_EQ(screen.key, 13);
        // The -2 is replaced by the field's real number on return. In the numeric case the typed
        // 42 is filled up to the picture's five digits, "00042".
        EXPECT_EQ(cursor.field, 1);
        EXPECT_EQ(screen.values.substr(0, 6), each.value);
        EXPECT_FALSE(runtime::FindPanel(runtime::CurrentWindow(), runtime::Name("PICT")))
            << "removed at the end";
    }
}

TEST(ScreenPanels, TheProgramsVirtualSizeSizesTheWindowOfASavedLevel) {
    const struct {
        bool given;
        int width, height, virtualWidth, virtualHeight;
    } cases[] = {{true, 100, 50, 100, 50}, {false, 40, 10, 40, 10}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.given);
        ScreenProgram program("panel SMAL size=40x10 keys=Enter\n entry 1,1 length=2\nend");
        AdapterCall save;
        program.run(save.command("sav"));
        // Columns, then rows.
        std::int16_t size[2] = {100, 50};
        Screen small("pr ", "SMAL");
        // Without the parameter, the window and its virtual size both take the panel's 40 by 10.
        // With it, both become 100 columns by 50 rows, although the panel is smaller.
        if (each.given) small.call.give(Parameter::VirtualSize, size);
        EXPECT_EQ(program.run(small.call), "pr ");
        const runtime::WindowState& window = runtime::CurrentWindow().state();
        EXPECT_EQ(window.width, each.width);
        EXPECT_EQ(window.height, each.height);
        EXPECT_EQ(window.virtualWidth, each.virtualWidth);
        EXPECT_EQ(window.virtualHeight, each.virtualHeight);
    }
}

TEST(ScreenKeys, ACloseRequestBecomesAKeyOfTheScreenOrIsIgnored) {
    // The first match decides: a panel with Esc gets 27, one with F3 gets 317, and one whose menu
    // has an item on F3 gets the menu's key 324. With none of these the request has no effect, and
    // the screen ends by Enter.
    const struct {
        std::string_view panel;
        std::int16_t key;
    } cases[] = {
        {"keys=Enter,Esc", 27},
        {"keys=Enter,F3", 317},
        // The menu's item of F3 is chosen.
        {"keys=Enter menu=BACK", 324},
        {"keys=Enter", 13},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.panel);
        ScreenProgram program("panel CLOS size=30x4 title=Closing " + std::string(each.panel) +
                              "\n entry 1,1 length=3\nend\nmenu BACK\n item 5 \"~Back\" key=F3\nend\n");
        Screen screen("co ", "CLOS");
        program.run(screen.call, [&] {
            program.user.clickCloseBox(WindowTitled("Closing"));
            // Ignored, the request leaves the screen waiting for a key.
            if (each.key == 13) program.user.press({VK_RETURN});
        });
        EXPECT_EQ(screen.key, each.key);
    }
}

TEST(ScreenKeys, ASelectionChangeBecomesSpaceOrIsReturnedOrIgnored) {
    // A change of selection becomes Space when the panel lists that key, and otherwise returns as
    // -2. A translation of Space to itself marks the key as the panel's own, so -2 is returned
    // again. With a select area, the change does not end the call.
    const struct {
        std::string_view panel;
        bool withSelectArea;
        std::int16_t key;
    } cases[] = {
        {"keys=Enter,Space", false, 32},
        {"keys=Enter", false, -2},
        // Space is the panel's own key, which stands for itself.
        {"keys=Enter,Space translate-keys=32,32", false, -2},
        // The program reads the selection in its area: the change goes on in the screen.
        {"keys=Enter", true, 13},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.panel) + (each.withSelectArea ? " with a select area" : ""));
        ScreenProgram program("panel LIST size=30x6 " + std::string(each.panel) +
                              "\n list 1,1 size=10x4 items=a,b,c return=if-selected\nend\n");
        std::string selections(4, '\0');
        Screen screen("co ", "LIST");
        if (each.withSelectArea) screen.call.give(Parameter::SelectArea, selections.data());
        program.run(screen.call, [&] {
            program.user.press({VK_DOWN});
            // Pressed only in the case that should go on. In the others the selection has already
            // ended the call.
            if (each.key == 13) program.user.press({VK_RETURN});
        });
        EXPECT_EQ(screen.key, each.key);
    }
}

}  // namespace
