// The values of an ActiveX control's own rows, typed at length in the wide field over the row: what the
// control and the field's items can hold is taken whole, and what they cannot is refused with a word.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "tests/editor/property_rows.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

constexpr std::string_view kSavedItems = "--------cal.ocx     /sav_file=C:\\\\OLD.DAT";

/// A value typed over the row that shows SHOWN, and what comes of it.
struct TypedValue {
    const char* name;
    const char* shown;
    std::string typed;
    /// What the wide field holds once it is typed.
    std::string held;
    /// The refusal, or nothing when the value is taken.
    std::string message;
    /// The items of the saved field, when the value is taken.
    std::string items;
    /// What the control is told, if anything.
    std::string told;
};

const std::string kLongFile =
    "C:\\Users\\Accounting\\Shared\\Project files\\Quarterly\\Controls\\calendar-state.dat";
const std::string kDoubledLongFile =
    "C:\\\\Users\\\\Accounting\\\\Shared\\\\Project files\\\\Quarterly\\\\Controls\\\\calendar-state.dat";

const TypedValue kTypedValues[] = {
    // The control takes 80 characters of a value, and is given no less than all of it.
    {"PathAsLongAsTheControlTakes", "C:\\DATA", std::string(80, 'p'), std::string(80, 'p'), "",
     std::string(kSavedItems) + "/Path=" + std::string(80, 'p'), "set Path=" + std::string(80, 'p') + "\n"},
    {"PathLongerThanTheControlTakes", "C:\\DATA", std::string(81, 'p'), std::string(81, 'p'),
     "The value does not fit the object", "", ""},
    // A "/" would end the item, and the rest would be read as items of their own.
    {"PathWithASlash", "C:\\DATA", "http://host/page", "http://host/page", "The value may not hold a \"/\"",
     "", ""},
    {"SaveFileWithASlash", "C:\\OLD.DAT", "D:/data/x.sav", "D:/data/x.sav", "The value may not hold a \"/\"",
     "", ""},
    // The save file goes to no control, and is kept whole.
    {"LongSaveFileKeptWhole", "C:\\OLD.DAT", kLongFile, kLongFile, "",
     "--------cal.ocx     /sav_file=" + kDoubledLongFile, ""},
};

class ControlValues : public PropertyRowSession, public ::testing::WithParamInterface<TypedValue> {
protected:
    ControlValues() {
        call.setFile("pickers.pan");
        call.name.panel = Name("SAVEFILE");
        title = "PLD - pickers.pan";
    }
};

TEST_P(ControlValues, AreTakenWholeOrRefused) {
    const TypedValue& each = GetParam();
    const bool refused = !each.message.empty();
    changesPanel = !refused;
    ::SetEnvironmentVariableA("CONTROL_LOG", "");
    edit([&] {
        clickCell(0, 2);
        user.press({VK_DOWN});
        expectListed({"Field", "CALENDAR", "i"});
        // A page at a time to the control's rows, past the key row, which would take the keys.
        user.click(valueCell(1));
        for (int page = 0; page < 8; ++page) user.press({VK_NEXT});
        for (int row = 0; row < 20 && support::TextOf(user.focus()) != each.shown; ++row)
            user.press({VK_DOWN});
        support::Require(support::WaitUntil([&] { return support::TextOf(user.focus()) == each.shown; }),
                         std::string("see ") + each.shown + " in the wide field");
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type(each.typed);
        EXPECT_EQ(support::TextOf(user.focus()), each.held);
        user.press({VK_RETURN});
        if (refused) {
            EXPECT_EQ(user.answerMessageBox("Properties"), each.message);
            return;
        }
        support::Require(support::WaitUntil(
                             [&] { return std::ranges::count(shownValues(), each.held.substr(0, 30)) == 1; }),
                         "see the row's new value");
    });
    const std::string items = SavedOrders("pickers.pan", "SAVEFILE").field(1).text(runtime::FieldText::Value);
    EXPECT_EQ(items, refused ? std::string(kSavedItems) : each.items);
    std::array<char, 4096> log{};
    ::GetEnvironmentVariableA("CONTROL_LOG", log.data(), log.size());
    const std::string told(log.data());
    if (each.told.empty()) {
        EXPECT_EQ(told.find("set "), std::string::npos) << told;
    } else {
        EXPECT_NE(told.find(each.told), std::string::npos) << told;
    }
}

INSTANTIATE_TEST_SUITE_P(InTheWideField, ControlValues, ::testing::ValuesIn(kTypedValues),
                         [](const ::testing::TestParamInfo<TypedValue>& each) {
                             return std::string(each.param.name);
                         });

}  // namespace
}  // namespace editor
