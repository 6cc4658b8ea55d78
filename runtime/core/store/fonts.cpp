/*
 * Keeps the program's own fonts as records in the font list and has the display draw with them. A
 * set call stores a record under its id; for an id of 0 it first looks for an equal font and then
 * for a free id. The system font object belongs to the stored record through `systemHandle`, so
 * deleting settles the object first and the record after. Selecting goes by id to a stock font, a
 * default font, the preview font or a stored record.
 */
#include "runtime/core/store/fonts.h"

#include <tuple>

#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/fonts.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/store/resource_lists.h"

namespace runtime {
namespace {

constexpr int kLastAutomaticFontId = 500;

FontMetrics MetricsOf(Record font) {
    return common::Load<FontMetrics>(font.part(Part::Numbers));
}

bool LookAlike(Record one, Record other) {
    const auto look = [](Record font) {
        const FontMetrics metrics = MetricsOf(font);
        const auto style = common::Load<FontStyle>(font.part(Part::Letters));
        return std::tuple(metrics.cellWidth, metrics.cellHeight, style.pitch, style.weight, style.italic,
                          style.strikeout, style.underline,
                          common::Trimmed(common::AsText(font.part(Part::Variable))));
    };
    return look(one) == look(other);
}

void SetFontId(Record block, FontId id) {
    common::CopyClipped(block.part(Part::Numbers), common::BytesOf(id));
}

Result StoreFont(Record block) {
    // The handle in a block may be stale, or another process's. It only says whether to keep the font.
    const FontId id = ResourceId(block);
    if (const Record old = FindFont(id); old && MetricsOf(block).systemHandle == 0)
        display::DeleteFontObject(old);
    // Read before the store, because the incoming block brings its own handle along. The kept one
    // is put back afterwards, into the record as it is looked up anew.
    const std::uint32_t handle = MetricsOf(FindFont(id)).systemHandle;

    const Result result = StoreResource(ResourceKind::Fonts, block);
    OverlayOrBlank<FontMetrics>(FindFont(id).part(Part::Numbers)).systemHandle = handle;
    return result;
}

Result AddFontUnlessKnown(Record block) {
    for (const Record font : ResourcesOf(ResourceKind::Fonts)) {
        // Only the looks count: id and system handle are not compared. On a match the block gets
        // the known id and nothing is stored.
        if (!LookAlike(font, block)) continue;
        SetFontId(block, ResourceId(font));
        return Result::Ok;
    }
    const std::optional<FontId> id = FreeResourceId(ResourceKind::Fonts, 1, kLastAutomaticFontId);
    if (!id) return Result::Failed;
    SetFontId(block, *id);
    return StoreFont(block);
}

void SelectFont(FontId id, Record font) {
    if (id == kFixedPitchFont) return display::SelectDefaultFont(Pitch::Fixed);
    if (id < kPreviewFont) return display::SelectStockFont(id);
    if (id == 0 || !font) return display::SelectDefaultFont(Pitch::Variable);
    display::SelectRecordFont(font);
}

}  // namespace

Record FindFont(FontId id) {
    return FindResource(ResourceKind::Fonts, id);
}

void SelectItemFont(FontId id) {
    if (id == 0) id = CurrentPanel().geometry().fontId;
    // Only ids above 0 have records, so for a negative one the font list is not consulted.
    if (id != kPreviewFont) return SelectFont(id, id > 0 ? FindFont(id) : Record());

    const Record preview = hooks::PreviewFontHook();
    SelectFont(ResourceId(preview), preview);
}

void ResetFontList() {
    display::DeleteAllFontObjects();
    ClearResourceList(ResourceKind::Fonts);
}

Result OnSetFontDef(ParameterBlock block) {
    const Record font(block);
    // The id chosen for a new font is written back into the block, so the block must have room for
    // one.
    if (font.part(Part::Numbers).size() < sizeof(FontId)) return Result::Failed;
    return ResourceId(font) == 0 ? AddFontUnlessKnown(font) : StoreFont(font);
}

Result OnGetFontDef(ParameterBlock block) {
    const Record font(block);
    return ResourceId(font) > 0 ? FetchResource(ResourceKind::Fonts, font) : Result::Failed;
}

Result OnDeleteFont(ParameterBlock block) {
    const FontId id = ResourceId(Record(block));
    const Record font = id > 0 ? FindFont(id) : Record();
    if (!font) return Result::Failed;
    // The object goes while the record that holds its handle still exists.
    display::DeleteFontObject(font);
    return DeleteResource(ResourceKind::Fonts, id);
}

Result OnSaveFonts(ParameterBlock) {
    return SaveResourceTable(ResourceKind::Fonts);
}

}  // namespace runtime
