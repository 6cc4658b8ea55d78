#include "panelcompiler/vocabulary.h"

#include "runtime/core/records/letters.h"

namespace panelcompiler {

using namespace runtime;

namespace {

constexpr Choice<KeyCode> kKeyNames[] = {
    {"Backspace", key::kBackspace}, {"Tab", key::kTab},           {"BackTab", key::kBackTab},
    {"Enter", key::kEnter},         {"Esc", key::kEscape},        {"Space", key::kSpace},
    {"Home", key::kHome},           {"End", key::kEnd},           {"Up", key::kUp},
    {"Down", key::kDown},           {"Left", key::kLeft},         {"Right", key::kRight},
    {"PageUp", key::kPageUp},       {"PageDown", key::kPageDown}, {"Insert", key::kInsert},
    {"Delete", key::kDelete},
};

KeyCode ToKey(const Statement& statement, const std::string& text) {
    for (const auto& [name, code] : kKeyNames) {
        if (name == text) return code;
    }
    for (KeyCode code = key::kF1; code <= key::kF10; ++code) {
        if (text == 'F' + std::to_string(code - key::kF1 + 1)) return code;
    }
    if (!text.empty() && common::IsDigit(text.back()) && !text.starts_with('F'))
        return statement.toNumber(text);
    statement.fail("there is no key \"" + text + '"');
    return key::kNone;
}

}  // namespace

std::optional<std::vector<KeyCode>> ReadKeys(Statement& statement, std::string_view name) {
    const std::optional<Value> given = statement.value(name);
    if (!given) return std::nullopt;
    std::vector<KeyCode> keys;
    for (const std::string& text : *given) keys.push_back(ToKey(statement, text));
    return keys;
}

void ReadKey(Statement& statement, std::string_view name, KeyCode& target) {
    std::string given;
    statement.text(name, given);
    if (!given.empty()) target = ToKey(statement, given);
}

void ReadYesNo(Statement& statement, std::string_view name, YesNo& target) {
    statement.choice(name, target, {{"yes", YesNo::Yes}, {"no", YesNo::No}});
}

void ReadJustify(Statement& statement, Justify& target) {
    using enum Justify;
    statement.choice("justify", target,
                     {{"left", Left}, {"right", Right}, {"centre", Centre}, {"shift", ShiftLeftForInput}});
}

void ReadCursorShape(Statement& statement, CursorShape& target) {
    using enum CursorShape;
    statement.choice("cursor", target,
                     {{"underline", Underline}, {"none", None}, {"block", Block}, {"bar", VerticalBar}});
}

void ReadBorder(Statement& statement, BorderType& target) {
    using enum BorderType;
    statement.choice("border", target,
                     {{"none", None},
                      {"default", Default},
                      {"3d", Old3D},
                      {"thin-3d", Thin3D},
                      {"system-3d", System3D},
                      {"line", Line},
                      {"thick-line", ThickLine},
                      {"raised", Raised},
                      {"thick-raised", ThickRaised},
                      {"lowered", Lowered},
                      {"thick-lowered", ThickLowered},
                      {"engraved", Engraved},
                      {"thick-engraved", ThickEngraved},
                      {"rimmed", Rimmed},
                      {"thick-rimmed", ThickRimmed},
                      {"dynamic", Dynamic},
                      {"rounded", Rounded},
                      {"square", Square},
                      {"rounded-within", RoundedWithin},
                      {"square-within", SquareWithin}});
}

std::string PaddedItems(const Statement& statement, const Value& items, std::size_t width) {
    std::string row;
    for (std::string item : items) {
        if (item.size() > width)
            statement.fail('"' + item + "\" is longer than " + std::to_string(width) + " characters");
        item.resize(width, ' ');
        row += item;
    }
    return row;
}

std::size_t LongestOf(const Value& items) {
    std::size_t longest = 0;
    for (const std::string& item : items) longest = std::max(longest, item.size());
    return longest;
}

std::int16_t WidthOfCaption(std::string_view caption) {
    return (std::ssize(caption) - std::ranges::count(caption, runtime::kMnemonicMark)) * kTenths;
}

}  // namespace panelcompiler
