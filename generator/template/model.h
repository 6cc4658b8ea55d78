// What a template may ask of the panel that it is generating for. The template machinery knows no panel
// records beyond the bytes that this gives it, so it compiles anywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace generator {

/// The loops over the panel's items, by the number of the macro that starts them.
enum class LoopKind {
    ProgramOffsets = 7,
    ProgramNumbers = 18,
    RecordOrder = 19,
    TabOrder = 56,
    Layout = 91,
    Statics = 33,
    Groups = 57,
};

/// One item that a loop visits: a field, a static or a group.
struct LoopItem {
    enum class Kind { Field, Static, Group };
    Kind kind = Kind::Field;
    /// A field's or a group's id; for a static, its place among the statics.
    int handle = 0;

    // Of a field: its own.
    int occurrence = 0;
    int programOffset = 0;
    int programLength = 0;
    int programNumber = 0;
    int repeatId = 0;

    // For the layout grid: cells, and tenths of a cell.
    int row = 0;
    int column = 0;
    int width = 0;
    int height = 0;
    /// The height in pixels that the item has when its own is 0; for a static, 0.
    int heightWhenUnsized = 0;
    /// A combo box's height in pixels, whatever its own; otherwise 0.
    int fixedHeight = 0;
};

/// What the generator needs of the current repeat group.
struct RepeatFacts {
    int occurrences = 1;
    int rowLength = 0;
    int memberCount = 0;
};

/// The records that macros read, by the macro.
enum class RecordKind { Field = 26, Group = 30, Panel = 32, Static = 34, Menu = 54, Font = 101 };

/// A record as a definition block holds it, from its header of part lengths on; empty when there is none.
using RecordBytes = std::vector<std::uint8_t>;

/// Whose colour a colour macro names.
enum class ColorOwner { Panel, Field, Static, Group };

struct PanelFacts {
    std::string name;  // Without trailing blanks.
    int programLength = 0;
    int programCount = 0;
    /// In pixels, as the panel states them; 0 when it leaves them to the window.
    int cellWidth = 0;
    int cellHeight = 0;
    /// Shift counts, 0 to 31.
    int widthDivision = 0;
    int heightDivision = 0;
    /// Those of the panel as it is shown, for the layout grid.
    int gridCellWidth = 0;
    int gridCellHeight = 0;
};

class PanelModel {
public:
    virtual ~PanelModel() = default;

    /// Brings the panel's program area up to date, once the template has been found. The field that is
    /// current then is the current one until a loop makes its items current.
    virtual void layOut() = 0;

    virtual PanelFacts panel() const = 0;

    /// The items of a loop in its order. The program-offset loop leaves the fields that share an offset to
    /// the generator. At most `kLongestItemList` items are asked for.
    virtual std::vector<LoopItem> items(LoopKind loop) = 0;

    /// Makes the item current, with its group and repeat group. A field also takes its place in the tab
    /// order as its tab number.
    virtual void select(const LoopItem& item) = 0;

    /// Of the current field, static, group, panel, menu; the font of the current field or static.
    virtual RecordBytes record(RecordKind kind, bool ofStatic) = 0;

    /// The current field's data name, and that of its group; empty when it has none.
    virtual std::string fieldDataName() = 0;
    virtual std::string groupDataName() = 0;
    /// The COBOL picture of the current field's item in the program's area.
    virtual std::string programPicture() = 0;
    /// The current field's initial value as shown, at least its maximum length long.
    virtual std::string shownValue() = 0;
    virtual bool isNumericField() = 0;
    virtual int fieldId() = 0;
    virtual int maximumLength() = 0;
    /// Nothing when the current field is in none.
    virtual std::optional<RepeatFacts> repeatGroup() = 0;

    virtual int colorNumber(ColorOwner owner) = 0;
    /// Of a palette colour: its index; nothing for any other kind of colour.
    virtual std::optional<int> paletteIndex(int colorNumber, bool background) = 0;

    /// False when the panel has no toolbar panel. Lays out the toolbar's program area behind the panel's,
    /// and makes it the panel that every macro speaks of until `leaveToolbar`.
    virtual bool enterToolbar() = 0;
    virtual void leaveToolbar() = 0;
};

/// The settings of the runtime that a generated text depends on.
struct RuntimeSettings {
    bool decimalComma = false;
    bool separateSign = false;
    /// The data names are for a language that takes "_" in place of "-".
    bool underscoreNames = false;
    /// The three letters that begin the names of block files.
    std::string prefix = "PLD";
    /// The user's current panel file, without trailing blanks.
    std::string panelFileName;
};

inline constexpr std::size_t kLongestItemList = 499;

}  // namespace generator
