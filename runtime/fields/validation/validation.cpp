#include "runtime/fields/validation/validation.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/table/tab_order.h"
#include "runtime/fields/validation/input_errors.h"
#include "runtime/fields/validation/input_rules.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

/// Faulty input that a switch of windows has interrupted.
struct KeptInputText {
    Field field;
    int tableOccurrence;
    std::string text;
};

struct ValidationState {
    std::vector<KeptInputText> keptTexts;
} state;

std::optional<std::string> TakeKeptText(Field field) {
    std::erase_if(state.keptTexts, [](const KeptInputText& kept) { return !kept.field; });
    const auto found = std::ranges::find_if(state.keptTexts, [field](const KeptInputText& kept) {
        return kept.field == field.base() && kept.tableOccurrence == TableOccurrenceOf(field);
    });
    if (found == state.keptTexts.end()) return std::nullopt;
    std::string text = std::move(found->text);
    state.keptTexts.erase(found);
    return text;
}

bool KeepsFaultyText(Action action) {
    return action.is(ActionCode::WindowSwitched) &&
           Conversation().switchReporting == SwitchReporting::KeepingInput;
}

bool LeadsBack(Field field, Action action) {
    if (!action.is(ActionCode::GoToClickedField))
        return action.is(ActionCode::PreviousField, ActionCode::LastField);
    return GetTabIndex(Field(field.panel(), Conversation().clickedField)) < GetTabIndex(field);
}

InputRules RulesOf(Field field, Action action) {
    const FieldAttributes& attributes = field.attributes();
    const BackTabRule backTab = field.panel().properties().backTabRule;
    const bool mayStayEmpty =
        (backTab == BackTabRule::Always || backTab == BackTabRule::Overrides) && LeadsBack(field, action);
    return {
        .required = attributes.required == YesNo::Yes && !mayStayEmpty,
        .letterCase = attributes.letterCase,
        .forbidsEmbeddedBlanks = attributes.embeddedBlanks == YesNo::No,
        .refusesExcess = field.is(ControlType::Edit),
        .range = std::string(field.text(FieldText::Range)),
        .discreteValues = std::string(field.text(FieldText::DiscreteValues)),
    };
}

void DropPendingMove() {
    Pending().key = key::kNone;
    Pending().fieldClick = 0;
    Pending().windowSwitch = 0;
    Conversation().clickedField = 0;
}

/// A justified text is edited from the left of its buffer, and at its end. Masks and dates keep their places.
void RewindForEditing(const FieldFormat& format, EditedText& edited) {
    if (edited.drawing.justify == Justify::None || format.isMask || format.isDate()) return;
    LeftJustifyText(std::span(edited.text).first(format.displayLength));
    edited.cursor = static_cast<int>(common::TrimmedLength(SubText(edited.text, 0, format.displayLength)));
}

void ReportInputError(Field field, EditedText& edited, InputError error) {
    edited.cursor = 0;
    edited.drawing.firstShown = 0;
    DropPendingMove();
    if (field.is(ControlType::Drawn)) {
        RewindForEditing(FormatOf(field), edited);
        DrawFieldByType(field, edited.text, edited.drawing);
    }
    ShowInputError(field, error);
}

}  // namespace

bool ValidateField(Field field, EditedText& edited, Action& action) {
    TakeKeptText(field);
    const PanelProperties panel = field.panel().properties();
    if (panel.flags.has(PanelFlag::IgnoreEdits)) {
        action.flags.set(ActionFlag::Cancel);
        return true;
    }
    const std::string typed = edited.text;
    const std::optional<InputError> error =
        IsScrollingEntry(field) ? std::nullopt
                                : CheckInput(FormatOf(field), RulesOf(field, action), edited.text);
    if (!error && panel.options.has(PanelOption::AlwaysPassData)) action.flags.clear(ActionFlag::Cancel);
    if (!error || action.has(ActionFlag::Cancel)) return true;

    if (KeepsFaultyText(action)) {
        state.keptTexts.push_back({field.base(), TableOccurrenceOf(field), typed});
        action.code = ActionCode::InputError;
        return true;
    }
    ReportInputError(field, edited, *error);
    return false;
}

bool CheckTypedChar(Field field, char character, int position) {
    const std::optional<InputError> error =
        CheckCharacter(FormatOf(field), character, common::AsLength(position));
    if (error) ShowInputError(field, *error);
    return !error;
}

std::optional<std::string> RestorePendingInput(Field field) {
    std::optional<std::string> text = TakeKeptText(field);
    if (text) Conversation().clickedField = field.id();
    return text;
}

}  // namespace runtime
