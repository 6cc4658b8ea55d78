/*
 * Runs whole panels from first key to last and checks the program's areas byte by byte. One test
 * fills in an order form and compares every byte and the converse record exactly. The random tests
 * put a mark into each byte that no field owns, let RandomUser act on a panel with many kinds of
 * fields, and look for marks that were overwritten. EmptyAreasOf works out from the panel's own
 * layouts which bytes belong to fields.
 */
#include <gtest/gtest.h>

#include <random>

#include "runtime/core/records/current.h"
#include "runtime/core/repeat/occurrences.h"
#include "tests/runtime/input/form.h"

namespace runtime {
namespace {

using support::ConversedPanel;
using support::Do;

// The selection numbers count bytes, not fields: four entries, two radio buttons and the check box
// take 1 to 7, and the list takes 8 to 10, one for each item. NOTE therefore has number 11
// although it is field 9.
constexpr char kOrder[] = R"(
    entry 1,12 name=CODE length=4 case=upper
    entry 2,12 name=CUSTOMER length=8 required
    entry 3,12 name=DUE date picture=MM/DD/YYYY
    entry 4,12 name=AMOUNT numeric picture="Z,ZZ9.99-" justify=right
    group 6,2 "Ship by" size=20x4 select=auto one-stop
      radio 7,4 "~Road" values=R
      radio 8,4 "~Air" values=A
    end
    check 11,2 "~Paid" name=PAID
    list 13,2 name=DEPOT size=10x4 items=North,South,West
    entry 18,12 name=NOTE number=11 length=5)";

// Turning the whole record into words compares its unnamed or unexpected parts too.
std::vector<std::int16_t> WordsOf(ConverseRecord record) {
    return WordList(common::BytesOf(record)).toVector();
}

TEST(WholeForm, LeavesExactBytesAndAnExactRecord) {
    ConversedPanel form(Form(kOrder), "PLDDEC=4");
    form.values.set(std::string(form.values.text().size(), '\0'));
    form.selections.set();

    // CODE is full after four characters and passes the input on, so the first Tab tries to leave
    // the empty CUSTOMER and brings the message. The date also fills its field, so no Tab stands
    // before the amount.
    form.converse({"ab12", key::kTab, "Miller", key::kTab, "12252026", "1234.5-", ExpectShown(4, "1,234.50-"),
                   key::kTab, key::kRight, key::kTab, key::kSpace, key::kTab, Pick(8, 1), key::kTab, "oops",
                   key::kEscape});

    EXPECT_EQ(support::ShownMessages(), std::vector<std::string>{"Input error: Input is required"});
    // The date is stored with the year first. The amount is 123450 without its point, and its
    // negative sign is merged into the last digit, so that 0 becomes p. Escape drops oops, leaving
    // NOTE blank, but keeps what was entered in the fields before it.
    EXPECT_EQ(form.values.text(),
              "AB12"
              "Miller  "
              "20261225"
              "12345p"
              "A"
              "Y"
              "South"
              "     ");
    EXPECT_EQ(form.selections.text(), std::string("\0\0\0\0nyynyn\0", 11));
    // NOTE is the ninth field and lies at row 18, column 12, hence the nines and the two pairs of
    // 18 and 12.
    EXPECT_EQ(WordsOf(form.record), (std::vector<std::int16_t>{key::kEscape, 9,  9,  9,  0, 9, 9, 9, 0, 0, 0,
                                                               18,           12, 18, 12, 0, 0, 0, 0, 0}));
    EXPECT_EQ(form.control.endedFieldName, DataName("NOTE"));
    EXPECT_EQ(form.control.modified, YesNo::Yes);
    EXPECT_EQ(support::ShownText(9), "");
}

/// Every kind of field, with gaps between their places in all of the program's areas.
constexpr char kEveryKind[] = R"(
    entry 1,1 offset=2 number=2 length=6 width=3 cursor=bar
    entry 1,12 offset=10 number=4 numeric picture="Z,ZZ9.99-" justify=right
    entry 1,24 offset=20 number=6 numeric picture="$$9.99CR" program-length=3
    entry 1,36 offset=30 number=8 date picture=DD.MM.YYYY justify=right
    entry 2,1 offset=40 number=10 picture="(999) AA-X" format=mask blank-first
    entry 2,14 offset=50 number=12 length=9 program-length=4 justify=centre protection=secure
    entry 2,26 offset=60 number=14 length=5 usage=multi-line
    edit 3,1 offset=70 number=16 numeric picture=ZZ9
    edit 3,12 offset=80 number=18 length=8 usage=scrolling
    combo 3,24 offset=90 number=20 items=Red,Green
    list 5,1 offset=100 number=22 size=10x3 items=One,Two,Three
    list 5,14 offset=110 number=27 size=10x3 length=8 items=DIRLIST
    check 5,28 "~Check" offset=130 number=30
    hscroll 6,28 size=8x1 offset=133 number=32 program-length=2
    image 7,28 size=4x1 type=check value="        TICK.BMP" values=Y,N offset=137 number=34
    button 5,44 "~Go" key=F2 number=36
    group 9,1 "" size=20x3 select=single one-stop
      radio 10,2 "~Left" values=L offset=140 number=38
      radio 10,12 "~Right" values=R
    end
    repeat 13,1 size=12x2 rows=4 tabbing=word-wrap
      entry 13,1 offset=150 number=42 length=6 cursor=bar
    end
    repeat 17,1 size=20x2 rows=5 tabbing=all
      entry 17,1 offset=180 number=48 numeric picture=Z9
      check 17,8 "Done"
    end)";

