#pragma once

#include <string>

#include "runtime/core/records/current.h"
#include "runtime/core/repeat/occurrences.h"
#include "tests/runtime/support/conversed_panel.h"

namespace support {

/// Converses the panel, ending with Enter, and answers where each step left the focus: the field's name,
/// followed in a repeat group by its table row.
inline std::string FocusTrail(ConversedPanel& form, const Script& steps) {
    std::string trail;
    const UserInput note = Do([&trail] {
        const runtime::Field field = runtime::CurrentField();
        trail.append(trail.empty() ? "" : " ").append(field.attributes().name.trimmed());
        if (RepeatGroupOf(field)) trail += std::to_string(TableOccurrenceOf(field));
    });
    Script script;
    for (const UserInput& step : steps) script.insert(script.end(), {step, note});
    script.push_back(runtime::key::kEnter);
    form.converse(script);
    return trail;
}

}  // namespace support
