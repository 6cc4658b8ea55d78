/*
 * Carries window records between a caller's block, a `WindowSpec` that owns its title, and the
 * stored window list. Setting a window lays the block over a copy of the stored values, puts back
 * what belongs to the runtime, makes room for the title, writes the record and then compares it
 * with the values from before to bring the system window in step. A name that is not found gets a
 * new record instead. Titles are ANSI in the list and OEM in callers' blocks. Making room comes
 * before writing, because it can fail and may move records.
 */
#include "runtime/core/store/windows/window_definition.h"

#include <tuple>

#include "runtime/core/base/code_page.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/drawing.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/seams/display/system.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/core/view/panel_geometry.h"

namespace runtime {
namespace {

constexpr WindowId kHighestWindowId = 50;
constexpr std::size_t kTitleLengthWord = 0;

// The variable part has an even length: a title area of 7 bytes gets 8.
RecordShape ShapeWithTitleRoom(std::size_t room) {
    RecordShape shape = kWindowShape;
    shape.variable = RoundUpToEven(room);
    return shape;
}

[[nodiscard]] bool MakeTitleRoom(Window window, std::size_t room) {
    return WindowList().growRecord(window.offset(), ShapeWithTitleRoom(room));
}

// Expects a record already shaped for this title area. The length goes in a word of its own, since
// the area may run on past the title.
void FillRecord(Record record, const WindowSpec& spec) {
    common::Store(record.part(Part::Numbers), 0, spec.state);
    common::Store(record.part(Part::Letters), 0, spec.definition);
    common::CopyClipped(record.part(Part::Variable), common::AsBytes(spec.titleArea));
    record.setExtraWord(kTitleLengthWord, spec.titleLength);
}

/// A caller's block may be stale or never have been read. What ties the record to its panels, its system
/// window and the state of its display therefore stays as stored.
void KeepRuntimeValues(WindowSpec& spec, const WindowSpec& stored) {
    spec.state.id = stored.state.id;
    spec.state.systemHandle = stored.state.systemHandle;
    spec.state.menuHandle = stored.state.menuHandle;
    spec.definition.name = stored.definition.name;
    spec.definition.liveUpdate = stored.definition.liveUpdate;
    // A change that is still to be shown cannot be cancelled by the block, though the block may
    // announce one itself.
    if (stored.definition.panelListChanged)
        spec.definition.panelListChanged = stored.definition.panelListChanged;
}

auto PlacementOf(const WindowState& state, const WindowDefinition& definition) {
    return std::tuple(+state.row, +state.column, +state.width, +state.height, +state.cellWidth,
                      +state.cellHeight, definition.cellUnits);
}

// Cell size counts here and in the placement. A cell width going from 8 to 10 sizes the window and
// repaints it, while a row going from 2 to 5 only sizes it.
auto BackgroundOf(const WindowState& state, const WindowDefinition& definition) {
    return std::tuple(definition.color, +state.cellWidth, +state.cellHeight);
}

void FollowShowMode(Window window, ShowMode before) {
    const ShowMode mode = window.definition().show;
    if (mode == before || mode == ShowMode::NoSystemWindow || before == ShowMode::NoSystemWindow) return;

    // `mode` was read beforehand, so the display still gets the size mode asked for while the
    // child's own record goes back to Normal.
    if (window.livesInParentWindow() && IsSizeMode(mode)) window.definition().show = ShowMode::Normal;
    display::ShowWindowByMode(window.menuOwner(), mode);
}

/// Brings the system window in step with a record that used to be `before`.
void ShowChanges(Window window, const WindowSpec& before) {
    display::UpdateWindowCaption(window);

    const bool resizeAsked = window.definition().scrolling == WindowScrolling::ResizeAtNextSet;
    // The request holds for one set. It forces the sizing below even when the placement is the
    // same as before.
    if (resizeAsked) window.definition().scrolling = WindowScrolling::Default;
    const bool repaint =
        BackgroundOf(window.state(), window.definition()) != BackgroundOf(before.state, before.definition);
    if (resizeAsked ||
        PlacementOf(window.state(), window.definition()) != PlacementOf(before.state, before.definition)) {
        display::SizePanelWindow(window);
    }
    if (repaint) display::InvalidateWindowArea(std::nullopt);
    FollowShowMode(window, before.definition.show);
}

[[nodiscard]] bool StoreTitle(Window window, std::string_view title) {
    // Room comes first, so a failure leaves the old title as it was. A title of 5 characters then
    // has a zero byte as the sixth of its area.
    if (!MakeTitleRoom(window, title.size())) return false;
    common::CopyPadded(common::AsChars(window.record().part(Part::Variable)), title, '\0');
    window.record().setExtraWord(kTitleLengthWord, title.size());
    display::UpdateWindowCaption(window);
    return true;
}

[[nodiscard]] bool CopyTitleToParent(Window window) {
    if (!window.livesInParentWindow() || !window.parent()) return true;
    // The title is copied into a string because growing the parent's record can move the child's,
    // where the title lies.
    return StoreTitle(window.parent(), std::string(window.title().substr(0, kLongestWindowTitle)));
}

/// Takes the title as it stands.
WindowSpec SpecOf(Record record, WindowSpec base) {
    // Both copies stop at the shorter side, so a block that ends early leaves the later fields of
    // `base` standing.
    common::CopyClipped(common::BytesOf(base.state), record.part(Part::Numbers));
    common::CopyClipped(common::BytesOf(base.definition), record.part(Part::Letters));
    base.titleArea = common::AsText(record.part(Part::Variable));
    base.titleLength = record.text(kTitleLengthWord).size();
    return base;
}

// The title can be left out: `SpecOf` replaces it in any case, and `ShowChanges` does not compare
// it.
WindowSpec SpecWithoutTitle(Window window) {
    return {window.state(), window.definition()};
}

Result ChangeWindow(Window window, WindowSpec spec) {
    // Taken before `FillRecord` overwrites the record, as it serves both to restore the runtime's
    // values and to find out what changed.
    const WindowSpec before = SpecWithoutTitle(window);
    KeepRuntimeValues(spec, before);
    if (!MakeTitleRoom(window, spec.titleArea.size())) return Result::NoMemory;

    FillRecord(window.record(), spec);
    // Must come before `ShowChanges`. The values in `before` have their cells settled, so a cell
    // width still at 0 would look like a change of size.
    SettleWindowUnits(window);
    SelectWindow(window);
    ShowChanges(window, before);
    // By now the window itself has been changed; a failure here concerns the title of its parent.
    return CopyTitleToParent(window) ? Result::Ok : Result::NoMemory;
}

/// Such a window has a record, but no system window.
Result DefineNewWindow(Record block) {
    WindowSpec spec = ReadWindowSpec(block);
    spec.state.id = LowestFreeWindowId();
    // Handles in the block cannot belong to a window that is yet to be made. `FindOwnerWindow`
    // passes over records with a zero handle when it walks the list.
    spec.state.systemHandle = 0;
    spec.state.menuHandle = 0;
    if (spec.state.id == 0) return Result::Failed;
    return AppendWindowRecord(spec) ? Result::Ok : Result::NoMemory;
}

Window WindowAskedFor(const WindowSpec& asked) {
    // A name wins over an id. With no name, id 3 asks for window 3, and id 0 falls through to the
    // first window of the list.
    const bool byId = IsUnset(asked.definition.name) && asked.state.id != 0;
    return byId ? Window(asked.state.id) : FindWindowRecord(asked.definition.name);
}

void GetTitle(Record block, Record stored) {
    // A block that states a title length gets the title within that length. One with room but a
    // length of 0 gets the whole title area and the stored length word.
    if (block.part(Part::Variable).empty() || block.extraWord(kTitleLengthWord) != 0) {
        AnsiToOemText(block.text(kTitleLengthWord), stored.text(kTitleLengthWord));
        return;
    }
    AnsiToOemText(block.part(Part::Variable), stored.part(Part::Variable));
    // The part never grows past the caller's room: with 80 bytes stored, room for 40 stays 40 and
    // room for 100 becomes 80.
    block.setPartLength(Part::Variable, std::min(block.shape().variable, stored.shape().variable));
    block.copyExtraWordsFrom(stored);
}

}  // namespace

WindowSpec ReadWindowSpec(Record block, WindowSpec base) {
    WindowSpec spec = SpecOf(block, std::move(base));
    spec.titleArea = OemToAnsiText(spec.titleArea);
    return spec;
}

Result StoreWindowRecord(Window window, Record definition) {
    // Uses `SpecOf` directly, since this title is ANSI already and must not be converted again.
    return ChangeWindow(window, SpecOf(definition, SpecWithoutTitle(window)));
}

// Ids of closed windows are used again: with 1, 2 and 4 taken, the result is 3.
WindowId LowestFreeWindowId() {
    for (WindowId id = 1; id <= kHighestWindowId; ++id) {
        if (!Window(id)) return id;
    }
    return 0;
}

Window AppendWindowRecord(const WindowSpec& spec) {
    Region list = WindowList();
    const std::size_t end = list.bytes().size();
    if (!list.insertRecord(end, ShapeWithTitleRoom(spec.titleArea.size()))) return {};
    // The id must be written before the record can be looked up by it below. `end`, taken before
    // the insertion, is where the new record begins.
    FillRecord(list.recordAt(end), spec);

    const Window window(spec.state.id);
    SettleWindowUnits(window);
    return window;
}

void SettleWindowUnits(Window window) {
    WindowState& state = window.state();
    // The cells come first, because the conversion from inches below is worked out with them.
    state.cellWidth = window.cellWidth();
    state.cellHeight = window.cellHeight();

    // Without a display there are no inches to measure, and the size stays as it was given.
    common::Flags<WindowOption>& options = window.definition().options;
    if (!options.has(WindowOption::VirtualSizeInHundredthsOfInch) ||
        display::GetDisplayKind() == display::DisplayKind::None) {
        return;
    }
    state.virtualWidth = HundredthsToCells(state.virtualWidth, state.cellWidth);
    state.virtualHeight = HundredthsToCells(state.virtualHeight, state.cellHeight);
    // Clearing the option keeps a second call from converting the same size again. Without a
    // display it stays set, so a later call can still convert.
    options.clear(WindowOption::VirtualSizeInHundredthsOfInch);
}

bool SetWindowTitle(Window window, std::string_view title) {
    // A copy, since the text may lie in a record that making room moves.
    return StoreTitle(window, std::string(title.substr(0, kLongestWindowTitle))) && CopyTitleToParent(window);
}

Result OnSetWindowDef(ParameterBlock parameters) {
    const Record block(parameters);
    const Window current = CurrentWindow();
    const Window window = FindWindowRecord(common::Load<WindowDefinition>(block.part(Part::Letters)).name);
    const Result result = window ? ChangeWindow(window, ReadWindowSpec(block, SpecWithoutTitle(window)))
                                 : DefineNewWindow(block);
    // `ChangeWindow` has made its window current, so the earlier choice is put back. If there was
    // none, the first window of the list is taken, which may be the one just defined.
    SelectWindowWithPanel(current ? current : FindWindowRecord({}));
    return result;
}

Result OnGetWindowDef(ParameterBlock parameters) {
    const Record block(parameters);
    // The block is both question and answer, so its name and id are read before the stored parts
    // overwrite them.
    const Record stored = WindowAskedFor(ReadWindowSpec(block)).record();
    if (!stored) return Result::Failed;
    block.copyPartFrom(stored, Part::Numbers);
    block.copyPartFrom(stored, Part::Letters);
    GetTitle(block, stored);
    return Result::Ok;
}

}  // namespace runtime
