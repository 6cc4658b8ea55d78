// Blocks of the definition codes as a program declares them, and a panel to try them on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/records/current.h"
#include "tests/runtime/support/linked_runtime.h"

namespace runtime {

template <typename T>
std::string TextOf(const T& object) {
    return std::string(common::AsText(common::BytesOf(object)));
}

inline std::string Words(const std::vector<int>& words) {
    std::string text;
    for (const int word : words) text += TextOf(static_cast<std::int16_t>(word));
    return text;
}

/// A block of three areas. Each call checks that the bytes behind it are left alone.
class Block {
public:
    /// The last area holds the texts. It is cut, or filled up with '.', to `room` if that is given.
    Block(const std::string& numbers, const std::string& letters, const std::vector<std::string>& texts,
          std::optional<std::size_t> room = {}) {
        std::string lengths, variable;
        for (const std::string& text : texts) {
            lengths += TextOf<std::uint16_t>(text.size());
            variable += text;
        }
        variable.resize(room.value_or(variable.size()), '.');
        bytes_ = Words({0, int(HeaderSize(texts.size())), int(numbers.size()), int(letters.size()),
                        int(variable.size())}) +
                 lengths + numbers + letters + variable + kGuard;
    }

    int call(FunctionCode code) {
        const int result = support::LinkedRuntime().call(code, bytes_.data());
        EXPECT_TRUE(bytes_.ends_with(kGuard))
            << "code " << static_cast<int>(code) << " wrote behind its block";
        return result;
    }

    /// The first step of a get-next code.
    int restart(FunctionCode code) {
        parameters().as<ShortBlock>().returnCode = -1;
        return call(code);
    }

    ParameterBlock parameters() { return ParameterBlock(bytes_.data()); }
    Record record() { return Record(parameters()); }
    std::string variable() { return std::string(common::AsText(record().part(Part::Variable))); }
    std::string text(auto index) {
        return std::string(common::AsText(record().text(static_cast<std::size_t>(index))));
    }

    template <typename Layout>
    Layout numbers() {
        return common::Load<Layout>(record().part(Part::Numbers));
    }

private:
    static inline const std::string kGuard = std::string(200, '#');

    std::string bytes_;
};

inline std::vector<std::string> FieldTexts(std::vector<std::string> first = {}) {
    first.resize(kFieldTextCount);
    return first;
}

inline Block FieldBlock(const FieldLayout& layout, const FieldAttributes& attributes = {},
                        const std::vector<std::string>& texts = FieldTexts(),
                        std::optional<std::size_t> room = {}) {
    return {TextOf(layout), TextOf(attributes), texts, room};
}

/// A test with a current panel that has no items yet.
class EmptyPanel : public testing::Test {
protected:
    explicit EmptyPanel(std::string_view options = "") {
        support::LinkedRuntime().setOptions(options);
        Block header(TextOf(PanelGeometry{.width = 80, .height = 25}),
                     TextOf(PanelProperties{.name = "TEST"}), std::vector<std::string>(kPanelTextCount));
        EXPECT_EQ(header.call(FunctionCode::SetPanelDef), 0);
    }

    static Field AddField(const FieldLayout& layout, const FieldAttributes& attributes = {},
                          const std::vector<std::string>& texts = FieldTexts()) {
        EXPECT_EQ(FieldBlock(layout, attributes, texts).call(FunctionCode::SetFieldDef), 0);
        return CurrentField();
    }

    static Field AddFieldAt(std::int16_t row, std::int16_t column, const FieldAttributes& attributes = {}) {
        return AddField({.head = {.row = row, .column = column}}, attributes);
    }

    static void RemoveField(FieldId id) {
        EXPECT_EQ(FieldBlock({.head = {.id = id}}).call(FunctionCode::DeleteField), 0);
    }

    using Ids = std::vector<FieldId>;
    static Ids List(Section section) { return CurrentPanel().section(section).words().toVector(); }

    static Ids RecordOrder() {
        Ids ids;
        for (const Field field : FieldsOf(CurrentPanel())) ids.push_back(field.id());
        return ids;
    }

    static std::string PanelBytes() { return std::string(common::AsText(CurrentPanel().object().bytes())); }
};

/// The same for a program whose texts are in the OEM character set.
class EmptyOemPanel : public EmptyPanel {
protected:
    EmptyOemPanel() : EmptyPanel("PLDIBM=1") {}

    static inline const std::string kOem = "caf\x82";
    static inline const std::string kAnsi = "caf\xE9";
};

}  // namespace runtime
