// Editing the property rows as a user does: in place, from a value list, in the wide text field laid over
// a row, and with each picker; what is applied is read back from the saved panel.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "editor/entry/call_block.h"
#include "runtime/core/calls/function_code.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/static_item.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/object_tree.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/files.h"
#include "tests/support/import_patch.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

using StoredField = StoredFieldRecord<600>;
using StoredPanelHeader = StoredHeaderRecord<600>;

/// A saved panel as another library reads it from the file.
class SavedOrders {
public:
    explicit SavedOrders(const std::string& file, const char* panel = "ORDERS") : panel_(panel) {
        EXPECT_EQ(support::OpenPanelFile(reader_, file), 0);
        EXPECT_EQ(reader_.callWithName(FunctionCode::LoadPanel, Name(panel)), 0);
    }

    StoredField field(runtime::FieldId id) {
        StoredField field;
        field.layout.head.id = id;
        EXPECT_EQ(reader_.call(FunctionCode::GetFieldDef, &field), 0) << "field " << id;
        return field;
    }

    StoredPanelHeader header() {
        StoredPanelHeader panel;
        panel.properties.name = Name(panel_);
        EXPECT_EQ(reader_.call(FunctionCode::GetPanelDef, &panel), 0);
        return panel;
    }

private:
    const char* panel_;
    ShippedRuntime reader_{"kv3local"};
};

HWND ChildAt(HWND window, POINT client) {
    ::ClientToScreen(window, &client);
    return ::WindowFromPoint(client);
}

constexpr LONG kPickerButtonHeight = 24;
constexpr LONG kFrameBorders = 4;

struct PickerSearch {
    HWND props;
    RECT area;
    std::array<char, 64> panelClass;
    HWND found;
};

BOOL CALLBACK CheckPicker(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<PickerSearch*>(data);
    std::array<char, 64> name{};
    ::GetClassNameA(window, name.data(), name.size());
    const RECT rect = support::ScreenRectOf(window);
    RECT common{};
    // Not a frame that holds the properties window, nor the button of a row, which is a window of its own.
    const bool isFrame = rect.bottom - rect.top >= search.area.bottom - search.area.top - kFrameBorders;
    const bool isPicker = window != search.props && !isFrame &&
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

    /// The session edits PICKERS of pickers.pan in place of ORDERS.
    void editPickers() {
        call.setFile("pickers.pan");
        call.name.panel = Name("PICKERS");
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
                        user.answerMessageBox("Exit current panel", IDYES);
                    });
    }

    HWND workWindow() const { return ChildAt(mainWindow, kInTheDesignArea); }
    /// Found before any picker covers it.
    HWND propertyWindow() const {
        if (props == nullptr) props = ChildAt(mainWindow, kInThePropertyLabels);
        return props;
    }

    void clickCell(int row, int column) {
        POINT point{column * 8 + 4, row * 16 + 8};
        ::ClientToScreen(workWindow(), &point);
        user.click(point);
    }

    /// The edit controls of the property list, from the top; the overlay among them while it is there.
    std::vector<HWND> cells() const {
        std::vector<std::pair<std::pair<LONG, LONG>, HWND>> found;
        for (HWND child = ::GetWindow(propertyWindow(), GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            std::array<char, 16> name{};
            ::GetClassNameA(child, name.data(), name.size());
            if (std::string_view(name.data()) != "Edit" || !::IsWindowVisible(child)) continue;
            const RECT rect = support::ScreenRectOf(child);
            found.push_back({{rect.top, rect.left}, child});
        }
        std::ranges::sort(found);
        std::vector<HWND> windows;
        windows.reserve(found.size());
        for (const auto& [place, window] : found) windows.push_back(window);
        return windows;
    }

    std::vector<std::string> shownValues() const {
        std::vector<std::string> values;
        for (HWND cell : cells()) values.push_back(support::TextOf(cell));
        return values;
    }

    HWND valueCell(std::size_t row) const {
        const std::vector<HWND> all = cells();
        support::Require(row < all.size(), "see row " + std::to_string(row));
        return all[row];
    }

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
        const bool shown = support::WaitUntil([&] {
            const std::vector<std::string> values = shownValues();
            return values.size() >= first.size() && std::equal(first.begin(), first.end(), values.begin());
        });
        std::string seen;
        for (const std::string& value : shownValues()) seen += '[' + value + ']';
        EXPECT_TRUE(shown) << "the list shows " << seen;
    }

    static constexpr POINT kInTheDesignArea{300, 300};
    static constexpr POINT kInThePropertyLabels{360, 210};

    ShippedRuntime library{"pld"};
    support::User user{library.module()};
    EditorCall call;
    std::string title = "PLD - designs.pan";
    HWND mainWindow = nullptr;
    mutable HWND props = nullptr;
};

