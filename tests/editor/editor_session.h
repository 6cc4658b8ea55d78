// What the editor's tests share: a program's call block of `run-panel-editor`, a session that runs it
// while a user acts, and readers of what the editor stored.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "editor/dialogs/dialog_values.h"
#include "editor/entry/call_block.h"
#include "editor/properties/property_list.h"
#include "runtime/core/calls/function_code.h"
#include "runtime/core/records/panel_header.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/import_patch.h"
#include "tests/support/message_box.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {

using runtime::FunctionCode;
using support::ShippedRuntime;
using support::WindowTitled;

constexpr std::int16_t kExitCommand = 28;
constexpr std::int16_t kTextTool = 501;

#pragma pack(push, 1)

/// A program's block of `run-panel-editor`, with room for a few keys and a file name.
struct EditorCall {
    static constexpr std::size_t kKeyRoom = 4;
    static constexpr std::size_t kNameRoom = 40;

    std::int16_t returnCode = 0;
    std::uint16_t headerLength = 14;
    std::uint16_t outputLength = sizeof output;
    std::uint16_t nameLength = sizeof name;
    std::uint16_t reserved = 0;
    std::uint16_t keyListLength = 0;
    std::uint16_t menuListLength = 0;
    std::uint16_t fileNameLength = 0;
    CallerOutput output{};
    CallerNameArea name{.panel = Name(""), .modified = ' ', .returnAfterLoad = ' ', .exit = ' '};
    std::int16_t keys[kKeyRoom]{};
    std::int16_t menus[kKeyRoom]{};
    char fileName[kNameRoom]{};

    void setFile(std::string_view file) {
        common::CopyPadded(fileName, file);
        fileNameLength = sizeof fileName;
    }
    void setKeys(std::initializer_list<std::int16_t> list) {
        std::ranges::copy(list, keys);
        keyListLength = static_cast<std::uint16_t>(list.size() * sizeof(std::int16_t));
    }
    void setMenus(std::initializer_list<std::int16_t> list) {
        std::ranges::copy(list, menus);
        menuListLength = static_cast<std::uint16_t>(list.size() * sizeof(std::int16_t));
    }
};
static_assert(sizeof(EditorCall) == 16 + 16 + 12 + 8 + 8 + 40);

/// Moves the areas together, as the header declares them, so that a key list of any length is read
/// right; the test's own layout leaves room for the largest.
inline std::string Packed(const EditorCall& call) {
    const auto bytes = [](const auto& part, std::size_t length) {
        return std::string(reinterpret_cast<const char*>(&part), length);
    };
    return bytes(call, 16) + bytes(call.output, call.outputLength) + bytes(call.name, call.nameLength) +
           bytes(call.keys, call.keyListLength) + bytes(call.menus, call.menuListLength) +
           bytes(call.fileName, call.fileNameLength);
}

struct PanelHeaderBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths, sizeof geometry, sizeof properties, 0};
    runtime::PanelGeometry geometry{};
    runtime::PanelProperties properties{};
};

#pragma pack(pop)

/// The answer of a call, and the output area that it left.
struct EditorAnswer {
    int result;
    CallerOutput output;
    /// All of it, as the call left it.
    std::string block;
};

/// The header of a stored panel, as another library reads it.
inline PanelHeaderBlock StoredHeader(const std::string& file, const Name& panel) {
    ShippedRuntime reader("kv3local");
    PanelHeaderBlock header{.properties{.name = panel}};
    const bool read = support::OpenPanelFile(reader, file) == 0 &&
                      reader.callWithName(FunctionCode::LoadPanel, panel) == 0 &&
                      reader.call(FunctionCode::GetPanelDef, &header) == 0;
    EXPECT_TRUE(read) << "read " << panel.trimmed() << " from " << file;
    return header;
}

inline runtime::PanelGeometry StoredGeometry(const std::string& file, const Name& panel) {
    return StoredHeader(file, panel).geometry;
}

class EditorSession : public ::testing::Test {
protected:
    EditorSession() {
        // Calls that fail must not ask whether to go on.
        ::SetEnvironmentVariableA("PLDDBG", "0");
    }

    static void ShipEditorPanels() {
        ASSERT_TRUE(::CopyFileA(support::BuildPath("dist/pld.pan").c_str(), "pld.pan", FALSE));
    }

    EditorAnswer run(const EditorCall& call, const std::function<void()>& actions) {
        std::string block = Packed(call);
        int result = -1;
        user.during([&] { result = library.call(FunctionCode::RunPanelEditor, block.data()); }, actions);
        return {result, common::Load<CallerOutput>(common::AsBytes(block), 16), block};
    }

    /// And until the editor waits for input. Its windows show while it is still starting, under the
    /// hourglass, and the runtime drops what a user does to a window that is first coming into view.
    HWND waitForMainWindow(const std::string& title) {
        HWND window = nullptr;
        support::Require(support::WaitUntil([&] { return (window = WindowTitled(title)) != nullptr; }),
                         "see the editor's main window");
        user.waitUntilIdle();
        return window;
    }

    ShippedRuntime library{"pld"};
    support::User user{library.module()};
};

}  // namespace editor
