// The editor's one message box: a line of text under a title, shown by the runtime, answered by a letter.
#pragma once

#include <string_view>

namespace editor {

enum class BoxIcon : char { None = 0, Exclamation = 'b', Stop = 's', Information = 'i', Question = 'q' };

enum class BoxButtons : char {
    Ok = 'o',
    /// Yes is the default button.
    YesNo = 'y',
    /// No is the default button.
    NoYes = 'n',
    RetryCancel = 'r',
};

enum class BoxAnswer : char { Yes = 'y', No = 'n', Cancel = 'c', Retry = 'r', Ok = 'o' };

struct BoxStyle {
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    /// Adds Cancel to OK, and to Yes and No.
    bool withCancel = false;
};

/// Text and title are cut to the 80 characters that the box has room for.
BoxAnswer EditorMessageBox(std::string_view text, std::string_view title, BoxStyle style);

}  // namespace editor