TEST_F(PropertyRowSession, EditsInPlaceInTheWideFieldAndFromTheValueList) {
    constexpr std::size_t kTitleRow = 3, kBorderRow = 6;
    edit([&] {
        expectListed({"Panel", "ORDERS", "", "Orders"});
        const std::size_t cellsShown = shownValues().size();
        // In place: the first click from another window edits the cell itself.
        user.click(valueCell(kTitleRow));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("Orders due");
        user.press({VK_RETURN});
        expectListed({"Panel", "ORDERS", "", "Orders due"});
        // Now the title is edited at length in the field laid over its row.
        support::Require(support::WaitUntil([&] { return shownValues().size() == cellsShown + 1; }),
                         "see the wide field");
        support::SaveScreenshot(mainWindow, "wide-field.bmp");
        // A click on a row with a value list opens the list at once.
        user.click(valueCell(kBorderRow + 1));
        waitForPicker();
        support::SaveScreenshot(mainWindow, "value-list.bmp");
        user.press({VK_DOWN});
        user.press({VK_RETURN});
        expectListed({"Panel", "ORDERS", "", "Orders due", "", "", "d"});
    });
    const StoredPanelHeader header = SavedOrders("designs.pan").header();
    EXPECT_EQ(header.text(runtime::PanelText::Title), "Orders due");
    EXPECT_EQ(header.properties.windowStyle, runtime::WindowStyle::Dialog);
}

TEST_F(PropertyRowSession, OpensTheFontPickerAndChoosesAMenu) {
    constexpr std::size_t kMenuRow = 4, kFontRow = 7;
    edit([&] {
        expectListed({"Panel", "ORDERS", "", "Orders"});
        // The first click from another window goes to the list; the next opens the row's picker.
        user.click(valueCell(1));
        user.click(valueCell(kFontRow));
        waitForPicker();
        support::SaveScreenshot(mainWindow, "font-list.bmp");
        // Esc leaves the font as it was.
        user.press({VK_ESCAPE});
        waitForPickerToClose();
        user.click(valueCell(kMenuRow));
        waitForPicker();
        support::SaveScreenshot(mainWindow, "menu-list.bmp");
        // "No menu" is the present value; "New menu" names the editor's new menu.
        user.press({VK_DOWN});
        user.press({VK_RETURN});
        waitForPickerToClose();
        expectListed({"Panel", "ORDERS", "", "Orders", "$menu000"});
    });
    const StoredPanelHeader header = SavedOrders("designs.pan").header();
    EXPECT_EQ(header.geometry.fontId, 0);
    EXPECT_TRUE(header.properties.menuName.whole().starts_with("$menu"))
        << header.properties.menuName.whole();
    EXPECT_EQ(header.geometry.menuRows, -1);
}

/// Where the cell that shows this value stands among those shown.
std::size_t IndexOf(const std::vector<std::string>& values, const std::string& value) {
    const auto found = std::ranges::find(values, value);
    support::Require(found != values.end(), "see the value " + value);
    return static_cast<std::size_t>(found - values.begin());
}

