#include "editor/help/help.h"

#include <array>
#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/names.h"
#include "editor/options/option_dialog.h"
#include "editor/properties/current_object.h"
#include "editor/properties/property_list.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/options.h"
#include "runtime/core/seams/display/help.h"

namespace editor {
namespace {

/// The form editor's library names some topics as its own.
constexpr std::string_view kFormEditorPrefix = "VMT";
const Name kHelpIndexPanel{"$hlpindx"};

#pragma pack(push, 1)

struct VersionBlock {
    static constexpr std::int16_t kRoom = 80;

    std::int16_t returnCode = 0;
    std::int16_t length = kRoom;
    std::array<char, kRoom> text{};
};

#pragma pack(pop)

std::string_view PropertiesKeyword(std::int16_t objectCode, bool isFormEditor) {
    if (objectCode > 0) return "chapter e6 - field properties";
    switch (objectCode) {
        case kPanelObject:
            return isFormEditor ? "chapter e5 - form properties" : "chapter e5 - panel properties";
        case kStaticObject: return "chapter e7 - static field properties";
        case kGroupObject: return "chapter e8 - group properties";
        // Its keyword in the help file has two blanks and no dash.
        case kRepeatGroupObject: return "chapter e9  repeat group properties";
        default: return {};
    }
}

}  // namespace

std::string_view HelpKeyword(std::int16_t request, std::int16_t objectCode, std::string_view runtimePrefix) {
    const bool isFormEditor = runtimePrefix == kFormEditorPrefix;
    switch (static_cast<HelpRequest>(request)) {
        case HelpRequest::Introduction:
            return isFormEditor ? "chapter b1 -an introduction to the cobol tablotype form editor"
                                : "chapter b1 - an introduction to the cobol kv3 panel editor";
        case HelpRequest::Properties: return PropertiesKeyword(objectCode, isFormEditor);
        default: return {};
    }
}

void ShowHelpTopic(std::int16_t request, std::int16_t objectCode) {
    switch (static_cast<HelpRequest>(request)) {
        case HelpRequest::Index: ShowHelpIndex(); return;
        case HelpRequest::About: ShowAboutBox(); return;
        default: break;
    }
    const std::string_view keyword = HelpKeyword(request, objectCode, runtime::GetRuntimePrefix());
    if (!keyword.empty()) static_cast<void>(runtime::display::ShowHelpTopic(keyword));
}

void ShowAboutBox() {
    VersionBlock version;
    Issue(FunctionCode::GetVersion, version);
    const std::string_view text(version.text.data(), version.text.size());
    const std::string line = "PLD version " + std::string(common::Trimmed(common::UpToNul(text)));
    EditorMessageBox(line, "Help", {.icon = BoxIcon::Information});
}

void ShowHelpIndex() {
    RedisplayWorkPanel();
    OptionDialog dialog(kHelpIndexPanel, 0);
    static_cast<void>(dialog.converse());
    // A conversation that failed leaves its window to the runtime.
    if (dialog.answeredOk()) dialog.close();
}

void ShowIntroductionHelp() {
    ShowHelpTopic(static_cast<std::int16_t>(HelpRequest::Introduction), CurrentObject().code);
}

void ShowListedObjectHelp() {
    ShowHelpTopic(static_cast<std::int16_t>(HelpRequest::Properties), ShownProperties().objectCode);
}

bool RunHelpCommand(std::int16_t menuId) {
    switch (static_cast<HelpRequest>(menuId)) {
        case HelpRequest::Index:
        case HelpRequest::About:
        case HelpRequest::Introduction:
        case HelpRequest::Properties: ShowHelpTopic(menuId, CurrentObject().code); return true;
        default: return false;
    }
}

}  // namespace editor
