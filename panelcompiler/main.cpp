/*
 * Reads the sources named on the command line into memory, has CompilePanels write the output, and
 * prints one line to stderr for each error, any of which makes the exit status a failure.
 */
#include <cstdio>
#include <fstream>
#include <iterator>

#include "panelcompiler/compiler.h"

constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = kFunctionCodeLimit,
    .defaultPrefix = "PLD",
    .traceLineEnd = "\n",
};

namespace {

int Entry(const std::int16_t* code, void* block) {
    return runtime::DispatchFunction(code, block);
}

panelcompiler::Errors Compile(const std::string& output, std::span<char*> sourceNames) {
    std::vector<panelcompiler::Source> sources;
    for (const char* name : sourceNames) {
        // Binary mode leaves line ends as they are; the parser handles carriage returns itself.
        std::ifstream file(name, std::ios::binary);
        // One unreadable file ends the run before anything is compiled.
        if (!file) return {std::string(name) + ": cannot be read"};
        sources.push_back({name, {std::istreambuf_iterator<char>(file), {}}});
    }
    return panelcompiler::CompilePanels(Entry, sources, output);
}

}  // namespace

int main(int argc, char** argv) {
    const panelcompiler::Errors errors = argc < 3
                                             ? panelcompiler::Errors{"usage: compile_panels OUTPUT SOURCE..."}
                                             : Compile(argv[1], {argv + 2, argv + argc});
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
