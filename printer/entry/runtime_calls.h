// The calls that the printer makes of its runtime, each with the block it needs filled in.
#pragma once

#include "printer/entry/runtime_records.h"

namespace printer {

/// An iteration's first call starts it over; the others take the next item.
enum class Iteration { Restart, Next };

/// The window in which panels are loaded for printing. It has no system window.
int OpenWorkingWindow();
void CloseWorkingWindow();

/// Answers 1 when the file could not be opened.
int OpenPanelFile(std::string_view name);

/// Opens the working window first. Answers the return word.
int LoadPanel(const Name& name);

int GetPanelDefinition(const Name& name, PanelHeaderBlock& header);
int GetRepeatGroupDefinition(RepeatGroupBlock& group);

/// An id of 0 or below is the printer's own default: Arial, 8 by 16, bold.
int GetFontDefinition(FontBlock& font);
int GetColorDefinition(std::uint8_t number, ColorBlock& color);

int NextFieldDefinition(FieldBlock& field, Iteration iteration);
int NextStaticDefinition(StaticBlock& item, Iteration iteration);
int NextGroupDefinition(GroupBlock& group, Iteration iteration);

void CloseRuntimeFile();

}  // namespace printer
