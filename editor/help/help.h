// The editor's help: its topics in the runtime's help file, found by keyword, the help index panel and the
// about box.
#pragma once

#include <cstdint>
#include <string_view>

namespace editor {

/// What a help request asks for.
enum class HelpRequest : std::int16_t {
    Index = 999,
    About = 142,
    Introduction = 143,
    /// Of the kind of object that the object code names.
    Properties = 144,
};

/// The keyword of a request's topic, empty when there is none (the index and the about box have none).
std::string_view HelpKeyword(std::int16_t request, std::int16_t objectCode, std::string_view runtimePrefix);

/// Shows what the request asks for; any other request does nothing.
void ShowHelpTopic(std::int16_t request, std::int16_t objectCode);

void ShowAboutBox();
void ShowHelpIndex();

/// F1: on the design surface and in the object tree the introduction, in the property list and its cell
/// editors the properties of the kind of object listed.
void ShowIntroductionHelp();
void ShowListedObjectHelp();

/// Carries out the menu command if it is one of the help requests, and answers whether it was.
bool RunHelpCommand(std::int16_t menuId);

}  // namespace editor
