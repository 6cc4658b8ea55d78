// Calls to a runtime as a COBOL program makes them: a function code and a block of bytes.
#pragma once

#include <string>

#include "common/bytes.h"
#include "runtime/core/calls/dispatcher.h"
#include "runtime/core/calls/parameter_block.h"
#include "tests/support/shipped_library.h"

namespace support {

/// A `TextBlock` that holds `text`.
inline std::string TextBlockOf(std::string_view text) {
    const runtime::TextBlock head{.length = static_cast<std::int16_t>(text.size())};
    return std::string(common::AsText(common::BytesOf(head))).append(text);
}

class RuntimeClient {
public:
    explicit RuntimeClient(runtime::RuntimeEntry* entry) : entry_(entry) {}

    runtime::RuntimeEntry* entryPoint() const { return entry_; }

    /// These answer the block's first word as it is after the call.
    int call(runtime::FunctionCode code, void* block) const {
        const auto number = static_cast<std::int16_t>(code);
        entry_(&number, block);
        return static_cast<runtime::ShortBlock*>(block)->returnCode;
    }

    int call(runtime::FunctionCode code) const {
        runtime::ShortBlock block{};
        return call(code, &block);
    }

    int callWithName(runtime::FunctionCode code, runtime::Name name) const {
        runtime::NameBlock block{.name = name};
        return call(code, &block);
    }

    void setOptions(std::string_view text) const {
        call(runtime::FunctionCode::SetOptions, TextBlockOf(text).data());
    }

private:
    runtime::RuntimeEntry* entry_;
};

/// The runtime of "pld" or "kv3local", through the export of the same name.
class ShippedRuntime : public ShippedLibrary, public RuntimeClient {
public:
    explicit ShippedRuntime(const std::string& name) : ShippedRuntime(name, name + ".dll") {}
    ShippedRuntime(const std::string& name, const std::string& file)
        : ShippedLibrary(file), RuntimeClient(entry<runtime::RuntimeEntry>(name.c_str())) {}
};

}  // namespace support
