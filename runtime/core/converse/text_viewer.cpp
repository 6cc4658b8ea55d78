/*
 * Builds a help window in memory and fills it with the lines of a file. The helpers each make one
 * definition block: the panel header, a field for one line, a scroll bar, and a repeat group that
 * repeats the line field and is backed by the file. OpenTextViewer opens the window first, because
 * the definitions are then stored in whatever panel is current.
 */
#include "runtime/core/converse/text_viewer.h"

#include "runtime/core/base/options.h"
#include "runtime/core/items/repeat_groups.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/store/panels/panel_definition.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/core/store/windows/window_opening.h"
#include "runtime/fields/table/field_table.h"

namespace runtime {
namespace {

using common::BytesOf;

constexpr std::int16_t kWidth = 70;
constexpr std::int16_t kHeight = 15;
constexpr std::int16_t kWindowPlace = 20;
constexpr std::int16_t kScrollBarWidth = 2;
// This is more than the 68 columns that the line field shows, which are 70 less 2 for the scroll
// bar, so a line may be longer than its visible part.
constexpr std::int16_t kLongestLine = 80;
constexpr std::int16_t kRowsAtFirst = 999;

// The repeat group refers to both fields by these ids: to the line as its member, and to the other
// as its scroll bar.
constexpr FieldId kLineField = 1;
constexpr FieldId kScrollBarField = 2;

// The order counts. Each kNone fills a place, so that the keys behind it keep their positions in
// the list.
std::string CursorKeys() {
    using namespace key;
    return WordsAsText({kLeft, kRight, kUp, kDown, kTab, kBackTab, kNone, kNone, kDelete, kBackspace, kNone,
                        kInsert, kHome, kEnd, kPageUp, kPageDown, kControlLeft, kControlRight});
}

WindowSpec ViewerWindow(const Name& name) {
    WindowSpec spec{.state{.width = kWidth,
                           .height = kHeight,
                           .row = kWindowPlace,
                           .column = kWindowPlace,
                           .hasCaption = true},
                    .definition{.name = name, .style = WindowStyle::Dialog}};
    spec.setTitle("Help");
    return spec;
}

common::ByteBuffer ViewerHeader(const Name& name) {
    const PanelGeometry geometry{.width = kWidth, .height = kHeight};
    const PanelProperties properties{.name = name};
    // The two empty texts hold their places, so that the cursor keys come third and Escape fourth.
    return MakeDefinitionBlock(BytesOf(geometry), BytesOf(properties),
                               {"", "", CursorKeys(), WordsAsText({key::kEscape})});
}

common::ByteBuffer LineField() {
    const FieldLayout layout{.head{.id = kLineField},
                             .width = (kWidth - kScrollBarWidth) * kTenths,
                             .height = kTenths,
                             .maximumLength = kLongestLine,
                             .programLength = kLongestLine};
    return MakeDefinitionBlock(BytesOf(layout), {});
}

common::ByteBuffer ScrollBarField() {
    // The column is in whole cells, but width and height are in tenths. The bar starts at column
    // 68, just where the line field ends.
    const FieldLayout layout{.head{.id = kScrollBarField, .column = kWidth - kScrollBarWidth},
                             .width = kScrollBarWidth * kTenths,
                             .height = kHeight * kTenths};
    const FieldAttributes attributes{.protection = Protection::DisplayOnly,
                                     .controlType = ControlType::VerticalScrollBar};
    return MakeDefinitionBlock(BytesOf(layout), BytesOf(attributes));
}

common::ByteBuffer LinesOf(const std::string& file) {
    const RepeatLayout layout{.id = 1,
                              .width = kWidth * kTenths,
                              .height = kHeight * kTenths,
                              .rows = kRowsAtFirst,
                              .verticalScrollBar = kScrollBarField,
                              .memberCount = 1};
    // The reference is two words, the mark and the length of the file name, with the name itself
    // right behind them. For a name of 9 characters the second word is 9.
    const std::string reference =
        WordsAsText({RepeatFileReference::kMark, static_cast<std::int16_t>(file.size())});
    return MakeDefinitionBlock(BytesOf(layout), {}, {WordsAsText({kLineField})}, reference + file);
}

// The header has to be stored first, since the fields and the group go into the panel that it
// defines. The group comes last, after the two fields that it refers to. The first failure skips
// the remaining steps.
bool DefineViewerPanel(const Name& name) {
    common::ByteBuffer header = ViewerHeader(name);
    common::ByteBuffer line = LineField();
    common::ByteBuffer scrollBar = ScrollBarField();
    common::ByteBuffer lines = LinesOf(std::string(name.trimmed()) + "." + GetRuntimePrefix());
    return SetPanelDefinition(Record(header)) == Result::Ok &&
           StoreFieldDefinition(CurrentPanel(), Record(line)) == Result::Ok &&
           StoreFieldDefinition(CurrentPanel(), Record(scrollBar)) == Result::Ok &&
           SetRepeatGroup(CurrentPanel(), Record(lines)) == Result::Ok;
}

}  // namespace

Result OpenTextViewer(const Name& name) {
    if (const Result opened = OpenWindow(ViewerWindow(name)); opened != Result::Ok) return opened;
    if (DefineViewerPanel(name)) return Result::Ok;
    // The window that was just opened is expected to be current still. Whichever definition
    // failed, the caller is told of a lack of memory.
    RemoveWindowRecord(CurrentWindow());
    return Result::NoMemory;
}

}  // namespace runtime
