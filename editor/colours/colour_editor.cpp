/*
 * Runs the dialogs that define, preview and delete panel colours around one record kept for the
 * process. EditColour resets it, then loops: the sample is drawn, the user answers, and the typed
 * texts go into the record, which the runtime reads through PreviewedColourPart to draw colour 6.
 * F2 leads to the system's colour dialog or, failing that, to EditRgbColour, which changes the
 * same record. Only Enter stores the colour. PreviewColour overwrites that record too, so it must
 * not run during an edit.
 */
#include "editor/colours/colour_editor.h"

#include <algorithm>
#include <array>

#include "editor/calls/runtime_calls.h"
#include "editor/colours/preview.h"
#include "editor/dialogs/message_box.h"
#include "editor/options/option_dialog.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/seams/display/fonts.h"

namespace editor {
namespace {

namespace key = runtime::key;
using runtime::ColorKind;
using runtime::ColorSpec;
using runtime::KeyCode;

/// The colour being edited or previewed, kept for the process: the runtime asks for it whenever it draws
/// colour 6.
ColourRecordBlock& EditedColour() {
    static ColourRecordBlock record;
    return record;
}

constexpr ColorSpec System(std::uint8_t number) {
    return {.systemColor = number};
}

/// A new colour: the default text on the default window, and no name.
void ResetEditedColour(std::int16_t number) {
    ColourRecordBlock& record = EditedColour();
    record = {};
    record.number = number;
    record.colours = {System(1), System(2)};
}

const Name kColourPanel{"$colrpan"};
const Name kRgbPanel{"$rgbcolr"};
constexpr runtime::ColorNumber kPreviewColour = 6;
constexpr runtime::FieldId kForegroundField = 2;
constexpr std::uint8_t kTransparent = 12;
// Marks the part that the system's dialog is to choose; it must differ from every real kind, or
// ChooseColourPart could not tell a cancelled choice.
constexpr ColorKind kToBeChosen{'?'};

struct SampleCell {
    std::int16_t row;
    std::int16_t column;
};
constexpr SampleCell kColourSample{8, 3};
constexpr SampleCell kRgbSample{9, 4};

/// Draws the dialog's sample in the colour being edited.
void DrawSample(SampleCell cell) {
    // The sample is found by its row and column, so these must match the panel. The definition is
    // read first so that only its colour changes.
    StaticBlock sample;
    sample.layout.row = cell.row;
    sample.layout.column = cell.column;
    if (Call(FunctionCode::GetStaticDef, sample) != Result::Ok) return;
    sample.attributes.color = kPreviewColour;
    Issue(FunctionCode::SetStaticDef, sample);
}

// The place in these two lists gives the system colour's number, odd for texts and even for
// backgrounds: "Menu text" at index 2 gives 2 * 2 + 1 = 5, "Menu" gives 2 * 2 + 2 = 6. Another
// order would store other colours.
constexpr std::array<std::string_view, 4> kForegroundNames = {"Default text", "Highlight text", "Menu text",
                                                              "Button text"};
constexpr std::array<std::string_view, 4> kBackgroundNames = {"Default window", "Highlight", "Menu",
                                                              "Button"};
constexpr std::array<std::string_view, 16> kPaletteNames = {
    "Black",     "Blue",       "Green",       "Cyan",       "Red",  "Magenta",       "Brown",  "Light grey",
    "Dark grey", "Light blue", "Light green", "Light cyan", "Pink", "Light magenta", "Yellow", "White"};

/// Takes a part's typed text; a text that names nothing, such as "RGB-specific", leaves it as it is.
void ReadColourText(std::string_view typed, ColourSide side, ColorSpec& spec) {
    const std::string_view name = common::Trimmed(typed);
    if (name == "Default") {
        spec = {};
        return;
    }
    if (name == "Transparent") {
        spec = System(kTransparent);
        return;
    }
    const auto& systemNames = side == ColourSide::Foreground ? kForegroundNames : kBackgroundNames;
    for (std::size_t index = 0; index < systemNames.size(); ++index) {
        if (name == systemNames[index])
            spec = System(static_cast<std::uint8_t>(2 * index + (side == ColourSide::Foreground ? 1 : 2)));
    }
    for (std::size_t index = 0; index < kPaletteNames.size(); ++index) {
        if (name == kPaletteNames[index])
            spec = {.kind = ColorKind::Table, .tableIndex = static_cast<std::uint8_t>(index)};
    }
}

// Answers a reference into the shared record, so what a caller writes there shows when the sample
// is next drawn.
ColorSpec& SpecOf(ColourSide side) {
    runtime::ColorPair& colours = EditedColour().colours;
    return side == ColourSide::Foreground ? colours.foreground : colours.background;
}

/// Takes the typed name and texts into the record.
void ReadColourDialog(const ColourDialogValues& values) {
    ColourRecordBlock& record = EditedColour();
    const std::string_view name = common::Trimmed(std::string_view(values.name.data(), values.name.size()));
    record.setName(name);
    ReadColourText(std::string_view(values.foreground.data(), values.foreground.size()),
                   ColourSide::Foreground, SpecOf(ColourSide::Foreground));
    ReadColourText(std::string_view(values.background.data(), values.background.size()),
                   ColourSide::Background, SpecOf(ColourSide::Background));
}

/// F2: the system's colour dialog chooses the part; without it, its shares are typed.
void ChooseColourPart(ColourSide side, std::span<char, 20> text) {
    ColorSpec& spec = SpecOf(side);
    const ColorKind before = spec.kind;
    // The whole record goes to the runtime, and this mark alone says which part is wanted. If it
    // is still there after a successful call, nothing was chosen and the former kind returns.
    spec.kind = kToBeChosen;
    const Result chosen = Call(FunctionCode::AskForColor, EditedColour());
    if (chosen != Result::Ok) {
        // Restored before the RGB dialog opens, because EditRgbColour copies the part to put it
        // back on Escape; the copy would otherwise hold the mark.
        spec.kind = before;
        EditRgbColour(side);
    } else if (spec.kind == kToBeChosen) {
        spec.kind = before;
    }
    if (spec.kind != ColorKind::Rgb) return;
    spec.systemColor = 0;
    spec.tableIndex = 0;
    // This text names no colour, so the next ReadColourText leaves the RGB values alone. An old
    // "Blue" left in the field would replace them.
    common::CopyPadded(text, "RGB-specific");
}

ColourDialogValues ShownValues() {
    ColourDialogValues values{};
    std::ranges::fill(common::AsChars(common::BytesOf(values)), ' ');
    // These two texts must name the colours that ResetEditedColour sets, since the first answer
    // reads them back into the record.
    common::CopyPadded(values.foreground, "Default text");
    common::CopyPadded(values.background, "Default window");
    return values;
}

/// The shares of the three colours, each at most 100 percent.
std::uint8_t ColourOfShare(std::span<const char, 3> digits) {
    const int share =
        std::clamp<int>(runtime::ParseNumber(std::string_view(digits.data(), digits.size())), 0, 100);
    // Rounds down: 50 percent gives 12750 / 100 = 127. The clamp to 100 keeps the result at 255 or
    // below, so it fits the byte.
    return static_cast<std::uint8_t>(share * 255 / 100);
}

void TakeShares(const RgbDialogValues& shares, ColorSpec& spec) {
    spec = {.kind = ColorKind::Rgb,
            .red = ColourOfShare(shares.red),
            .green = ColourOfShare(shares.green),
            .blue = ColourOfShare(shares.blue)};
}

}  // namespace

const ColorSpec* PreviewedColourPart(bool foreground) {
    ColorSpec& spec = SpecOf(foreground ? ColourSide::Foreground : ColourSide::Background);
    // Set to 0 at each request, so that the part never carries a slot from an earlier drawing; the
    // dialogs free the slots after each answer.
    spec.slot = 0;
    return &spec;
}

bool EditColour(runtime::ColorNumber& number) {
    OptionDialog dialog(kColourPanel, sizeof(ColourDialogValues));
    // Redefining a colour starts from the defaults, as a new one does.
    ResetEditedColour(0);
    dialog.setValues(ShownValues());
    dialog.openOnly();
    KeyCode pressed = 0;
    for (;;) {
        DrawSample(kColourSample);
        pressed = dialog.converse();
        runtime::display::FreePreviewColorSlots();
        // Escape leaves before the texts are read. The record may have changed by then, but
        // nothing is stored and the caller's number stays as it was.
        if (pressed == key::kEscape) break;
        auto values = dialog.valuesAs<ColourDialogValues>();
        // What was typed last counts, also when Enter ended the dialog.
        ReadColourDialog(values);
        if (pressed == key::kEnter) break;
        if (pressed != key::kF2) continue;
        const bool isForeground = dialog.record().ended.id == kForegroundField;
        ChooseColourPart(isForeground ? ColourSide::Foreground : ColourSide::Background,
                         isForeground ? values.foreground : values.background);
        dialog.setValues(values);
        // The RGB dialog, closing, has made another window current.
        dialog.select();
        static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetValueArea, dialog.values().data()));
        Issue(FunctionCode::DisplayWindow);
    }
    dialog.close();
    if (pressed != key::kEnter) return false;
    ColourRecordBlock& record = EditedColour();
    // The number goes in only now, 0 standing for a new colour; after a successful call the
    // record's number is handed back to the caller.
    record.number = number;
    if (Call(FunctionCode::SetColorDef, record) != Result::Ok) {
        // Most often the list has no number left for a new colour.
        EditorMessageBox("The colour could not be stored", "Colour", {.icon = BoxIcon::Exclamation});
        return false;
    }
    Issue(FunctionCode::SaveColors);
    number = static_cast<runtime::ColorNumber>(record.number);
    return true;
}

