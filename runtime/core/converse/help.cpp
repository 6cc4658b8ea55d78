/*
 * Answers help requests, either through the display's own help or through a popup panel that holds
 * a conversation of its own. That conversation nests in the one that asked, so the outer records
 * come back when its binding ends. For some fields the popup is a picker, and the value chosen in
 * it is stored in the field.
 */
#include "runtime/core/converse/help.h"

#include <optional>
#include <string>

#include "runtime/core/converse/get_input.h"
#include "runtime/core/converse/text_viewer.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/help.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/core/store/windows/window_opening.h"
#include "runtime/fields/drawing/field_display.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

constexpr std::size_t kLongestPickedValue = 80;

/// The current field's value, if the key that ended the conversation chooses it.
std::optional<std::string> PickedValue(KeyCode key) {
    if ((key != key::kEnter && key != event::kSelectionChanged) || !CurrentField()) return std::nullopt;
    std::string value = GetFieldValueText(CurrentField()).text;
    // The value is cut or padded to exactly 80 characters: a value of 4 gets 76 blanks.
    value.resize(kLongestPickedValue, ' ');
    return value;
}

/// Converses the panel of this name, or without one shows the text file, in a window that is closed again.
/// Answers the value that the user picked there, if any.
std::optional<std::string> RunPopupPanel(const Name& name) {
    const Window caller = CurrentWindow();
    if ((FindMember(name) ? InitWindowFromPanel(name) : OpenTextViewer(name)) != Result::Ok)
        return std::nullopt;
    // The popup is remembered because the conversation may end with another window current.
    const Window popup = CurrentWindow();

    // Both records are declared before the binding, so they still exist when its destructor writes
    // to them.
    ConverseRecord record{};
    PanelControlRecord control{};
    const ConverseBinding binding(common::BytesOf(record), common::BytesOf(control));
    DisplayFirstWindow();
    const bool conversed = GetInput() == Result::Ok;
    // The value is read before the popup is removed, while its field is still the current one.
    std::optional<std::string> picked = PickedValue(conversed ? BoundRecord().key : key::kNone);

    RemoveWindowRecord(popup);
    BringWindowToFront(caller);
    return picked;
}

void ShowHelp(std::string_view keyword, const Name& helpPanel) {
    const std::string_view topic = common::Trimmed(keyword);
    const bool shown = topic.empty() ? display::ShowHelpContents() : display::ShowHelpTopic(topic);
    // The popup panel is the fallback for when the display shows no help. Its picked value is
    // ignored.
    if (!shown && !helpPanel.isBlank()) RunPopupPanel(helpPanel);
}

void PickFieldValue(Field field, const Name& picker) {
    const std::optional<std::string> value = RunPopupPanel(picker);
    // The popup changed what is current, so the field is selected again before it is filled. If
    // nothing was picked or the selection fails, the field keeps its value.
    if (!value || !SelectField(field.id())) return;
    StoreInputValue(field, *value);
    DisplayFieldValue(field);
}

}  // namespace

void ShowPanelHelp(Panel panel) {
    ShowHelp(common::AsText(panel.text(PanelText::HelpKeyword)), Name(panel.properties().helpPanel));
}

void ShowFieldHelp(Field field) {
    const FieldAttributes attributes = field.attributes();
    // Such a field treats its help panel as a picker, and its help keyword is not consulted.
    if (attributes.flags.has(FieldFlag::AutoInput) && !attributes.helpPanel.isBlank()) {
        return PickFieldValue(field, attributes.helpPanel);
    }
    const std::string_view keyword = common::Trimmed(field.text(FieldText::HelpKeyword));
    // Without a keyword, the field's name serves as the topic.
    ShowHelp(keyword.empty() ? attributes.name.whole() : keyword, attributes.helpPanel);
}

}  // namespace runtime
