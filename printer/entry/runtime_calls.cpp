/*
 * Fills in the parameter blocks for the runtime's calls and passes them to CallRuntime, whose
 * answer is mostly handed straight back. Blocks are zeroed first, except those in which the caller
 * or an iteration keeps something. The iterating calls write the full header only at Restart, so
 * each Next must be given the block of the call before it.
 */
#include "printer/entry/runtime_calls.h"

#include <algorithm>
#include <cstring>

#include "printer/entry/binding.h"

namespace printer {
namespace {

using runtime::FunctionCode;

constexpr std::int16_t kRestartWord = -1;
constexpr std::int16_t kWorkingWidth = 80;
constexpr std::int16_t kWorkingHeight = 25;
constexpr std::int16_t kWorkingPlace = 5;

int Short(FunctionCode code) {
    runtime::ShortBlock block{};
    return CallRuntime(code, &block);
}

}  // namespace

int OpenWorkingWindow() {
    WindowBlock window{};
    window.header = WindowBlock::kHeader;
    window.width = kWorkingWidth;
    window.height = kWorkingHeight;
    window.row = window.column = kWorkingPlace;
    window.show = kNoSystemWindow;
    return CallRuntime(FunctionCode::OpenWindow, &window);
}

void CloseWorkingWindow() {
    Short(FunctionCode::CloseWindow);
}

int OpenPanelFile(std::string_view name) {
    FileBlock file{};
    file.header = FileBlock::kHeader;
    // A name longer than the 80 bytes is cut; a shorter one is followed by the zeros of the
    // cleared block.
    std::copy_n(name.begin(), std::min(name.size(), sizeof file.name), file.name);
    return CallRuntime(FunctionCode::OpenFile, &file) != 0 ? 1 : 0;
}

int LoadPanel(const Name& name) {
    OpenWorkingWindow();
    runtime::NameBlock block{.name = name};
    return CallRuntime(FunctionCode::LoadPanel, &block);
}

int GetPanelDefinition(const Name& name, PanelHeaderBlock& header) {
    header = {};
    header.header = PanelHeaderBlock::kHeader;
    header.name = name;
    return CallRuntime(FunctionCode::GetPanelDef, &header);
}

int GetRepeatGroupDefinition(RepeatGroupBlock& group) {
    // The id and everything else in the block go to the runtime as the caller left them.
    group.returnCode = 0;
    group.header = RepeatGroupBlock::kHeader;
    return CallRuntime(FunctionCode::GetRepeatGroupDef, &group);
}

int GetFontDefinition(FontBlock& font) {
    font.returnCode = 0;
    font.header = FontBlock::kHeader;
    if (font.id > 0) return CallRuntime(FunctionCode::GetFontDef, &font);
    font.width = 8;
    font.height = 16;
    font.weight = FontBlock::kBold;
    std::fill(std::begin(font.face), std::end(font.face), '\0');
    // Five letters without a terminator; the fill above supplies the zeros behind them.
    std::memcpy(font.face, "Arial", 5);
    return 0;
}

int GetColorDefinition(std::uint8_t number, ColorBlock& color) {
    color = {};
    color.header = ColorBlock::kHeader;
    color.number = number;
    return CallRuntime(FunctionCode::GetColorDef, &color);
}

int NextFieldDefinition(FieldBlock& field, Iteration iteration) {
    // Blanks the area so that a short text is not followed by the rest of the previous field's.
    std::fill(std::begin(field.texts), std::end(field.texts), ' ');
    if (iteration == Iteration::Restart) {
        field.header = FieldBlock::kRestartHeader;
        field.returnCode = kRestartWord;
    } else {
        // Words 3 to 11 of the header go back to 2000 and eight zeros; words 0 to 2 stay as they
        // are.
        field.offerTextArea();
    }
    return CallRuntime(FunctionCode::GetNextFieldDef, &field);
}

int NextStaticDefinition(StaticBlock& item, Iteration iteration) {
    std::fill(std::begin(item.text), std::end(item.text), ' ');
    if (iteration == Iteration::Restart) {
        item.header = StaticBlock::kRestartHeader;
        item.returnCode = kRestartWord;
    } else {
        item.textArea() = StaticBlock::kTextLength;
        item.textLength() = 0;
    }
    return CallRuntime(FunctionCode::GetNextStaticDef, &item);
}

int NextGroupDefinition(GroupBlock& group, Iteration iteration) {
    if (iteration == Iteration::Restart) {
        group.header = GroupBlock::kRestartHeader;
        group.returnCode = kRestartWord;
    } else {
        // Only the room for the name, 20 bytes, is offered again; the rest stays as the last call
        // left it.
        group.nameArea() = sizeof group.name;
    }
    return CallRuntime(FunctionCode::GetNextGroupDef, &group);
}

void CloseRuntimeFile() {
    Short(FunctionCode::CloseFile);
}

}  // namespace printer
