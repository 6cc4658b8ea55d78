/*
 * Turns colour numbers into values, brushes and pens. A number is first resolved to a description
 * of the colour, from the user's colours, the built-in pairs or the editor's preview, and
 * ResolveColorSlot then finds or makes the slot that owns the system objects for it. Numbers that
 * describe the same colour share a slot. Callers get borrowed handles, which last only until the
 * slot or its device pen is freed.
 */
#include "runtime/window/drawing/colors.h"

#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/fonts.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/store/colors.h"
#include "runtime/core/store/resource_lists.h"
#include "runtime/window/device/device.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"

namespace runtime::display {
namespace {

constexpr ColorNumber kPlainColor = 1;
// Has a built-in pair like the others, but asks the editor's hook first.
constexpr ColorNumber kPreviewColor = 6;

/// By their numbers, from 1.
constexpr int kSystemColors[] = {COLOR_WINDOWTEXT,   COLOR_WINDOW,    COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT,
                                 COLOR_MENUTEXT,     COLOR_MENU,      COLOR_BTNTEXT,       COLOR_BTNFACE,
                                 COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_GRAYTEXT,      COLOR_WINDOW};
/// The last of them, whose brush paints nothing.
constexpr std::uint8_t kTransparent = std::size(kSystemColors);

// A colour's index is its place here, and user colours refer to it, so the order must stay.
constexpr COLORREF kTableColors[] = {
    RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(204, 204, 204),
    RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};

constexpr ColorSpec System(std::uint8_t number) {
    return {.systemColor = number};
}
constexpr ColorSpec Table(std::uint8_t index) {
    return {.kind = ColorKind::Table, .tableIndex = index};
}
// These are indexes into the table above: 8 is the darker of its two greys.
constexpr ColorSpec kBlack = Table(0), kGrey = Table(8), kWhite = Table(15);

/// By their numbers, from 1.
constexpr ColorPair kBuiltInColors[] = {
    {System(1), System(2)},                      // Text in a window.
    {System(3), System(4)},                      // Selected text.
    {System(5), System(6)},                      // Text in a menu.
    {kBlack, {.kind = ColorKind::GreyPattern}},  // A grid of dots.
    {kWhite, kGrey},
    {System(1), System(2)},              // While nothing is previewed.
    {System(1), System(2)},              // Text in an entry field.
    {System(7), System(8)},              // Text on a button.
    {System(9), System(10)},             // The edges of a button.
    {System(11), System(kTransparent)},  // Greyed text.
};

// Owns its objects, which are deleted with it. A value taken from the system's colours is read
// once, when the slot is made, and stays until the slot is freed.
struct Slot {
    ColorSpec spec;
    COLORREF value;
    common::Bitmap pattern;
    /// Empty for a transparent colour.
    common::Brush brush;
    // One pixel wide, for the screen.
    common::Pen pen;
    common::Pen devicePen;
    /// It was made for the editor's preview colour.
    bool isPreview;
};

/// A session shows at most this many distinct colours, texts and backgrounds counted apart; any further one
/// looks like the first.
constexpr std::size_t kMostColorSlots = 50;

// Shared by all functions below. Slots freed in the middle leave gaps, so a search has to look at
// every place.
struct {
    std::array<std::optional<Slot>, kMostColorSlots> slots;
} state;

ColorSpec PartOf(const ColorPair& pair, ColorPart part) {
    return part == ColorPart::Foreground ? pair.foreground : pair.background;
}

// Stands for the number 0, and for descriptions that name no colour.
ColorPair DefaultPair() {
    return kBuiltInColors[(GetThreeDLook() != ThreeDLook::Flat ? kButtonColor : kPlainColor) - 1];
}

// Every number that ends as the plain one, a missing user colour and the entry colour among them,
// has to be replaced before the test for the device. On paper it then becomes black on white,
// whatever colours the user's system has.
ColorPair PairOf(ColorNumber number) {
    if (number >= kFirstUserColor) {
        if (const auto pair = FindUserColor(number)) return *pair;
        number = kPlainColor;
    }
    if (number == kSystemEntryColor) number = kPlainColor;
    if (number <= kPlainColor && IsPaintingOnDevice()) return {kBlack, kWhite};
    return number == 0 ? DefaultPair() : kBuiltInColors[number - 1];
}

/// The editor's colour being previewed; elsewhere, the colour of the number's own.
ColorSpec PreviewSpec(ColorPart part) {
    const ColorSpec* spec =
        hooks::PreviewColorHook(part == ColorPart::Foreground ? hooks::PreviewColorPart::Foreground
                                                              : hooks::PreviewColorPart::Background);
    return spec != nullptr ? *spec : PartOf(PairOf(kPreviewColor), part);
}

// Guards the two tables: MakeSlot uses the index and the number without another test. System
// colours count from 1, so an empty description with 0 is none.
bool NamesAColor(const ColorSpec& spec) {
    switch (spec.kind) {
        case ColorKind::GreyPattern:
        case ColorKind::Rgb: return true;
        case ColorKind::Table: return spec.tableIndex < std::size(kTableColors);
        default: return spec.systemColor >= 1 && spec.systemColor <= kTransparent;
    }
}

// Keeps the wished colour where the device gives no answer.
COLORREF NearestDeviceColor(COLORREF color) {
    const COLORREF nearest = ::GetNearestColor(ReferenceDC(), color);
    return nearest != CLR_INVALID ? nearest : color;
}

common::Bitmap MakeGreyPattern() {
    // One word for each row, since the system expects the rows of a bitmap to fill whole words.
    constexpr WORD kRows[kPatternSize] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE};
    return common::Bitmap(::CreateBitmap(kPatternSize, kPatternSize, 1, 1, kRows));
}

// Expects a description that has passed NamesAColor. The grey pattern sets no value, which stays
// 0, so its pen is black.
Slot MakeSlot(const ColorSpec& spec) {
    Slot slot{spec};
    bool isSolid = true;
    switch (spec.kind) {
        case ColorKind::GreyPattern:
            slot.pattern = MakeGreyPattern();
            slot.brush = common::Brush(::CreatePatternBrush(slot.pattern.get()));
            isSolid = false;
            break;
        // Table colours are fitted to the device, while RGB colours are taken exactly as given.
        case ColorKind::Table: slot.value = NearestDeviceColor(kTableColors[spec.tableIndex]); break;
        case ColorKind::Rgb: slot.value = RGB(spec.red, spec.green, spec.blue); break;
        default:
            slot.value = ::GetSysColor(kSystemColors[spec.systemColor - 1]);
            // The last system colour still has a value and a pen. Only its brush stays empty,
            // which GetColorBrush turns into the hollow one.
            isSolid = spec.systemColor != kTransparent;
    }
    if (isSolid) slot.brush = common::Brush(::CreateSolidBrush(slot.value));
    slot.pen = common::Pen(::CreatePen(PS_SOLID, 1, slot.value));
    return slot;
}

// The preview's description is asked for anew on each call, so a changed preview finds or makes
// another slot by itself.
Slot& ResolveColorSlot(ColorNumber number, ColorPart part) {
    ColorSpec spec = number == kPreviewColor ? PreviewSpec(part) : PartOf(PairOf(number), part);
    // Before the search, or a default foreground and a default background would share a slot.
    if (!NamesAColor(spec)) spec = PartOf(DefaultPair(), part);

    for (std::optional<Slot>& slot : state.slots) {
        if (slot && slot->spec.isSameColorAs(spec)) return *slot;
    }
    const auto free = std::ranges::find_if(state.slots, [](const auto& slot) { return !slot; });
    // All places are taken here, so the first one is certain to hold a slot.
    if (free == state.slots.end()) return *state.slots.front();
    *free = MakeSlot(spec);
    (*free)->isPreview = number == kPreviewColor;
    return **free;
}

// Leaves the members of the other kinds as they were; the new kind makes them irrelevant.
void WriteAsRgb(ColorSpec& spec, COLORREF value) {
    spec.kind = ColorKind::Rgb;
    spec.red = GetRValue(value);
    spec.green = GetGValue(value);
    spec.blue = GetBValue(value);
}

}  // namespace

