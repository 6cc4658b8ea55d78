#include "bench/support/measure.h"
#include "tests/runtime/support/conversed_panel.h"
#include "tests/support/files.h"

namespace {

using namespace runtime;

constexpr int kLines = 30'000;
constexpr int kLinesPerPage = 20;

void MakeFile(const std::string& name) {
    std::string text;
    for (int line = 1; line <= kLines; ++line)
        text += "This is line " + std::to_string(line) + " of the report.\r\n";
    support::PutFile(name, text);
}

}  // namespace

int main() {
    MakeFile("report.txt");
    support::ConversedPanel viewer(R"(panel VIEWER size=80x22 keys=Enter
        repeat 1,0 size=80x20 rows=20 file=report.txt
          entry 1,0 length=80 protection=protected
        end
        end)");
    const auto page = [&](KeyCode key) { viewer.converse({key, key::kEnter}); };

    bench::MeasureMemoryGrowth("memory while paging through 30,000 lines", kLines / kLinesPerPage,
                               [&] { page(key::kPageDown); });
    support::Require(viewer.record.nextTop == kLines - kLinesPerPage, "reach the last page");
}