TEST_F(PropertyRowSession, ListsAndSetsTheRowsOfAnActiveXControl) {
    editPickers();
    ::SetEnvironmentVariableA("CONTROL_LOG", "");
    edit([&] {
        // The control covers its cells: the design cursor goes onto it.
        clickCell(0, 2);
        user.press({VK_DOWN});
        expectListed({"Field", "CALENDAR", "i"});
        user.click(valueCell(1));
        for (int page = 0; page < 8; ++page) user.press({VK_NEXT});
        support::Require(
            support::WaitUntil([&] { return std::ranges::count(shownValues(), "C:\\DATA") == 1; }),
            "see the control's rows");
        support::SaveScreenshot(mainWindow, "control-rows.bmp");
        // An enumerated property, from the control's own values.
        const std::size_t path = IndexOf(shownValues(), "C:\\DATA");
        user.click(valueCell(path + 1));
        waitForPicker();
        support::SaveScreenshot(mainWindow, "control-values.bmp");
        user.press({VK_DOWN});
        user.press({VK_RETURN});
        waitForPickerToClose();
        support::Require(support::WaitUntil([&] {
                             return shownValues().size() > path + 1 && shownValues()[path + 1] == "1";
                         }),
                         "see the style set");
        // An event: "ClickEx" is not "Click", which stays selected.
        user.click(valueCell(path + 4));
        waitForPicker();
        user.press({VK_UP});
        user.press({VK_RETURN});
        waitForPickerToClose();
        support::Require(support::WaitUntil([&] {
                             return shownValues().size() > path + 4 && shownValues()[path + 4] == "Selected";
                         }),
                         "see the event selected");
        // A long text, edited at length.
        user.click(valueCell(path));
        user.click(valueCell(path + 1));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("C:\\NEW\\DIR");
        user.press({VK_RETURN});
        support::Require(
            support::WaitUntil([&] { return std::ranges::count(shownValues(), "C:\\NEW\\DIR") >= 1; }),
            "see the new path");
    });
    const std::string items = SavedOrders("pickers.pan", "PICKERS").field(1).text(runtime::FieldText::Value);
    EXPECT_NE(items.find("/Click/"), std::string::npos) << items;
    EXPECT_NE(items.find("/Style=1"), std::string::npos) << items;
    EXPECT_NE(items.find("/ClickEx"), std::string::npos) << items;
    EXPECT_NE(items.find("/Path=C:\\\\NEW\\\\DIR"), std::string::npos) << items;
    std::array<char, 4096> log{};
    ::GetEnvironmentVariableA("CONTROL_LOG", log.data(), log.size());
    EXPECT_NE(std::string(log.data()).find("set Style=1\n"), std::string::npos) << log.data();
    EXPECT_NE(std::string(log.data()).find("set Path=C:\\NEW\\DIR\n"), std::string::npos) << log.data();
    EXPECT_EQ(std::string(log.data()).find("ClickEx"), std::string::npos) << log.data();
}

/// Whether a row of the picker's list shows the text.
bool PickerLists(HWND picker, std::string_view text) {
    for (HWND row : support::EditControlsOf(picker))
        if (support::TextOf(row).starts_with(text)) return true;
    return false;
}

TEST_F(PropertyRowSession, MakesAColourAndAFontFromTheFieldsRowsAndChoosesThem) {
    // Without the system's dialogs: the editor's own ask for the font.
    ::SetEnvironmentVariableA("PLDCDB", "1");
    edit([&] {
        clickCell(1, 13);
        expectListed({"Field", "AMOUNT"});
        user.click(valueCell(1));
        user.press({VK_NEXT});
        // The border, then the font, the colour and the help key; the font's place among the cells shown.
        const auto rowsShow = [&](const std::string& font, const std::string& colour) {
            std::size_t place = 0;
            const std::vector<std::string> rows{"No", font, colour, "0"};
            const bool shown = support::WaitUntil([&] {
                const std::vector<std::string> values = shownValues();
                const auto found = std::ranges::search(values, rows);
                place = static_cast<std::size_t>(found.begin() - values.begin()) + 1;
                return !found.empty();
            });
            std::string seen;
            for (const std::string& each : shownValues()) seen += '[' + each + ']';
            support::Require(shown, "see font " + font + " and colour " + colour + " in " + seen);
            return place;
        };
        const auto retype = [&](HWND control, const std::string& text) {
            user.click(control);
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type(text);
        };

        // A new colour, from the list's menu, is the one offered; Enter chooses it.
        user.click(valueCell(rowsShow("0", "0") + 1));
        waitForPicker();
        user.press({VK_F2});
        user.press({'N'});
        const HWND dialog = support::AwaitWindowTitled("Colour");
        const std::vector<HWND> fields = support::EditControlsOf(dialog);
        support::Require(fields.size() == 3, "see the colour's three fields");
        retype(fields[0], "Warning");
        retype(fields[1], "Red");
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([&] { return WindowTitled("Colour") == nullptr; }),
                         "see the colour dialog close");
        waitForPicker();
        support::Require(
            support::WaitUntil([&] { return PickerLists(picker(), "011 Warning/Red/Default window"); }),
            "see the new colour listed");
        support::SaveScreenshot(mainWindow, "new-colour.bmp");
        user.press({VK_RETURN});
        waitForPickerToClose();
        const std::size_t font = rowsShow("0", "11");

        // Likewise a font, in the editor's own dialog.
        user.click(valueCell(font));
        waitForPicker();
        user.press({VK_F2});
        user.press({'N'});
        const HWND fontDialog = support::AwaitWindowTitled("Font");
        const std::vector<HWND> fontFields = support::EditControlsOf(fontDialog);
        support::Require(fontFields.size() == 4, "see the font's four fields");
        retype(fontFields[0], "Courier New");
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([&] { return WindowTitled("Font") == nullptr; }),
                         "see the font dialog close");
        waitForPicker();
        support::Require(
            support::WaitUntil([&] { return PickerLists(picker(), "001 Courier New/08/16/var"); }),
            "see the new font listed");
        user.press({VK_RETURN});
        waitForPickerToClose();
        rowsShow("1", "11");
    });
    const StoredField amount = SavedOrders("designs.pan").field(5);
    EXPECT_EQ(amount.attributes.color, 11);
    EXPECT_EQ(amount.layout.fontId, 1);
}

