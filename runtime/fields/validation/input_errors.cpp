#include "runtime/fields/validation/input_errors.h"

#include <array>

#include "runtime/core/base/code_page.h"
#include "runtime/core/base/options.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/display/messages.h"

namespace runtime {
namespace {

constexpr std::size_t kLongestText = 60;
constexpr char kTitleMark = '-';

struct ErrorTexts {
    std::string title = "Input error";
    std::array<std::string, static_cast<int>(InputError::EndSession)> texts{
        "Input must be numeric",          "Invalid value entered",
        "Input is out of range",          "Input is required",
        "Input must be alphabetic",       "Input exceeds field size",
        "Input must be a valid date",     "Input must not have embedded blanks",
        "Please exit active application", "End session",
    };
};

/// Even the editor, which translates nothing else, reads this file as the program's text.
char InAnsi(std::uint8_t code) {
    constexpr std::uint8_t kLastAscii = 127;
    return static_cast<char>(code > kLastAscii && National().programUsesOem ? OemToAnsiChar(code) : code);
}

/// Exactly `count` lines, which are empty beyond the end of the file.
std::vector<std::string> ReadLines(const File& file, std::size_t count) {
    std::vector<std::string> lines(count);
    std::size_t line = 0;
    for (std::uint8_t code = 0; line < count && FileRead(file, common::BytesOf(code)) != 0;) {
        if (code == '\n') {
            ++line;
        } else if (code != '\r') {
            lines[line] += InAnsi(code);
        }
    }
    return lines;
}

void Replace(std::string& text, std::string_view line) {
    if (!line.empty()) text = line.substr(0, kLongestText);
}

ErrorTexts LoadErrorTexts() {
    LoadNationalOptions();
    ErrorTexts loaded;
    const std::optional<std::string> name = GetOption("?MSG");
    const File file = name ? FileOpen(*name) : File();
    if (!file) return loaded;

    const std::vector<std::string> lines = ReadLines(file, 1 + loaded.texts.size());
    auto line = lines.begin();
    if (line->starts_with(kTitleMark)) Replace(loaded.title, line++->substr(1));
    for (std::string& text : loaded.texts) Replace(text, *line++);
    return loaded;
}

const ErrorTexts& Texts() {
    static const ErrorTexts texts = LoadErrorTexts();
    return texts;
}

}  // namespace

std::string GetInputErrorText(InputError error) {
    return Texts().texts[static_cast<int>(error) - 1];
}

void ShowInputError(Field field, InputError error) {
    if (field.panel().properties().showInputErrors == YesNo::No) {
        // Silenced, the check still keeps the user in the field, whose control a click may have left.
    } else if (error == InputError::NotNumeric && National().beepNumericError) {
        display::SoundBeep();
    } else {
        display::RuntimeMessageBox(GetInputErrorText(error), Texts().title);
    }
    if (field.is(ControlType::Edit)) {
        display::FocusFieldControl(field);
    } else {
        display::FocusPanelWindow();
    }
}

}  // namespace runtime
