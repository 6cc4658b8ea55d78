/*
 * Runs small templates through the generator against panels compiled from source text into the
 * linked runtime, and compares the text written with literal expectations. The fixture brings the
 * panel up first and reads it through a model; each run then takes its template from storage in
 * memory, writes its targets back there and reports to a host that records what it is told. Panel,
 * variables and storage last for one test, so runs within a test can build on each other while
 * tests start afresh. Two tests go through the outer entry instead, which works on real files.
 * Expected numbers such as offsets, lengths and field numbers follow from the panel sources, so a
 * change to a source moves them in several tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "generator/generate.h"
#include "generator/panel_model.h"
#include "generator/template/template_run.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/resources.h"
#include "tests/runtime/support/conversed_panel.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/support/files.h"

namespace generator {
namespace {

// The bytes of the program's data: CUSTOMER has 0 to 19, AMOUNT 20 to 24 (five digits), WHEN 25 to
// 32, both radio buttons share 33, and the three rows of 8 + 3 bytes take 34 to 66. NOTE is fixed
// at 120 with 9 bytes, which makes 129 in all. Field numbers count every row: ARTICLE and QUANTITY
// use up 6 to 11, so NOTE is 12 and the button 13. SEARCH in the toolbar goes on from there, at
// byte 129 with number 14.
constexpr char kPanel[] = R"(
panel MAIN size=60x20 cell=8x16 color=12 keys=Enter toolbar=BAR title=A:B
  text   1,2  "Name" aligned
  edit   1,12 name=CUSTOMER length=20 width=20
  entry  3,12 name=AMOUNT numeric picture="ZZ9.99-" value=12.5
  entry  4,12 name=WHEN date picture=DD.MM.YYYY
  group  6,2 "Ship by" name=SHIP-BY size=30x3 select=auto
    radio 7,4 "~Road" values=R
    radio 7,14 "~Air" values=A
  end
  repeat 10,2 size=40x3 rows=3
    edit 10,2 name=ARTICLE length=8 width=10
    entry 10,14 name=QUANTITY numeric picture=ZZ9
  end
  entry  15,12 name=NOTE length=5 offset=120 program-length=9
  button 17,2 "~OK" key=Enter
end
panel BAR size=60x2
  edit 0,2 name=SEARCH length=6
end
)";

/// A user who is told things and answers No.
class RecordingHost : public Host {
public:
    void tell(std::string_view text, std::string_view title) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }
    // The question is kept among the messages too, so a test sees in one list, and in order, what
    // was told and what was asked.
    bool ask(std::string_view text, std::string_view title) override {
        tell(text, title);
        return answer;
    }
    void showProgress(std::string_view target, int lineCount) override {
        progress.push_back(std::string(target) + " " + std::to_string(lineCount));
    }

    std::vector<std::string> messages;
    std::vector<std::string> progress;
    // No by default: a target that exists is kept unless a test sets this.
    bool answer = false;
};

/// A colour of the palette: red on yellow.
void DefinePaletteColor(int number) {
    using namespace runtime;
    const auto id = static_cast<std::int16_t>(number);
    const ColorPair pair{.foreground = {.kind = ColorKind::Table, .tableIndex = 4},
                         .background = {.kind = ColorKind::Table, .tableIndex = 14}};
    // The block carries the colour's number as its key and the pair as its data. The call needs a
    // running session, so the fixture below makes it after its base has put up the panel.
    common::ByteBuffer block = MakeDefinitionBlock(common::BytesOf(id), common::BytesOf(pair));
    // A failure here leaves just this helper, as it does in any void function with ASSERT; the
    // test that follows still runs.
    ASSERT_EQ(support::LinkedRuntime().call(FunctionCode::SetColorDef, block.data()), 0);
}

/// Files in memory, of which those named `unreadable` cannot be read back once written.
class TestStorage : public MemoryStorage {
public:
    std::unique_ptr<ByteInput> openForReading(const std::string& name) override {
        // Null stands for a file that cannot be opened. Writing is not touched, so a block file
        // can be made and then fail when it is read back.
        return unreadable.contains(name) ? nullptr : MemoryStorage::openForReading(name);
    }

    std::set<std::string> unreadable;
};

/// A panel as a program of its own generates for it: loaded from its file, and never conversed.
class StoredPanel {
public:
    explicit StoredPanel(const std::string& source) {
        support::CompilePanels(support::LinkedRuntime(), source);
        support::Require(LoadStoredPanel(support::FirstPanelName(source)), "load the panel");
    }
    // Ends the session that the load began in, so the next test finds none open. A copy would end
    // it a second time, hence the deleted copy operations.
    ~StoredPanel() { support::LinkedRuntime().call(runtime::FunctionCode::EndSession); }
    StoredPanel(const StoredPanel&) = delete;
    StoredPanel& operator=(const StoredPanel&) = delete;
};

/// The first panel of the source, in the window where a program converses it, or else as `StoredPanel`.
template <typename Shown = support::ConversedPanel>
class GeneratorFixture : public testing::Test {
protected:
    // The model is made from the runtime's current panel, which exists only once `form` has been
    // constructed.
    explicit GeneratorFixture(const std::string& source) : form(source), model(runtime::CurrentPanel()) {}

    /// The text that the template writes into its one target.
    std::string generate(const std::string& lines) {
        // `$000` opens the target, so the lines of a test follow it directly. Every run writes the
        // template anew under the same name.
        storage.files["t.cbx"] = "$000out\r\n" + lines;
        // Faulty templates answer 0 as well: their sign is the host's message, and the text
        // written up to the fault stays. A template that cannot be opened is the case that answers
        // -1.
        EXPECT_EQ(RunTemplate("t.cbx", memory, storage, model, host, settings), 0);
        // A target that was never made is answered as an empty text, since the lookup adds it.
        return storage.files["out"];
    }

    /// The block files that a run leaves behind.
    std::vector<std::string> blockFiles() const {
        // Bodies of loops and repeat blocks go through files of this name while a run lasts. Tests
        // expect the list to be empty after good and failed runs alike.
        std::vector<std::string> names;
        for (const auto& [name, text] : storage.files) {
            if (name.starts_with("PLDgen.")) names.push_back(name);
        }
        return names;
    }

    // Must stay the first member: members are constructed in the order of declaration, and `model`
    // needs the panel that this brings up. It is also destroyed last, after everything that refers
    // to its panel.
    Shown form;
    RuntimePanelModel model;
    // Handed to every run of the test, so variables set in one run are still there in the next.
    // `variables[0]` is what a template calls `$040`, `variables[1]` is `$041`.
    GeneratorMemory memory;
    TestStorage storage;
    RecordingHost host;
    RuntimeSettings settings;
};

class Generating : public GeneratorFixture<> {
protected:
    Generating() : GeneratorFixture(kPanel) { DefinePaletteColor(12); }
};

// The rows depend on their order, because variables outlive a run: `$040` is empty at first, so
// `[$040]` writes no line at all, and the later rows on `$083` to `$088` work with the 34 assigned
// before them. The same holds for `$070` and its caption. A macro without a value drops its line,
// while a number that is no macro, like `$999`, is written as it stands.
TEST_F(Generating, ValueMacrosWriteThePanelsValues) {
    const struct {
        std::string line;
        std::string written;
    } cases[] = {
        {"$001 $036 $087 $102", "MAIN $ . )"},
        {"[$040]", ""},
        {"$032C0(8)", "MAIN"},
        {"$032N12(2)=$002", "129=129"},
        {"$032N12(4)", "0"},
        {"$032L0(2)", "24"},
        {"$032N0(0)", ""},
        {"$032N9999(2)", ""},
        {"$032C9999(5)", " "},
        {"$032N$040(N)|$032C$040(N)", ""},
        {"$032N$040(N)", "60"},
        {"$050$040=(34)", ""},
        {"$038$040 $039$040", "27 54"},
        {"$035$032N0(2) $037$032N2(2)", "6.0 21"},
        {"$083$040 $084$040 $085$040 $088$040", "35.00 35.00 3.40 34.00"},
        {"$055$070 $097$070", ""},
        {"$050$070=(  ~Open ~it)", ""},
        {"$055$070|$097$070", "  &Open &it|Open it"},
        {"$058 $059 $080$032C38(1) $081$032C38(1) $082$032C38(1)", "Red Yellow 133349 2053 4103"},
        {"$004 $999 $12", "$004 $999 $12"},
        {"$080$999", ""},
        {"$020", ""},
    };
    for (const auto& [line, written] : cases) {
        EXPECT_EQ(generate(line + "\r\n"), written.empty() ? "" : written + "\r\n") << line;
    }
    // Each run reports its target once with 0 lines when `$000` opens it. The extra entry comes
    // from the last row, whose `$020` reports again.
    EXPECT_EQ(host.progress, std::vector<std::string>(std::size(cases) + 1, "out 0")) << "and one at 020";
}

// `$100` changes how items without a name or a value are written, from words such as LV to forms
// such as X'00'. The change is kept beyond the run, so the first expectation has to come before
// the switch.
TEST_F(Generating, LiteralFormsGoForGood) {
    EXPECT_EQ(generate("$032C4(4)\r\n$019\r\n$026C69(1) $009\r\n$008\r\n"),
              "SP\r\ne CUSTOMER\r\nLV AMOUNT\r\nLV WHEN\r\nr FIELD-ID-4\r\nr FIELD-ID-5\r\n"
              "e ARTICLE\r\nLV QUANTITY\r\nLV NOTE\r\np FIELD-ID-9\r\n");
    EXPECT_EQ(generate("$100\r\n$032C4(4)|\r\n$019\r\n$026C69(1)\r\n$008\r\n"),
              " |\r\ne\r\nX'00'\r\nX'00'\r\nr\r\nr\r\ne\r\nX'00'\r\nX'00'\r\np\r\n");
    EXPECT_EQ(generate("$032C4(4)|\r\n"), " |\r\n") << "in a later run too";
}

// Two numbers are compared by value: with 10 in `$040`, `$040<(9)` fails although the text "10"
// sorts before "9". Otherwise texts are compared, a shorter one coming before its own
// continuation, as AB before ABC, and blanks at the end not making AB the greater.
TEST_F(Generating, ConditionsCompareAsTextsOrNumbers) {
    const struct {
        std::string condition;
        bool holds;
    } cases[] = {
        {"$001=(MAIN)", true},
        {"$001=(MAI)", false},
        {"$001!(MAI)", true},
        {"$040<(9)", false},
        {"$040>=(10)", true},
        {"$040<=(-3)", false},
        {"AB<(ABC)", true},
        {"B<(ABC)", false},
        {"AB>(AB )", false},
        {"AB=()", false},
        {"-4<(-3)", true},
        {"$041=($041)", false},
        {"$002>($040)", true},
        // A macro that writes nothing ends the scan: before the operator, the condition is false; after
        // it, the right text so far is compared.
        {"$041AB=(AB)", false},
        {"AB=(AB$041C)", true},
    };
    memory.variables[0] = "10";
    for (const auto& [condition, holds] : cases) {
        // `$027` opens a condition, `$031` is its else and `$028` its end. The line after the end
        // shows that writing goes on whichever branch was taken.
        const std::string block = "$027" + condition + "\r\nyes\r\n$031\r\nno\r\n$028\r\nafter\r\n";
        EXPECT_EQ(generate(block), holds ? "yes\r\nafter\r\n" : "no\r\nafter\r\n") << condition;
    }
    // The outer condition holds and the inner one fails, so y comes from the inner else; after the
    // inner end z is written again, and the outer else silences w.
    EXPECT_EQ(generate("$027A=(A)\r\n$027A=(B)\r\nx\r\n$031\r\ny\r\n$028\r\nz\r\n$031\r\nw\r\n$028\r\n"),
              "y\r\nz\r\n")
        << "conditions nest";
    EXPECT_EQ(generate("a\r\n$031\r\nb\r\n"), "a\r\n") << "an else at the top silences the rest";
    EXPECT_EQ(generate("a\r\n$053\r\nb\r\n"), "a\r\n") << "an end at the top ends the run";
}

// Each row works on the value that the row before left in `$040`: 5 times 3 gives 15, less 20
// gives -5. After the fresh start at 7, the remainder by 4 is 3, and 3 & 6 is 2. `#` gives the
// code of the first character, so ABC answers 65 like X'41'.
TEST_F(Generating, VariablesTakeTextsAndArithmetic) {
    const struct {
        std::string assignment;
        std::string value;
    } cases[] = {
        {"=(5)", "5"},
        {"*(3)", "15"},
        {"-(20)", "-5"},
        {"+(1)", "6"},
        {"/(0)", "0"},
        {"=(7)", "7"},
        {"%(4)", "3"},
        {"&(6)", "2"},
        {"#(X'41')", "65"},
        {"#(SP)", "32"},
        {"#(LV)", "0"},
        {"#(ABC)", "65"},
        {"=($001-$002)", "MAIN-129"},
        {"(1)", ""},
    };
    for (const auto& [assignment, value] : cases) {
        EXPECT_EQ(generate("$050$040" + assignment + "\r\n[$040]\r\n"),
                  value.empty() ? "" : "[" + value + "]\r\n")
            << assignment;
    }
    // A variable holds 80 characters and the rest is cut off: of 90, 80 remain, and with the
    // brackets and CR LF the line below has 84.
    generate("$050$041=(" + std::string(90, 'x') + ")\r\n");
    EXPECT_EQ(memory.variables[1], std::string(80, 'x'));
    EXPECT_EQ(generate("[$041]\r\n").size(), 84u) << "variables outlive a run";
}

// The fourth pass makes `$040` 4 and meets `$052`. The whole line that holds the leave is dropped,
// "last " before it included, and the run goes on behind `$053`.
TEST_F(Generating, RepeatBlocksRunUntilTheyLeave) {
    EXPECT_EQ(generate("$050$040=(0)\r\n$051\r\n$050$040+(1)\r\n$027$040>(3)\r\nlast $052 not\r\n$028\r\n"
                       "pass $040\r\n$053\r\nend\r\n"),
              "pass 1\r\npass 2\r\npass 3\r\nend\r\n");
    // The inner block writes 1 and leaves when `$041` reaches 2; the `$052` behind it then leaves
    // the outer block in its first pass, so "1" appears once.
    EXPECT_EQ(generate("$051\r\n$050$041=(0)\r\n$051\r\n$050$041+(1)\r\n$027$041=(2)\r\n$052\r\n$028\r\n"
                       "$041\r\n$053\r\n$052\r\n$053\r\nend\r\n"),
              "1\r\nend\r\n")
        << "blocks nest";
    EXPECT_EQ(generate("a\r\n$052\r\nb\r\n"), "a\r\n") << "a leave outside a block silences the rest";
    EXPECT_EQ(generate("c\r\n"), "c\r\n") << "but not the next run";
    EXPECT_TRUE(blockFiles().empty());
}

// The loops differ in what they visit: `$007` passes over the button, `$018` and `$019` take it
// in, and `$033` goes through the statics. FILLER 53 is the gap between the end of the rows at 67
// and NOTE at 120. With `$023` in the body FIELD-ID-5 is missing, as it shares its byte with
// FIELD-ID-4. "row 3" is written once before the fields of the repeat group, with its count of
// rows.
TEST_F(Generating, LoopsVisitTheirItemsInOrder) {
    const struct {
        std::string loop;
        std::string written;
    } cases[] = {
        {"$007\r\n$009 $017 $026N14(2)+$026N28(2)\r\n$008\r\n",
         "CUSTOMER 1 0+20\r\nAMOUNT 2 20+5\r\nWHEN 3 25+8\r\nFIELD-ID-4 4 33+1\r\nFIELD-ID-5 5 33+1\r\n"
         "ARTICLE 6 34+8\r\nQUANTITY 7 42+3\r\nNOTE 8 120+9\r\n"},
        {"$007\r\n$023\r\nFILLER $024\r\n$025\r\n$009\r\n$008\r\n",
         "CUSTOMER\r\nAMOUNT\r\nWHEN\r\nFIELD-ID-4\r\nARTICLE\r\nQUANTITY\r\nFILLER 53\r\nNOTE\r\n"},
        {"$018\r\n$021 $009 $024 $013\r\n$008\r\n", "     CUSTOMER 0 1\r\n"},
        {"$018\r\n$011\r\nrow $013\r\n$012\r\nalone $009\r\n$016\r\n$014\r\n $009 $026N20(2)\r\n$008\r\n",
         "alone CUSTOMER\r\n CUSTOMER 1\r\nalone AMOUNT\r\n AMOUNT 2\r\nalone WHEN\r\n WHEN 3\r\n"
         "alone FIELD-ID-4\r\n FIELD-ID-4 4\r\nalone FIELD-ID-5\r\n FIELD-ID-5 5\r\nrow 3\r\n ARTICLE 6\r\n"
         " QUANTITY 7\r\nalone NOTE\r\n NOTE 12\r\nalone FIELD-ID-9\r\n FIELD-ID-9 13\r\n"},
        {"$056\r\n$017$021\r\n$008\r\n", "1    \r\n"},
        {"$033\r\n$034C1(1)/$034VA0(4) $009|\r\n$033\r\n$017\r\n$008\r\n", "a/Name  |\r\n"},
        {"$057\r\n$098 $030N10(2)\r\n$008\r\n", "SHIP-BY 2\r\n"},
        {"$019\r\n$098\r\n$008\r\n", "SHIP-BY\r\nSHIP-BY\r\n"},
    };
    for (const auto& [loop, written] : cases) EXPECT_EQ(generate(loop), written) << loop;
    EXPECT_TRUE(blockFiles().empty());
}

// B is three rows high and C begins in its second row, which makes B reach across two rows of the
// layout grid.
constexpr char kGridPanel[] = R"(
panel GRID size=40x10 cell=8x16
  text 1,1 "Name" size=8x1
  edit 1,10 name=A length=10 width=10 border=default
  text 3,1 "Notes" size=8x1
  edit 3,10 name=B length=20 size=20x3 border=default
  edit 4,1 name=C length=5 width=5 border=default
  line 6,1 width=30
end
)";

class GeneratingTables : public GeneratorFixture<> {
protected:
    GeneratingTables() : GeneratorFixture(kGridPanel) {}
};

constexpr char kFontsAndMenus[] = R"(
panel DRESSED size=30x5 menu=MAIN
  text 1,1 "Plain"
  text 2,1 "Big" font=2
  edit 3,1 name=CODE length=4 font=2
  edit 4,1 name=NAME length=4
end
menu MAIN
  item 10 "~Save" key=F2
end
font 2 "Arial" cell=9x18 bold
)";

class GeneratingDressed : public GeneratorFixture<StoredPanel> {
protected:
    GeneratingDressed() : GeneratorFixture(kFontsAndMenus) {}
};

// The first line stands before any loop and writes nothing, as there is no item yet to have a
// font. Items without a font of their own answer 0, as NAME and "Plain" do.
TEST_F(GeneratingDressed, FontsAndTheMenuAreRecordsToo) {
    EXPECT_EQ(generate("$101N0(2)\r\n$019\r\n$009 $101N0(2) $101N2(2) $101VA0(5)\r\n$008\r\n"
                       "$033\r\n$034VA0(5) $101N0(2)\r\n$008\r\n$054N0(2) $054C0(8)\r\n"),
              "CODE 2 9 Arial\r\nNAME 0 0  \r\nPlain 0\r\nBig 2\r\n1 MAIN\r\n");
}

// The line across the panel gets no place. The last number fits the height of the grid row in
// pixels: from row 1 to 3 are two cells of 16, so 32, and from 3 to 4 one, so 16. B spans two grid
// rows.
TEST_F(GeneratingTables, TheLayoutLoopPlacesFieldsAndStaticsOnAGrid) {
    EXPECT_EQ(generate("$091\r\n$009 $094 $095 $096 $099 $093\r\n$008\r\n"),
              "  1 1 1 0 32\r\nA 1 1 1 0 32\r\n  1 1 1 0 16\r\nB 1 2 1 0 16\r\nC 1 1 1 0 32\r\n");
    // `$092` answers the next column width at each use: 8 for the margin, 72 for columns 1 to 10
    // (nine cells of 8), 160 for the twenty cells of B, then -1 when none is left. `$070` starts
    // empty and reaches 3 after three passes, so the fourth pass still writes its number before it
    // leaves.
    EXPECT_EQ(generate("$051\r\n$092\r\n$027$070=(3)\r\n$052\r\n$028\r\n$050$070+(1)\r\n$053\r\n"),
              "8\r\n72\r\n160\r\n-1\r\n");
}

// Between `$060` and `$061` the panel macros and loops turn to BAR. Its lengths and numbers
// continue those of MAIN: 129 bytes and 6 more make 135, and SEARCH is field 14. After `$061`
// `$001` names MAIN again.
TEST_F(Generating, TheToolbarBlockSpeaksOfTheToolbarPanel) {
    EXPECT_EQ(
        generate("$060\r\n$001 $002 $003\r\n$007\r\n$009 $026N14(2) $026N20(2)\r\n$008\r\n$061\r\n$001\r\n"),
        "BAR 135 14\r\nSEARCH 129 14\r\nMAIN\r\n");
}

TEST_F(Generating, ProgramPicturesDescribeTheItems) {
    EXPECT_EQ(generate("$007\r\n    $009 PIC $010.\r\n$008\r\n"),
              "    CUSTOMER PIC X(0020).\r\n    AMOUNT PIC S9(03)V9(02).\r\n    WHEN PIC 9(0008).\r\n"
              "    FIELD-ID-4 PIC X(0001).\r\n    FIELD-ID-5 PIC X(0001).\r\n    ARTICLE PIC X(0008).\r\n"
              "    QUANTITY PIC 9(003).\r\n    NOTE PIC X(0009).\r\n");
    // Settings are passed with every run, so the change counts from the next `generate` on. The
    // sign clause goes to a line of its own, and the template's full stop ends up behind it.
    settings.separateSign = true;
    EXPECT_EQ(generate("$019\r\n$027$009=(AMOUNT)\r\n    05 AMOUNT PIC $010.\r\n$028\r\n$008\r\n"),
              "    05 AMOUNT PIC S9(03)V9(02)\r\n                  SIGN TRAILING SEPARATE.\r\n");
}

// Names are compared without their padding. The layout reached through the field is the panel's
// own record, so what a test sets there is what the next run reads.
runtime::Field FieldNamed(std::string_view name) {
    return runtime::FindField(runtime::CurrentPanel(), [name](runtime::Field field) {
        return field.attributes().name.trimmed() == name;
    });
}

TEST_F(Generating, ProgramLengthsAreThoseOfTheItems) {
    // 7 and 10 are the lengths of the pictures ZZ9.99- and DD.MM.YYYY as shown. The items hold
    // digits alone, so 5 and 8 are expected in their place; NOTE has no picture and keeps its 11.
    FieldNamed("AMOUNT").layout().programLength = 7;
    FieldNamed("WHEN").layout().programLength = 10;
    FieldNamed("NOTE").layout().programLength = 11;
    EXPECT_EQ(
        generate("$007\r\n$009 $026N28(2)\r\n$008\r\n"),
        "CUSTOMER 20\r\nAMOUNT 5\r\nWHEN 8\r\nFIELD-ID-4 1\r\nFIELD-ID-5 1\r\nARTICLE 8\r\nQUANTITY 3\r\n"
        "NOTE 11\r\n")
        << "shorter than their pictures, but as long as fixed";
}

constexpr char kShownNumbers[] = R"(
panel KEPT size=20x3 format-numerics=no
  entry 1,1 name=PRICE numeric picture=ZZ9.99
end
)";

class GeneratingShownNumbers : public GeneratorFixture<> {
protected:
    GeneratingShownNumbers() : GeneratorFixture(kShownNumbers) {}
};

// With `format-numerics=no` the item takes the shown text, so its picture is X and the given 9
// stands, although ZZ9.99 has six characters.
TEST_F(GeneratingShownNumbers, KeepTheLengthThatTheDesignerGave) {
    FieldNamed("PRICE").layout().programLength = 9;
    EXPECT_EQ(generate("$007\r\n$009 PIC $010 $002\r\n$008\r\n"), "PRICE PIC X(0009) 9\r\n");
}

/// Its lines, each without its CR LF; a line that lacks one is answered whole and marked.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        // The mark makes a comparison with an expected line fail, so a missing line end cannot
        // pass unnoticed. A text that ends in CR LF yields no empty line at the end.
        lines.push_back(end == std::string::npos ? text.substr(start) + "<no CR LF>"
                                                 : text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

TEST_F(Generating, TheDefaultTemplateWritesFixedFormatLines) {
    const std::string shipped = support::FileContents(support::BuildPath("dist/pld.cbx"));
    // Template lines are read in pieces of at most 99 characters, and a macro without a value
    // drops just its own piece; the shipped template therefore keeps each line within one piece.
    for (const std::string& line : LinesOf(shipped)) EXPECT_LT(line.size(), 100u) << line;
    storage.files["pld.cbx"] = shipped;
    settings.separateSign = true;
    ASSERT_EQ(RunTemplate("pld.cbx", memory, storage, model, host, settings), 0);
    const std::vector<std::string> lines = LinesOf(storage.files["MAIN.cpy"]);
    EXPECT_GT(lines.size(), 100u);
    for (const std::string& line : lines) {
        // Fixed-format COBOL ends its code at column 72 and has its indicator in column 7, here
        // index 6: a star marks a comment, and other lines leave the first seven columns blank.
        EXPECT_LE(line.size(), 72u) << line;
        EXPECT_TRUE(line.size() < 7 || line[6] == '*' || line.substr(0, 7) == "       ") << line;
    }
    EXPECT_NE(std::ranges::find(lines, "                   PIC S9(03)V9(02)"), lines.end());
    EXPECT_NE(std::ranges::find(lines, "                       SIGN TRAILING SEPARATE."), lines.end());
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

/// Names as long as COBOL allows, beside signed numbers, and a radio button that belongs to no group.
constexpr char kLongNamesPanel[] = R"(
panel WIDE size=60x20 cell=8x16 keys=Enter
  entry  1,2 name=A-SIGNED-AMOUNT-OF-30-LETTERS numeric picture="ZZ9.99-"
  radio  3,2 "~Alone" name=LONE-CHOICE values=Y
  repeat 5,2 size=40x3 rows=2
    entry 5,2 name=A-SIGNED-NUMBER-IN-EACH-ROW-X numeric picture="ZZ9-"
  end
end
)";

class LongNames : public GeneratorFixture<> {
protected:
    LongNames() : GeneratorFixture(kLongNamesPanel) {}
};

// Where name and picture do not fit beside each other, the picture moves to a line of its own and
// the sign clause to a third; the short LONE-CHOICE keeps its picture beside it.
TEST_F(LongNames, TheDefaultTemplateKeepsWithinColumn72AndGivesEveryFieldItsItem) {
    storage.files["pld.cbx"] = support::FileContents(support::BuildPath("dist/pld.cbx"));
    settings.separateSign = true;
    ASSERT_EQ(RunTemplate("pld.cbx", memory, storage, model, host, settings), 0);
    const std::vector<std::string> lines = LinesOf(storage.files["WIDE.cpy"]);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 72u) << line;
    for (const char* expected : {
             "               10  A-SIGNED-AMOUNT-OF-30-LETTERS",
             "                   PIC S9(03)V9(02)",
             "                       SIGN TRAILING SEPARATE.",
             "               10  LONE-CHOICE PIC X(0001).",
             "                   15  A-SIGNED-NUMBER-IN-EACH-ROW-X",
             "                       PIC S9(003)",
             "                           SIGN TRAILING SEPARATE.",
             "               10  WIDE-VALUES-LENGTH PIC 9(4) COMP-5 VALUE 12.",
         }) {
        EXPECT_NE(std::ranges::find(lines, expected), lines.end()) << expected;
    }
}

TEST_F(Generating, TheEntryRunsTheChosenTemplateOnTheCurrentPanel) {
    support::PutFile("t.cbx", "$000out.cpy\r\n$019\r\n$009\r\n$008\r\n$020\r\n");
    // The name arrives padded with blanks, as from a fixed-length item, and still has to find the
    // file.
    SetTemplateName(std::string("t.cbx") + std::string(255, ' '));
    // The second run replaces the target: the list below holds each field once. Its two reports
    // per run come from `$000` and from `$020` after nine lines.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(GenerateFromTemplate(host), 0);
    EXPECT_EQ(support::FileContents("out.cpy"),
              "CUSTOMER\r\nAMOUNT\r\nWHEN\r\nFIELD-ID-4\r\nFIELD-ID-5\r\nARTICLE\r\nQUANTITY\r\nNOTE\r\n"
              "FIELD-ID-9\r\n");
    EXPECT_FALSE(support::FileExists("PLDgen.001"));
    EXPECT_EQ(host.progress, (std::vector<std::string>{"out.cpy 0", "out.cpy 9", "out.cpy 0", "out.cpy 9"}));
    // The name fills twelve columns, padded or cut, and the count follows in four digits: 12345 is
    // held at 9999, and the name of 14 characters loses its last two.
    EXPECT_EQ(ProgressValues(host.progress.back(), 9), "out.cpy 9   0009");
    EXPECT_EQ(ProgressValues("a-name-of-14.x", 12345), "a-name-of-149999");
}

TEST_F(Generating, WithASearchPathTheTemplateIsFoundThereAndEverythingElseIsMadeAsNamed) {
    ::CreateDirectoryA("library", nullptr);
    support::PutFile("library\\lib.cbx", "$000out.cpy\r\n$019\r\n$009\r\n$008\r\n");
    support::PutFile("here.cbx", "$000here.cpy\r\nhere\r\n");
    support::LinkedRuntime().setOptions("PLDDIR=library");
    // here.cbx is not in the library and is found by its plain name, so the search path adds a
    // place without taking the current directory away.
    for (const char* name : {"lib.cbx", "here.cbx"}) {
        SetTemplateName(name);
        EXPECT_EQ(GenerateFromTemplate(host), 0) << name;
    }
    // Taken back before the checks, so that no later use of the runtime searches in the library.
    // The loop above uses EXPECT, which does not return, so this line is reached even when a check
    // fails.
    support::LinkedRuntime().setOptions("");

    EXPECT_EQ(support::FileContents("here.cpy"), "here\r\n");
    EXPECT_TRUE(support::FileContents("out.cpy").starts_with("CUSTOMER\r\n"));
    EXPECT_FALSE(support::FileExists("library\\out.cpy"));
    for (const char* left : {"PLDgen.001", "library\\PLDgen.001"}) EXPECT_FALSE(support::FileExists(left));
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

TEST_F(Generating, TargetsAreOpenedAsAsked) {
    storage.files["old"] = "kept";
    // `$029` asks before it replaces a file and `$000` does not. After a No the line "new" goes
    // nowhere, neither to the old file nor to the target before it, until the next target is
    // opened.
    EXPECT_EQ(generate("$029old\r\nnew\r\n$000$001.cpy\r\nmain\r\n"), "");
    EXPECT_EQ(storage.files["old"], "kept");
    EXPECT_EQ(storage.files["MAIN.cpy"], "main\r\n");
    host.answer = true;
    generate("$029old\r\nnew\r\n");
    EXPECT_EQ(storage.files["old"], "new\r\n");
    EXPECT_EQ(host.messages, std::vector<std::string>(2, "old: Target file already exists - overwrite?"));

    // A name that is refused is not asked about.
    storage.files["..\\x"] = "kept";
    host.messages.clear();
    generate("$050$040=(..\\x)\r\n$029$040\r\nnew\r\n");
    EXPECT_EQ(host.messages, std::vector<std::string>{"..\\x: Failed to open target file"});
    EXPECT_EQ(storage.files["..\\x"], "kept");
}

TEST_F(Generating, LongLinesArePieces) {
    const std::string longLine = std::string(150, 'a');
    // The line has 100 characters. The first 99 are a piece with the empty `$040` in it and are
    // dropped; the one b that is left makes the second piece and is written.
    EXPECT_EQ(generate(longLine + "\r\n$040" + std::string(96, 'b') + "\r\n"), longLine + "\r\nb\r\n");

    // What a line grows to is written whole.
    std::string repeated;
    for (int copy = 0; copy < 15; ++copy) repeated += "$040";
    // The limit is on what is read: sixty characters of template grow to 15 times 80, so 1200, in
    // one line.
    EXPECT_EQ(generate("$050$040=(" + std::string(80, 'x') + ")\r\n" + repeated + "\r\n"),
              std::string(1200, 'x') + "\r\n");
}

TEST_F(Generating, FaultyTemplatesEndWithAMessage) {
    settings.panelFileName = "C:\\panels\\test.pan";
    const struct {
        std::string lines;
        std::string message;
    } cases[] = {
        {"$007\r\n$009\r\n", "t.cbx: Template ends inside a block"},
        {"$051\r\nx\r\n$051\r\n$053\r\n", "t.cbx: Template ends inside a block"},
        {"$051\r\nx\r\n$053\r\n", "t.cbx: Repeat block never leaves"},
        {"$050$040=(..\\x)\r\n$000$040\r\n", "..\\x: Failed to open target file"},
        {"$000$032VB0(3)\r\n", "A:B: Failed to open target file"},
        {"$000$001" + std::string(80, 'y') + "\r\n",
         "MAIN" + std::string(80, 'y') + ": Failed to open target file"},
        {"$000$022.cpy\r\nx\r\n", ""},
    };
    for (const auto& [lines, shown] : cases) {
        host.messages.clear();
        // Removed so that no row starts with the target that the row before wrote.
        storage.files.erase("out");
        generate(lines);
        EXPECT_EQ(host.messages, shown.empty() ? std::vector<std::string>{} : std::vector{shown}) << lines;
        EXPECT_TRUE(blockFiles().empty()) << lines;
    }
    EXPECT_EQ(storage.files["C:\\panels\\test.pan.cpy"], "x\r\n")
        << "the panel file's path is the template's own";
    // The block file cannot be made, so the run ends at `$007`: the line before it has been
    // written, the one behind the loop has not.
    storage.refused["PLDgen.001"] = true;
    host.messages.clear();
    EXPECT_EQ(generate("a\r\n$007\r\nx\r\n$008\r\nb\r\n"), "a\r\n");
    EXPECT_EQ(host.messages, std::vector<std::string>{"PLDgen.001: Failed to open temp file"});
    host.messages.clear();
    EXPECT_EQ(RunTemplate("none.cbx", memory, storage, model, host, settings), -1);
    EXPECT_EQ(host.messages, std::vector<std::string>{"none.cbx: Cannot open template file"});
}

std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    for (int copy = 0; copy < count; ++copy) repeated += text;
    return repeated;
}

// Each kind of nesting has to stop at a bound with one message, not one for each level that is
// left, and the levels already entered must remove their block files on the way out.
TEST_F(Generating, BlocksNestedTooDeeplyEndTheRunWithOneMessage) {
    const struct {
        std::string lines;
        const char* what;
    } cases[] = {
        {Repeated("$027A=(A)\r\n", 10'000), "conditions"},
        {Repeated("$060\r\n", 10'000), "toolbar blocks"},
        {Repeated("$051\r\n", 300) + "$052\r\n" + Repeated("$053\r\n", 300), "repeat blocks"},
        {Repeated("$019\r\n", 300) + "$009\r\n$008\r\n", "loops in loop bodies"},
        {Repeated(Repeated("$027", 24) + "=(A)\r\n", 1'000), "conditions among a condition's texts"},
    };
    for (const auto& [lines, what] : cases) {
        host.messages.clear();
        EXPECT_EQ(generate("before\r\n" + lines + "after\r\n"), "before\r\n") << what;
        EXPECT_EQ(host.messages, std::vector<std::string>{"t.cbx: Blocks nest too deeply"}) << what;
        EXPECT_TRUE(blockFiles().empty()) << what;
    }
    host.messages.clear();
    // These 150 conditions are never closed, and that alone brings no message, unlike a loop or
    // repeat block left open at the end of the template.
    EXPECT_EQ(generate(Repeated("$027A=(A)\r\n", 150) + "deep\r\n"), "deep\r\n")
        << "nesting as deep as templates go";
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

TEST_F(Generating, ABlockFileThatCannotBeReadBackEndsTheRunWithAMessage) {
    // The first block file of a run has this name. A repeat block and a loop both keep their body
    // there, so both fail on reading it back.
    storage.unreadable.insert("PLDgen.001");
    for (const char* block : {"$051\r\nx\r\n$052\r\n$053\r\n", "$019\r\n$009\r\n$008\r\n"}) {
        host.messages.clear();
        EXPECT_EQ(generate("a\r\n" + std::string(block) + "b\r\n"), "a\r\n") << block;
        EXPECT_EQ(host.messages, std::vector<std::string>{"PLDgen.001: Failed to open temp file"}) << block;
        EXPECT_TRUE(blockFiles().empty()) << block;
    }
}

TEST_F(Generating, BeforeAnyLoopTheFieldMacrosSpeakOfTheRuntimesCurrentField) {
    ASSERT_TRUE(runtime::SelectField(FieldNamed("AMOUNT").id()));
    // `$018` has an empty body and still leaves its last item, FIELD-ID-9, as the field that
    // `$009` names. In the next run the macros follow the runtime again, which then has no field
    // selected.
    EXPECT_EQ(generate("$009 $017 $026N10(2) $010 $090\r\n$060\r\n$061\r\n$009\r\n$018\r\n$008\r\n$009\r\n"),
              "AMOUNT 2 3 S9(03)V9(02) 12.50\r\nAMOUNT\r\nFIELD-ID-9\r\n")
        << "after the toolbar block too; after a loop, its last item";
    runtime::SelectNoField();
    EXPECT_EQ(generate("$009\r\n$026N10(2)\r\n$098\r\n"), "");
}

/// More columns than the layout grid can hold: one static in each.
std::string PanelOfManyColumns() {
    std::string source = "panel WIDE size=120x3\n";
    for (int column = 0; column < 100; ++column) source += "  text 1," + std::to_string(column) + " \"x\"\n";
    return source + "end\n";
}

class GeneratingWideTables : public GeneratorFixture<> {
protected:
    GeneratingWideTables() : GeneratorFixture(PanelOfManyColumns()) {}
};

TEST_F(GeneratingWideTables, AGridThatDoesNotFitEndsTheRun) {
    // The grid is first needed inside a condition in one template and inside a target's name in
    // the other. In both the fault has to end the run, and not count as an empty text after which
    // "after" would still be written.
    for (const char* lines : {"$027$092=(8)\r\nin\r\n$028\r\n$092\r\nafter\r\n",
                              "$000$092\r\n$091\r\n$094\r\n$008\r\nafter\r\n"}) {
        host.messages.clear();
        EXPECT_EQ(generate(lines), "") << lines;
        EXPECT_EQ(host.messages, std::vector<std::string>{"t.cbx: Too many places for the layout grid"})
            << lines;
    }
}

TEST_F(GeneratingDressed, AStoredPanelBringsItsMenu) {
    // This panel has no toolbar, so the line between `$060` and `$061` finds no menu and writes
    // nothing.
    EXPECT_EQ(generate("$054N0(2) $054C0(8) $054VA8(5)\r\n$060\r\n$054C0(8)\r\n$061\r\n"),
              "1 MAIN ~Save\r\n");
}

}  // namespace
}  // namespace generator
