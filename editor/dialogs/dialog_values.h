// The value areas of the editor's own panels. Each is one contract with its panel in editor/panels/, whose
// fields take these bytes in this order; a test holds the two together.
#pragma once

#include <array>

#include "runtime/core/calls/parameter_block.h"
#include "runtime/core/records/letters.h"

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
/// Which edges of the aligned objects meet those of the first; anything else leaves them.
enum class Alignment : char { Unchanged = 0, LeftEdges = 'l', RightEdges = 'r', Centres = 'c', Tops = 't' };

struct AlignDialogValues {
    Alignment alignment;
    runtime::YesNo stack;
    runtime::YesNo sideBySide;
    std::array<char, 2> rowGap;
    std::array<char, 2> columnGap;
    runtime::YesNo sameHeight;
    runtime::YesNo sameWidth;
};
static_assert(sizeof(AlignDialogValues) == 9);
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

/// "$filelis": a name or pattern, a directory, the list of its files (a path and a pattern, and the full name
/// after a choice) and the list of directories (the directory chosen). The fields are tab stops 1 to 4.
struct FileListValues {
    static constexpr std::int16_t kNameTab = 1, kDirectoryTab = 2, kFileListTab = 3, kDirectoryListTab = 4;
    std::array<char, 12> name;
    std::array<char, 68> directory;
    std::array<char, 80> fileList;
    std::array<char, 68> directoryList;
    std::array<char, 72> unused;
};
static_assert(sizeof(FileListValues) == 300);

/// "$newfile": the new file's name, its directory, and the list of directories; tab stops 1 to 3.
struct NewFileValues {
    static constexpr std::int16_t kNameTab = 1, kDirectoryTab = 2, kDirectoryListTab = 3;
    std::array<char, 12> name;
    std::array<char, 68> directory;
    std::array<char, 68> directoryList;
    std::array<char, 152> unused;
};
static_assert(sizeof(NewFileValues) == 300);

/// "$menupan": one line for each menu item: '=' for each level below the top and the text (or "-" for a
/// separator), the item's id and key in digits, and 'x' for an item that is chosen without taking the input.
struct MenuEditorValues {
    static constexpr std::size_t kLines = 600;
    struct Line {
        std::array<char, 40> text;
        std::array<char, 3> id;
        std::array<char, 3> key;
        char mark;
    };
    std::array<Line, kLines> lines;
    std::array<char, 1800> unused;
};
static_assert(sizeof(MenuEditorValues::Line) == 47);
static_assert(sizeof(MenuEditorValues) == 30000);

#pragma pack(pop)

}  // namespace editor
