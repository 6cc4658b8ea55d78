#include "runtime/core/seams/display/desktop.h"

namespace runtime::display {

Result CopyTextToClipboard(std::string_view) {
    return Result::Failed;
}

std::optional<std::size_t> PasteTextFromClipboard(common::Bytes) {
    return std::nullopt;
}

Result RunProgram(const std::string&) {
    return Result::Ok;
}

Result ChooseFontDialog(Record) {
    return Result::Ok;
}

Result ChooseColorDialog(Record) {
    return Result::Ok;
}

Result SelectFilesDialog(FileDialogOptions, common::Bytes) {
    return Result::Ok;
}

void FindTextDialog(common::Bytes) {}

}  // namespace runtime::display
