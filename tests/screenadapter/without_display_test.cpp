/*
 * Sends commands to the screen adapter through the runtime's general call entry and judges each by
 * the three-letter text left in the command item. A call block is filled first, then passed to
 * `run`, which makes the call and hands back that item. Since the item alone does not tell whether
 * a level was really made or left, three of the tests also search the log `qsa.dbg`. The others
 * write message files and check what comes back in a `MessageRequest`. The files are named
 * relative to the working directory, so the tests need one of their own to write in.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "runtime/core/store/panel_file.h"
#include "screenadapter/messages.h"
#include "tests/screenadapter/parameter_list.h"
#include "tests/support/files.h"
#include "tests/support/runtime_client.h"

namespace {

using runtime::FunctionCode;
using screenadapter::MessageRequest;
using screenadapter::Parameter;
using support::AdapterCall;

class WithoutDisplay : public testing::Test {
protected:
    /// Runs the command, and answers what became of its item.
    std::string run(AdapterCall& call) {
        // The first four bytes of the block are kept from before the call, so that a result
        // written into the list itself, and not through it, shows up. `memcpy` reads them without
        // assuming the block's type or alignment.
        std::uint32_t first = 0;
        std::memcpy(&first, call.block(), sizeof first);
        library.call(FunctionCode::CallScreenAdapter, call.block());
        std::uint32_t after = 0;
        std::memcpy(&after, call.block(), sizeof after);
        // This has to be an EXPECT: the fatal ASSERT macros return without a value and do not
        // compile in a function that returns a string.
        EXPECT_EQ(after, first) << "the list was written over";
        return call.commandItem();
    }

    // For a command without parameters. The answer is returned by value, so it outlives the local
    // call block.
    std::string run(const std::string& command) {
        AdapterCall call;
        call.command(command);
        return run(call);
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own library
    // object and has to set its own options.
    const support::ShippedRuntime library{"kv3local"};
};

/// An item for every parameter that the adapter reads or writes, in the program's storage.
struct EveryItem {
    /// Names the screen and gives every item; a presented screen also gets the flag text.
    void giveTo(AdapterCall& call, bool presents) {
        // The adapter gets addresses of this object's members, so the object must stay in place,
        // and its strings must keep their buffers, while a call uses them. Some storage is shared:
        // `descriptions` serves three parameters and `types` also serves as the select area, so a
        // write through one would show in the other.
        call.screen("ORDR")
            .give(Parameter::Values, values.data())
            .give(Parameter::Attributes, attributes.data())
            .give(Parameter::Types, types.data())
            .give(Parameter::CursorField, &cursorField)
            .give(Parameter::CursorOffset, &offset)
            .give(Parameter::Location, location)
            .give(Parameter::ControlKeys, controlKeys)
            .give(Parameter::ReturnKey, &key)
            .give(Parameter::TableIndex, &tableIndex)
            .give(Parameter::PanelFile, file.data())
            .give(Parameter::ScreenDescription, descriptions.data())
            .give(Parameter::CursorDescription, descriptions.data())
            .give(Parameter::FieldDescription, descriptions.data())
            .give(Parameter::MessageNumber, &message)
            .give(Parameter::RepeatTable, tables.data())
            .give(Parameter::Title, title.data())
            .give(Parameter::CancelKeys, cancelKeys)
            .give(Parameter::VirtualSize, virtualSize)
            .give(Parameter::SelectArea, types.data())
            .give(Parameter::ScrollBlock, scroll.data())
            .give(Parameter::NameArea, name.data())
            .give(Parameter::CurrentValue, value.data())
            .give(Parameter::MessageRequest, &request);
        if (presents) call.give(Parameter::Processing, flags.data());
    }

    // `key` starts at -1 so that the 0 expected after the calls can only have been written by the
    // adapter.
    std::int16_t cursorField = 3, offset = 85, key = -1, tableIndex = 0, message = 7;
    std::int16_t controlKeys[2] = {316, 0}, cancelKeys[2] = {27, 0};
    std::int16_t location[2] = {2, 4}, virtualSize[2] = {80, 30};
    // The file name fills 80 characters: 9 of `order.pan` and 71 blanks.
    std::string values = std::string(40, 'v'), types = std::string(10, '\0'),
                attributes = std::string(10, '\0'), file = "order.pan" + std::string(71, ' '), flags = "I";
    std::string descriptions = std::string(200, '\0'), tables = std::string(400, '\0'), title = "*Orders",
                name = std::string(6, '\0');
    std::array<std::uint8_t, 36> scroll{};
    std::string value = std::string(10, 'c');
    // A length of -1 stands for a request not yet answered; an answer replaces it with the length
    // of the text.
    MessageRequest request{{'z', 'z', 'z', 'm'}, 3, -1, {}};
};

TEST_F(WithoutDisplay, EveryCommandRunsWithAndWithoutItsParameters) {
    library.setOptions("KV3QSA=y");
    EveryItem items;
    // `after` repeats the command where it was carried out, and is "PAR" or "FUN" where it was
    // refused: "beg" alone gives "PAR", with all items "beg", and the unknown "xyz" gives "FUN"
    // even with all of them. The rows share one library, so their order matters: what a "res"
    // finds to leave depends on the rows before it.
    const struct {
        const char* command;
        bool allParameters;
        const char* after;
    } cases[] = {
        {"beg", false, "PAR"}, {"beg", true, "beg"},  {"co ", false, "PAR"}, {"co ", true, "co "},
        {"cop", true, "cop"},  {"co2", true, "co2"},  {"sav", false, "sav"}, {"pr ", true, "pr "},
        {"prp", true, "prp"},  {"pr ", false, "PAR"}, {"cls", false, "cls"}, {"clp", false, "PAR"},
        {"clp", true, "clp"},  {"res", false, "res"}, {"res", false, "res"}, {"vi ", false, "vi "},
        {"bee", false, "bee"}, {"xyz", true, "FUN"},  {"end", true, "end"},  {"end", false, "end"},
        {"res", false, "res"},
    };
    for (const auto& [command, allParameters, after] : cases) {
        SCOPED_TRACE(std::string(command) + (allParameters ? " with all" : " alone"));
        AdapterCall call;
        call.command(command);
        // Both "pr " and "prp" present a screen, so the prefix selects them for the flag text.
        if (allParameters) items.giveTo(call, std::string(command).starts_with("pr"));
        EXPECT_EQ(run(call), after);
    }
    // Nothing was conversed, so the key is the one that no conversation gave.
    EXPECT_EQ(items.key, 0);
    EXPECT_EQ(items.values, std::string(40, 'v'));
    EXPECT_EQ(items.value, std::string(10, 'c'));
    EXPECT_EQ(items.request.length, -1) << "a request is answered only without a screen";

    const std::string log = support::FileContents("qsa.dbg");
    // The letters must stand in this order without a gap, but one call logged with the full list
    // is enough.
    EXPECT_NE(log.find("parms=ABCDEFGHIJMOQSUWXY[dejklm"), std::string::npos) << log;
    EXPECT_NE(log.find("\r\nFUN\r\n"), std::string::npos);
    // The first screen made a level of its own, which "res" leaves; the reserved one above it went.
    EXPECT_NE(log.find("ignoring res"), std::string::npos);
}

TEST_F(WithoutDisplay, LevelsBeyondTheTableAreIgnored) {
    library.setOptions("KV3QSA=y");
    // The sixty calls all answer "sav", including those that the log reports as ignored, so the
    // item cannot show where the table ends.
    for (int level = 0; level < 60; ++level) ASSERT_EQ(run("sav"), "sav");
    AdapterCall screen;
    screen.command("co ").screen("ORDR");
    EXPECT_EQ(run(screen), "co ");
    // As some of the saves made no level, sixty "res" outnumber the levels there are, and the
    // surplus ones must be ignored without an error.
    for (int level = 0; level < 60; ++level) ASSERT_EQ(run("res"), "res");
    const std::string log = support::FileContents("qsa.dbg");
    EXPECT_NE(log.find("ignoring sav"), std::string::npos);
    EXPECT_NE(log.find("ignoring res"), std::string::npos);
}

TEST_F(WithoutDisplay, ANewScreenWithLetterOneClosesEveryLevelAboveTheFirst) {
    // Here the second letter is set as well, unlike in the tests above.
    library.setOptions("KV3QSA=yy");
    AdapterCall first;
    ASSERT_EQ(run(first.command("co ").screen("ORDR")), "co ");
    constexpr int kLevelsAbove = 5;
    // Each round saves a level and puts a differently named screen on it, LVL0 to LVL4, above the
    // level that holds ORDR.
    for (int level = 0; level < kLevelsAbove; ++level) {
        ASSERT_EQ(run("sav"), "sav");
        AdapterCall screen;
        ASSERT_EQ(run(screen.command("co ").screen("LVL" + std::to_string(level))), "co ");
    }
    // No window holds the new screen's panel, so each level above the first goes in turn.
    AdapterCall news;
    ASSERT_EQ(run(news.command("co ").screen("NEWS")), "co ");

    const std::string log = support::FileContents("qsa.dbg");
    int closed = 0;
    // Searching on from `at + 1` steps past the match just counted; from `at` it would be found
    // again for ever.
    for (std::size_t at = log.find("generating res"); at != std::string::npos;
         at = log.find("generating res", at + 1))
        ++closed;
    EXPECT_EQ(closed, kLevelsAbove);
}

TEST_F(WithoutDisplay, AMessageComesFromTheMessageFile) {
    {
        // The file is written in a block of its own, so that the writer is gone before the adapter
        // looks for messages.
        std::optional<runtime::PanelFile> file = runtime::PanelFile::create("msgs.KV3", {.writable = true});
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->write(runtime::Name("012"), common::AsBytes("Customer not known   ")));
        ASSERT_TRUE(file->write(runtime::Name("013"), common::AsBytes(std::string(90, 'x'))));
    }
    // The three cases are a text whose trailing blanks are dropped (21 characters stored, 18
    // returned), a number without an entry, and a text of 90 characters cut to 80. The number 12
    // finds the entry "012", so keys are padded with zeros to three digits.
    const struct {
        std::int16_t number;
        std::string text;
    } cases[] = {{12, "Customer not known"}, {7, "message 007 not found"}, {13, std::string(80, 'x')}};
    for (const auto& [number, text] : cases) {
        SCOPED_TRACE(number);
        MessageRequest request{{'z', 'z', 'z', 'm'}, number, -1, {}};
        AdapterCall call;
        call.command("co ").give(Parameter::MessageRequest, &request);
        EXPECT_EQ(run(call), "co ");
        EXPECT_EQ(request.length, static_cast<std::int16_t>(text.size()));
        EXPECT_EQ(std::string(request.text, text.size()), text);
    }

    // Without the mark, the item is not a request.
    MessageRequest other{{'a', 'b', 'c', 'd'}, 12, -1, {}};
    AdapterCall call;
    call.command("co ").give(Parameter::MessageRequest, &other);
    EXPECT_EQ(run(call), "co ");
    // Message 12 does exist in the file, so the untouched length is due to the mark alone.
    EXPECT_EQ(other.length, -1);
}

TEST_F(WithoutDisplay, TheMessageFileCanBeNamedAfterThePanelFile) {
    // Ten letters, of which just the last is set.
    library.setOptions("KV3QSA=nnnnnnnnny");
    // The dot in the directory name is deliberate: exchanging everything after the first dot would
    // lead to `v1.msg` instead of `v1.2\order.msg`. The call fails if the directory already
    // exists.
    ASSERT_TRUE(::CreateDirectoryA("v1.2", nullptr));
    {
        const auto panels = runtime::PanelFile::create("v1.2\\order.pan", {.writable = true});
        auto messages = runtime::PanelFile::create("v1.2\\order.msg", {.writable = true});
        ASSERT_TRUE(panels && messages);
        ASSERT_TRUE(messages->write(runtime::Name("001"), common::AsBytes("Beside the panels")));
    }
    // The display-less library opens no file for the adapter's "beg", so the program opens it itself.
    struct {
        // The library receives this struct as raw memory, so the order and widths of its members
        // are part of the call.
        std::int16_t returnCode = 0;
        std::uint16_t lengths[5]{10, 0, 2, 80, 80};
        char mode[2]{};
        common::PaddedText<80> name{"v1.2\\order.pan"};
    } file;
    ASSERT_EQ(library.call(FunctionCode::OpenFile, &file), 0);

    // The length starts at 0 here, not -1, because it is cast to an unsigned count below:
    // unanswered, it gives an empty string to compare, where -1 would become a huge count.
    MessageRequest request{{'z', 'z', 'z', 'm'}, 1, 0, {}};
    AdapterCall call;
    call.command("co ").give(Parameter::MessageRequest, &request);
    EXPECT_EQ(run(call), "co ");
    EXPECT_EQ(std::string(request.text, static_cast<std::size_t>(request.length)), "Beside the panels");
}

}  // namespace
