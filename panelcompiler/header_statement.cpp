/*
 * Reads a `panel` statement into a HeaderDraft, which gathers the geometry record, the properties
 * record and one string for each panel text. ReadHeader takes the name and the plain texts itself
 * and hands the draft to one reader for each theme: sizes, window, keys, input rules and switches.
 * Each of them writes straight into the draft. The control keys stay open after that, since the
 * panel reader calls addControlKey again for buttons while it reads the body.
 */
#include "panelcompiler/header_statement.h"

#include "panelcompiler/vocabulary.h"
#include "runtime/core/records/definition_block.h"

namespace panelcompiler {

using namespace runtime;

namespace {

using Keys = std::vector<KeyCode>;

/// Each key's place says what it does.
Keys UsualCursorKeys() {
    using namespace key;
    // The runtime goes by position, so kNone fills places 7, 8 and 11 to keep the keys behind them
    // where they belong. Taking one out would shift the meaning of each later key.
    return {kLeft,      kRight, kUp,     kDown, kTab, kBackTab, kNone,     kNone,        kDelete,
            kBackspace, kNone,  kInsert, kHome, kEnd, kPageUp,  kPageDown, kControlLeft, kControlRight};
}

// A list that is written replaces the default as a whole. A `cursor-keys` option therefore has to
// name a key for each place, not just the ones that differ from the usual keys.
void ReadKeyLists(Statement& statement, HeaderDraft& header) {
    header.text(PanelText::CursorKeys) =
        WordsAsText(ReadKeys(statement, "cursor-keys").value_or(UsualCursorKeys()));
    header.text(PanelText::KeyTranslations) =
        WordsAsText(ReadKeys(statement, "translate-keys").value_or(Keys()));
    // The plain keys go in before the cancelling ones, and addControlKey ignores a key it has
    // seen. A key named in both lists therefore stays one that does not cancel.
    for (const KeyCode key : ReadKeys(statement, "keys").value_or(Keys())) header.addControlKey(key, false);
    for (const KeyCode key : ReadKeys(statement, "cancel-keys").value_or(Keys()))
        header.addControlKey(key, true);
    ReadKey(statement, "help-key", header.geometry.helpKey);
    ReadKey(statement, "override-key", header.geometry.overrideKey);
}

void ReadGeometry(Statement& statement, PanelGeometry& geometry) {
    // A failure only records an error, so the other options are still read and their errors are
    // reported in the same run.
    if (!statement.has("size")) statement.fail("panel needs a size");
    statement.size("size", geometry.width, geometry.height);
    statement.size("virtual-size", geometry.totalWidth, geometry.totalHeight);
    statement.size("cell", geometry.cellWidth, geometry.cellHeight);
    statement.number("row", geometry.row);
    statement.number("column", geometry.column);
    statement.number("font", geometry.fontId);
    statement.number("message-length", geometry.messageLength);
}

void ReadWindow(Statement& statement, HeaderDraft& header) {
    PanelProperties& properties = header.properties;
    // The bool turns into a row count here: 1 if the option is written, 0 if not.
    header.geometry.titleRows = statement.has("title");
    statement.text("title", header.text(PanelText::Title));
    header.geometry.menuRows = statement.has("menu");
    properties.menuName = properties.toolbar = "";
    statement.text("menu", properties.menuName);
    statement.text("toolbar", properties.toolbar);

    using enum WindowStyle;
    statement.choice("window", properties.windowStyle,
                     {{"dialog", Dialog},
                      {"unowned-dialog", UnownedDialog},
                      {"main", MainWindow},
                      {"resizable", Resizable},
                      {"popup", Popup},
                      {"plain", NoBorder},
                      {"raised", RaisedBorder},
                      {"sunken", SunkenBorder},
                      {"tab", TabPage}});
    statement.choice("cell-units", properties.cellUnits,
                     {{"large-font", CellUnits::LargeFont},
                      {"small-bold-font", CellUnits::SmallBoldFont},
                      {"small-font", CellUnits::SmallFont},
                      {"fixed-font", CellUnits::FixedFont}});
    statement.number("cell-width-division", properties.cellWidthDivision);
    statement.number("cell-height-division", properties.cellHeightDivision);
    statement.number("color", properties.color);
    statement.number("focus-color", properties.focusColor);
    statement.number("message-color", properties.messageLineColor);
}

void ReadInputRules(Statement& statement, PanelProperties& properties) {
    ReadCursorShape(statement, properties.cursorShape);
    ReadYesNo(statement, "cursor-skip", properties.cursorSkip);
    ReadYesNo(statement, "cursor-wrap", properties.cursorWrap);
    ReadYesNo(statement, "shift-numerics", properties.shiftNumerics);
    ReadYesNo(statement, "blank-numerics", properties.blankNumerics);
    ReadYesNo(statement, "format-numerics", properties.formatNumerics);
    ReadYesNo(statement, "initialize-numerics", properties.initializeNumerics);
    ReadYesNo(statement, "show-input-errors", properties.showInputErrors);
    // These two flags can only switch a rule on. Without them the property keeps the value the
    // draft started with, unlike the yes/no options above, which can name either answer.
    if (statement.flag("assume-decimal")) properties.assumeDecimal = YesNo::Yes;
    if (statement.flag("vertical-cursor")) properties.cursorMovement = CursorMovement::Vertical;
    statement.choice("back-tab", properties.backTabRule,
                     {{"always", BackTabRule::Always},
                      {"overrides", BackTabRule::Overrides},
                      {"checks", BackTabRule::DoesNotOverride}});
    statement.choice("dates", properties.programDateFormat,
                     {{"ymd", DateFormat::YearMonthDay},
                      {"dmy", DateFormat::DayMonthYear},
                      {"mdy", DateFormat::MonthDayYear},
                      {"m/d/y", DateFormat::WithSlashes}});
}

// Each table fills a different set in the properties, and each set has an enum of its own. A new
// switch belongs in the table whose enum holds its value.
void ReadSwitches(Statement& statement, PanelProperties& properties) {
    statement.flags(properties.flags, {{"ignore-edits", PanelFlag::IgnoreEdits},
                                       {"no-focus-color", PanelFlag::NoFocusColor},
                                       {"system-colors", PanelFlag::SystemColorForCustoms},
                                       {"double-click-returns", PanelFlag::DoubleClickIsNotEnter},
                                       {"overlaid-icons", PanelFlag::OverlaidIcons}});
    statement.flags(properties.textOptions, {{"autosize", TextOption::AutosizeToScreen},
                                             {"no-window-border", TextOption::NoWindowBorder},
                                             {"no-title-bar", TextOption::NoTitleBar},
                                             {"no-system-menu", TextOption::NoSystemMenu}});
    statement.flags(properties.options, {{"3d", PanelOption::Use3DEffects},
                                         {"size-in-inches", PanelOption::SizeInHundredthsOfInch},
                                         {"fit-children", PanelOption::SizeChildrenToFit},
                                         {"check-hidden", PanelOption::OldCheckHiddenField},
                                         {"letter-mnemonics", PanelOption::OldMnemonics},
                                         {"always-pass-data", PanelOption::AlwaysPassData}});
    statement.flags(properties.extras, {{"minimum-size", PanelExtra::MinimumWindowSize},
                                        {"no-display", PanelExtra::NoDisplay},
                                        {"status-bar", PanelExtra::MessageLineInStatusBar},
                                        {"popup-menu", PanelExtra::PopupMenu},
                                        {"window-help", PanelExtra::WindowHelp},
                                        {"clip-children", PanelExtra::ClipChildren}});
}

}  // namespace

// The list is kept as the bytes of key codes, in which a negative code marks a key that cancels.
// Both signs are looked up, so a key is stored once and its first entry decides. With a key of
// code 27, a call with cancels set appends -27, and a later call without it finds -27 and changes
// nothing.
void HeaderDraft::addControlKey(KeyCode key, bool cancels) {
    std::string& list = text(PanelText::ControlKeys);
    // The word list is made from the bytes as they stand here, so both lookups have to come before
    // the append.
    const WordList keys({reinterpret_cast<std::uint8_t*>(list.data()), list.size()});
    // A place of 0 means that the key is not in the list. The test for kNone lets callers pass a
    // button's key without checking whether it has one.
    if (key == key::kNone || keys.placeOf(key) != 0 || keys.placeOf(-key) != 0) return;
    list += WordsAsText({static_cast<KeyCode>(cancels ? -key : key)});
}

// The draft has to be complete before the panel's body is read, because ReadField is given its
// properties.
HeaderDraft ReadHeader(Statement& statement) {
    HeaderDraft header;
    header.properties.name = statement.fitted<sizeof(Name)>(statement.textOperand("a name"));
    header.properties.helpPanel = "";
    statement.text("help-panel", header.properties.helpPanel);
    statement.text("help-keyword", header.text(PanelText::HelpKeyword));
    statement.text("description", header.text(PanelText::Description));
    statement.text("message", header.text(PanelText::Message));
    ReadGeometry(statement, header.geometry);
    ReadWindow(statement, header);
    // These keys enter the list before any button adds its own, so if both name a key, the panel
    // statement decides whether it cancels.
    ReadKeyLists(statement, header);
    ReadInputRules(statement, header.properties);
    ReadSwitches(statement, header.properties);
    return header;
}

}  // namespace panelcompiler
