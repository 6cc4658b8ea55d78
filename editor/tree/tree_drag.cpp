#include "editor/tree/tree_drag.h"

#include <utility>

#include "editor/calls/runtime_calls.h"
#include "editor/clipboard/clipboard_file.h"
#include "editor/commands/panel_file.h"
#include "editor/entry/editor_state.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

/// The hidden window in which a stored panel is loaded without being shown.
bool OpenScratchWindow() {
    WindowBlock scratch;
    scratch.state = {.width = 80, .height = 25};
    scratch.definition.name = names::kScratchWindow;
    scratch.definition.show = runtime::ShowMode::Hidden;
    return Call(FunctionCode::OpenWindow, scratch) == Result::Ok;
}

void CloseScratchWindow() {
    if (CallWithName(FunctionCode::SelectWindow, names::kScratchWindow) == Result::Ok)
        Issue(FunctionCode::CloseWindow);
}

bool LoadIntoScratchWindow(const runtime::Name& panel) {
    if (!OpenScratchWindow()) return false;
    const bool opened = OpenPanelFileForWrite() == FileOpening::Open;
    IssueWithName(FunctionCode::SelectWindow, names::kScratchWindow);
    const Result loaded = opened ? CallWithName(FunctionCode::LoadPanel, panel) : Result::Failed;
    ReopenEditorPanelFile();
    return loaded == Result::Ok || loaded == Result::SwappedOut;
}

/// While it lasts, the commands that work on the edited panel work on this one, in that window.
class BorrowedWorkWindow {
public:
    BorrowedWorkWindow(const runtime::Name& panel, const runtime::Name& window)
        : panel_(std::exchange(Editor().editedPanel, panel)),
          window_(std::exchange(Editor().workWindow, window)) {}
    ~BorrowedWorkWindow() {
        Editor().editedPanel = panel_;
        Editor().workWindow = window_;
    }
    BorrowedWorkWindow(const BorrowedWorkWindow&) = delete;
    BorrowedWorkWindow& operator=(const BorrowedWorkWindow&) = delete;

private:
    runtime::Name panel_;
    runtime::Name window_;
};

}  // namespace

ObjectChoice ObjectOfItem(std::int16_t code, const PanelObjects::Item& item) {
    switch (code) {
        case kStaticObject: return {.code = code, .staticRow = item.row, .staticColumn = item.column};
        case kGroupObject:
        case kRepeatGroupObject: return {.code = code, .groupId = item.id};
        default: return {.code = code};
    }
}

bool CopyTreeObject(const runtime::Name& panel, const ObjectChoice& object) {
    // The object is copied without being made current: the property list and the object text line stay
    // with the edited panel's object, whether the copy is made or not.
    bool copied = false;
    if (panel == Editor().designedPanel) {
        const BorrowedWorkWindow designed(panel, names::kWorkWindow);
        copied = CopyObject(object);
    } else if (LoadIntoScratchWindow(panel)) {
        const BorrowedWorkWindow scratch(panel, names::kScratchWindow);
        copied = CopyObject(object);
    }
    CloseScratchWindow();
    SelectWorkWindow();
    return copied;
}

}  // namespace editor
