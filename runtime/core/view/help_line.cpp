/*
 * Keeps the message line in step with a field: the message is looked up, its owner is compared
 * with the one kept in the panel's `startField`, and the text is drawn when the two differ. A
 * redraw skips that comparison and leaves `startField` alone.
 */
#include "runtime/core/view/help_line.h"

#include <string>

#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/drawing.h"
#include "runtime/core/store/fonts.h"

namespace runtime {
namespace {

/// Remembered in place of a field's id while the line shows the panel's message.
constexpr FieldId kPanelMessage = -1;

struct Message {
    FieldId owner;
    std::string text;
};

bool HasMessageLine() {
    return CurrentPanel().geometry().messageLength < 0;
}

Message MessageFor(Field field) {
    const std::string_view own = common::Trimmed(field.text(FieldText::Message));
    if (!own.empty()) return {field.base().id(), std::string(own)};
    return {kPanelMessage,
            std::string(common::Trimmed(common::AsText(CurrentPanel().text(PanelText::Message))))};
}

void Draw(const Message& message, bool withSeparator) {
    SelectItemFont(0);
    display::DrawMessageLine(message.text, withSeparator);
}

}  // namespace

void ShowFieldHelpLine(Field field) {
    if (!HasMessageLine()) return;
    const Message message = MessageFor(field);
    // Owners are compared, not texts. Moving between two fields without a message of their own
    // draws nothing, as both yield -1.
    if (message.owner == CurrentPanel().geometry().startField) return;
    CurrentPanel().geometry().startField = message.owner;
    Draw(message, false);
}

void RedrawFieldHelpLine(Field field) {
    if (HasMessageLine()) Draw(MessageFor(field), true);
}

}  // namespace runtime
