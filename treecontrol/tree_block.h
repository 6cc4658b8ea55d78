// What a program and the tree control agree on: the block of `set-control-property` and
// `get-control-property`, its requests, and the events that the control reports.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace treecontrol {

/// What a property block asks of the tree.
enum class TreeRequest : std::int16_t {
    /// Set: inserts the text as an item of the current level, which then is the selected item.
    Insert = 0,
    /// Set: selects the selected item's ancestor at the level in the argument, or makes the selected item's
    /// children the current level when the argument is one deeper than it.
    GoToLevel = 1,
    /// Set: selects the item of the current level at the place in the argument, from 1.
    SelectPlace = 2,
    /// Get: the name of the top-level item above the selection, and the selected item's place.
    PanelOfSelection = 3,
    /// Get: the selected item's text and its place.
    SelectedItem = 4,
    /// Get: the selected item's level, from 0.
    SelectedLevel = 5,
    /// Set: deletes the selected item with everything under it.
    Delete = 6,
};

/// Where `Insert` puts the new item.
enum class InsertPlace : std::int16_t {
    AtEnd = 0,
    First = 1,
    End = 2,
    AfterSelected = 3,
};

/// Answered in the return-code word.
enum class TreeAnswer : std::int16_t {
    Done = 0,
    NoSuchItem = 1,
    UnknownRequest = 2,
};

#pragma pack(push, 1)

/// The block of codes 80 and 81: the return-code word, a length header, the field's id and the request,
/// then the item's text.
struct TreeControlBlock {
    static constexpr std::size_t kTextLength = 80;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths, sizeof fieldId + sizeof request + sizeof argument, 0,
                             kTextLength};
    std::int16_t fieldId = 1;
    TreeRequest request = TreeRequest::Insert;
    std::int16_t argument = 0;
    std::array<char, kTextLength> text{};
    std::array<char, 104> unused{};
};
static_assert(sizeof(TreeControlBlock) == 200);

#pragma pack(pop)

/// What the user did, in the low byte of the event code; the high byte names the library's slot.
enum class TreeEvent : std::uint8_t {
    Expanded = 1,
    Dragged = 2,
    Chosen = 3,
};

/// The texts that the control hands back with its events, in the conversation's event data.
inline constexpr std::string_view kExpandedText = "treeview expand";
inline constexpr std::string_view kDraggedText = "treeview dragdrop";
inline constexpr std::string_view kChosenText = "treeview selection";

}  // namespace treecontrol
