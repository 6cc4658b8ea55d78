// The value areas of the editor's own panels. Each is one contract with its panel in editor/panels/, whose
// fields take these bytes in this order; a test holds the two together.
#pragma once

#include <array>

#include "runtime/core/calls/parameter_block.h"

namespace editor {

#pragma pack(push, 1)

/// "$mainwin": the object text line, which shows the current object and takes changes to it.
struct MainWindowValues {
    std::array<char, 30> name;
    /// A static's text, a field's caption, value or list items, a repeat group's values or file.
    std::array<char, 500> text;
    /// A field's picture; the key of a button as three digits; the rows of a repeat group likewise.
    std::array<char, 30> format;
    /// The label of the option that the current option tool chooses.
    std::array<char, 20> option;
};
static_assert(sizeof(MainWindowValues) == 580);

/// "$namepan": the name under which a panel is saved.
struct NameDialogValues {
    runtime::Name name;
};
static_assert(sizeof(NameDialogValues) == 8);

/// "$generat": the template file that the code generator runs.
struct TemplateDialogValues {
    std::array<char, 260> templateName;
};
static_assert(sizeof(TemplateDialogValues) == 260);

/// "$genpanl": the target file being written, and how many lines it has.
struct ProgressPanelValues {
    std::array<char, 12> target;
    std::array<char, 4> lineCount;
};
static_assert(sizeof(ProgressPanelValues) == 16);
/// "$fldvals": a field's range and its discrete values, in the form in which the field shows them.
struct FieldValuesDialogValues {
    static constexpr std::size_t kValueCount = 100;
    using Line = std::array<char, 80>;

    Line low;
    Line high;
    std::array<Line, kValueCount> values;
};
static_assert(sizeof(FieldValuesDialogValues) == 8160);

/// "$align  ": how the selected objects are aligned; the gaps are two digits each.
struct AlignDialogValues {
    char alignment;
    char stack;
    char sideBySide;
    std::array<char, 2> rowGap;
    std::array<char, 2> columnGap;
    char sameHeight;
    char sameWidth;
};
static_assert(sizeof(AlignDialogValues) == 9);

#pragma pack(pop)

}  // namespace editor
