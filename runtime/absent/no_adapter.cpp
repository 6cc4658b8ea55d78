#include "runtime/core/seams/screen_adapter.h"

namespace runtime::adapter {

void QsaEntry(ParameterBlock) {}
void QsaSetControlKeys(ParameterBlock) {}
void QsaSetCancelKeys(ParameterBlock) {}

Result QsaSubCommand(ParameterBlock) {
    return Result::Ok;
}

KeyVerdict QsaKeyFlags(KeyCode, bool) {
    return {};
}

common::Bytes QsaRepeatRowBuffer(Field, int) {
    return {};
}

std::uint8_t QsaCellAttribute(Field, std::uint8_t found, int, AttributeKind) {
    return found;
}

}  // namespace runtime::adapter