COLORREF GetColorValue(ColorNumber number, ColorPart part) {
    return ResolveColorSlot(number, part).value;
}

HBRUSH GetColorBrush(ColorNumber number, ColorPart part) {
    const Slot& slot = ResolveColorSlot(number, part);
    // A stock object, unlike the slot's own brush, need never be deleted.
    return slot.brush ? slot.brush.get() : GetHollowBrush();
}

HPEN GetColorPen(ColorNumber number, ColorPart part) {
    Slot& slot = ResolveColorSlot(number, part);
    if (!IsPaintingOnDevice()) return slot.pen.get();
    // Made at first use, since its width depends on the device: one screen pixel scaled to it.
    // ReleaseDevicePens has to come before another scale applies, or the old width would remain.
    if (!slot.devicePen) slot.devicePen = common::Pen(::CreatePen(PS_SOLID, ScaleToDeviceX(1), slot.value));
    return slot.devicePen.get();
}

HBRUSH GetHollowBrush() {
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

// Number 0 is not replaced here; it gets its default pair later, in PairOf.
ColorNumber ResolveWindowColor(ColorNumber number) {
    return number == kWindowColor ? CurrentWindow().definition().color : number;
}

// Leaves the colours untouched and answers false for the preview colour, which has no fixed value.
bool GetColorAsRgbSpecs(int number, ColorPair& colors) {
    if (number == kPreviewColor) return false;
    WriteAsRgb(colors.foreground, GetColorValue(number, ColorPart::Foreground));
    WriteAsRgb(colors.background, GetColorValue(number, ColorPart::Background));
    return true;
}

// Keeps the slots and their screen pens; a device pen is made again when next asked for.
void ReleaseDevicePens() {
    for (std::optional<Slot>& slot : state.slots) {
        if (slot) slot->devicePen.reset();
    }
}

// Gives back the places of colours that were tried in the editor, which would otherwise use up the
// limited slots. An ordinary number that shared such a slot gets a new one at its next use.
void FreePreviewColorSlots() {
    for (std::optional<Slot>& slot : state.slots) {
        if (slot && slot->isPreview) slot.reset();
    }
}

void FreeColorSlots() {
    // Deletes every brush, pen and pattern at once, so none of them may still be in use.
    state = {};
    ClearResourceList(ResourceKind::Colors);
}

}  // namespace runtime::display
