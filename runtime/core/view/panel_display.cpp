/*
 * Draws panels in layers, from the erased background through frames, statics and the help line to
 * the field values, held colours and images. `DisplayPanel` makes the panel current first, because
 * the drawing helpers work on the current one, and then consumes its `redrawInFull` mark. Without
 * that mark the background stays as it is. A window whose `panelListChanged` is set has its panels
 * drawn in list order, which puts the last on top.
 */
#include "runtime/core/view/panel_display.h"

#include <utility>

#include "runtime/core/items/frames.h"
#include "runtime/core/items/group_members.h"
#include "runtime/core/items/static_drawing.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/row_buffers.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/core/view/help_line.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/drawing/field_display.h"
#include "runtime/fields/drawing/highlight.h"
#include "runtime/fields/input/images.h"

namespace runtime {
namespace {

/// What the fields of the panel that is being displayed have asked for.
struct Requests {
    bool imagePainting = false;
} state;

bool HidesItsItems(Panel panel) {
    return panel.properties().extras.has(PanelExtra::NoDisplay);
}

std::vector<Field> ImagesOf(Panel panel) {
    std::vector<Field> images = FieldsOf(panel);
    std::erase_if(images, [](Field field) { return !field.is(ControlType::Image); });
    return images;
}

void PaintImages(Panel panel) {
    // The request is cleared before painting, so one that was met with the background is not met
    // again at the end of the panel.
    if (std::exchange(state.imagePainting, false)) std::ranges::for_each(ImagesOf(panel), PaintImageField);
}

/// Some frames are filled, and so go below the statics; the others go over them.
enum class Layer { BelowStatics, OverStatics };

void DrawFrames(Panel panel, Layer layer) {
    const bool below = layer == Layer::BelowStatics;
    for (const RepeatGroup group : RepeatGroup::allOf(panel)) {
        // The comparison with `below` splits the frames between the two calls, so that each is
        // drawn in exactly one layer. The two kinds of group differ in which borders count as
        // below.
        if ((group.attributes().border == BorderType::Default) == below) DrawRepeatGroupFrame(group);
    }
    for (const Group group : Group::allOf(panel)) {
        const BorderType border = group.attributes().border;
        if ((border != BorderType::Old3D && border != BorderType::Thin3D) == below) DrawGroupFrame(group);
    }
}

void DrawBackground(Panel panel, bool withImages) {
    ErasePanelArea();
    if (withImages) {
        // Displaying an image field may ask for painting, which must happen here: the frames and
        // statics that follow have to lie over the images.
        std::ranges::for_each(ImagesOf(panel), [](Field image) { DisplayFieldValue(image); });
        PaintImages(panel);
    }
    DrawFrames(panel, Layer::BelowStatics);
    std::ranges::for_each(StaticsOf(panel), DrawStatic);
    DrawFrames(panel, Layer::OverStatics);
}

void DrawHelpLine(Panel panel, bool inFull) {
    const FieldId shown = panel.geometry().startField;
    // A full redraw repeats the message that the line had. Otherwise the line is touched only
    // while no owner is recorded, and then gets the panel's own message.
    if (inFull) {
        RedrawFieldHelpLine(Field(panel, shown));
    } else if (shown == 0) {
        ShowFieldHelpLine({});
    }
}

void DrawValues(Panel panel, bool withImages) {
    for (const Field field : FieldsOf(panel)) {
        if (!withImages && field.is(ControlType::Image)) continue;
        const RepeatGroup group = RepeatGroupOf(field);
        // Clears a repeat id left in the layout of a field that belongs to no repeat group.
        if (!group) field.layout().repeatId = 0;
        if (!group || !RowsOutsideBuffer(group)) DisplayFieldValue(field);
    }
}

/// Such a group keeps its colour on the current row of its repeat group, wherever the focus is.
void DrawHeldColors(Panel panel) {
    for (const Group group : Group::allOf(panel)) {
        if (group.attributes().selectType != GroupSelectType::ColorHold) continue;
        // The first member stands for the whole group in finding the repeat group. With an
        // occurrence of 0 there is no row to colour.
        const int occurrence = RepeatGroupOf(Field(panel, group.memberIds()[0])).layout().currentOccurrence;
        if (occurrence != 0) RedrawGroup(group, GroupColoring::Focus, occurrence);
    }
}

void DrawPanel(Panel panel) {
    const bool inFull = panel.properties().redrawInFull;
    const bool withBackground = inFull && !HidesItsItems(panel);
    const bool imagesFirst = withBackground && panel.properties().flags.has(PanelFlag::OverlaidIcons);

    // Drawing the buttons finds the default one again.
    panel.geometry().defaultPushButton = 0;
    if (withBackground) DrawBackground(panel, imagesFirst);
    if (!HidesItsItems(panel)) DrawHelpLine(panel, inFull);
    DrawValues(panel, !imagesFirst);
    // Comes after the values, whose drawing would otherwise cover the held colour.
    DrawHeldColors(panel);
    PaintImages(panel);
}

void DisplayAllPanels(Window window) {
    // A paint that comes before the program's display must not use up a panel's mark.
    const bool keepsMarks = window.definition().panelListChanged != kPanelsBeingDisplayed;
    for (const Panel panel : PanelsOf(window)) {
        // Read before the display, which sets the mark itself when the panel list has changed and
        // clears it at the end.
        const bool wasMarked = panel.properties().redrawInFull;
        DisplayPanel(panel);
        if (keepsMarks && wasMarked) panel.properties().redrawInFull = true;
    }
    // Cleared after the loop, since `DisplayPanel` reads it for each panel to decide on a full
    // redraw.
    window.definition().panelListChanged = false;
}

}  // namespace

void DisplayPanel(Panel panel) {
    SelectPanel(panel);
    SelectNoField();
    if (!panel.hasDefinition()) return;

    // A paint may display another panel in the middle of this one.
    const Requests outer = std::exchange(state, {});
    const display::HeldWindowDC held;
    if (panel.owner().definition().panelListChanged) panel.properties().redrawInFull = true;
    DrawPanel(panel);
    RedrawHighlight(panel);
    panel.properties().redrawInFull = false;
    // Gives the interrupted panel its own request back, so that its images are still painted once
    // its fields are done.
    state = outer;
}

void RedisplayWindow(Window window) {
    if (!SelectWindow(window)) return;
    // Kept in a local, because `DisplayAllPanels` clears the flag.
    const bool panelsChanged = window.definition().panelListChanged;
    if (panelsChanged) display::EraseWindowBackground();
    ShowWindowMenu(window);
    window.definition().flags.clear(WindowFlag::GreyedButtonDrawn);

    if (panelsChanged) {
        DisplayAllPanels(window);
        // The loop leaves the last panel drawn as the current one, so the window's own panel is
        // selected again.
        SelectPanel(PanelOf(window));
    } else {
        DisplayPanel(PanelOf(window));
    }
}

void RequestImagePainting() {
    state.imagePainting = true;
}

Result OnDisplayPanel(ParameterBlock block) {
    Panel panel = FindPanel(CurrentWindow(), block.as<NameBlock>().name);
    if (!panel) return Result::Failed;
    if (panel != PanelOf(CurrentWindow())) {
        // The result replaces the old handle, which is not used after the move. At the end of the
        // list the panel is drawn last.
        panel = MovePanelToEnd(panel);
        if (!panel) return Result::NoMemory;
        MakeWindowPanel(panel);
        // The panel may have been covered by others, so drawing its values alone would not bring
        // it to the top.
        panel.properties().redrawInFull = true;
    }
    DisplayPanel(panel);
    return Result::Ok;
}

}  // namespace runtime
