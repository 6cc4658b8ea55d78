/*
 * Turns key codes into short names through a fixed table, formats and reads back the code-and-name
 * text, and runs the dialog step in which a pressed key replaces a stored code. The table is built
 * on the first lookup from runs of consecutive codes, single keys and function keys, and is only
 * read afterwards. Formatting asks the table first and falls back to the character itself; reading
 * goes by the digits alone. The capture step combines both: it reads the old code, shows its name
 * in the caller's buffer, waits for a key and restores the buffer around the new code.
 */
#include "editor/options/key_names.h"

#include <algorithm>
#include <array>
#include <string>

#include "editor/calls/runtime_calls.h"
#include "runtime/core/base/key_codes.h"
#include "runtime/core/base/number_text.h"

namespace editor {
namespace {

using runtime::KeyCode;

// The name is kept with a terminating zero, which leaves three characters for it and lets
// KeyName() make a view without a stored length.
struct KeyNameEntry {
    KeyCode code;
    std::array<char, 4> name;
};

/// Codes that share a rule follow one another from `first`, named by the prefix and each letter.
struct KeyNameRun {
    KeyCode first;
    std::string_view prefix;
    std::string_view letters;
};

// A letter's index is its distance from `first`: in the run at 272, 'E' has index 2 and so names
// 274 as "~E". The codes skipped between the first runs, 8 to 10 and 13, are in kNamedKeys.
constexpr KeyNameRun kRuns[] = {
    {1, "^", "ABCDEFG"},     {11, "^", "KL"},       {14, "^", "NOPQRSTUVWXYZ"}, {272, "~", "QWERTYUIOP"},
    {286, "~", "ASDFGHJKL"}, {300, "~", "ZXCVBNM"}, {376, "~", "1234567890"},
};

struct NamedKey {
    KeyCode code;
    std::string_view name;
};

// Names are not unique: "^EN" stands for both 10 and 373, so a name cannot be turned back into a
// code.
constexpr NamedKey kNamedKeys[] = {
    {8, "BSP"},   {9, "TAB"},   {10, "^EN"},  {13, "ENT"},  {27, "ESC"},  {28, "^\\"},
    {29, "^]"},   {30, "^ES"},  {31, "^-"},   {32, "SPA"},  {271, "BTB"}, {327, "HOM"},
    {328, "UP"},  {329, "PUP"}, {331, "LE"},  {333, "RI"},  {335, "END"}, {336, "DN"},
    {337, "PDN"}, {338, "INS"}, {339, "DEL"}, {370, "^PS"}, {371, "^LE"}, {372, "^RI"},
    {373, "^EN"}, {374, "^PD"}, {375, "^HO"}, {386, "~-"},  {387, "~="},  {388, "^PU"},
};

/// The function keys, plain and with a shift key: F1 to F10, the tenth of the shifted ones as "FA".
struct FunctionKeyRun {
    KeyCode first;
    std::string_view prefix;
    std::size_t count;
};

constexpr FunctionKeyRun kFunctionKeys[] = {
    {runtime::key::kF1, "", 10},
    {runtime::key::kShiftF1, "+", 10},
    {runtime::key::kControlF1, "^", 10},
    {runtime::key::kControlShiftF1, "~", 10},
};

/// 128 keys, and the end.
constexpr std::size_t kTableLength = 129;

// The lists give 58 + 30 + 40 entries, and the end makes 129. A key added to a list needs
// kTableLength raised with it, since at() throws once the array is full.
std::array<KeyNameEntry, kTableLength> BuildKeyNameTable() {
    std::array<KeyNameEntry, kTableLength> table{};
    std::size_t next = 0;
    const auto add = [&](KeyCode code, std::string_view name) {
        KeyNameEntry& entry = table.at(next++);
        entry.code = code;
        // Cut to three characters, so that the last byte stays the zero from the table's
        // initialisation.
        std::ranges::copy(name.substr(0, entry.name.size() - 1), entry.name.begin());
    };
    for (const KeyNameRun& run : kRuns) {
        for (std::size_t index = 0; index < run.letters.size(); ++index)
            add(static_cast<KeyCode>(run.first + index), std::string(run.prefix) + run.letters[index]);
    }
    for (const NamedKey& key : kNamedKeys) add(key.code, key.name);
    for (const FunctionKeyRun& run : kFunctionKeys) {
        for (std::size_t index = 0; index < run.count; ++index) {
            const bool isTenth = index == 9;
            // "+F10" would be cut to "+F1", the name of the first shifted key; without a prefix
            // "F10" fits.
            const std::string number = isTenth && !run.prefix.empty() ? "A" : std::to_string(index + 1);
            add(static_cast<KeyCode>(run.first + index), std::string(run.prefix) + "F" + number);
        }
    }
    // The end of the table.
    add(999, "");
    return table;
}

const std::array<KeyNameEntry, kTableLength>& KeyNameTable() {
    static const std::array<KeyNameEntry, kTableLength> table = BuildKeyNameTable();
    return table;
}

constexpr std::size_t kCodeDigits = 3;
constexpr KeyCode kFirstPrintable = 33;
constexpr KeyCode kLastPrintable = 126;

}  // namespace

std::string_view KeyName(KeyCode code) {
    for (const KeyNameEntry& entry : KeyNameTable()) {
        if (entry.code == 999) break;
        if (entry.code == code) return std::string_view(entry.name.data());
    }
    return {};
}

std::size_t FormatKeyName(KeyCode code, std::span<char> text) {
    std::string shown = std::to_string(code);
    std::string_view name = KeyName(code);
    // A variable of its own, because `name` may become a view of it that is read below.
    const char own = static_cast<char>(code);
    if (name.empty() && code >= kFirstPrintable && code <= kLastPrintable) name = std::string_view(&own, 1);
    if (!name.empty()) shown += ' ' + std::string(name);
    const std::size_t length = std::min(shown.size(), text.size());
    std::copy_n(shown.begin(), length, text.begin());
    return length;
}

KeyCode ParseKeyCode(std::string_view text) {
    // The blank in "316 F2" ends the number, so the 2 of the name is not read.
    const std::size_t end = text.find_first_not_of("0123456789-");
    return runtime::ParseSignedNumber(text.substr(0, end));
}

void CaptureKeyCode(const Name& panel, runtime::FieldId field, std::span<char> values, std::size_t at,
                    std::int16_t occurrence) {
    if (at + kCodeDigits > values.size()) return;
    const std::span<char> digits = values.subspan(at, kCodeDigits);
    const KeyCode old = ParseKeyCode(std::string_view(digits.data(), digits.size()));
    // Saved to the end, not just the digits: "316 F2" takes six characters and runs over three
    // that belong to the answers behind.
    const std::string kept(values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    FormatKeyName(old, values.subspan(at));
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetValueArea, values.data()));
    Issue(FunctionCode::DisplayWindow);

    EventBlock press;
    press.control.panelName = panel;
    press.control.wait = runtime::WaitMode::EveryKeyReturns;
    press.control.capture = runtime::CaptureRequest::Capture;
    // A negative number marks a field of a repeat group: -5 becomes field 5 in row `occurrence`,
    // which is ignored otherwise.
    press.record.next.id = static_cast<runtime::FieldId>(field < 0 ? -field : field);
    press.record.next.occurrence = field < 0 ? occurrence : 0;
    Issue(FunctionCode::GetInput, press);
    const KeyCode pressed = press.record.key;

    // The saved bytes go back first: they include the old digits and would overwrite the new code.
    std::ranges::copy(kept, values.begin() + static_cast<std::ptrdiff_t>(at));
    common::CopyPadded(digits, runtime::FormatNumber(pressed >= 1 ? pressed : old, kCodeDigits));
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetValueArea, values.data()));
    // The same block is issued again, without waiting, to release the capture; the key was copied
    // out of its record before.
    press.control.wait = runtime::WaitMode::NoInput;
    press.control.capture = runtime::CaptureRequest::Release;
    Issue(FunctionCode::GetInput, press);
}

}  // namespace editor
