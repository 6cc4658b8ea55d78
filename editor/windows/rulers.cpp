#include "editor/windows/rulers.h"

#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"

namespace editor {
namespace {

/// The rulers are measured in pixels: one pixel a cell, and a place in pixels.
constexpr std::int16_t kRulerLength = 2000;
constexpr std::int16_t kRulerThickness = 10;
/// Where each ruler begins: past the corner where the two meet.
constexpr std::int16_t kRulerStart = 18;

/// An inch, counted from a little way in; each is numbered.
constexpr int kInches = 20;
constexpr int kInch = 96;
constexpr int kFirstInch = 21;
constexpr int kQuarterInch = kInch / 4;
/// The marks stand out of the ruler's edge this far, in tenths of a pixel: short at the whole and the
/// half inch, long at the quarter.
constexpr std::int16_t kShortMark = 40;
constexpr std::int16_t kLongMark = 80;
constexpr std::int16_t kMarkThickness = 10;
/// The number stands behind the half inch's mark.
constexpr int kAcrossNumberGap = 20;
constexpr int kDownNumberGap = 17;

constexpr char kAcrossMark = '\xB3';
constexpr char kDownMark = '\xC4';

const Name kAcrossRuler{"horzrule"};
const Name kDownRuler{"vertrule"};

enum class Direction { Across, Down };

/// A static at `along` cells into the ruler; `size` reaches into the ruler's thickness.
StaticBlock RulerStatic(Direction direction, int along, std::int16_t size, std::int16_t alongSize) {
    StaticBlock item;
    const auto at = static_cast<std::int16_t>(along);
    if (direction == Direction::Across) {
        item.layout = {.row = 0, .column = at, .width = alongSize, .height = size};
    } else {
        item.layout = {.row = at, .column = 0, .width = size, .height = alongSize};
    }
    return item;
}

void StoreMark(Direction direction, int along, std::int16_t length) {
    StaticBlock mark = RulerStatic(direction, along, length, kMarkThickness);
    mark.attributes.type = runtime::StaticType::Line;
    mark.setText(std::string(1, direction == Direction::Across ? kAcrossMark : kDownMark));
    Issue(FunctionCode::SetStaticDef, mark);
}

void StoreNumber(Direction direction, int along, int number) {
    // One line as high as the ruler is thick; the runtime measures its width.
    StaticBlock text = RulerStatic(direction, along, 0, 0);
    text.layout.height = kRulerThickness * runtime::kTenths;
    text.setText(std::to_string(number));
    Issue(FunctionCode::SetStaticDef, text);
}

void OpenRuler(const Name& name, Direction direction, runtime::WindowId owner) {
    const bool across = direction == Direction::Across;
    const std::int16_t width = across ? kRulerLength : kRulerThickness;
    const std::int16_t height = across ? kRulerThickness : kRulerLength;
    WindowBlock window;
    window.state = {.parentId = owner,
                    .width = width,
                    .height = height,
                    .row = across ? std::int16_t{0} : kRulerStart,
                    .column = across ? kRulerStart : std::int16_t{0},
                    .virtualWidth = width,
                    .virtualHeight = height,
                    .cellWidth = 1,
                    .cellHeight = 1};
    window.definition.name = name;
    window.definition.panelName = name;
    window.definition.color = 0;
    window.definition.style = runtime::WindowStyle::RaisedBorder;
    window.definition.scrolling = runtime::WindowScrolling::None;
    window.definition.options = {runtime::WindowOption::Use3DEffects,
                                 runtime::WindowOption::PositionInPixels};
    Issue(FunctionCode::OpenWindow, window);

    PanelBlock panel;
    panel.properties.name = name;
    panel.geometry.width = width;
    panel.geometry.height = height;
    panel.geometry.cellWidth = 1;
    panel.geometry.cellHeight = 1;
    Issue(FunctionCode::SetPanelDef, panel);

    for (int inch = 0; inch < kInches; ++inch) {
        const int start = kFirstInch + inch * kInch;
        StoreMark(direction, start, kShortMark);
        StoreMark(direction, start + kQuarterInch, kLongMark);
        StoreMark(direction, start + 2 * kQuarterInch, kShortMark);
        StoreNumber(direction, start + 2 * kQuarterInch + (across ? kAcrossNumberGap : kDownNumberGap),
                    inch + 1);
    }
    Issue(FunctionCode::DisplayWindow);
}

}  // namespace

bool ShowsRulers() {
    return DesignsPrintedForms();
}

WorkWindowCorner WorkWindowCornerInOwner() {
    // Past the rulers' thickness, in the owner's rows of 4 and columns of 2 pixels.
    constexpr WorkWindowCorner kBesideRulers{4, 8};
    return ShowsRulers() ? kBesideRulers : WorkWindowCorner{0, 0};
}

void ShowRulers(runtime::WindowId owner) {
    OpenRuler(kAcrossRuler, Direction::Across, owner);
    OpenRuler(kDownRuler, Direction::Down, owner);
}

}  // namespace editor
