// The value areas of the editor's own panels. Each is one contract with its panel in editor/panels/, whose
// fields take these bytes in this order; a test holds the two together.
#pragma once

#include <array>

#include "runtime/core/calls/parameter_block.h"

namespace editor {

#pragma pack(push, 1)

/// "$mainwin": the current object's text, the key that a button returns, and the option list.
struct MainWindowValues {
    std::array<char, 500> objectText;
    std::array<char, 8> fieldKey;
    std::array<char, 20> optionList;
};
static_assert(sizeof(MainWindowValues) == 528);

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

#pragma pack(pop)

}  // namespace editor
