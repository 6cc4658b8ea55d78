/*
 * Finds a font whose characters fit a cell by making fonts, measuring them in a reference context
 * and asking for smaller ones until one fits. CreateFontFromDesign and FitStockFont give a Fitter
 * a first font; if that will do it is kept, else the Fitter searches on. The pitch measured on the
 * first font decides the standard face and is handed back with the result. With ClassicFitting a
 * standard face is lowered in height alone, otherwise width and height are lowered separately.
 */
#include "runtime/window/fonts/font_fitting.h"

#include "runtime/core/base/options.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/drawing/text_measure.h"

namespace runtime::display {
namespace {

struct Measures {
    /// The average width and the height of a character.
    SIZE character;
    /// That width, or that of the letter x where it counts and is greater.
    int fittedWidth;
    // From the pitch bit of the metrics, while hasOneWidth compares average and greatest width.
    // The two can disagree, and the constructor weighs both.
    bool isVariable;
    bool hasOneWidth;
};

/// A font that has been tried, and the size at which it was asked for.
struct Trial {
    common::Font font;
    SIZE size;
    Measures measures;
};

SIZE OneLarger(SIZE size) {
    return {size.cx + 1, size.cy + 1};
}

SIZE Widened(SIZE cell) {
    return {cell.cx + (IsFontOptionOn(FontOption::OnePixelWider) ? 1 : 0), cell.cy};
}

/// Searches for a font that fits one cell, starting from one that may or may not.
class Fitter {
public:
    // The first font is measured while the members are being initialised, and measure reads
    // context_ and isScaled_. These must stay declared before first_.
    Fitter(const FontDesign& design, FontCell cell, HFONT first)
        : design_(design), cell_(Widened(cell.size)), isScaled_(cell.isScaled), first_(measure(first)) {
        const bool isFixed = first_.hasOneWidth || (!first_.isVariable && !isClassic());
        // From here on the design asks for the pitch that was found, not for the one it came with.
        design_.style.pitch = isFixed ? Pitch::Fixed : Pitch::Variable;
    }

    Pitch pitch() const { return design_.style.pitch; }

    /// On a scaled screen a font must also fill its cell.
    bool firstWillDo() const {
        return isTooSmall() ? false : isClassic() ? fitsCell(first_) : endsSearch(cell_, first_);
    }

    common::Font findStandardFace() const {
        return isClassic() ? fitHeight() : shrink(standardDesign(), cell_).font;
    }

    // Meant for when firstWillDo has said no. The design's own face is tried first, then a
    // standard one, and the one that reaches the larger size wins.
    common::Font findBestFace() const {
        if (isClassic()) return fitHeight();
        // A first font that was too large has already failed at the full cell, so the search
        // begins a step below it. One that was too small starts from the cell itself.
        Trial own = shrink(design_, isTooSmall() ? cell_ : lowered(cell_, first_));
        if (design_.style.exactSizeOrCharset) return std::move(own.font);

        const bool lostPitch = pitch() == Pitch::Fixed && own.measures.isVariable;
        // A fixed font that became variable on the way counts as size zero, so the standard face
        // wins.
        const SIZE reached = lostPitch ? SIZE{} : own.measures.character;
        Trial standard = shrink(standardDesign(), OneLarger(cell_));
        // Pairs compare the width first and the height only on a tie, so 7 by 14 is larger than 6
        // by 16.
        const bool ownIsLarger =
            std::pair(reached.cx, reached.cy) > std::pair(standard.size.cx, standard.size.cy);
        // The search can also end because the size ran out, with characters that still exceed the
        // cell. Such a font loses as well.
        if (!ownIsLarger || reached.cx > cell_.cx || reached.cy > cell_.cy) return std::move(standard.font);
        // Searches once more from just above what was reached: after characters of 7 by 14 it asks
        // for 8 by 15.
        return shrink(design_, OneLarger(reached)).font;
    }

private:
    static bool isClassic() { return IsFontOptionOn(FontOption::ClassicFitting); }

    // One pixel of height may be missing: on a scaled screen a cell of 16 accepts 15 but not 14.
    bool isTooSmall() const { return isScaled_ && first_.character.cy < cell_.cy - 1; }

    bool fitsCell(const Measures& measures) const {
        return measures.character.cy <= cell_.cy && measures.fittedWidth <= cell_.cx;
    }

    bool endsSearch(SIZE asked, const Measures& measures) const {
        // Stops at 1, since a width or height of 0 has a meaning of its own to the system: it
        // would choose the size itself.
        return std::min(asked.cx, asked.cy) < 2 || fitsCell(measures);
    }

