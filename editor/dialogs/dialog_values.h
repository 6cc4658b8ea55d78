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

/// "$openpan": a name that the user types, and the panels of the file with their descriptions.
struct OpenPanelValues {
    static constexpr std::size_t kRows = 600;
    static constexpr std::size_t kDescriptionLength = 20;
    struct Row {
        runtime::Name name;
        std::array<char, kDescriptionLength> description;
    };
    runtime::Name typed;
    std::array<Row, kRows> rows;
};
static_assert(sizeof(OpenPanelValues) == 16808);

#pragma pack(pop)

}  // namespace editor
