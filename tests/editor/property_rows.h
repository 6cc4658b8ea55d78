// A session that edits a panel's property rows as a user does, and reads back what was saved: the
// property list's cells, the pickers that open over it, and the saved panel as another library finds it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/calls/function_code.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/panel_header.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/property_list_view.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {

using StoredField = StoredFieldRecord<600>;
using StoredPanelHeader = StoredHeaderRecord<600>;

/// A saved panel as another library reads it from the file.
class SavedOrders {
public:
    explicit SavedOrders(const std::string& file, const char* panel = "ORDERS") : panel_(panel) {
        EXPECT_EQ(support::OpenPanelFile(reader_, file), 0);
        EXPECT_EQ(reader_.callWithName(FunctionCode::LoadPanel, Name(panel)), 0);
    }

    /// With room for ROOM bytes of the field's texts.
    template <std::uint16_t Room = StoredField::kTextRoom>
    StoredFieldRecord<Room> field(runtime::FieldId id) {
        StoredFieldRecord<Room> field;
        field.layout.head.id = id;
        EXPECT_EQ(reader_.call(FunctionCode::GetFieldDef, &field), 0) << "field " << id;
        return field;
    }

    /// With room for ROOM bytes of the panel's texts.
    template <std::uint16_t Room = 600>
    StoredHeaderRecord<Room> header() {
        StoredHeaderRecord<Room> panel;
        panel.properties.name = Name(panel_);
        EXPECT_EQ(reader_.call(FunctionCode::GetPanelDef, &panel), 0);
        return panel;
    }

private:
    const char* panel_;
    ShippedRuntime reader_{"kv3local"};
};

inline constexpr LONG kPickerButtonHeight = 24;
inline constexpr LONG kFrameBorders = 4;

struct PickerSearch {
    HWND props;
    RECT area;
    std::array<char, 64> panelClass;
    HWND found;
};

inline BOOL CALLBACK CheckPicker(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<PickerSearch*>(data);
    std::array<char, 64> name{};
    ::GetClassNameA(window, name.data(), name.size());
    const RECT rect = support::ScreenRectOf(window);
    RECT common{};
    // Not a frame that holds the properties window, nor the button of a row, which is a window of its own.
    // A picker may be as tall as the list that it covers.
    const bool holdsTheList = ::IsChild(window, search.props) != FALSE;
    const bool isPicker = window != search.props && !holdsTheList &&
                          std::string_view(name.data()) == search.panelClass.data() &&
                          ::IsWindowVisible(window) && ::IntersectRect(&common, &rect, &search.area) &&
                          rect.right - rect.left <= search.area.right - search.area.left &&
                          rect.bottom - rect.top > kPickerButtonHeight;
    if (!isPicker) return TRUE;
    search.found = window;
    return FALSE;
}

class PropertyRowSession : public ::testing::Test {
protected:
    PropertyRowSession() {
        ::SetEnvironmentVariableA("PLDDBG", "0");
        support::Require(::CopyFileA(support::BuildPath("dist/pld.pan").c_str(), "pld.pan", FALSE),
                         "ship pld.pan");
        CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
        CopyBuiltPanelFile("tests/editor/rows_designs.pan", "pickers.pan");
        call.setFile("designs.pan");
        call.name.panel = Name("ORDERS");
    }

    /// The session edits a panel of pickers.pan, PICKERS unless told, in place of ORDERS.
    void editPickers(const char* panel = "PICKERS") {
        call.setFile("pickers.pan");
        call.name.panel = Name(panel);
        title = "PLD - pickers.pan";
    }

    /// Edits ORDERS of designs.pan and saves it when the user is done.
    void edit(const std::function<void()>& actions) {
        std::string block = Packed(call);
        user.during([&] { library.call(FunctionCode::RunPanelEditor, block.data()); },
                    [&] {
                        support::Require(
                            support::WaitUntil([&] { return (mainWindow = WindowTitled(title)) != nullptr; }),
                            "see the editor's main window");
                        actions();
                        user.clickCloseBox(mainWindow);
                        if (changesPanel) user.answerMessageBox("Exit current panel", IDYES);
                    });
    }