// None of the characters that RandomUser types has this code, so typed text written to a wrong
// place changes the mark.
constexpr char kUnowned = '\xA5';

// Both areas reach beyond the last field, so a write past the end of the last repeat group meets
// marks as well. Its selection bytes, for instance, are 48 to 57 of the 64.
struct Areas {
    std::string values = std::string(210, kUnowned);
    std::string selections = std::string(64, kUnowned);
};

/// The areas with low values in every byte that belongs to a field.
Areas EmptyAreasOf(Panel panel) {
    Areas areas;
    for (const Field field : FieldsOf(panel)) {
        // The loop over the rows below covers the copies of a repeated field, starting from the
        // original.
        if (field.isCopy()) continue;
        const FieldLayout layout = field.layout();
        const RepeatLayout table = TableOf(field).layout();
        // A list box has one selection byte for each item, other fields have one in all.
        const int items = field.is(ControlType::ListBox) ? layout.maximumLength / layout.itemLength : 1;
        // A field outside a repeat group has no rows in its table but still one place of its own.
        for (int row = 0; row < std::max<int>(table.rows, 1); ++row) {
            const int offset = layout.head.programOffset + row * table.rowLength;
            areas.values.replace(offset, layout.programLength, layout.programLength, '\0');
            // Number 0 means no selection byte; going on would give the index -1.
            if (layout.programNumber == 0) continue;
            // Numbers count from 1 and indexes from 0. With number 48 and two members in a row,
            // the third row begins at 47 + 2 * 2 = 51.
            areas.selections.replace(layout.programNumber - 1 + row * table.memberCount, items, items, '\0');
        }
    }
    return areas;
}

// Needs an area at least as long as empty. The assertion leaves the function at the first changed
// mark, so the message names the byte where a stray write begins.
void ExpectUnownedBytesKept(const std::string& empty, const std::string& area) {
    for (std::size_t i = 0; i < empty.size(); ++i) {
        if (empty[i] == kUnowned) {
            ASSERT_EQ(area[i], kUnowned) << "byte " << i;
        }
    }
}

/// Does anything that a user can to whichever field has the input, and to the rest of the panel.
class RandomUser {
public:
    // The same seed on the same panel repeats the same choices, which lets a failing run be
    // replayed.
    RandomUser(unsigned seed, Panel panel) : random_(seed), fields_(FieldsOf(panel)) {}

