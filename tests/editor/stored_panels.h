// Panel files as another program writes them, for the editor to open, and their reading back once the
// editor has stored them.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/calls/blocks.h"
#include "editor/objects/object_blocks.h"
#include "runtime/core/calls/function_code.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/panel_header.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/require.h"
#include "tests/support/runtime_client.h"

namespace editor {

/// The cells of a new panel, in pixels.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

/// The ids of a group's members, as its texts hold them.
inline std::string MemberIdText(std::span<const runtime::FieldId> members) {
    return {reinterpret_cast<const char*>(members.data()), members.size_bytes()};
}

/// The area behind a repeat group's member ids: a count and a length for each member, then the values.
inline std::string MemberArea(const std::vector<runtime::FieldId>& ids,
                              const std::vector<std::int16_t>& counts,
                              const std::vector<std::int16_t>& lengths, std::string_view values) {
    std::string area;
    for (const auto* list : {&ids, &counts, &lengths})
        area.append(reinterpret_cast<const char*>(list->data()), list->size() * sizeof(std::int16_t));
    return area.append(values);
}

/// A new panel file of one panel, written object by object. Each step asserts, so a test calls the
/// function that writes its file within `ASSERT_NO_FATAL_FAILURE`.
///
/// Every `ShippedRuntime` of the process shares one library: while the writer lives, a reader loading the
/// panel finds the copy that the writer holds, not what the editor saved since. Let the writer go first.
class StoredPanelWriter {
public:
    /// Starts FILE afresh with PANEL, of the size and cells that GEOMETRY gives, and the title TITLE.
    void start(const std::string& file, const Name& panel, const runtime::PanelGeometry& geometry,
               std::string_view title = {}) {
        ASSERT_EQ(support::CreatePanelFile(writer_, file), 0);
        PanelBlock header;
        header.properties.name = panel;
        header.geometry = geometry;
        // The description before it is empty.
        header.textLengths[static_cast<std::size_t>(runtime::PanelText::Title)] =
            static_cast<std::uint16_t>(title.size());
        std::ranges::copy(title, header.texts.begin());
        header.lengths[kTextsLengthWord] = static_cast<std::uint16_t>(title.size());
        ASSERT_EQ(writer_.call(runtime::FunctionCode::SetPanelDef, &header), 0);
    }
    /// Starts FILE afresh with PANEL, of WIDTH by HEIGHT cells of a new panel's size.
    void start(const std::string& file, const Name& panel, int width, int height) {
        start(file, panel,
              {.width = static_cast<std::int16_t>(width),
               .height = static_cast<std::int16_t>(height),
               .cellWidth = kCellWidth,
               .cellHeight = kCellHeight});
    }

    /// An entry field that holds LENGTH characters, WIDTH wide in the field record's measure.
    void addField(int row, int column, int width, int length) {
        FieldWorkBlock field;
        field.layout.head.row = static_cast<std::int16_t>(row);
        field.layout.head.column = static_cast<std::int16_t>(column);
        field.layout.width = static_cast<std::int16_t>(width);
        field.layout.maximumLength = field.layout.programLength = static_cast<std::int16_t>(length);
        ASSERT_EQ(writer_.call(runtime::FunctionCode::SetFieldDef, &field), 0);
    }

    /// FIELD as laid out, lettered and with its texts.
    void addField(FieldWorkBlock field) {
        ASSERT_EQ(writer_.call(runtime::FunctionCode::SetFieldDef, &field), 0);
    }

    /// ITEM as laid out and lettered, with its text.
    void addStatic(StaticWorkBlock item) {
        ASSERT_EQ(writer_.call(runtime::FunctionCode::SetStaticDef, &item), 0);
    }

    /// GROUP as laid out and lettered, with these ids as its members.
    void addGroup(GroupWorkBlock group, std::span<const runtime::FieldId> members = {},
                  std::string_view title = {}) {
        std::memcpy(group.texts.data(), members.data(), members.size_bytes());
        std::ranges::copy(title, group.texts.begin() + static_cast<std::ptrdiff_t>(members.size_bytes()));
        group.lengths[4] = static_cast<std::uint16_t>(members.size_bytes());
        group.lengths[5] = static_cast<std::uint16_t>(title.size());
        group.lengths[3] = static_cast<std::uint16_t>(group.lengths[4] + group.lengths[5]);
        ASSERT_EQ(writer_.call(runtime::FunctionCode::SetGroupDef, &group), 0);
    }