    HWND workWindow() const { return DesignSurfaceIn(mainWindow); }
    /// Found before any picker covers it.
    HWND propertyWindow() const {
        if (props == nullptr) props = PropertyWindowIn(mainWindow);
        return props;
    }

    void clickCell(int row, int column) {
        POINT point{column * 8 + 4, row * 16 + 8};
        ::ClientToScreen(workWindow(), &point);
        user.click(point);
    }

    std::vector<std::string> shownValues() const { return ShownPropertyValues(propertyWindow()); }
    HWND valueCell(std::size_t row) const { return PropertyValueCell(propertyWindow(), row); }

    /// A picker's window over the properties window: a panel window as the properties window is.
    HWND picker() const {
        PickerSearch search{propertyWindow(), support::ScreenRectOf(propertyWindow()), {}, nullptr};
        ::GetClassNameA(search.props, search.panelClass.data(), search.panelClass.size());
        ::EnumChildWindows(mainWindow, CheckPicker, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr)
            ::EnumThreadWindows(::GetWindowThreadProcessId(mainWindow, nullptr), CheckPicker,
                                reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    void waitForPicker() {
        const bool open = support::WaitUntil([&] { return picker() != nullptr; });
        if (!open) support::SaveScreenshot(mainWindow, "no-picker.bmp");
        support::Require(open, "see a picker");
    }

    void waitForPickerToClose() {
        const bool closed = support::WaitUntil([&] { return picker() == nullptr; });
        support::Require(closed, "see the picker close");
    }

    void expectListed(const std::vector<std::string>& first) {
        ExpectPropertiesListed(propertyWindow(), first);
    }

    /// Puts the design cursor onto the ActiveX control CALENDAR, which covers its cells, and sees it listed.
    void chooseCalendarControl() {
        clickCell(0, 2);
        user.press({VK_DOWN});
        expectListed({"Field", "CALENDAR", "i"});
    }

    /// From the field's first row, a page at a time to the control's own rows, past the key row, which
    /// would take the keys.
    void pageToControlRows() {
        user.click(valueCell(1));
        for (int page = 0; page < 8; ++page) user.press({VK_NEXT});
    }

    /// The control's rows show once its path, C:\DATA, is listed.
    void awaitControlRows() {
        support::Require(
            support::WaitUntil([&] { return std::ranges::count(shownValues(), "C:\\DATA") == 1; }),
            "see the control's rows");
    }

    /// What the control library has been told since the log was last emptied.
    static void EmptyControlLog() { ::SetEnvironmentVariableA("CONTROL_LOG", ""); }
    static std::string ControlLog() {
        std::array<char, 4096> log{};
        ::GetEnvironmentVariableA("CONTROL_LOG", log.data(), log.size());
        return log.data();
    }

    ShippedRuntime library{"pld"};
    support::User user{library.module()};
    EditorCall call;
    std::string title = "PLD - designs.pan";
    /// Whether the actions change the panel, so that the editor asks to save it on exit.
    bool changesPanel = true;
    HWND mainWindow = nullptr;
    mutable HWND props = nullptr;
};

/// Whether a row of the picker's list shows the text.
inline bool PickerLists(HWND picker, std::string_view text) {
    for (HWND row : support::EditControlsOf(picker))
        if (support::TextOf(row).starts_with(text)) return true;
    return false;
}

/// The menu editor, a window of its own, as the menu picker opens it over the list.
inline HWND AwaitMenuEditor() {
    HWND dialog = nullptr;
    const bool shown = support::WaitUntil([&] {
        dialog = support::WindowTitled("Menu");
        return dialog != nullptr && (::GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD) == 0;
    });
    support::Require(shown, "see the menu editor");
    return dialog;
}

/// Ends the menu editor with its OK button, which rebuilds the menu from its lines, or with Esc.
inline void EndMenuEditor(support::User& user, HWND dialog, bool accept) {
    if (accept) {
        user.click(support::WindowTitled("&OK"));
    } else {
        user.press({VK_ESCAPE});
    }
    support::Require(support::WaitUntil([&] { return !::IsWindow(dialog); }), "see the menu editor closed");
}

}  // namespace editor
