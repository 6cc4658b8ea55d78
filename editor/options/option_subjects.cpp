/*
 * Gives the option dialogs writable bytes and texts of a definition block, chosen by area or item
 * number. The spans view the live block, so a write through them changes it at once.
 */
#include "editor/options/option_subjects.h"

namespace editor {

std::span<std::uint8_t> ObjectSubject::area(AttributeArea which) {
    switch (which) {
        case AttributeArea::Numbers: return block_.numbers();
        case AttributeArea::Letters: return block_.letters();
        // An object has no settings area: its tables must name only numbers and letters.
        default: return {};
    }
}

std::span<std::uint8_t> PanelSubject::area(AttributeArea which) {
    switch (which) {
        case AttributeArea::Numbers: return common::BytesOf(panel_.geometry);
        case AttributeArea::Letters: return common::BytesOf(panel_.properties);
        case AttributeArea::Settings: return common::BytesOf(settings_);
    }
    return {};
}

std::string_view PanelSubject::text(std::size_t item) const {
    // Undoes the cast that Item() makes in the panel tables.
    return panel_.text(static_cast<runtime::PanelText>(item));
}

bool PanelSubject::setText(std::size_t item, std::string_view value) {
    return panel_.setText(static_cast<runtime::PanelText>(item), value);
}

}  // namespace editor
