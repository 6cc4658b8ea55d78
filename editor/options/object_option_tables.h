// The answers of the object option dialogs: where each lies in its panel's value area, and which attribute
// of the object it stands for. The panels in the editor's panel file take these places.
#pragma once

#include <span>

#include "editor/entry/names.h"
#include "editor/options/option_answers.h"

namespace editor {

struct OptionDialogTable {
    Name panel;
    std::size_t valueLength;
    std::size_t stateLength;
    std::span<const Answer> answers;
};

/// Of a field and of a static, which share the display panel.
const OptionDialogTable& FieldDisplayTable();
const OptionDialogTable& StaticDisplayTable();
const OptionDialogTable& FieldInputTable();
const OptionDialogTable& FieldDataTable();
const OptionDialogTable& FieldSupportTable();
const OptionDialogTable& GroupTable();
const OptionDialogTable& RepeatGroupTable();

/// Every table of the object and panel dialogs, for those who check them against the panels.
std::span<const OptionDialogTable* const> AllOptionDialogTables();

}  // namespace editor