    // Lowers just the sides that are too large. In a cell of 8 by 16, characters of 9 by 16 lead
    // from 8 by 16 to 7 by 16.
    SIZE lowered(SIZE asked, const Measures& measures) const {
        if (measures.character.cy > cell_.cy) --asked.cy;
        if (measures.fittedWidth > cell_.cx) --asked.cx;
        return asked;
    }

    FontDesign standardDesign() const {
        FontDesign design = design_;
        design.face = pitch() == Pitch::Fixed ? "Courier New" : "Arial";
        return design;
    }

    Measures measure(HFONT font) const {
        const common::Selection selection = common::Select(context_, font);
        const TEXTMETRICA metrics = TextMetricsOf(context_);
        const bool countsX = isScaled_ && IsFontOptionOn(FontOption::FitLetterX) && !isClassic();
        // Despite its name, the bit is set for a variable pitch.
        return {{metrics.tmAveCharWidth, metrics.tmHeight},
                std::max<int>(metrics.tmAveCharWidth, countsX ? TextExtent(context_, "x").cx : 0),
                (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0,
                metrics.tmAveCharWidth == metrics.tmMaxCharWidth};
    }

    // This ends, because a font that does not fit exceeds the cell on at least one side, and that
    // side is then asked for smaller. The test is against the cell, not against the size asked
    // for.
    Trial shrink(const FontDesign& design, SIZE size) const {
        for (;;) {
            common::Font font = MakeFont(DescribeFont(design, size));
            const Measures measures = measure(font.get());
            if (endsSearch(size, measures)) return {std::move(font), size, measures};
            size = lowered(size, measures);
        }
    }

    common::Font fitHeight() const {
        for (int height = cell_.cy;; --height) {
            // A width of 0 lets the system choose one that suits the height, so lowering the
            // height narrows the characters too.
            LOGFONTA description = DescribeFont(standardDesign(), {0, height});
            description.lfCharSet = ANSI_CHARSET;
            common::Font font = MakeFont(description);
            // A height of 2 is accepted whether it fits or not, which bounds the loop.
            if (height <= 2 || fitsCell(measure(font.get()))) return font;
        }
    }

    ReferenceDC context_;
    FontDesign design_;
    SIZE cell_;
    bool isScaled_;
    Measures first_;
};

}  // namespace

bool IsFontOptionOn(FontOption option) {
    // Read once, at the first call. The order of FontOption gives the place of each digit: "01"
    // turns on OnePixelWider alone, and places beyond the end are off.
    static const std::string digits = GetOption("?FON").value_or("");
    const auto place = static_cast<std::size_t>(option);
    return place < digits.size() && digits[place] == '1';
}

LOGFONTA DescribeFont(const FontDesign& design, SIZE size) {
    LOGFONTA description{};
    // A positive height means that of the whole cell, which is what tmHeight is compared with.
    description.lfHeight = size.cy;
    description.lfWidth = size.cx;
    description.lfWeight = design.style.weight == Weight::Bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = design.style.italic;
    description.lfUnderline = design.style.underline;
    description.lfStrikeOut = design.style.strikeout;
    description.lfCharSet = design.face.empty() ? ANSI_CHARSET : DEFAULT_CHARSET;
    description.lfPitchAndFamily = design.style.pitch == Pitch::Fixed ? FIXED_PITCH : VARIABLE_PITCH;
    // One place is left for the closing zero, which is there because the description starts out
    // zeroed.
    design.face.copy(description.lfFaceName, LF_FACESIZE - 1);
    return description;
}

common::Font MakeFont(const LOGFONTA& description) {
    return common::Font(::CreateFontIndirectA(&description));
}

FittedFont CreateFontFromDesign(const FontDesign& design, FontCell cell) {
    // Asked for at the same widened cell against which the Fitter judges it.
    common::Font asked = MakeFont(DescribeFont(design, Widened(cell.size)));
    const Fitter fitter(design, cell, asked.get());
    return {fitter.firstWillDo() ? std::move(asked) : fitter.findBestFace(), fitter.pitch()};
}

FittedFont FitStockFont(HFONT stock, Weight weight, FontCell cell) {
    const Fitter fitter({.style = {.weight = weight}}, cell, stock);
    // An empty font tells the caller to go on using the stock one.
    return {fitter.firstWillDo() ? common::Font() : fitter.findStandardFace(), fitter.pitch()};
}

}  // namespace runtime::display
