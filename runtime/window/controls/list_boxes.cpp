// List boxes, as the display's seam declares them.
#include <ranges>

#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/fields/input/list_sources.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/window/controls/activex_list.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/controls/list_entries.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/drawing/text_measure.h"

namespace runtime::display {
namespace {

bool ScrollsSideways(Field field) {
    const SpecialFormat format = field.attributes().specialFormat;
    return format == SpecialFormat::HorizontalScrolling ||
           format == SpecialFormat::HorizontalScrollingWithoutTabs;
}

DWORD ListStyleOf(Field field) {
    const Usage usage = field.attributes().usage;
    DWORD style = WS_VSCROLL | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT | LBS_USETABSTOPS;
    if (usage != Usage::UnsortedList && usage != Usage::MultipleUnsorted) style |= LBS_SORT;
    if (usage == Usage::MultipleSorted || usage == Usage::MultipleUnsorted)
        style |= LBS_MULTIPLESEL | LBS_EXTENDEDSEL;
    if (ScrollsSideways(field)) style |= WS_HSCROLL;
    if (field.attributes().border == BorderType::Default) style |= WS_BORDER;
    return style;
}

ControlPlace ListPlaceOf(Field field) {
    const BorderType border = field.attributes().border;
    const bool hasThinEdge =
        border == BorderType::Thin3D || (border == BorderType::Default && !HasFull3DLook());
    ControlPlace place = PlaceOf(field);
    if (hasThinEdge && GetComboBoxHeight() != 0) ++place.x;
    if (border == BorderType::Thin3D) ++place.y;
    return place;
}

int CALLBACK AddFontName(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM list) {
    hooks::WindowMessageHook();
    SendTextTo(*reinterpret_cast<const Field*>(list), LB_ADDSTRING, 0, font->lfFaceName);
    return TRUE;
}

void FillFontList(Field field) {
    hooks::ControlSetupHook();
    ::EnumFontFamiliesA(Canvas(), nullptr, AddFontName, reinterpret_cast<LPARAM>(&field));
}

void AddListEntries(Field field, std::string_view items) {
    for (const std::string& item : SplitItems(field, items))
        SendTextTo(field, LB_ADDSTRING, 0, EntryOf(field, item));
}

/// Makes the list overflow for a moment, so that it lays itself out inside a frame that the runtime draws.
void StretchInsideFrame(Field field, int shownEntries) {
    std::vector<LRESULT> fillers;
    for (LRESULT count = SendTo(field, LB_GETCOUNT); count < shownEntries + 2; ++count) {
        fillers.push_back(SendTextTo(field, LB_ADDSTRING, 0, "z"));
    }
    for (const LRESULT index : fillers | std::views::reverse) SendTo(field, LB_DELETESTRING, index);
}

/// A list box shrinks to whole entries, which may be none.
void GrowToOneEntry(HWND list, ControlPlace place, int entryHeight) {
    const int enough = place.height + 3 * entryHeight;
    while (HeightOf(WindowRectIn(list, nullptr)) < entryHeight && place.height < enough) {
        ::MoveWindow(list, place.x, place.y, place.width, ++place.height, FALSE);
    }
}

/// The system lists "[name]" for a directory and "[-c-]" for a drive.
std::string DirectoryNameOf(const std::string& entry) {
    if (!entry.starts_with('[') || !entry.ends_with(']')) return entry;
    const std::string name = entry.substr(1, entry.size() - 2);
    const bool isDrive = name.size() == 3 && name[0] == '-' && IsAsciiLetter(name[1]) && name[2] == '-';
    return isDrive ? std::string{name[1], ':'} : name;
}

std::string ReadListItem(Field field, WPARAM index) {
    const LRESULT length = SendTo(field, LB_GETTEXTLEN, index);
    if (length <= 0) return {};
    std::string entry(length, '\0');
    SendTo(field, LB_GETTEXT, index, reinterpret_cast<LPARAM>(entry.data()));

    const bool isDirectory = ListSourceOf(field) == ListSource::Directories;
    return (isDirectory ? DirectoryNameOf(entry) : ItemOf(field, entry)).substr(0, ItemLengthOf(field));
}

}  // namespace

void CreateListControl(Field field, std::string_view items) {
    const ControlPlace place = ListPlaceOf(field);
    const HWND list = CreateFieldControl(
        field,
        {.className = "LISTBOX", .style = ListStyleOf(field), .place = place, .colored = HasOwnColor(field)});
    if (list == nullptr) return;

    // Files and directories are listed when the field is drawn, since its value names the path.
    const ListSource source = ListSourceKind(items);
    if (source == ListSource::Items || source == ListSource::Fonts || source == ListSource::ActiveXControls)
        FillListBox(field, items);

    const int entryHeight = std::max<int>(SendTo(field, LB_GETITEMHEIGHT), 1);
    const BorderType border = field.attributes().border;
    if (border == BorderType::Old3D || border == BorderType::Thin3D)
        StretchInsideFrame(field, place.height / entryHeight);
    GrowToOneEntry(list, place, entryHeight);
    if (ScrollsSideways(field))
        SendTo(field, LB_SETHORIZONTALEXTENT, MeasureTextWidth("A") * ItemLengthOf(field));

    ::ShowWindow(list, SW_SHOWNA);
    ::UpdateWindow(list);
}

void FillListBox(Field field, std::string_view items) {
    SendTo(field, LB_RESETCONTENT);
    switch (ListSourceKind(items)) {
        case ListSource::Fonts: return FillFontList(field);
        case ListSource::ActiveXControls: return ListActiveXControls(field);
        default: return AddListEntries(field, items);
    }
}

void FillFileListBox(Field field, std::string_view path, bool directories) {
    const std::string pattern = std::string(path) + (path.empty() || path.ends_with('\\') ? "*.*" : "");
    SendTo(field, LB_RESETCONTENT);
    SendTextTo(field, LB_DIR, directories ? DDL_DIRECTORY | DDL_DRIVES | DDL_EXCLUSIVE : DDL_READWRITE,
               pattern);
}

void SelectListItem(Field field, std::string_view item) {
    if (item.empty()) {
        SendTo(field, LB_SETCURSEL, kNoIndex);
    } else {
        SelectListString(field, EntryOf(field, item));
    }
}

void SelectListString(Field field, std::string_view text) {
    SendTextTo(field, LB_SELECTSTRING, kNoIndex, std::string(text));
}

std::string GetListSelection(Field field) {
    return ReadListItem(field, SendTo(field, LB_GETCURSEL));
}

void SetListMultiSelection(Field field, std::string_view items) {
    SendTo(field, LB_SETSEL, FALSE, kNoIndex);
    for (const std::string& item : SplitItems(field, items)) {
        if (common::Trimmed(item).empty()) break;
        const LRESULT index = SendTextTo(field, LB_FINDSTRINGEXACT, kNoIndex, EntryOf(field, item));
        if (index != LB_ERR) SendTo(field, LB_SETSEL, TRUE, index);
    }
}

std::string GetListMultiSelection(Field field) {
    std::vector<int> indexes(common::AsLength(SendTo(field, LB_GETSELCOUNT)));
    SendTo(field, LB_GETSELITEMS, indexes.size(), reinterpret_cast<LPARAM>(indexes.data()));

    std::string items;
    for (const int index : indexes) items += Fitted(ReadListItem(field, index), ItemLengthOf(field));
    return items;
}

void SelectAllListItems(Field field) {
    SendTo(field, LB_SETSEL, TRUE, kNoIndex);
}

}  // namespace runtime::display