    /// TABLE as laid out and lettered, with AREA behind it, whose first IDS_LENGTH bytes are its member ids.
    void addRepeatGroup(RepeatWorkBlock table, std::string_view area, std::size_t idsLength) {
        std::ranges::copy(area, table.texts.begin());
        table.lengths[3] = static_cast<std::uint16_t>(area.size());
        table.lengths[4] = static_cast<std::uint16_t>(idsLength);
        ASSERT_EQ(writer_.call(runtime::FunctionCode::SetRepeatGroupDef, &table), 0);
    }
    void addRepeatGroup(const RepeatWorkBlock& table, std::span<const runtime::FieldId> members) {
        addRepeatGroup(table, MemberIdText(members), members.size_bytes());
    }

    /// Writes the panel and closes the file.
    void finish() {
        ASSERT_EQ(writer_.call(runtime::FunctionCode::WritePanel), 0);
        writer_.call(runtime::FunctionCode::CloseFile);
    }

private:
    support::ShippedRuntime writer_{"kv3local"};
};

#pragma pack(push, 1)

/// The text WHICH of a record whose texts follow one another, each as long as its word in LENGTHS says.
inline std::string TextIn(std::span<const std::uint16_t> lengths, const char* texts, std::size_t which) {
    std::size_t start = 0;
    for (std::size_t index = 0; index < which; ++index) start += lengths[index];
    return {texts + start, lengths[which]};
}

/// A stored field as another library reads it, with room for TEXT_ROOM bytes of its texts.
template <std::uint16_t TextRoom>
struct StoredFieldRecord {
    static constexpr std::uint16_t kTextRoom = TextRoom;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[4 + runtime::kFieldTextCount]{sizeof lengths, sizeof layout, sizeof attributes,
                                                        kTextRoom};
    runtime::FieldLayout layout{};
    runtime::FieldAttributes attributes{};
    std::array<char, kTextRoom> texts{};

    std::string text(runtime::FieldText which) const {
        return TextIn(std::span(lengths).subspan(4), texts.data(), static_cast<std::size_t>(which));
    }
};

/// A stored panel's header as another library reads it, with room for TEXT_ROOM bytes of its texts.
template <std::uint16_t TextRoom>
struct StoredHeaderRecord {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths + sizeof textLengths, sizeof geometry, sizeof properties,
                             TextRoom};
    std::uint16_t textLengths[runtime::kPanelTextCount]{};
    runtime::PanelGeometry geometry{};
    runtime::PanelProperties properties{};
    std::array<char, TextRoom> texts{};

    std::string text(runtime::PanelText which) const {
        return TextIn(textLengths, texts.data(), static_cast<std::size_t>(which));
    }
};

#pragma pack(pop)

/// Where a repeat group of one column lies, in cells and tenths of a cell, and how many rows and members it
/// has. All its rows are shown.
struct TableShape {
    std::int16_t row = 1;
    std::int16_t column = 1;
    std::int16_t width = 0;
    std::int16_t height = 10;
    std::int16_t rows = 1;
    std::int16_t memberCount = 1;
};

/// Repeat group 1 of that shape, to be written with its members.
inline RepeatWorkBlock OneColumnTable(const TableShape& shape) {
    RepeatWorkBlock table;
    table.layout = {.id = 1,
                    .row = shape.row,
                    .column = shape.column,
                    .width = shape.width,
                    .height = shape.height,
                    .rows = shape.rows,
                    .visibleRows = shape.rows,
                    .columns = 1,
                    .visibleColumns = 1,
                    .memberCount = shape.memberCount};
    return table;
}

/// A block that asks for object ID of the loaded panel, with all its texts.
template <typename Block>
Block ObjectToFetch(std::int16_t id) {
    Block block;
    block.clearTexts();
    if constexpr (requires { block.layout.head; })
        block.layout.head.id = id;
    else
        block.layout.id = id;
    return block;
}

/// Copies a panel file of the build, BUILT, to FILE in the test's folder.
inline void CopyBuiltPanelFile(const std::string& built, const std::string& file) {
    support::Require(::CopyFileA(support::BuildPath(built).c_str(), file.c_str(), FALSE) != 0,
                     "copy " + built + " to " + file);
}

/// Opens FILE with READER and loads PANEL from it, as a program that shows the stored panel does.
inline void LoadStoredPanel(support::ShippedRuntime& reader, const std::string& file, const Name& panel) {
    ASSERT_EQ(support::OpenPanelFile(reader, file), 0);
    ASSERT_EQ(reader.callWithName(runtime::FunctionCode::LoadPanel, panel), 0);
}

}  // namespace editor
