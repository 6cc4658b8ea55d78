// What the steps of a screen call share: the facts of the call, and what calls leave for the next.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/panel.h"
#include "screenadapter/parameter_list.h"

namespace screenadapter {

/// The place in a command of the letter that chooses its variant.
inline constexpr std::size_t kVariantPlace = 2;
/// The third letter of a command that opens the screen's own window.
inline constexpr char kOwnWindow = 'p';
/// The flag text that processes a screen without display and without input.
inline constexpr char kWithoutDisplay = 'I';

#pragma pack(push, 1)

/// The adapter's own converse block.
struct AdapterBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[3]{sizeof lengths, sizeof record, sizeof control};
    runtime::ConverseRecord record{};
    runtime::PanelControlRecord control{};
};

#pragma pack(pop)

/// What the calls of a process leave for the next.
struct ScreenSession {
    /// The menu item that ended the last conversation, or 0.
    std::int16_t pendingMenuItem = 0;
    /// The scrolled window whose last conversation ended on the field that it began on, or 0.
    runtime::WindowId keptScrollWindow = 0;
    /// The last screen was displayed by a conversation, and none has been opened or presented since.
    bool displayed = false;
    bool resizing = false;
    /// The field that is to get the cursor at the next call, or 0.
    runtime::FieldId cursorNext = 0;
    AdapterBlock block;
};

ScreenSession& Session();

/// What one call has found out so far.
struct Screen {
    const ParameterList& parameters;
    std::string command;
    runtime::Name name;
    runtime::Name substitute;
    bool hidden = false;
    bool isNew = false;
    bool usesSubstitute = false;
    bool openedWindow = false;
    /// The window was opened for a level that "sav" reserved.
    bool openedForSave = false;
    bool definedByPicture = false;
    bool removeAtEnd = false;
    /// The message of parameter 24, while it waits for the screen to be displayed.
    std::optional<std::string> message;

    char variant() const { return command.size() > kVariantPlace ? command[kVariantPlace] : ' '; }
    bool presents() const { return command.starts_with("pr"); }
    bool has(Parameter parameter) const { return parameters.has(parameter); }
    std::int16_t* word(Parameter parameter) const { return parameters.word(parameter); }
    const runtime::Name& shownName() const { return usesSubstitute ? substitute : name; }
    bool withoutDisplay() const {
        const std::uint8_t* const flags = parameters.address(Parameter::Processing);
        return has(Parameter::CurrentValue) || (flags != nullptr && *flags == kWithoutDisplay);
    }
};

/// Writes a word item, if the parameter is given.
void PutWord(const Screen& screen, Parameter parameter, std::int16_t value);

void LogTableIndex(std::int16_t index);

/// Whether the window shows its panels from another cell than the first.
bool IsScrolled(runtime::Window window);

/// Its first rows are a heading, which becomes the window's title.
bool IsHeadingPanel(runtime::Panel panel);

/// The option "?SAV" lends the program's areas to the runtime only while it converses.
bool AreasOnlyInConversation();

/// Tells the runtime that the program's attribute bytes are in force for the current panel, or no longer.
void SetAttributeBit(bool on);

}  // namespace screenadapter
