// Writes a message file of the screen adapter: write_messages OUTPUT NUMBER TEXT [NUMBER TEXT...], each
// message a member named by its number in three digits.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/core/calls/function_code.h"
#include "runtime/core/seams/build_traits.h"
#include "runtime/core/store/panel_file.h"

constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = runtime::kFunctionCodeLimit,
    .defaultPrefix = "PLD",
    .traceLineEnd = "\n",
};

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: write_messages OUTPUT NUMBER TEXT [NUMBER TEXT...]\n");
        return EXIT_FAILURE;
    }
    std::optional<runtime::PanelFile> file = runtime::PanelFile::create(argv[1], {.writable = true});
    if (!file) return EXIT_FAILURE;
    for (int index = 2; index + 1 < argc; index += 2) {
        std::string member = argv[index];
        member.insert(0, 3 - std::min<std::size_t>(3, member.size()), '0');
        if (!file->write(runtime::Name(member), common::AsBytes(argv[index + 1]))) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
