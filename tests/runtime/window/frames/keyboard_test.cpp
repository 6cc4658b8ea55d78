#include <gtest/gtest.h>

#include "tests/runtime/window/support/shown_panel.h"

namespace runtime {
namespace {

using support::ShownPanel;

constexpr char kBarePanel[] = "panel BARE size=30x5 window=dialog title=Keys\n text 1,1 \"Keys\"\n end";

constexpr char kForm[] = R"(
panel FORM size=40x10 window=dialog title=Form keys=Enter,F3 cancel-keys=Esc
  entry  1,1 length=3
  edit   3,1 length=3
  check  5,1 "Urgent"
  edit   7,1 length=3
  button 7,20 "~Save" key=F7
end)";

int QueueKeys(const ShownPanel& form, const std::vector<KeyCode>& keys) {
    const std::string_view bytes(reinterpret_cast<const char*>(keys.data()), keys.size() * sizeof(KeyCode));
    return form.library.call(FunctionCode::QueueKeys, support::TextBlockOf(bytes).data());
}

TEST(Keyboard, EveryKeyArrivesOnceWithItsCode) {
    ShownPanel form(kBarePanel);
    form.control.wait = WaitMode::EveryKeyReturns;
    const struct {
        std::initializer_list<int> keys;
        KeyCode code;
    } cases[] = {
        {{VK_ESCAPE}, 27},
        {{VK_F1}, 315},
        {{'A'}, 'a'},
        {{VK_SHIFT, 'A'}, 'A'},
        {{VK_CONTROL, 'B'}, 2},
        {{VK_RETURN}, 13},
        {{VK_TAB}, 9},
        {{VK_SHIFT, VK_TAB}, 271},
        {{VK_CONTROL, VK_TAB}, 404},
        {{VK_F9}, 323},
        {{VK_SHIFT, VK_F2}, 341},
        {{VK_CONTROL, VK_SHIFT, VK_F3}, 362},
        {{VK_F11}, 389},
        {{VK_CONTROL, VK_F12}, 394},
        {{VK_SHIFT, VK_HOME}, 327},
        {{VK_CONTROL, VK_LEFT}, 371},
        {{VK_CONTROL, VK_PRIOR}, 388},
        {{VK_MENU, 'P'}, 281},
        {{VK_MENU, 'L'}, 294},
        {{VK_MENU, 'M'}, 306},
        {{VK_MENU, '1'}, 376},
        {{VK_MENU, '0'}, 385},
    };
    for (const auto& row : cases) {
        // A second arrival of the key before would end this conversation before anything is pressed.
        EXPECT_EQ(form.converse([&] { form.user.press(row.keys); }), row.code);
    }
}

TEST(Keyboard, TabAndBackTabWalkOverFieldsOfEveryKindAndEnterReturns) {
    ShownPanel form(kForm);
    const KeyCode key = form.converse([&] {
        EXPECT_EQ(form.user.focus(), form.frame());
        form.user.type("ab\t");
        EXPECT_EQ(form.user.focus(), form.controlOf(2));
        form.user.type("cd\t\tef");
        form.user.press({VK_SHIFT, VK_TAB});
        EXPECT_EQ(form.user.focus(), form.controlOf(3));
        form.user.type(" \r");
    });
    EXPECT_EQ(key, key::kEnter);
    EXPECT_EQ(form.values(), "ab cd Yef ");
    EXPECT_EQ(+form.record.ended.id, 3);
}

TEST(Keyboard, FunctionKeysEscapeAndAltLettersAreTakenFromAControl) {
    ShownPanel form(kForm);
    const struct {
        std::initializer_list<int> keys;
        KeyCode code;
        const char* value;
    } cases[] = {
        {{VK_F3}, 317, "x  "},
        {{VK_ESCAPE}, 27, "   "},
        {{VK_MENU, 'S'}, 321, "x  "},
    };
    for (const auto& row : cases) {
        form.setValues("");
        form.record = {.next{.id = 2}};
        const KeyCode key = form.converse([&] {
            form.user.type("x");
            form.user.press(row.keys);
        });
        EXPECT_EQ(key, row.code);
        EXPECT_EQ(form.values().substr(3, 3), row.value) << row.code;
    }
}

TEST(Keyboard, AMultiLineEditKeepsEnterAndTheVerticalKeysThatDoNotReturn) {
    ShownPanel form(R"(
panel NOTE size=40x10 window=dialog title=Note keys=Enter,Down
  edit 1,1 length=40 size=20x4 usage=multi-line
  edit 7,1 length=3
end)");
    const KeyCode key = form.converse([&] {
        form.user.type("a\rb");
        form.user.press({VK_UP});
        form.user.type("c");
        EXPECT_EQ(support::TextOf(form.controlOf(1)), "ac\r\nb");
        form.user.press({VK_DOWN});
    });
    EXPECT_EQ(key, key::kDown);
}

TEST(Keyboard, ClipboardKeysStayWithTheControlOnlyWhenTheOptionSaysSo) {
    constexpr KeyCode kControlC = 3;
    for (const auto& [options, expected] : {std::pair{"PLDEDT=4", key::kEnter}, {"PLDEDT=7", kControlC}}) {
        ShownPanel form("panel P size=30x5 window=dialog keys=Enter,3\n edit 1,1 length=5\n end", options);
        const KeyCode key = form.converse([&] {
            form.user.press({VK_CONTROL, 'C'});
            if (!form.user.hasProgramReturned()) form.user.press({VK_RETURN});
        });
        EXPECT_EQ(key, expected) << options;
    }
}

TEST(TypeAhead, QueuedKeysEndOneWaitEachAndAnEmptyListLosesNoLaterKey) {
    ShownPanel form(kBarePanel);
    form.control.wait = WaitMode::EveryKeyReturns;
    EXPECT_EQ(QueueKeys(form, {key::kEnter, key::kF1}), 0);
    EXPECT_EQ(form.converse(), key::kEnter);
    EXPECT_EQ(form.converse(), key::kF1);

    EXPECT_EQ(QueueKeys(form, {}), 0);
    EXPECT_EQ(form.converse([&] { form.user.type("z"); }), 'z');
}

TEST(TypeAhead, KeysTypedWhileTheProgramIsBusyAreKeptInOrder) {
    ShownPanel form("panel P size=30x5 window=dialog keys=Enter\n entry 1,1 length=5\n end", "PLDKBF=1");
    form.display();
    support::TypeText("abc\r");
    EXPECT_EQ(form.converse(), key::kEnter);
    EXPECT_EQ(form.values(), "abc  ");
}

}  // namespace
}  // namespace runtime
