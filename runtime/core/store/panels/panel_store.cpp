/*
 * Keeps the loaded panels, using the object pool itself as the list: finding, ordering and
 * ownership all come from walking its objects. Loading a name tries the current window, then the
 * other windows, then files, and leaves the panel current with no field selected. New panels
 * belong to whichever window is current, so the window has to be chosen beforehand. When the pool
 * is full, a copy can push its source's definition out to the scratch file, and dropping a panel
 * tidies that file.
 */
#include "runtime/core/store/panels/panel_store.h"

#include <tuple>

#include "runtime/core/records/current.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/store/member_check.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/core/store/panels/scratch_file.h"
#include "runtime/core/view/panel_geometry.h"

namespace runtime {
namespace {

// When several windows hold a panel of this name, the first in pool order is taken.
Panel FindPanelInAnyWindow(const Name& name) {
    const std::vector<Panel> panels = LoadedPanels();
    const auto found = std::ranges::find(panels, name, &Panel::name);
    return found != panels.end() ? *found : Panel();
}

bool IsLoadedMenu(const Name& name) {
    return std::ranges::any_of(OpenWindows(), [&](Window window) { return bool{FindMenu(window, name)}; });
}

void Select(Panel panel) {
    SelectPanel(panel);
    SelectNoField();
}

/// When there is no room for the copy, the source's definition makes way for it.
Result CloneIntoCurrentWindow(Panel source, const Name& name) {
    // The definition is held in a buffer of its own, so it survives the source being swapped out
    // below, and it can be read even if the source is out already.
    const std::optional<common::ByteBuffer> definition = ReadPanelBody(source);
    if (!definition) return Result::NoMemory;

    Panel copy = CreatePanel(name, *definition);
    // The source is swapped out only after a first attempt has failed, and the second attempt uses
    // the room that this frees.
    const bool swapped = !copy && SwapOutPanelBody(source);
    if (swapped) copy = CreatePanel(name, *definition);
    if (!copy) {
        // This finds the room that the definition has just left.
        if (swapped) std::ignore = RestorePanelBody(source);
        return Result::NoMemory;
    }
    Select(copy);
    // Both answers mean that the copy is loaded and current. SwappedOut adds that the source has
    // lost its definition to the scratch file.
    return swapped ? Result::SwappedOut : Result::Ok;
}

Result ReadFromFiles(const Name& name) {
    std::optional<common::ByteBuffer> member = LoadMember(name);
    // The check comes before CreatePanel, which takes section lengths from these bytes without
    // testing them.
    if (!member || !IsSoundPanel(*member)) return Result::Failed;
    const Panel panel = CreatePanel(name, *member);
    if (!panel) return Result::NoMemory;
    Select(panel);
    hooks::PanelReadHook(panel.properties().hookData);
    return Result::Ok;
}

}  // namespace

std::vector<Panel> LoadedPanels() {
    std::vector<Panel> panels;
    // Pool order is also drawing order, which is why a panel is moved to the end by allocating it
    // anew.
    for (PoolObject object = NextObject(); object; object = NextObject(object)) panels.emplace_back(object);
    return panels;
}

std::vector<Panel> PanelsOf(Window window) {
    std::vector<Panel> panels = LoadedPanels();
    std::erase_if(panels, [window](Panel panel) { return panel.owner() != window; });
    return panels;
}

Panel FindPanel(Window window, const Name& name) {
    for (const Panel panel : PanelsOf(window)) {
        if (panel.name() == name) return panel;
    }
    return {};
}

bool SelectPanelByName(const Name& name) {
    const Panel panel = FindPanel(CurrentWindow(), name);
    if (panel) SelectPanel(panel);
    return bool{panel};
}

void MakeWindowPanel(Panel panel) {
    Select(panel);
    // Only the name is recorded, in the record of the panel's owner. PanelOf looks the panel up by
    // it each time, so no handle there can go stale.
    panel.owner().definition().panelName = panel.name();
}

Panel CreatePanel(const Name& name, common::ConstBytes definition) {
    const auto lengths = common::Load<DefinitionHead>(definition);
    // The index holds one word for each field id: with two-byte words, an index of 10 bytes gives
    // 5 ids and so 5 field states.
    const std::size_t fieldIds = lengths.sectionLengths[static_cast<int>(Section::FieldIndex)] / kWordSize;
    // One object holds the head, the definition right behind it, and the run-time data, whose size
    // follows from the number of field ids.
    const Panel panel(AllocateObject(sizeof(PanelHead) + definition.size() + RuntimeDataSize(fieldIds)));
    if (!panel) return {};

    PanelHead& head = panel.head();
    head.object.ownerId = CurrentWindow().id();
    head.object.name = name;
    // Both lengths are set before the definition is copied in, since the head is what tells how
    // far each part reaches.
    head.definitionLength = definition.size();
    head.runtimeLength = RuntimeDataSize(fieldIds);
    common::CopyClipped(panel.definition(), definition);

    panel.runtime().fieldStateCount = fieldIds;
    panel.properties().redrawInFull = true;
    // A slot's number is stored with the panel, but the slot itself is run-time data.
    for (const RepeatGroup group : RepeatGroup::allOf(panel)) group.layout().bufferSlot = 0;
    return panel;
}

Result LoadPanel(const Name& name) {
    if (NamesNothing(name) || !CurrentWindow()) return Result::Failed;
    // A panel that this window already has is merely selected, so its current contents and
    // run-time data are kept.
    if (const Panel own = FindPanel(CurrentWindow(), name)) {
        Select(own);
        return Result::Ok;
    }
    if (const Panel other = FindPanelInAnyWindow(name)) return CloneIntoCurrentWindow(other, name);
    // A name that belongs to a loaded menu is refused before the files are searched.
    return IsLoadedMenu(name) ? Result::Failed : ReadFromFiles(name);
}

Result CopyPanel(const Name& name) {
    if (!CurrentWindow() || !CurrentPanel()) return Result::Failed;
    const Result result = CloneIntoCurrentWindow(CurrentPanel(), name);
    if (!IsLoaded(result)) return result;
    // Cloning has made the copy current, but its definition still carries the source's name. The
    // name in the header is changed to match the one in the object's head.
    CurrentPanel().properties().name = name;
    MakeWindowPanel(CurrentPanel());
    return result;
}

Panel MovePanelToEnd(Panel panel) {
    // Nothing is drawn of a panel that is swapped out, and the scratch file knows it by this handle.
    if (!panel.hasDefinition()) return panel;

    // Old and new object exist side by side until the copy is done, so there must be room for a
    // second whole panel. If there is not, the original stays as it was. After success the old
    // handle is dead and callers must go on with the answer.
    const Panel moved(AllocateObject(panel.object().bytes().size()));
    if (!moved) return {};
    common::CopyClipped(moved.object().bytes(), panel.object().bytes());
    DeleteObject(panel.object());
    return moved;
}

void ApplyPosition(Panel panel, ConversePosition position) {
    if (position.mode != OriginMode::Set && position.mode != OriginMode::Add) return;
    // Set takes the position as it is, and Add counts from the present origin: an offset of row 2,
    // column 3 on an origin of row 5, column 10 gives row 7, column 13. Other modes return above
    // and move nothing.
    const Cell origin = CellOf(position) + (position.mode == OriginMode::Add ? OriginOf(panel) : Cell());
    panel.geometry().row = origin.row;
    panel.geometry().column = origin.column;
}

void ClosePanelControls(Panel panel) {
    if (!panel.hasDefinition()) return;
    // ErasePanelArea takes no panel and works on the current one, so this panel is selected first
    // and stays selected afterwards.
    SelectPanel(panel);
    for (const Field field : FieldsOf(panel)) {
        if (field.state().has(FieldState::Displayed) && field.head().controlHandle != 0) {
            display::DestroyFieldControl(field);
        }
    }
    if (panel.owner().hasSystemWindow()) ErasePanelArea();
}

void DropPanel(Panel panel) {
    // The object goes first, because tidying recognises a forgotten body by its panel no longer
    // existing.
    DeleteObject(panel.object());
    TidyScratchFile();
}

}  // namespace runtime
