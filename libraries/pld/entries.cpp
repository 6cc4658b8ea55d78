#include "editor/entry/editor_entry.h"
#include "runtime/core/calls/dispatcher.h"
#include "runtime/core/seams/build_traits.h"

constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = 124,
    .version = LIBRARY_VERSION,
    .defaultPrefix = "PLD",
    .traceLineEnd = "\n",
    .warnsOfOverwrittenTrace = false,
    // The editor's design surface.
    .dragsItems = true,
    .selectsByDragging = true,
};

/// Answers 0, since COBOL would take any other answer for the program's own return code.
extern "C" int pld(const std::int16_t* code, void* block) {
    runtime::DispatchFunction(code, block);
    return 0;
}

/// Answers the result of the call.
extern "C" int pldd(const std::int16_t* code, void* block) {
    return runtime::DispatchFunction(code, block);
}

/// The stand-alone editor: the first argument names a panel file, the second a panel in it.
extern "C" int EditorMain(int argc, char** argv) {
    return editor::EditorMain(argc, argv);
}
