#include "editor/properties/value_lists.h"

#include <algorithm>

namespace editor {
namespace values {

// Section selectors: a control type letter ("" the drawn entry field, " " any other), then perhaps a run of
// image types, each a blank and the type byte ("  " the type byte 0).
#define PLAIN ""
#define ANY_OTHER " "

const char* const kControlType[] = {"No = custom",
                                    "e = system entry",
                                    "p = pushbutton",
                                    "r = radiobutton",
                                    "c = checkbox",
                                    "o = combobox",
                                    "l = listbox",
                                    "i = icon",
                                    "v = vertical scrollbar",
                                    "h = horizontal scrollbar",
                                    nullptr};
const char* const kFieldType[] = {PLAIN,
                                  "e",
                                  "x\"00\" = any data",
                                  "n = numeric",
                                  "d = date",
                                  "p",
                                  "x\"00\" = regular pushbutton",
                                  "x\"01\" = default pushbutton",
                                  "i",
                                  "x\"00\" = regular bitmap",
                                  "x\"01\" = bitmap exact",
                                  "x\"02\" = bitmap pushbutton",
                                  "x\"03\" = bitmap radiobutton",
                                  "x\"04\" = bitmap checkbox",
                                  "x\"05\" = activex control",
                                  "a = audio-play",
                                  "b = audio-hold",
                                  "v = video-play",
                                  "w = video-hold",
                                  "o",
                                  "x\"00\" = dropdown list",
                                  "x\"01\" = dropdown no entry",
                                  "x\"02\" = dropdown fixed",
                                  ANY_OTHER,
                                  "x\"00\" = not used",
                                  nullptr};
const char* const kProtection[] = {
    "No = unprotected", "p = protected", "y = display-only", "g = greyed", "s = secure",
    "h = hidden",       nullptr};
const char* const kProgramControl[] = {"e",
                                       "No = no return to program",
                                       "a = return on exit",
                                       "m = return if modified",
                                       ANY_OTHER,
                                       "No = no return to program",
                                       "a = return on exit",
                                       "m = return if modified",
                                       "s = return if selected",
                                       "o = return on exit or select",
                                       nullptr};
const char* const kUsage[] = {PLAIN,
                              "Default = panel setting",
                              "y = skip to next field",
                              "n = do not skip to next field",
                              "m = multi-line display",
                              "e",
                              "Default = single-line",
                              "m = multi-line",
                              "s = multi-scroll",
                              "h = horiz-scroll",
                              "b = spin-button",
                              "n = single-line, no skip",
                              "y = single-line, skip",
                              "p",
                              "Default = return normally",
                              "i = immediate return",
                              "i",
                              " \x05",
                              "Default = normal tab/enter",
                              "t = control gets tab/enter",
                              "i",
                              "Default = non-windowed",
                              "w = windowed",
                              "l",
                              "Default = sort list",
                              "o = do not sort list",
                              "m = multi-select/sort",
                              "n = multi-select/do not sort",
                              "o",
                              "Default = do not sort list",
                              "o = sort list",
                              ANY_OTHER,
                              "Default = not used",
                              nullptr};
const char* const kSpecialFormat[] = {PLAIN,
                                      "No = regular format",
                                      "y = special format",
                                      "e",
                                      "No = regular format",
                                      "y = special format",
                                      "e = mark ends of lines",
                                      "i",
                                      "  ",
                                      " \x01",
                                      "No = clip image to field",
                                      "i = size field to image",
                                      "f = size image to field",
                                      "i",
                                      "No = not used",
                                      "l",
                                      "No = no special formatting",
                                      "t = tabstops",
                                      "h = horizontal scrolling",
                                      "n = horizontal/no tabs",
                                      ANY_OTHER,
                                      "No = not used",
                                      nullptr};
const char* const kFieldBorder[] = {"i",
                                    " \x02",
                                    " \x03",
                                    " \x04",
                                    "No = no border",
                                    "d = dynamic",
                                    "r = rounded border",
                                    "s = square border",
                                    "p = rounded within",
                                    "q = square within",
                                    "i",
                                    "p",
                                    "r",
                                    "c",
                                    "v",
                                    "h",
                                    "No = not used",
                                    "o",
                                    "l = default border",
                                    "3 = old 3d border",
                                    "t = thin 3d border",
                                    ANY_OTHER,
                                    "No = no border",
                                    "l = default border",
                                    "3 = old 3d border",
                                    "t = thin 3d border",
                                    nullptr};
const char* const kInitializeIfNumeric[] = {
    PLAIN, "e", "Default = panel setting", "n = no", ANY_OTHER, "Default = not used", nullptr};
const char* const kFieldMiscellaneous[] = {"+01 = 2.x auto-input",
                                           "+02 = 2.x disabled in group",
                                           "+04 = no delete on resize",
                                           "+08 = no bring window to top",
                                           "+16 = dynamic html values",
                                           "+32 = multiple image button",
                                           nullptr};
const char* const kRequired[] = {PLAIN, "e", "No", "y = yes", ANY_OTHER, "No = not used", nullptr};
const char* const kFieldJustify[] = {PLAIN,
                                     "e",
                                     "No = no justification",
                                     "l = justify left",
                                     "r = justify right",
                                     "c = center",
                                     "s = shift left for input",
                                     ANY_OTHER,
                                     "No = not used",
                                     nullptr};
const char* const kCase[] = {PLAIN,
                             "e",
                             "No",
                             "u = uppercase",
                             "l = lowercase",
                             "f = first character uppercase",
                             ANY_OTHER,
                             "No = not used",
                             nullptr};
const char* const kEmbeddedBlanks[] = {
    PLAIN, "e", "Default", "n = no imbedded blanks", ANY_OTHER, "Default = not used", nullptr};
const char* const kFieldCursorShow[] = {PLAIN,
                                        "Default = panel setting",
                                        "y = underline",
                                        "n = no cursor",
                                        "b = block cursor",
                                        "v = vertical (I-beam) cursor",
                                        "i",
                                        "Default = focus highlight",
                                        "n = no highlight",
                                        ANY_OTHER,
                                        "Default = not used",
                                        nullptr};
const char* const kBlankFirst[] = {PLAIN,     "Default = panel setting", "y = blank out field",
                                   ANY_OTHER, "Default = not used",      nullptr};
const char* const kProgramData[] = {
    "+01 = offset", "+02 = length", "+04 = number", "+08 = decimals", "+16 = 2.x group/scrollbar", nullptr};
const char* const kFormControlType[] = {"No = custom", "r = radiobutton", "c = checkbox", "i = icon",
                                        nullptr};
const char* const kFormFieldType[] = {PLAIN,
                                      "x\"00\" = any data",
                                      "n = numeric",
                                      "d = date",
                                      "i",
                                      "x\"00\" = regular bitmap",
                                      "x\"01\" = bitmap exact",
                                      ANY_OTHER,
                                      "x\"00\" = not used",
                                      nullptr};
const char* const kFormUsage[] = {PLAIN,     "Default = single-line", "m = multi-line",
                                  ANY_OTHER, "Default = not used",    nullptr};
const char* const kFormBorder[] = {PLAIN,
                                   "No = no border",
                                   "l = default border",
                                   "3 = old 3d border",
                                   "t = thin 3d border",
                                   ANY_OTHER,
                                   "No = not used",
                                   nullptr};
const char* const kFormJustify[] = {PLAIN,
                                    "No = no justification",
                                    "l = justify left",
                                    "r = justify right",
                                    "c = center",
                                    ANY_OTHER,
                                    "No = not used",
                                    nullptr};
const char* const kWindowBorder[] = {"Default",
                                     "d = dialogbox",
                                     "e = raised border",
                                     "m = main window",
                                     "n = no border",
                                     "o = non-owned dialobox",
                                     "p = popup",
                                     "r = resizable window",
                                     "s = sunken border",
                                     "t = tab window",
                                     nullptr};
const char* const kPanelMiscellaneous[] = {"+01 = not used",
                                           "+02 = ignore edits",
                                           "+04 = gui - no current color",
                                           "+08 = text - ignore cell size",
                                           "+16 = text - no top border",
                                           "+32 = system color for customs",
                                           "+64 = double-click not enter",
                                           "+128 = overlaid icons",
                                           nullptr};
const char* const kMoreOptions[] = {
    "+01 = use 3d effects",      "+02 = panel size in 1/100 ins", "+04 = size children to fit",
    "+08 = 2.x scrolling panel", "+16 = 2.x window title",        "+32 = 2.x check hidden field",
    "+64 = 2.x mnemonics",       "+128 = always pass data",       nullptr};
const char* const kOptions3[] = {"+01 = minimum window size",
                                 "+02 = no display",
                                 "+04 = messageline in statusbar",
                                 "+08 = popup menu",
                                 "+16 = window help",
                                 "+32 = clipchildren",
                                 nullptr};
const char* const kMessageLength[] = {"0 = no message line", "-1 = message line", "-2 = use main statusbar",
                                      nullptr};
const char* const kYesOrNo[] = {"Yes", "n = no", nullptr};
const char* const kPanelCursorShow[] = {"Default = underline", "n = no cursor", "b = block cursor",
                                        "v = vertical (I-beam) cursor", nullptr};
const char* const kCursorMovement[] = {"Default", "v = allow vertical movement", nullptr};
const char* const kNoOrYes[] = {"No", "y = yes", nullptr};
const char* const kBacktabOverridesRequired[] = {"No", "c = no", "a = yes", "b = yes", nullptr};
const char* const kCellUnits[] = {"x\"00\" = pixels",
                                  "x\"03\" = stock font (large)",
                                  "x\"04\" = stock font (small/bold)",
                                  "x\"05\" = stock font (small)",
                                  "x\"07\" = stock font (fixed)",
                                  nullptr};
// A division is a shift of the cell size: 3 and 4 make the eighth and the sixteenth.
const char* const kCellWidthDivision[] = {"x\"00\" = none", "x\"01\" = 1/2", "x\"02\" = 1/4", "x\"03\" = 1/8",
                                          nullptr};
const char* const kCellHeightDivision[] = {"x\"00\" = none", "x\"01\" = 1/2",  "x\"02\" = 1/4",
                                           "x\"03\" = 1/8",  "x\"04\" = 1/16", nullptr};
const char* const kDateFormat[] = {"Default = year,month,day", "d = day,month,year", "m = month,day,year",
                                   "/ = month/day/year", nullptr};
const char* const kTextOptions[] = {
    "+01 = no field borders", "+02 = no pushbutton borders", "+04 = field markers",
    "+08 = no icons",         "+16 = autosize to screen",    "+32 = no window border",
    "+64 = no titlebar",      "+128 = no system menu",       nullptr};
const char* const kFormMiscellaneous[] = {"+01 = not used", "+02 = not used",        "+04 = not used",
                                          "+08 = not used", "+16 = not used",        "+32 = not used",
                                          "+64 = not used", "+128 = overlaid icons", nullptr};
const char* const kFormMoreOptions[] = {"+01 = not used", "+02 = form size in 1/100 ins",
                                        "+04 = not used", "+08 = not used",
                                        "+16 = not used", "+32 = not used",
                                        "+64 = not used", "+128 = not used",
                                        nullptr};
const char* const kLineCharacter[] = {
    "x\"c4\" = horizontal",  "x\"b3\" = vertical",     "x\"da\" = top left", "x\"bf\" = top right",
    "x\"c0\" = bottom left", "x\"d9\" = bottom right", "x\"c2\" = top-T",    "x\"c3\" = left-T",
    "x\"b4\" = right-T",     "x\"c1\" = bottom-T",     "x\"c5\" = cross",    nullptr};
const char* const kStaticType[] = {"x\"00\" = text", "a = aligned text", "m = multi-line text", "l = line",
                                   nullptr};
const char* const kStaticJustify[] = {"No = no justification", "l = justify left", "r = justify right",
                                      "c = center", nullptr};
const char* const kStaticMiscellaneous[] = {"+01 = 3d line", nullptr};
const char* const kSelectType[] = {"No = no action",       "n = no member",     "a = auto-select",
                                   "m = multi-select",     "s = single-select", "c = color-if-current",
                                   "t = color-contiguous", "h = color-hold",    nullptr};
const char* const kGroupBorder[] = {
    "No = no border",         "l = default border", "3 = old 3d border",     "t = thin 3d border",
    "P = system 3d border",   "a = line border",    "A = thick border",      "b = raised border",
    "B = raised and thick",   "c = lowered border", "C = Lowered and thick", "d = engraved border",
    "D = engraved and thick", "e = rimmed border",  "E = rimmed and thick",  nullptr};
const char* const kFormSelectType[] = {"No = no action", "n = no member", "m = multi-select",
                                       "s = single-select", nullptr};
const char* const kRepeatBorder[] = {"No = no border", "l = default border", "3 = old 3d border",
                                     "t = thin 3d border", nullptr};
const char* const kRepeatCursorMovement[] = {"0 = default", "-1 = horizontal scroll", "-2 = down columns",
                                             nullptr};
const char* const kTabbingType[] = {"Default = tab one row", "v = tab visible rows", "a = tab all rows",
                                    "w = word wrap", nullptr};
const char* const kRepeatMiscellaneous[] = {"+01 = vertical gap in cells", nullptr};

#undef PLAIN
#undef ANY_OTHER

}  // namespace values

namespace {

/// A control type of one letter (or none), or a blank and an image type.
bool IsSelector(std::string_view text) {
    return text.size() <= 1 || (text.size() == 2 && text[0] == ' ');
}

bool IsImageTypeSelector(std::string_view text) {
    return text.size() == 2;
}

/// The image type that a selector names: two blanks stand for the type byte 0.
char ImageTypeOf(std::string_view selector) {
    return selector[1] == ' ' ? '\0' : selector[1];
}

bool NamesControlType(std::string_view selector, char controlType) {
    return selector == " " || (selector.empty() ? controlType == '\0' : selector[0] == controlType);
}

}  // namespace

std::vector<std::string_view> ItemsOf(ValueList list) {
    std::vector<std::string_view> items;
    if (list == nullptr) return items;
    for (ValueList each = list; *each != nullptr; ++each) items.emplace_back(*each);
    return items;
}

std::vector<std::string_view> SectionFor(ValueList list, char controlType, char typeByte) {
    std::vector<std::string_view> texts = ItemsOf(list);
    if (std::ranges::none_of(texts, IsSelector)) return texts;

    bool matched = false;
    bool inTypeRun = false;
    bool typeConfirmed = false;
    std::vector<std::string_view> section;
    for (const std::string_view text : texts) {
        if (!IsSelector(text)) {
            if (inTypeRun && !typeConfirmed) matched = false;
            inTypeRun = false;
            if (matched) section.push_back(text);
            continue;
        }
        if (!section.empty()) break;
        if (IsImageTypeSelector(text)) {
            if (!matched) continue;
            if (!inTypeRun) typeConfirmed = false;
            inTypeRun = true;
            typeConfirmed = typeConfirmed || ImageTypeOf(text) == typeByte;
            continue;
        }
        if (inTypeRun && !typeConfirmed) matched = false;
        inTypeRun = false;
        matched = matched || NamesControlType(text, controlType);
    }
    return section;
}

}  // namespace editor
