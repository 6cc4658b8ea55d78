// Generating for a panel must cost in proportion to its fields: the loops replay their blocks once per field,
// and nothing looks at every field again for each one.

#include "bench/support/measure.h"
#include "generator/generate.h"
#include "runtime/core/store/panels/panel_store.h"
#include "tests/runtime/support/conversed_panel.h"
#include "tests/support/files.h"

namespace {

constexpr int kFieldsPerRow = 4;

/// A third of the fields are numbers.
std::string PanelSource(const std::string& name, int fields) {
    std::string source = "panel " + name + " size=100x200 keys=Enter\n";
    for (int i = 0; i < fields; ++i) {
        const std::string place =
            std::to_string(i / kFieldsPerRow) + "," + std::to_string(i % kFieldsPerRow * 20);
        const std::string named = " name=F" + std::to_string(i);
        source += i % 3 == 0 ? "entry " + place + named + " numeric picture=\"ZZ,ZZ9.99-\"\n"
                             : "edit " + place + named + " length=12\n";
    }
    return source + "end\n";
}

class QuietHost : public generator::Host {
public:
    void tell(std::string_view, std::string_view) override {}
    bool ask(std::string_view, std::string_view) override { return true; }
    void showProgress(std::string_view, int) override {}
};

}  // namespace

int main() {
    support::PutFile("pld.cbx", support::FileContents(support::BuildPath("dist/pld.cbx")));
    support::ConversedPanel form(PanelSource("P100", 100) + PanelSource("P300", 300));
    QuietHost host;
    const auto generatingFor = [&host](const char* panel) {
        return [&host, panel] {
            (void)runtime::LoadPanel(runtime::Name(panel));
            for (int round = 0; round < 5; ++round) (void)generator::GenerateFromTemplate(host);
        };
    };
    bench::CompareTimes("generate a copybook: 300 fields / 100", 3.5, generatingFor("P300"),
                        generatingFor("P100"));
}
