// What a typed character costs must not depend on the size of the panel.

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

/// So many that displaying the panel, once for each conversation, hardly counts.
support::Script Typing() {
    support::Script script;
    for (int i = 0; i < 4000; ++i) script.insert(script.end(), {"abcdefghi", key::kHome});
    script.push_back(key::kEnter);
    return script;
}

}  // namespace

int main() {
    support::ConversedPanel form(PanelSource("SMALL", 10) + PanelSource("LARGE", 300));
    const support::Script script = Typing();
    const auto typingIntoLastField = [&](Name panel, FieldId last) {
        return [&, panel, last] {
            form.control.panelName = panel;
            form.record.next.id = last;
            form.converse(script);
        };
    };
    bench::CompareTimes("type a character: 300 fields / 10", 2.0, typingIntoLastField("LARGE", 300),
                        typingIntoLastField("SMALL", 10));
}
