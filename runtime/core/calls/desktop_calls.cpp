#include "runtime/core/calls/desktop_calls.h"

#include "runtime/core/records/record.h"
#include "runtime/core/seams/display/desktop.h"

namespace runtime {
namespace {

/// Beyond Windows' own limit a command line is refused rather than cut, since a cut one would start
/// something else than was asked for.
constexpr std::size_t kLongestCommandLine = 259;

#pragma pack(push, 1)

/// The two areas that the header counts are skipped; the text area follows them. A negative length counts
/// as 0.
struct ClipboardBlock {
    std::int16_t returnCode;
    std::int16_t headerLength;
    std::int16_t firstAreaLength;
    std::int16_t secondAreaLength;
    std::int16_t capacity;
    std::int16_t textLength;

    std::size_t textOffset() const {
        return sizeof returnCode + common::AsLength(headerLength) + common::AsLength(firstAreaLength) +
               common::AsLength(secondAreaLength);
    }
};
static_assert(sizeof(ClipboardBlock) == 12);

/// The first area is skipped; the second holds the `FileDialogOptions`, the third is not read, and the name
/// area follows it. A negative length counts as 0.
struct FileDialogBlock {
    std::int16_t returnCode;
    std::int16_t headerLength;
    std::int16_t firstAreaLength;
    std::int16_t optionsLength;
    std::int16_t thirdAreaLength;
    std::int16_t nameLength;

    std::size_t optionsOffset() const {
        return sizeof returnCode + common::AsLength(headerLength) + common::AsLength(firstAreaLength);
    }
    std::size_t nameOffset() const { return optionsOffset() + common::AsLength(optionsLength); }
};
static_assert(sizeof(FileDialogBlock) == 12);

#pragma pack(pop)

common::Bytes ClipboardText(ParameterBlock block, int length) {
    const auto& clipboard = block.as<ClipboardBlock>();
    return {block.address() + clipboard.textOffset(), common::AsLength(length)};
}

}  // namespace

Result OnCopyToClipboard(ParameterBlock block) {
    return display::CopyTextToClipboard(
        common::AsText(ClipboardText(block, block.as<ClipboardBlock>().textLength)));
}

Result OnPasteFromClipboard(ParameterBlock block) {
    auto& clipboard = block.as<ClipboardBlock>();
    const std::optional<std::size_t> count =
        display::PasteTextFromClipboard(ClipboardText(block, clipboard.capacity));
    if (!count) return Result::Failed;
    clipboard.textLength = static_cast<std::int16_t>(*count);
    return Result::Ok;
}

Result OnAskForFont(ParameterBlock block) {
    return display::ChooseFontDialog(Record(block));
}

Result OnAskForColor(ParameterBlock block) {
    return display::ChooseColorDialog(Record(block));
}

Result OnAskForFile(ParameterBlock block) {
    const auto& dialog = block.as<FileDialogBlock>();
    const auto options = common::Load<display::FileDialogOptions>(
        {block.address() + dialog.optionsOffset(),
         std::min(common::AsLength(dialog.optionsLength), sizeof(display::FileDialogOptions))});
    return display::SelectFilesDialog(
        options, {block.address() + dialog.nameOffset(), common::AsLength(dialog.nameLength)});
}

Result OnRunProgram(ParameterBlock block) {
    const std::string_view command = common::Trimmed(common::AsText(block.text()));
    if (command.size() > kLongestCommandLine) return Result::Failed;
    return display::RunProgram(std::string(command));
}

}  // namespace runtime
