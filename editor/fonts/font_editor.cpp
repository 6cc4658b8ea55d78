#include "editor/fonts/font_editor.h"

#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/colours/preview.h"
#include "editor/dialogs/message_box.h"
#include "editor/options/option_dialog.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/seams/display/fonts.h"
#include "runtime/core/store/resource_lists.h"

namespace editor {
namespace {

namespace key = runtime::key;
using runtime::FontMetrics;
using runtime::FontStyle;
using runtime::KeyCode;

constexpr runtime::FontId kPreviewFont = -2;
const Name kFontPanel{"$fontpan"};

FontListRecord& EditedFont() {
    static FontListRecord record;
    return record;
}

void PrepareEditedFont(runtime::FontId id) {
    FontListRecord& record = EditedFont();
    record = {};
    record.metrics.id = id;
}

constexpr std::string_view kBuiltInRows[] = {"000 Default",         "-01 Default/fix",
                                             "-03 Stock/large/var", "-04 Stock/small/var/bold",
                                             "-05 Stock/small/var", "-07 Stock/fix"};

constexpr char kYes = 'y';
constexpr char kNo = 'n';
constexpr char kBold = 'b';

FontDialogValues ShownValues(const FontListRecord& record, bool isNew) {
    FontDialogValues values{};
    std::ranges::fill(common::AsChars(common::BytesOf(values)), ' ');
    if (isNew) {
        common::CopyPadded(values.width, "08");
        common::CopyPadded(values.height, "16");
        values.weight = values.italic = values.strikeout = values.underline = kNo;
        return values;
    }
    common::CopyPadded(values.face, record.faceName());
    common::CopyPadded(values.width, runtime::FormatNumber(record.metrics.cellWidth, 2));
    common::CopyPadded(values.height, runtime::FormatNumber(record.metrics.cellHeight, 2));
    common::CopyPadded(values.widthAdjustment, runtime::FormatNumber(record.metrics.widthAdjustment, 2));
    values.weight = record.style.weight == runtime::Weight::Bold ? kBold : kNo;
    values.italic = record.style.italic != 0 ? kYes : kNo;
    values.strikeout = record.style.strikeout != 0 ? kYes : kNo;
    values.underline = record.style.underline != 0 ? kYes : kNo;
    return values;
}

std::uint8_t StyleOf(char answer) {
    return answer == kYes ? static_cast<std::uint8_t>(kYes) : 0;
}

void TakeAnswers(const FontDialogValues& values, FontListRecord& record) {
    const std::string_view face = common::Trimmed(std::string_view(values.face.data(), values.face.size()));
    record.setFaceName(face);
    const auto number = [](std::span<const char, 2> digits) {
        return runtime::ParseNumber(std::string_view(digits.data(), digits.size()));
    };
    record.metrics.cellWidth = number(values.width);
    record.metrics.cellHeight = number(values.height);
    record.metrics.widthAdjustment = number(values.widthAdjustment);
    record.style.weight = values.weight == kBold ? runtime::Weight::Bold : runtime::Weight::Normal;
    record.style.italic = StyleOf(values.italic);
    record.style.strikeout = StyleOf(values.strikeout);
    record.style.underline = StyleOf(values.underline);
    record.metrics.id = kPreviewFont;
}

/// The system font that the runtime made for the font being edited goes, and the record forgets it.
void ForgetSystemFont() {
    FontListRecord& record = EditedFont();
    runtime::display::DeleteFontObject(record.record());
    record.metrics.systemHandle = 0;
}

/// "$fontpan": true when Enter took a font with a face.
bool RunFontDialog(bool isNew) {
    OptionDialog dialog(kFontPanel, sizeof(FontDialogValues));
    dialog.setValues(ShownValues(EditedFont(), isNew));
    KeyCode pressed = 0;
    for (;;) {
        pressed = dialog.converse();
        if (pressed == key::kEscape) break;
        TakeAnswers(dialog.valuesAs<FontDialogValues>(), EditedFont());
        if (pressed == key::kEnter) break;
        if (pressed != key::kF2) continue;
        ShowPreview(PreviewKind::Font, 0, EditedFont().metrics.cellWidth);
        ForgetSystemFont();
    }
    dialog.close();
    return pressed == key::kEnter && static_cast<unsigned char>(EditedFont().face.front()) > ' ' &&
           !EditedFont().faceName().empty();
}

}  // namespace

std::string FontRowText(std::span<const std::uint8_t> bytes) {
    const runtime::Record record(common::Bytes(const_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    const auto metrics = common::Load<FontMetrics>(record.part(runtime::Part::Numbers));
    const auto style = common::Load<FontStyle>(record.part(runtime::Part::Letters));
    std::string row = runtime::FormatNumber(metrics.id, 3) + " ";
    row += std::string(common::Trimmed(common::AsText(record.part(runtime::Part::Variable))));
    row += "/" + runtime::FormatNumber(metrics.cellWidth, 2);
    if (metrics.widthAdjustment > 0) row += "." + runtime::FormatNumber(metrics.widthAdjustment, 2);
    row += "/" + runtime::FormatNumber(metrics.cellHeight, 2);
    row += style.pitch == runtime::Pitch::Fixed ? "/fix" : "/var";
    if (style.weight == runtime::Weight::Bold) row += "/bold";
    if (style.italic != 0) row += "/italic";
    if (style.strikeout != 0) row += "/strikeout";
    if (style.underline != 0) row += "/underline";
    if (style.exactSizeOrCharset != 0 && style.exactSizeOrCharset != 1) row += "/non-ansi";
    return row;
}

std::size_t ListFontRows(std::vector<runtime::FontId>& ids, runtime::FontId current, std::span<char> rows) {
    std::ranges::fill(rows, ' ');
    ids.clear();
    std::size_t currentRow = 0;
    const auto add = [&](runtime::FontId id, std::string_view row) {
        const std::size_t at = ids.size() * kFontRowLength;
        if (ids.size() == kMostFontRows || at + kFontRowLength > rows.size()) return;
        common::CopyPadded(rows.subspan(at, kFontRowLength), row);
        ids.push_back(id);
        if (id == current && currentRow == 0) currentRow = ids.size();
    };
    for (const std::string_view row : kBuiltInRows) add(runtime::ParseSignedNumber(row.substr(0, 3)), row);
    for (const runtime::Record record : runtime::ResourcesOf(runtime::ResourceKind::Fonts))
        add(runtime::ResourceId(record), FontRowText(record.bytes()));
    return currentRow == 0 ? 1 : currentRow;
}

bool EditFont(runtime::FontId& id) {
    PrepareEditedFont(0);
    FontListRecord& record = EditedFont();
    record.style.exactSizeOrCharset = 1;
    bool changed = false;
    const Result systemDialog = id == 0 ? Call(FunctionCode::AskForFont, record) : Result::Failed;
    if (id == 0 && systemDialog == Result::Ok) {
        // Cancelled, the system's dialog fills in no height.
        changed = record.metrics.cellHeight != 0;
    } else {
        if (id > 0) {
            record.metrics.id = id;
            Issue(FunctionCode::GetFontDef, record);
        }
        changed = RunFontDialog(id == 0);
    }
    if (!changed) return false;
    record.metrics.id = id;
    record.metrics.systemHandle = 0;
    if (Call(FunctionCode::SetFontDef, record) != Result::Ok) {
        // Most often the list has no id left for a new font.
        EditorMessageBox("The font could not be stored", "Font", {.icon = BoxIcon::Exclamation});
        return false;
    }
    Issue(FunctionCode::SaveFonts);
    id = record.metrics.id;
    return true;
}

void PreviewFont(runtime::FontId id) {
    PrepareEditedFont(id);
    FontListRecord& record = EditedFont();
    if (id > 0) {
        Issue(FunctionCode::GetFontDef, record);
        record.metrics.id = kPreviewFont;
    }
    ShowPreview(PreviewKind::Font, 0, EditedFont().metrics.cellWidth);
    if (record.metrics.id == kPreviewFont) ForgetSystemFont();
}

bool DeleteFontRow(runtime::FontId id) {
    const BoxAnswer answer = EditorMessageBox("Are you sure?", "Delete",
                                              {.icon = BoxIcon::Question, .buttons = BoxButtons::NoYes});
    if (answer != BoxAnswer::Yes) return false;
    FontListRecord record;
    record.metrics.id = id;
    if (Call(FunctionCode::DeleteFont, record) != Result::Ok) return false;
    Issue(FunctionCode::SaveFonts);
    return true;
}

runtime::Record PreviewedFont() {
    // The system font made for the last drawing goes before the runtime makes the next one.
    if (EditedFont().metrics.systemHandle != 0) ForgetSystemFont();
    return EditedFont().record();
}

}  // namespace editor
