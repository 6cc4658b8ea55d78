// The record of a field. It is also the block of the field codes.
#pragma once

#include "runtime/core/records/panel_header.h"

namespace runtime {

enum class ControlType : char {
    /// An entry field that the runtime draws and edits itself.
    Drawn = 0,
    Edit = 'e',
    PushButton = 'p',
    RadioButton = 'r',
    CheckBox = 'c',
    ComboBox = 'o',
    ListBox = 'l',
    Image = 'i',
    VerticalScrollBar = 'v',
    HorizontalScrollBar = 'h',
};

/// What the letter means depends on the control type.
enum class DataType : std::uint8_t {
    Any = 0,
    Numeric = 'n',
    Date = 'd',

    DefaultPushButton = 1,

    DropDown = 0,
    DropDownWithoutEntry = 1,
    FixedDropDown = 2,

    Bitmap = 0,
    BitmapExactSize = 1,
    BitmapPushButton = 2,
    BitmapRadioButton = 3,
    BitmapCheckBox = 4,
    CustomControl = 5,
    /// Image types above this are media.
    LastNonMedia = 10,
    AudioPlay = 'a',
    AudioHold = 'b',
    AudioReplay = 'c',
    VideoPlay = 'v',
    VideoHold = 'w',
    VideoReplay = 'x',
};

/// Added to a field's data type or a static's type while its area is erased, so that it is not drawn.
inline constexpr std::uint8_t kBeingErased = 0x80;

enum class Protection : char {
    None = 0,
    Protected = 'p',
    DisplayOnly = 'y',
    Greyed = 'g',
    Secure = 's',
    Hidden = 'h',
};

/// When input in the field returns to the program.
enum class ProgramControl : char {
    Never = 0,
    OnExit = 'a',
    IfModified = 'm',
    IfSelected = 's',
    OnExitOrSelect = 'o'
};

enum class LetterCase : char { AsTyped = 0, Upper = 'u', Lower = 'l', FirstUpper = 'f' };

/// What the letter means depends on the control type.
enum class Usage : char {
    Default = 0,

    Skip = 'y',
    NoSkip = 'n',
    MultiLine = 'm',
    MultiLineScrolling = 's',
    HorizontalScrolling = 'h',
    SpinButton = 'b',

    ImmediateReturn = 'i',

    WindowedImage = 'w',
    ControlTakesTabAndEnter = 't',

    UnsortedList = 'o',
    MultipleSorted = 'm',
    MultipleUnsorted = 'n',

    SortedComboBox = 'o',
};

/// What the letter means depends on the control type.
enum class SpecialFormat : char {
    None = 0,

    Special = 'y',
    MarkLineEnds = 'e',

    SizeFieldToImage = 'i',
    SizeImageToField = 'f',

    TabStops = 't',
    HorizontalScrolling = 'h',
    HorizontalScrollingWithoutTabs = 'n',
};

enum class FieldFlag : std::uint8_t {
    /// The help panel is run to pick the field's value.
    AutoInput = 0x01,
    DisabledInGroup = 0x02,
    NoDeleteOnResize = 0x04,
    NoBringWindowToTop = 0x08,
    DynamicHtmlValues = 0x10,
    MultipleImageButton = 0x20,
    /// The text is for a custom control's library or the printer, and is not shown.
    PassThrough = 0x40,
    /// Of an image: the colour of its first pixel becomes the field's background colour.
    ImageTakesFieldColor = 0x80,

    // Of a custom control, while the session runs.
    ControlCreationTried = 0x01,
    /// The field's value is to be given to the control when it is next drawn.
    ControlValuePending = 0x02,
};

/// What the designer has fixed, in place of having it assigned.
enum class ProgramData : std::uint8_t {
    FixedOffset = 0x01,
    FixedLength = 0x02,
    FixedNumber = 0x04,
    FixedDecimals = 0x08,
    OldGroupOrScrollBar = 0x10,
};

#pragma pack(push, 1)

/// What each occurrence in a repeat group has of its own. The record of an occurrence copy is only this.
struct FieldHead {
    FieldId id;
    std::uint32_t controlHandle;  // Meaningful only while the field is displayed.
    std::int16_t occurrence;      // From 2 on, the field is a copy of its base field.
    FieldId baseId;
    std::int16_t row;
    std::int16_t column;
    std::uint16_t programOffset;  // In the caller's value area.
    std::int16_t fieldNumber;     // The place in the field order, from 1.
    std::int16_t tabNumber;       // The place in the tab order, from 1; 0 for none.
};
static_assert(sizeof(FieldHead) == 20);

struct FieldLayout {
    FieldHead head;
    std::int16_t programNumber;  // The field's byte in the caller's other areas, from 1; 0 for none.
    std::int16_t width;          // In tenths of a cell.
    std::int16_t height;         // 0 is one line.
    std::int16_t maximumLength;
    std::int16_t programLength;
    std::int16_t itemLength;
    std::int16_t carried1;
    KeyCode helpKey;  // Of a button: the key that it stands for.
    std::int16_t carried2;
    std::int16_t groupId;
    std::int16_t repeatId;
    FontId fontId;
};
static_assert(sizeof(FieldLayout) == 44);

struct FieldAttributes {
    DataName name;
    DataType dataType;
    Protection protection;
    std::uint8_t decimals;
    std::uint8_t carried1[4];
    YesNo initializeIfNumeric;
    common::Flags<FieldFlag> flags;
    std::uint8_t controlLibrary;  // The slot of a custom control's library, plus 1.
    Name helpPanel;
    std::uint8_t carried2[8];
    YesNo required;
    ProgramControl programControl;
    Justify justify;
    char fillCharacter;
    std::uint8_t carried3;
    SpecialFormat specialFormat;
    LetterCase letterCase;
    YesNo embeddedBlanks;
    ColorNumber focusColor;
    Usage usage;
    CursorShape cursorShape;
    YesNo blankFirst;
    YesNo blankIfZero;
    ControlType controlType;
    ColorNumber color;
    char mnemonic;
    BorderType border;
    common::Flags<ProgramData> programData;
};
static_assert(sizeof(FieldAttributes) == 74);

#pragma pack(pop)

/// The texts of a field, in their order.
enum class FieldText {
    Format,
    Caption,
    /// The initial value; a push button's caption; the items of a list; the names of an image.
    Value,
    Carried1,
    Range,
    /// The values allowed; of a check box or radio button, the one when set and the one when not.
    DiscreteValues,
    Message,
    Carried2,
    HelpKeyword,
};
inline constexpr std::size_t kFieldTextCount = 9;

inline constexpr std::int16_t kFirstCopyOccurrence = 2;

inline constexpr RecordShape kFieldShape{HeaderSize(kFieldTextCount), sizeof(FieldLayout),
                                         sizeof(FieldAttributes)};
/// Its header states only the length of its numbers.
inline constexpr RecordShape kOccurrenceShape{2 * kWordSize, sizeof(FieldHead)};

}  // namespace runtime
