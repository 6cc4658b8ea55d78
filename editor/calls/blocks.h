// The blocks in which the editor makes its calls of the runtime. The editor never draws or waits itself:
// each window, dialog and wait is one of these, handed to a function code.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/record.h"
#include "runtime/core/records/static_item.h"
#include "runtime/core/records/window.h"

namespace editor {

using runtime::Name;

/// The words of a block's header of part lengths, after those of its numbers and letters: the length of all
/// its texts, then that of each text.
inline constexpr std::size_t kTextsLengthWord = static_cast<std::size_t>(runtime::Part::Variable);
inline constexpr std::size_t kFirstTextWord = runtime::kParts.size();

/// Of texts that follow one another, each as long as its word in `lengths` says. Empty beyond the room.
std::string_view TextAt(std::span<const std::uint16_t> lengths, std::span<const char> texts,
                        std::size_t index);

/// Replaces one such text, moving those behind it. False, with nothing changed, when they would not fit.
bool ReplaceText(std::span<std::uint16_t> lengths, std::span<char> texts, std::size_t index,
                 std::string_view value);

#pragma pack(push, 1)

/// Opens or creates a panel file: the access and lock letters, then the name.
struct FileBlock {
    enum Access : char { Read = 'r', Write = 'w' };

    static constexpr std::uint16_t kNameRoom = 260;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[5]{sizeof lengths, 0, sizeof access + sizeof lock, kNameRoom, kNameRoom};
    Access access = Read;
    char lock = 0;
    std::array<char, kNameRoom> name{};
};
static_assert(sizeof(FileBlock) == 274);

/// The record of the window codes, with a title of up to 100 characters.
struct WindowBlock {
    static constexpr std::uint16_t kTitleRoom = 100;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[5]{sizeof lengths, sizeof state, sizeof definition, kTitleRoom, kTitleRoom};
    runtime::WindowState state{};
    runtime::WindowDefinition definition{};
    std::array<char, kTitleRoom> title{};

    std::string_view titleText() const { return {title.data(), lengths[kFirstTextWord]}; }
    void setTitle(std::string_view text);
};
static_assert(sizeof(WindowBlock) == 192);

/// A panel's header, as the panel definition codes exchange it. The texts follow one another in
/// `texts`, each as long as its word in `textLengths` says.
struct PanelBlock {
    static constexpr std::size_t kTextRoom = 2500;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths + sizeof textLengths, sizeof geometry, sizeof properties,
                             kTextRoom};
    std::uint16_t textLengths[runtime::kPanelTextCount]{};
    runtime::PanelGeometry geometry{};
    runtime::PanelProperties properties{};
    std::array<char, kTextRoom> texts{};

    std::string_view text(runtime::PanelText which) const;
    /// False, with nothing changed, when the texts would not fit.
    bool setText(runtime::PanelText which, std::string_view value);
};
static_assert(sizeof(PanelBlock) == 2642);

/// A static, with a text of up to 80 characters.
struct StaticBlock {
    static constexpr std::uint16_t kTextRoom = 80;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[5]{sizeof lengths, sizeof layout, sizeof attributes, kTextRoom, kTextRoom};
    runtime::StaticLayout layout{};
    runtime::StaticAttributes attributes{};
    std::array<char, kTextRoom> text{};

    void setText(std::string_view value);
};
static_assert(sizeof(StaticBlock) == 108);

/// A field with all its texts.
struct FieldBlock {
    static constexpr std::uint16_t kTextRoom = 11000;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[kFirstTextWord + runtime::kFieldTextCount]{sizeof lengths, sizeof layout,
                                                                     sizeof attributes, kTextRoom};
    runtime::FieldLayout layout{};
    runtime::FieldAttributes attributes{};
    std::array<char, kTextRoom> texts{};

    explicit FieldBlock(runtime::FieldId id) { layout.head.id = id; }

    std::span<std::uint16_t> textLengths() { return std::span(lengths).subspan(kFirstTextWord); }
    std::string_view text(runtime::FieldText which) const {
        return TextAt(std::span(lengths).subspan(kFirstTextWord), texts, static_cast<std::size_t>(which));
    }
    bool setText(runtime::FieldText which, std::string_view value) {
        return ReplaceText(textLengths(), texts, static_cast<std::size_t>(which), value);
    }
};

/// A repeat group, with room for the ids of its members.
struct RepeatGroupBlock {
    static constexpr std::uint16_t kMemberRoom = 64;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[5]{sizeof lengths, sizeof layout, sizeof attributes, kMemberRoom, 0};
    runtime::RepeatLayout layout{};
    runtime::RepeatAttributes attributes{};
    std::array<std::uint8_t, kMemberRoom> members{};

    explicit RepeatGroupBlock(std::int16_t id) { layout.id = id; }

    std::size_t memberCount() const { return lengths[kFirstTextWord] / sizeof(runtime::FieldId); }
};

/// The editor's one block for every wait for input: the converse record and the control record.
struct EventBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[3]{sizeof lengths, sizeof record, sizeof control};
    runtime::ConverseRecord record{};
    runtime::PanelControlRecord control{};

    void prime(const Name& panel);
};
static_assert(sizeof(EventBlock) == 154);

/// The block in which a dialog of the editor's panel file is conversed, with its value area.
template <std::size_t ValueLength>
struct DialogBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[10]{sizeof lengths,  sizeof record,  sizeof control,
                              sizeof position, sizeof options, ValueLength};
    runtime::ConverseRecord record{};
    runtime::PanelControlRecord control{};
    runtime::ConversePosition position{};
    runtime::ConverseOptions options{};
    std::array<char, ValueLength> values{};

    explicit DialogBlock(const Name& panel) {
        control.panelName = panel;
        options.open = runtime::OpenOption::OpenWindow;
        values.fill(' ');
    }
};

/// `show-message-box`: one line of text under a title, and the letters that choose icon and buttons.
struct MessageBoxBlock {
    static constexpr std::uint16_t kTextRoom = 80;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[6]{
        sizeof lengths, sizeof lineCount, sizeof icon + sizeof buttons + sizeof withCancel + sizeof answer,
        2 * kTextRoom,  kTextRoom,        kTextRoom};
    std::int16_t lineCount = 1;
    char icon = 0;
    char buttons = 0;
    char withCancel = 0;
    char answer = 0;
    std::array<char, kTextRoom> title{};
    std::array<char, kTextRoom> line{};
    std::array<char, 20> unused{};
};
static_assert(sizeof(MessageBoxBlock) == 200);

#pragma pack(pop)

}  // namespace editor
