// What the option dialogs read and write: an object's definition block, or the edited panel's header with
// its own values.
#pragma once

#include "editor/entry/editor_state.h"
#include "editor/options/option_answers.h"
#include "editor/properties/object_blocks.h"

namespace editor {

/// A field, static, group or repeat group in its block: numbers, letters and texts.
class ObjectSubject final : public OptionSubject {
public:
    explicit ObjectSubject(ObjectBlock& block) : block_(block) {}
    std::span<std::uint8_t> area(AttributeArea which) override;
    std::string_view text(std::size_t item) const override { return block_.text(item); }
    bool setText(std::size_t item, std::string_view value) override { return block_.setText(item, value); }

private:
    ObjectBlock& block_;
};

/// A panel's header: its geometry as numbers, its properties as letters, and its own values.
class PanelSubject final : public OptionSubject {
public:
    PanelSubject(PanelBlock& panel, PanelSettings& settings) : panel_(panel), settings_(settings) {}
    std::span<std::uint8_t> area(AttributeArea which) override;
    std::string_view text(std::size_t item) const override;
    bool setText(std::size_t item, std::string_view value) override;

private:
    PanelBlock& panel_;
    PanelSettings& settings_;
};

}  // namespace editor
