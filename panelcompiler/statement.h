// One statement of a panel source, and the reading of its values. docs/panel-language.md has the rules.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/flags.h"
#include "common/padded_text.h"

namespace panelcompiler {

/// Each as "file:line: reason".
using Errors = std::vector<std::string>;

/// What follows a name and "=", or stands alone: one or more items, separated by commas.
using Value = std::vector<std::string>;

template <typename T>
struct Choice {
    std::string_view name;
    T value;
};

/// The readers below leave their target alone when the statement lacks the property. A value that is
/// wrong is reported, and so in the end is any that nothing has read.
class Statement {
public:
    struct Word {
        std::string name;  // Empty for a value that stands alone.
        Value value;
        bool quoted = false;
        bool read = false;
    };

    Statement(std::string keyword, std::vector<Word> words, std::string origin, Errors& errors);

    const std::string& keyword() const { return keyword_; }
    void fail(const std::string& reason) const;
    void reportUnread() const;

    /// The next value that stands alone, which must be there. `what` names it for the user.
    Value operand(std::string_view what);
    std::string textOperand(std::string_view what);
    std::int16_t numberOperand(std::string_view what);
    void positionOperand(std::int16_t& row, std::int16_t& column);

    /// The first quoted text that stands alone, or an empty one.
    std::string caption();

    std::optional<Value> value(std::string_view name);
    bool has(std::string_view name) const;

    /// Whether the name stands alone as a word.
    bool flag(std::string_view name);

    void text(std::string_view name, std::string& target);

    template <std::size_t Width>
    void text(std::string_view name, common::PaddedText<Width>& target) {
        std::string given(target.whole());
        text(name, given);
        target = fitted<Width>(given);
    }

    template <std::size_t Width>
    common::PaddedText<Width> fitted(const std::string& text) const {
        if (text.size() > Width)
            fail('"' + text + "\" is longer than " + std::to_string(Width) + " characters");
        return std::string_view(text);
    }

    template <std::integral T>
    void number(std::string_view name, T& target) {
        if (const std::optional<std::string> given = single(name)) {
            target = toNumber(*given, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        }
    }

    /// Whole numbers, written as 60x20.
    void size(std::string_view name, std::int16_t& width, std::int16_t& height);

    /// Cells with at most one decimal, written as size=12.5x2 or as width= and height=. Stored in tenths.
    void sizeInTenths(std::int16_t& width, std::int16_t& height);

    template <typename T>
    void choice(std::string_view name, T& target,
                std::initializer_list<Choice<std::type_identity_t<T>>> choices) {
        const std::optional<std::string> given = single(name);
        if (!given) return;
        std::string known;
        for (const auto& [choiceName, choiceValue] : choices) {
            if (choiceName == *given) {
                target = choiceValue;
                return;
            }
            known.append(known.empty() ? "" : ", ").append(choiceName);
        }
        fail(std::string(name) + " must be one of: " + known);
    }

    template <typename T>
    void flags(common::Flags<T>& target, std::initializer_list<Choice<std::type_identity_t<T>>> choices) {
        for (const auto& [name, bit] : choices) {
            if (flag(name)) target.set(bit);
        }
    }

    int toNumber(const std::string& text, int least = INT16_MIN, int most = INT16_MAX) const;

private:
    Word* take(auto matches);
    std::optional<std::string> single(std::string_view name);
    std::optional<std::pair<std::string, std::string>> pair(std::string_view name);
    std::int16_t toTenths(const std::string& text) const;

    std::string keyword_;
    std::vector<Word> words_;
    std::string origin_;
    Errors* errors_;
};

}  // namespace panelcompiler
