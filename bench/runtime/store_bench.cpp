#include "bench/support/measure.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/support/panel_file_client.h"

namespace {

using runtime::FunctionCode;

void MakeFile(const support::RuntimeClient& library, const std::string& name, int members) {
    std::string source;
    for (int number = 1; number < members; ++number)
        source += "panel P" + std::to_string(number) + " size=9x9\nend\n";
    source += "panel ZZ size=80x25\n";
    for (int row = 0; row < 20; ++row) source += "edit " + std::to_string(row) + ",1 length=20\n";
    support::CompilePanels(library, source + "end\n", name);
}

void LoadAndDrop(const support::RuntimeClient& library) {
    support::Require(library.callWithName(FunctionCode::LoadPanel, "ZZ") == 0, "load the panel");
    library.call(FunctionCode::ClearWindow);
}

}  // namespace

int main() {
    const support::ShippedRuntime library("kv3local");
    MakeFile(library, "large.pan", 2000);
    MakeFile(library, "small.pan", 10);
    const auto loadingFrom = [&](const char* file) {
        return [&library, file] {
            support::OpenPanelFile(library, file);
            for (int i = 0; i < 500; ++i) LoadAndDrop(library);
        };
    };
    bench::CompareTimes("load a panel: 2,000 members / 10", 1.5, loadingFrom("large.pan"),
                        loadingFrom("small.pan"));

    library.call(FunctionCode::EndSession);
    bench::MeasureMemoryGrowth("memory over 10,000 x open, load, close", 10'000, [&] {
        support::OpenPanelFile(library, "small.pan");
        LoadAndDrop(library);
        library.call(FunctionCode::CloseWindow);
        library.call(FunctionCode::CloseFile);
    });
}
