// generate_source PANEL-FILE PANEL [TEMPLATE]: runs a template on a panel of a panel file, as the
// editor's generator would, and tells on the standard error what the editor would show.
#include <cstdio>

#include "generator/generate.h"
#include "runtime/core/calls/dispatcher.h"
#include "runtime/core/store/panel_files.h"

constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = kFunctionCodeLimit,
    .defaultPrefix = "PLD",
    .traceLineEnd = "\n",
};

namespace {

using namespace runtime;

class ConsoleHost : public generator::Host {
public:
    void tell(std::string_view text, std::string_view title) override {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                     static_cast<int>(text.size()), text.data());
        told = true;
    }
    /// There is nobody to ask: the answer is Yes, and it is said so.
    bool ask(std::string_view text, std::string_view title) override {
        std::fprintf(stderr, "%.*s: %.*s Yes\n", static_cast<int>(title.size()), title.data(),
                     static_cast<int>(text.size()), text.data());
        return true;
    }
    void showProgress(std::string_view, int) override {}

    bool told = false;
};

int Generate(const std::string& file, const std::string& panel, const std::string& templateName) {
    ConsoleHost host;
    if (OpenPanelFile(file, {}) != Result::Ok) {
        host.tell("cannot be opened", file);
        return EXIT_FAILURE;
    }
    if (!generator::LoadStoredPanel(Name(panel))) {
        host.tell("cannot be loaded", panel);
        return EXIT_FAILURE;
    }
    generator::TemplateName() = templateName;
    return generator::GenerateFromTemplate(host) == 0 && !host.told ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: generate_source PANEL-FILE PANEL [TEMPLATE]\n");
        return EXIT_FAILURE;
    }
    return Generate(argv[1], argv[2], argc > 3 ? argv[3] : "pld.cbx");
}
