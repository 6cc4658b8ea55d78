#include "runtime/core/base/national_options.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/window/controls/custom_controls.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/device/device.h"
#include "runtime/window/device/device_marks.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/strokes.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/images/image_fields.h"
#include "runtime/window/images/image_helpers.h"
#include "runtime/window/images/image_library.h"
#include "runtime/window/labels/label_windows.h"

namespace runtime::display {
namespace {

constexpr int kLeastButtonGap = 4;
constexpr COLORREF kTransparentWhite = RGB(255, 255, 255);

bool IsPlainBitmap(Field field) {
    const DataType type = field.attributes().dataType;
    return type == DataType::Bitmap || type == DataType::BitmapExactSize;
}

bool IsWindowed(Field field) {
    return field.attributes().usage == Usage::WindowedImage;
}

bool HasButtonFrame(Field field) {
    const BorderType border = field.attributes().border;
    return IsBitmapButton(field) && border != BorderType::None && border != BorderType::Dynamic;
}

bool IsStretched(Field field) {
    if (IsScaledToScreen()) return National().imageScaling;
    return IsPlainBitmap(field) && field.attributes().specialFormat == SpecialFormat::SizeImageToField;
}

/// The field's rectangle: in its own window, or in the current one.
RECT FieldPixelRect(Field field) {
    if (IsWindowed(field) && IsLabelDrawing()) {
        const int inset = HasButtonFrame(field) ? 1 : 0;
        const ControlPlace place = PlaceOf(field);
        return {inset, inset, inset + place.width, inset + place.height};
    }
    const ControlPlace place = PlaceOf(field);
    return {place.x, place.y, place.x + place.width, place.y + place.height};
}

/// The size in which the image is drawn, which the field takes on when it is to fit its image.
SIZE FitFieldToImage(Field field, const CachedImage& entry, bool stretched) {
    SIZE size{entry.width, entry.height};
    if (stretched) size = {ScaleToScreenX(size.cx), ScaleToScreenY(size.cy)};
    size = {ScaleToDeviceX(size.cx), ScaleToDeviceY(size.cy)};
    const WindowState& window = CurrentWindow().state();
    if (window.pixelsPer8Columns > 0 && window.pixelsPer16Rows > 0) {
        field.layout().width = static_cast<std::int16_t>(
            DivideRoundingUp(entry.width * kColumnsPerMeasure * kTenths, window.pixelsPer8Columns));
        field.layout().height = static_cast<std::int16_t>(
            DivideRoundingUp(entry.height * kRowsPerMeasure * kTenths, window.pixelsPer16Rows));
    }
    return size;
}

/// Where the face of a bitmap button goes, and which slice of its strip it is.
struct ButtonFace {
    RECT target;
    int sourceX;
    SIZE source;
};

/// Draws the frame of a bitmap button, and answers its face.
ButtonFace DrawImageButtonFace(HDC context, Field field, RECT rect, const CachedImage& entry,
                               const ButtonCell& cell, bool pressed, bool stretched) {
    BorderType border = field.attributes().border;
    if (border == BorderType::RoundedWithin || border == BorderType::SquareWithin) {
        border = border == BorderType::RoundedWithin ? BorderType::Rounded : BorderType::Square;
        ::InflateRect(&rect, -1, -1);
    }
    FillRectWithColor(context, rect, ImageBackgroundColor(field));
    if (border != BorderType::None && border != BorderType::Dynamic) {
        const common::Selection pen =
            common::Select(context, GetColorPen(kWindowColor, ColorPart::Foreground));
        const common::Selection brush = common::Select(context, GetHollowBrush());
        ::Rectangle(context, rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1);
        if (border == BorderType::Rounded) {
            const COLORREF window = GetColorValue(CurrentWindow().definition().color, ColorPart::Background);
            for (const POINT corner : {POINT{rect.left - 1, rect.top - 1}, POINT{rect.right, rect.top - 1},
                                       POINT{rect.left - 1, rect.bottom}, POINT{rect.right, rect.bottom}}) {
                ::SetPixel(context, corner.x, corner.y, window);
            }
        }
    }

    const bool flat =
        border == BorderType::Dynamic && field.attributes().flags.has(FieldFlag::ImageTakesFieldColor);
    const bool resting = border == BorderType::Dynamic && IsWindowed(field) && !LabelHoldsMouse(field);
    const int right = rect.right - 1, bottom = rect.bottom - 1;
    if (!pressed && !flat && !resting) {
        for (int line = 0; line < 2; ++line) {
            DrawLines(context, ink::kLight,
                      {{rect.left + line, bottom - line},
                       {rect.left + line, rect.top + line},
                       {right - line + 1, rect.top + line}});
            DrawLines(context, ink::kShadow,
                      {{rect.left + line, bottom - line},
                       {right - line, bottom - line},
                       {right - line, rect.top + line - 1}});
        }
    } else if (pressed && !flat) {
        for (int line = 0; line < 2; ++line) {
            DrawLines(context, ink::kShadow,
                      {{rect.left + line, bottom - line},
                       {rect.left + line, rect.top + line},
                       {right - line + 1, rect.top + line}});
        }
        DrawLines(context, ink::kLight, {{rect.left, bottom}, {right, bottom}, {right, rect.top - 1}});
    }

    const int cellWidth = stretched ? ScaleToScreenX(cell.width) : cell.width;
    const int gapX = std::max(WidthOf(rect) - cellWidth, kLeastButtonGap);
    const int gapY = std::max(HeightOf(rect) - entry.height, kLeastButtonGap);
    ButtonFace face{{rect.left + gapX / 2, rect.top + gapY / 2, 0, 0},
                    cell.index * cell.width,
                    {cell.width, entry.height}};
    face.target.right = face.target.left + WidthOf(rect) - gapX;
    face.target.bottom = face.target.top + HeightOf(rect) - gapY;
    if (pressed) ::OffsetRect(&face.target, 1, 1);
    return face;
}

void DrawOnScreen(Field field, const ImageLookup& lookup, const CachedImage& entry, RECT rect, bool pressed,
                  bool stretched) {
    const Canvas canvas;
    ButtonFace face{rect, 0, {entry.width, entry.height}};
    if (IsBitmapButton(field)) {
        face = DrawImageButtonFace(canvas, field, rect, entry, lookup.cell, pressed, stretched);
    } else if (!stretched) {
        face.target.right = rect.left + std::min<int>(WidthOf(rect), entry.width);
        face.target.bottom = rect.top + std::min<int>(HeightOf(rect), entry.height);
        face.source = {WidthOf(face.target), HeightOf(face.target)};
    }
    const bool copiesSize = !stretched || IsBitmapButton(field);
    if (copiesSize && !stretched) face.source = {WidthOf(face.target), HeightOf(face.target)};

    const bool ownPalette = field.attributes().dataType == DataType::BitmapExactSize && entry.ownPalette();
    const HPALETTE palette = ownPalette ? entry.ownPalette() : SharedImagePalette();
    const HPALETTE previous = palette ? ::SelectPalette(canvas, palette, FALSE) : nullptr;
    if (previous) ::RealizePalette(canvas);

    const common::CreatedDC memory(::CreateCompatibleDC(canvas));
    {
        const common::Selection image = common::Select(memory.get(), entry.image());
        if (GetFieldDrawState(field) == Protection::Greyed && !National().greyedImagePlain &&
            lookup.item != ImageItem::Greyed) {
            DrawGreyedImage(canvas, memory.get(), face.target, face.sourceX, face.source);
        } else if (IsTransparentBackground(ImageBackgroundColor(field))) {
            // The copy is changed on its way.
            const SIZE size{WidthOf(face.target), HeightOf(face.target)};
            const common::CreatedDC copy(::CreateCompatibleDC(canvas));
            const common::Bitmap bitmap(::CreateCompatibleBitmap(canvas, size.cx, size.cy));
            const common::Selection selected = common::Select(copy.get(), bitmap.get());
            ::StretchBlt(copy.get(), 0, 0, size.cx, size.cy, memory.get(), face.sourceX, 0, face.source.cx,
                         face.source.cy, SRCCOPY);
            DrawTransparentBitmap(canvas, copy.get(), face.target, kTransparentWhite);
        } else {
            ::SetStretchBltMode(canvas, COLORONCOLOR);
            ::StretchBlt(canvas, face.target.left, face.target.top, WidthOf(face.target),
                         HeightOf(face.target), memory.get(), face.sourceX, 0, face.source.cx, face.source.cy,
                         SRCCOPY);
        }
    }
    if (previous) ::SelectPalette(canvas, previous, FALSE);
}

bool FitsFieldToImage(Field field) {
    return IsPlainBitmap(field) && field.attributes().specialFormat == SpecialFormat::SizeFieldToImage;
}

/// A windowed image that fits its field to the image has the field sized before its window is made.
void FitWindowedFieldToImage(Field field, std::string_view value) {
    if (!FitsFieldToImage(field)) return;
    ImageLookup lookup = FindCachedImage(field, value, false);
    if (!lookup.found && !lookup.name.empty()) {
        LoadCurrentImage(field, value, false);
        lookup = FindCachedImage(field, value, false);
    }
    if (!lookup.found) return;
    const CachedImage& entry = CachedImageAt(*lookup.found);
    if (entry.hasImage()) FitFieldToImage(field, entry, IsStretched(field));
}

void DrawImage(Field field, std::string_view value, bool pressed, bool mayLoad) {
    if (IsWindowed(field) && !IsLabelDrawing() && !IsPaintingOnDevice()) {
        if (HandleOf(field) == nullptr) {
            FitWindowedFieldToImage(field, value);
            RECT place = FieldPixelRect(field);
            if (HasButtonFrame(field)) ::InflateRect(&place, 1, 1);
            CreateLabelWindow(field, place);
            field.state().set(FieldState::Displayed);
        } else if (field.panel().properties().flags.has(PanelFlag::OverlaidIcons)) {
            RepaintFieldControl(field);
        }
        return;
    }
    const bool showsPressed = pressed || (IsWindowed(field) && LabelHoldsMouse(field));
    const ImageLookup lookup = FindCachedImage(field, value, showsPressed);
    if (!lookup.found) {
        if (!mayLoad || lookup.name.empty()) return DrawImagePlaceholder(field);
        LoadCurrentImage(field, value, showsPressed);
        return DrawImage(field, value, pressed, false);
    }
    CachedImage& entry = CachedImageAt(*lookup.found);
    const bool stretched = IsStretched(field);
    RECT rect = FieldPixelRect(field);
    if (FitsFieldToImage(field) && entry.hasImage()) {
        const SIZE size = FitFieldToImage(field, entry, stretched);
        rect.right = rect.left + size.cx;
        rect.bottom = rect.top + size.cy;
    }
    if (!entry.hasImage()) return DrawImagePlaceholder(field);
    if (DrawThroughLibrary(entry, field, Canvas(), rect)) return;
    if (IsPaintingOnDevice()) return DrawBitmapFileOnDevice(entry.name, Canvas(), rect);
    DrawOnScreen(field, lookup, entry, rect, pressed, stretched);
}

}  // namespace

void DrawImagePlaceholder(Field field) {
    const RECT rect = FieldPixelRect(field);
    const Canvas canvas;
    const COLORREF back =
        ::SetBkColor(canvas, GetColorValue(CurrentWindow().definition().color, ColorPart::Background));
    const int mode = ::SetBkMode(canvas, OPAQUE);
    const common::Brush hatch(
        ::CreateHatchBrush(HS_DIAGCROSS, GetColorValue(kWindowColor, ColorPart::Foreground)));
    ::FillRect(canvas, &rect, hatch.get());
    ::SetBkMode(canvas, mode);
    ::SetBkColor(canvas, back);
}

void DrawImageField(Field field, std::string_view value, bool pressed) {
    const DataType type = field.attributes().dataType;
    // Sound and video are the editor's library's to play.
    if (type > DataType::LastNonMedia) return hooks::PlayMediaField(field, value);
    if (type == DataType::CustomControl) return DrawCustomControl(field, value);
    DrawImage(field, value, pressed, true);
}

}  // namespace runtime::display