    support::UserInput nextInput() {
        // Tab stands here twice, which doubles its share and takes the input through more of the
        // fields.
        constexpr KeyCode kKeys[] = {
            key::kTab,   key::kBackTab, key::kLeft,   key::kRight,  key::kUp,        key::kDown,
            key::kHome,  key::kEnd,     key::kDelete, key::kInsert, key::kPageUp,    key::kPageDown,
            key::kEnter, key::kEscape,  key::kSpace,  key::kTab,    key::kBackspace, key::kControlRight};
        // Of ten choices one clicks a field, one clicks near the current field, one uses a
        // control, three press a key and four type a character.
        switch (below(10)) {
            case 0: return support::Click(fields_[below(fields_.size())].id());
            case 1:
                // Up to eleven columns right of the field's start, so the click may also fall
                // beside the field or into its neighbour.
                return support::ClickAt(CellOf(CurrentField().head()) + Cell{0, static_cast<int>(below(12))});
            case 2: return useControl(CurrentField());
            case 3:
            case 4:
            case 5: return kKeys[below(std::size(kKeys))];
            // Where char is signed, a character such as \xE9 would otherwise become a negative key
            // code.
            default: return static_cast<std::uint8_t>(character());
        }
    }

private:
    // The limit must not be 0, as the remainder would then be undefined.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    char character() {
        constexpr std::string_view kCharacters = "00112359 .,-+aclrX\xB6\xE9\xFF";
        return kCharacters[below(kCharacters.size())];
    }

    support::UserInput useControl(Field field) {
        // One text in three may have up to 699 characters, far more than any field here holds; the
        // others have at most three.
        std::string text(below(3) == 0 ? below(700) : below(4), ' ');
        for (char& place : text) place = character();
        if (field.is(ControlType::Edit, ControlType::ComboBox)) return TypeInto(field.id(), text);
        // Other kinds of field get the event alone, with nothing changed in their control, and
        // have to cope with it.
        if (!field.is(ControlType::ListBox)) return event::kSelectionChanged;

        std::vector<std::string>& items = support::ControlOf(field.id()).items;
        // An empty list would make below divide by zero in the next line.
        if (items.empty()) items = {"..", "c:", "ARCHIVES"};
        return Pick(field.id(), below(items.size()));
    }

    std::mt19937 random_;
    std::vector<Field> fields_;
};

void CheckRandomUsers(std::string_view options) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ConversedPanel form(Form(kEveryKind), options);
        const Areas empty = EmptyAreasOf(form.field(1).panel());
        const std::string lowValues(empty.selections.size(), '\0');
        form.values.set(empty.values);
        form.selections.set(empty.selections);
        form.colors.set(lowValues);
        form.states.set(lowValues);

        RandomUser user(seed, form.field(1).panel());
        // Counts across conversations: Enter, Escape or a button may end one early, and the next
        // goes on with the rest of the script.
        int inputsLeft = 1000;
        const auto act = Do([&] {
            // The next input is chosen only when its turn comes, because it depends on the field
            // that is current then. When the count reaches 0, and on any step after that, Escape
            // is pressed so that the last conversation ends.
            const support::UserInput input = --inputsLeft > 0 ? user.nextInput() : key::kEscape;
            for (const auto& step : input.steps()) step();
        });
        support::SetScript(support::Script(inputsLeft + 1, act));
        // An assertion that fails in ExpectUnownedBytesKept only leaves that function, so the loop
        // has to ask for failures itself.
        while (inputsLeft > 0 && !testing::Test::HasFailure()) {
            ASSERT_EQ(form.call(FunctionCode::ConversePanel), 0);
            ExpectUnownedBytesKept(empty.values, form.values.text());
            ExpectUnownedBytesKept(empty.selections, form.selections.text());
        }
        // Nothing a user does may write into the colour and state areas.
        EXPECT_EQ(form.colors.text() + form.states.text(), lowValues + lowValues);
    }
}

TEST(RandomInput, WritesOnlyTheBytesOfFields) {
    CheckRandomUsers("");
}

TEST(RandomInput, WritesOnlyTheBytesOfFieldsUnderNationalOptions) {
    CheckRandomUsers("PLDDEC=5 PLDIBM=1 PLDSGN=1 PLDCEN=30 PLDSAV=1");
}

}  // namespace
}  // namespace runtime