/// The help topics that the editor asked the system's help for, by keyword.
struct AskedHelp {
    std::mutex guard;
    std::vector<std::string> keywords;
} askedHelp;

BOOL WINAPI RecordHelp(HWND, LPCSTR, UINT command, ULONG_PTR data) {
    const std::scoped_lock lock(askedHelp.guard);
    askedHelp.keywords.emplace_back(command == HELP_KEY ? reinterpret_cast<const char*>(data) : "");
    return TRUE;
}

TEST_F(PropertyRowSession, F1ShowsTheIntroductionOrThePropertiesOfTheListedObjectsKind) {
    constexpr std::string_view kIntroduction = "chapter b1 - an introduction to the cobol kv3 panel editor";
    constexpr std::size_t kTitleRow = 3;
    const support::ImportPatch help(library.module(), "WinHelpA", RecordHelp);
    // Help is asked for only where the editor's help file is.
    std::ofstream("pld.hlp").put(' ');
    const auto pressF1For = [&](std::string_view topic) {
        const std::size_t before = [] {
            const std::scoped_lock lock(askedHelp.guard);
            return askedHelp.keywords.size();
        }();
        user.press({VK_F1});
        const bool asked = support::WaitUntil([&] {
            const std::scoped_lock lock(askedHelp.guard);
            return askedHelp.keywords.size() > before;
        });
        const std::scoped_lock lock(askedHelp.guard);
        EXPECT_TRUE(asked && askedHelp.keywords.size() == before + 1 && askedHelp.keywords.back() == topic)
            << "F1 for " << topic << " asked " << askedHelp.keywords.size() - before << " topics, the last "
            << (askedHelp.keywords.empty() ? "" : askedHelp.keywords.back());
    };
    edit([&] {
        expectListed({"Panel", "ORDERS", "", "Orders"});
        clickCell(6, 30);
        pressF1For(kIntroduction);
        // F2 goes to the object tree.
        user.press({VK_F2});
        support::Require(support::WaitUntil([&] { return user.focus() == ObjectTreeIn(mainWindow); }),
                         "see the object tree take the keys");
        pressF1For(kIntroduction);

        // The wide field over the panel's title: help, and the typing goes on.
        const std::size_t cellsShown = shownValues().size();
        user.click(valueCell(1));
        user.click(valueCell(kTitleRow));
        support::Require(support::WaitUntil([&] { return shownValues().size() == cellsShown + 1; }),
                         "see the wide field");
        pressF1For("chapter e5 - panel properties");
        user.press({VK_END});
        user.type(" due");
        user.press({VK_RETURN});
        expectListed({"Panel", "ORDERS", "", "Orders due"});

        // In the list itself, for the field under the design cursor.
        clickCell(1, 13);
        expectListed({"Field", "AMOUNT"});
        user.click(valueCell(1));
        pressF1For("chapter e6 - field properties");
        support::SaveScreenshot(mainWindow, "help-asked.bmp");
    });
    EXPECT_EQ(SavedOrders("designs.pan").header().text(runtime::PanelText::Title), "Orders due");
}

}  // namespace
}  // namespace editor
