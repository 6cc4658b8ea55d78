#include "printer/entry/binding.h"

#include <windows.h>

#include <string>

#include "common/handles.h"
#include "runtime/core/calls/parameter_block.h"
#include "runtime/core/seams/editor_hooks.h"

namespace printer {
namespace {

int Binder(const std::int16_t* code, void* block);

struct BindingState {
    runtime::RuntimeEntry* bound = Binder;
    common::Library library;
    char runtimeLetter = kStandAloneLetter;
    bool methodMode = false;
};
BindingState state;

constexpr std::string_view kStandAloneLibrary = "kv3.dll";
constexpr const char kRuntimeEntryName[] = "pldd";
constexpr runtime::Name kPrinterPrefix = "VMT";

void GiveBuiltInRuntimeThePrinterPrefix() {
    runtime::NameBlock block{.name = kPrinterPrefix};
    const auto code = static_cast<std::int16_t>(runtime::FunctionCode::SetRuntimePrefix);
    CallBuiltInRuntime(&code, &block);
}

/// Before anything is bound, the first call binds the stand-alone runtime and is then passed on.
int Binder(const std::int16_t* code, void* block) {
    if (BindRuntime(kStandAloneLibrary) != 0) {
        static_cast<runtime::ShortBlock*>(block)->returnCode = 1;
        return 1;
    }
    return state.bound(code, block);
}

}  // namespace

int CallBuiltInRuntime(const std::int16_t* code, void* block) {
    return runtime::DispatchFunction(code, block);
}

int CallRuntime(runtime::FunctionCode code, void* block) {
    const auto number = static_cast<std::int16_t>(code);
    state.bound(&number, block);
    return static_cast<runtime::ShortBlock*>(block)->returnCode;
}

int BindRuntime(std::string_view libraryName) {
    if (libraryName.empty()) {
        state.library.reset();
        state.runtimeLetter = kBuiltInLetter;
        state.bound = CallBuiltInRuntime;
    } else {
        state.runtimeLetter = libraryName.front();
        common::Library library(::LoadLibraryA(std::string(libraryName).c_str()));
        auto* const entry =
            library ? common::FindEntry<runtime::RuntimeEntry>(library.get(), kRuntimeEntryName) : nullptr;
        if (!entry) {
            ShowErrorBox("Required dll missing");
            return 1;
        }
        state.library = std::move(library);
        state.bound = entry;
    }
    GiveBuiltInRuntimeThePrinterPrefix();
    runtime::hooks::ClassesRegisteredHook();
    return 0;
}

void UnbindRuntime() {
    if (state.library) {
        state.library.reset();
        state.bound = Binder;
        return;
    }
    if (state.bound == Binder) return;
    runtime::ShortBlock block{};
    CallRuntime(runtime::FunctionCode::CloseFile, &block);
    CallRuntime(runtime::FunctionCode::EndSession, &block);
}

char RuntimeLetter() {
    return state.runtimeLetter;
}

bool IsBuiltInRuntimeBound() {
    return state.bound == CallBuiltInRuntime;
}

void SetMethodMode() {
    state.methodMode = true;
}

bool IsMethodMode() {
    return state.methodMode;
}

void ShowErrorBox(const char* text) {
    ::MessageBoxA(nullptr, text, "Error", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

}  // namespace printer
