#pragma once

#include "panelcompiler/statement.h"
#include "runtime/core/records/field_record.h"

namespace panelcompiler {

struct FieldDraft {
    runtime::FieldLayout layout{};
    runtime::FieldAttributes attributes{};
    std::vector<std::string> texts = std::vector<std::string>(runtime::kFieldTextCount);

    /// Those of the panel that it stands in.
    runtime::PanelProperties panel{};
    /// Of a button: its key leaves without taking the input.
    bool cancels = false;
    /// Of a member of a repeat group: one for each of the first rows.
    Value initialValues;

    std::string& text(runtime::FieldText which) { return texts[static_cast<std::size_t>(which)]; }
};

/// Nothing when the keyword is no kind of field. The id, offset and number are 0 unless they are given.
std::optional<FieldDraft> ReadField(Statement& statement, const runtime::PanelProperties& panel);

}  // namespace panelcompiler
