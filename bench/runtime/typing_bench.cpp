// What a typed character costs must not depend on the size of the panel.

#include <chrono>

#include "bench/support/measure.h"
#include "tests/runtime/support/conversed_panel.h"

namespace {

using namespace runtime;

constexpr int kFieldsPerRow = 10;

std::string PanelSource(const std::string& name, int fields) {
    std::string source = "panel " + name + " size=120x32 keys=Enter\n";
    for (int i = 0; i < fields; ++i) {
        source += "entry " + std::to_string(i / kFieldsPerRow) + "," +
                  std::to_string(i % kFieldsPerRow * 12) + " length=10\n";
    }
    return source + "end\n";
}

/// The best of several conversations. The display of the panel, with which each begins, is not counted.
double MicrosecondsPerKey(support::ConversedPanel& form, Name panel, FieldId field) {
    using Clock = std::chrono::steady_clock;
    constexpr int kLines = 30;
    constexpr int kKeysPerLine = 10;

    Clock::time_point start;
    Clock::duration best = Clock::duration::max();
    support::Script script{support::Do([&] { start = Clock::now(); })};
    for (int line = 0; line < kLines; ++line) script.insert(script.end(), {"abcdefghi", key::kHome});
    script.push_back(support::Do([&] { best = std::min(best, Clock::now() - start); }));
    script.push_back(key::kEnter);

    form.control.panelName = panel;
    for (int round = 0; round < 7; ++round) {
        form.record.next.id = field;
        form.converse(script);
    }
    return std::chrono::duration<double, std::micro>(best).count() / (kLines * kKeysPerLine);
}

}  // namespace

int main() {
    support::ConversedPanel form(PanelSource("SMALL", 10) + PanelSource("LARGE", 300));
    const double small = MicrosecondsPerKey(form, "SMALL", 10);
    const double large = MicrosecondsPerKey(form, "LARGE", 300);
    bench::Report("type a character: 300 fields / 10", large, small, "us", 2.0);
}
