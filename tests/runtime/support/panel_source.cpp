/*
 * Compiles panel sources through the client's entry point and finds a source's first panel.
 */
#include "tests/runtime/support/panel_source.h"

#include "panelcompiler/compiler.h"

namespace support {

void CompilePanels(const RuntimeClient& runtime, const std::string& source, const std::string& fileName) {
    std::string report;
    for (const std::string& error :
         panelcompiler::CompilePanels(runtime.entryPoint(), {{"source", source}}, fileName)) {
        // Collects all errors, so that a failure reports them together.
        report += '\n' + error;
    }
    Require(report.empty(), "compile the panels:" + report);
}

runtime::Name FirstPanelName(const std::string& source) {
    constexpr std::string_view kKeyword = "panel ";
    const std::size_t start = source.find(kKeyword) + kKeyword.size();
    // The name ends at the next blank: "panel P size=40x5" gives "P".
    return runtime::Name(source.substr(start, source.find(' ', start) - start));
}

}  // namespace support