void EditRgbColour(ColourSide side) {
    OptionDialog dialog(kRgbPanel, sizeof(RgbDialogValues));
    ColorSpec& spec = SpecOf(side);
    // The loop writes each answer straight into the shared record for the sample to show, so
    // Escape needs this copy to undo it.
    const ColorSpec kept = spec;
    // Three digits for each share: the foreground starts at black and the background at white,
    // whatever the part held before.
    const std::string_view start = side == ColourSide::Foreground ? "000000000" : "100100100";
    std::ranges::copy(start, dialog.values().begin());
    dialog.openOnly();
    const auto shares = [&] { return dialog.valuesAs<RgbDialogValues>(); };
    KeyCode pressed = 0;
    do {
        TakeShares(shares(), spec);
        DrawSample(kRgbSample);
        pressed = dialog.converse();
        runtime::display::FreePreviewColorSlots();
    } while (pressed != key::kEscape && pressed != key::kEnter);
    dialog.close();
    // The shares typed last count, also when Enter ended the dialog.
    if (pressed == key::kEnter)
        TakeShares(shares(), spec);
    else
        spec = kept;
}

void PreviewColour(runtime::ColorNumber number) {
    // The record must be filled before the preview opens, since ShowPreview draws user colours as
    // colour 6, which is taken from here.
    ResetEditedColour(number);
    Issue(FunctionCode::GetColorDef, EditedColour());
    ShowPreview(PreviewKind::Colour, number);
    runtime::display::FreePreviewColorSlots();
}

bool ConfirmDeleteColour(runtime::ColorNumber number) {
    const BoxAnswer answer = EditorMessageBox("Are you sure?", "Delete",
                                              {.icon = BoxIcon::Question, .buttons = BoxButtons::NoYes});
    if (answer != BoxAnswer::Yes) return false;
    ColourRecordBlock record;
    record.number = number;
    if (Call(FunctionCode::DeleteColor, record) != Result::Ok) return false;
    Issue(FunctionCode::SaveColors);
    return true;
}

}  // namespace editor
