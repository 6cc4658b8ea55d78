#include "panelcompiler/statement.h"

#include <charconv>

#include "runtime/core/records/letters.h"

namespace panelcompiler {

Statement::Statement(std::string keyword, std::vector<Word> words, std::string origin, Errors& errors)
    : keyword_(std::move(keyword)), words_(std::move(words)), origin_(std::move(origin)), errors_(&errors) {}

void Statement::fail(const std::string& reason) const {
    errors_->push_back(origin_ + ": " + reason);
}

void Statement::reportUnread() const {
    for (const Word& word : words_) {
        if (!word.read)
            fail(keyword_ + " does not take \"" + (word.name.empty() ? word.value[0] : word.name) +
                 "\" here");
    }
}

Statement::Word* Statement::take(auto matches) {
    const auto word =
        std::ranges::find_if(words_, [&](const Word& each) { return !each.read && matches(each); });
    if (word == words_.end()) return nullptr;
    word->read = true;
    return &*word;
}

Value Statement::operand(std::string_view what) {
    if (const Word* word = take([](const Word& each) { return each.name.empty(); })) return word->value;
    fail(keyword_ + " needs " + std::string(what));
    return {};
}

std::string Statement::textOperand(std::string_view what) {
    const Value given = operand(what);
    return given.empty() ? "" : given.front();
}

std::int16_t Statement::numberOperand(std::string_view what) {
    const Value given = operand(what);
    return given.empty() ? 0 : toNumber(given.front());
}

void Statement::positionOperand(std::int16_t& row, std::int16_t& column) {
    const Value given = operand("a position, as row,column");
    if (given.empty()) return;
    if (given.size() != 2) return fail("a position is written as row,column");
    row = toNumber(given[0]);
    column = toNumber(given[1]);
}

std::string Statement::caption() {
    const Word* word = take([](const Word& each) { return each.name.empty() && each.quoted; });
    return word != nullptr ? word->value.front() : "";
}

std::optional<Value> Statement::value(std::string_view name) {
    const Word* word = take([name](const Word& each) { return each.name == name; });
    return word != nullptr ? std::optional(word->value) : std::nullopt;
}

bool Statement::has(std::string_view name) const {
    return std::ranges::count(words_, name, &Word::name) > 0;
}

bool Statement::flag(std::string_view name) {
    return take(
        [name](const Word& each) { return each.name.empty() && !each.quoted && each.value[0] == name; });
}

std::optional<std::string> Statement::single(std::string_view name) {
    const std::optional<Value> given = value(name);
    if (!given) return std::nullopt;
    if (given->size() > 1) fail(std::string(name) + " takes one value; put a text with a comma in quotes");
    return given->front();
}

void Statement::text(std::string_view name, std::string& target) {
    target = single(name).value_or(target);
}

std::optional<std::pair<std::string, std::string>> Statement::pair(std::string_view name) {
    const std::optional<std::string> given = single(name);
    if (!given) return std::nullopt;
    const std::size_t cross = given->find('x');
    if (cross != std::string::npos) return std::pair(given->substr(0, cross), given->substr(cross + 1));
    fail(std::string(name) + " is written as WIDTHxHEIGHT");
    return std::nullopt;
}

void Statement::size(std::string_view name, std::int16_t& width, std::int16_t& height) {
    if (const auto given = pair(name)) {
        width = toNumber(given->first, 0);
        height = toNumber(given->second, 0);
    }
}

void Statement::sizeInTenths(std::int16_t& width, std::int16_t& height) {
    if (const auto given = pair("size")) {
        width = toTenths(given->first);
        height = toTenths(given->second);
    }
    if (const auto given = single("width")) width = toTenths(*given);
    if (const auto given = single("height")) height = toTenths(*given);
}

int Statement::toNumber(const std::string& text, int least, int most) const {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number >= least && number <= most)
        return number;
    fail('"' + text + "\" is not a number from " + std::to_string(least) + " to " + std::to_string(most));
    return 0;
}

std::int16_t Statement::toTenths(const std::string& text) const {
    using runtime::kTenths;
    const std::size_t point = text.find('.');
    const int cells = toNumber(text.substr(0, point), 0, INT16_MAX / kTenths - 1);
    return cells * kTenths +
           (point == std::string::npos ? 0 : toNumber(text.substr(point + 1), 0, kTenths - 1));
}

}  // namespace panelcompiler
