#include "runtime/window/drawing/pointer.h"

#include <windows.h>

#include "runtime/core/seams/display/painting_calls.h"

namespace runtime::display {
namespace {

/// By their numbers, from 1.
const LPCSTR kShapes[] = {IDC_UPARROW, IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE,
                          IDC_WAIT,    IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE};

struct {
    LPCSTR programShape = nullptr;
} state;

bool HasProgramCursor() {
    return state.programShape != nullptr;
}

void ShowShape(LPCSTR shape) {
    ::SetCursor(::LoadCursorA(nullptr, shape));
}

}  // namespace

bool RestoreProgramCursor() {
    if (HasProgramCursor()) ShowShape(state.programShape);
    return HasProgramCursor();
}

void ResetMouseCursor() {
    if (!HasProgramCursor()) ShowShape(IDC_ARROW);
}

void ShowPointerShape(int shape) {
    ShowShape(shape > 0 && shape <= std::ssize(kShapes) ? kShapes[shape - 1] : IDC_ARROW);
}

Result OnSetMousePointer(ParameterBlock block) {
    const int shape = block.as<PointerBlock>().shape;
    if (shape > std::ssize(kShapes)) return Result::Failed;
    if (shape == PointerBlock::kQuery) return HasProgramCursor() ? Result::Failed : Result::Ok;
    if (shape != PointerBlock::kArrowUnlessChosen) {
        state.programShape = shape > PointerBlock::kArrow ? kShapes[shape - 1] : nullptr;
        RestoreProgramCursor();
    }
    ResetMouseCursor();
    return Result::Ok;
}

}  // namespace runtime::display
