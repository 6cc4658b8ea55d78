// The option tools of the main window: each chooses one attribute of the current object, which the option
// list of the object text line shows and sets by its label. Which labels stand for which codes depends on
// the tool and on the kind of object; the tables below are the one place that says so.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/core/records/field_record.h"

namespace editor {

/// The tool codes that the main window's option tools return.
enum class OptionTool : std::int16_t {
    Type = 515,
    Protection = 516,
    ProgramControl = 517,
    Required = 518,
    SpecialFormat = 519,
    Border = 522,
    Usage = 523,
};

inline constexpr OptionTool kFirstOptionTool = OptionTool::Type;

bool IsOptionTool(std::int16_t code);

/// The next tool in the cycle of Ctrl+Right, or with `back` the one before it, as Ctrl+Left chooses.
OptionTool NextOptionTool(OptionTool tool, bool back);

/// What the tool is called beside the option list.
std::string_view OptionToolName(OptionTool tool);

struct OptionEntry {
    const char* label;
    /// A letter, a byte value, or 0.
    std::uint32_t code;
};
using OptionTable = std::span<const OptionEntry>;

/// The table of a tool for a field; empty where the tool changes nothing of such a field.
OptionTable FieldOptions(OptionTool tool, const runtime::FieldAttributes& field);
OptionTable StaticOptions(OptionTool tool);
OptionTable GroupOptions(OptionTool tool);
OptionTable RepeatGroupOptions(OptionTool tool);
/// That of objects without options.
OptionTable NoOptions();

/// The code of the first entry whose whole label begins the text; that of the first entry when none does.
std::uint32_t PickOptionCode(OptionTable table, std::string_view text);

/// The label that stands for the code, or that of the first entry.
std::string_view OptionLabelOf(OptionTable table, std::uint32_t code);

}  // namespace editor
