// The values that a property row offers: each item reads the value, " = " and its meaning, or is a word such
// as "No" or "Default" that stands for 0. A list whose row depends on the control type is divided into
// sections, each led by the control types and image types that it serves.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace editor {

/// Ends with a null.
using ValueList = const char* const*;

namespace values {

extern const char* const kControlType[];
extern const char* const kFieldType[];
extern const char* const kProtection[];
extern const char* const kProgramControl[];
extern const char* const kUsage[];
extern const char* const kSpecialFormat[];
extern const char* const kFieldBorder[];
extern const char* const kInitializeIfNumeric[];
extern const char* const kFieldMiscellaneous[];
extern const char* const kRequired[];
extern const char* const kFieldJustify[];
extern const char* const kCase[];
extern const char* const kEmbeddedBlanks[];
extern const char* const kFieldCursorShow[];
extern const char* const kBlankFirst[];
extern const char* const kProgramData[];
extern const char* const kFormControlType[];
extern const char* const kFormFieldType[];
extern const char* const kFormUsage[];
extern const char* const kFormBorder[];
extern const char* const kFormJustify[];
extern const char* const kWindowBorder[];
extern const char* const kPanelMiscellaneous[];
extern const char* const kMoreOptions[];
extern const char* const kOptions3[];
extern const char* const kMessageLength[];
extern const char* const kYesOrNo[];
extern const char* const kPanelCursorShow[];
extern const char* const kCursorMovement[];
extern const char* const kNoOrYes[];
extern const char* const kBacktabOverridesRequired[];
extern const char* const kCellUnits[];
extern const char* const kCellWidthDivision[];
extern const char* const kCellHeightDivision[];
extern const char* const kDateFormat[];
extern const char* const kTextOptions[];
extern const char* const kFormMiscellaneous[];
extern const char* const kFormMoreOptions[];
extern const char* const kLineCharacter[];
extern const char* const kStaticType[];
extern const char* const kStaticJustify[];
extern const char* const kStaticMiscellaneous[];
extern const char* const kSelectType[];
extern const char* const kGroupBorder[];
extern const char* const kFormSelectType[];
extern const char* const kRepeatBorder[];
extern const char* const kRepeatCursorMovement[];
extern const char* const kTabbingType[];
extern const char* const kRepeatMiscellaneous[];

}  // namespace values

/// The items of a list, selectors and all.
std::vector<std::string_view> ItemsOf(ValueList list);

/// The items of the section that serves a field of this control type and image type; the whole list
/// when it has no sections, and nothing when no section serves the field.
std::vector<std::string_view> SectionFor(ValueList list, char controlType, char typeByte);

}  // namespace editor
