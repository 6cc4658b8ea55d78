/*
 * Passes a program's block to the library of a custom control. Both entry points use one helper,
 * which makes the field named in the first area current and then hands over the block's address
 * with the request.
 */
#include "runtime/fields/table/control_property_calls.h"

#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/controls.h"

namespace runtime {
namespace {

Result PassBlock(ParameterBlock block, display::ControlRequest request) {
    const common::Bytes area = block.area(0);
    // A first area too short for an id is refused before the id is read from it.
    if (area.size() < sizeof(FieldId)) return Result::Failed;
    if (!SelectField(common::Load<FieldId>(area))) return Result::Failed;
    return static_cast<Result>(display::PassBlockToCustomControl(CurrentField(), request, block.address()));
}

}  // namespace

Result OnSetControlProperty(ParameterBlock block) {
    return PassBlock(block, display::ControlRequest::SetProperty);
}

Result OnGetControlProperty(ParameterBlock block) {
    return PassBlock(block, display::ControlRequest::GetProperty);
}

}  // namespace runtime
