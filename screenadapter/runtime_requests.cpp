/*
 * Brings the adapter's requests to one dispatch call, which gets a function code and the address
 * of a block. Some forms build the block themselves and others pass on the caller's. A block built
 * here ends with the call, so its caller sees only the returned result.
 */
#include "screenadapter/runtime_requests.h"

#include "common/padded_text.h"
#include "runtime/core/seams/display/screen_adapter_calls.h"
#include "screenadapter/parameter_list.h"

namespace screenadapter {
namespace {

#pragma pack(push, 1)

/// The block of `open-file`: mode letters and a name, whose length the block gives twice.
struct FileBlock {
    std::int16_t returnCode = 0;
    // The second part is empty, so 2 + 10 + 2 + 80 bytes make the whole block.
    std::uint16_t lengths[5]{sizeof lengths, 0, sizeof mode, sizeof name, sizeof name};
    char mode[2]{};
    common::PaddedText<kFileNameLength> name{""};
};
static_assert(sizeof(FileBlock) == 94);

#pragma pack(pop)

}  // namespace

Result Request(FunctionCode code) {
    runtime::ShortBlock block{};
    return runtime::display::ScreenAdapterDispatch(code, &block);
}

Result RequestWithName(FunctionCode code, const Name& name) {
    runtime::NameBlock block{.returnCode = 0, .name = name};
    return runtime::display::ScreenAdapterDispatch(code, &block);
}

Result RequestWithItem(FunctionCode code, void* item) {
    return runtime::display::ScreenAdapterDispatch(code, item);
}

Result RequestWithBlock(FunctionCode code, void* block) {
    return runtime::display::ScreenAdapterDispatch(code, block);
}

Result RequestOpenFile(std::string_view name) {
    FileBlock block;
    block.name = common::PaddedText<kFileNameLength>(name.substr(0, kFileNameLength));
    return runtime::display::ScreenAdapterDispatch(FunctionCode::OpenFile, &block);
}

Result RequestWindowStep(WindowStep step) {
    return RequestWindowStep(WindowActionBlock{.step = step});
}

// The block is a copy: a caller can change its own and send it again, as is done to try a
// substitute panel.
Result RequestWindowStep(WindowActionBlock block) {
    return runtime::display::ScreenAdapterDispatch(FunctionCode::ControlWindow, &block);
}

}  // namespace screenadapter
