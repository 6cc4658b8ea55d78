#pragma once

#include <vector>

#include "tests/winutil/support/application.h"
#include "winutil/drawing/tree_list.h"

namespace winutil {

/// A tree list as an application would keep one, with the cells of resources/sample.rc.
class SampleTree {
public:
    struct Item {
        const char* text;
        int level = 0;
        std::uint32_t lineBits = 0;
        int row = 0, column = 0;
    };
    static constexpr int kCellsId = 7;

    SampleTree(AppWindow& parent, const RECT& place, const std::vector<Item>& items) {
        EXPECT_TRUE(ZL(zlTreeDrawInit)(Instance(), kCellsId, 2, 4, TRUE, &record, TRUE));
        parent.onMessage = [this, items](UINT message, WPARAM, LPARAM lParam) {
            if (message == WM_MEASUREITEM) {
                ZL(zlTreeOnMeasureItem)(nullptr, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam), &record);
            } else if (message == WM_DRAWITEM) {
                const auto* line = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
                const auto [text, level, lineBits, row, column] = items.at(line->itemID);
                ZL(zlTreeOnDrawItem)(list, line, level, lineBits, text, row, column, &record);
            }
        };
        list =
            ::CreateWindowA("LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT,
                            place.left, place.top, place.right - place.left, place.bottom - place.top,
                            parent.get(), nullptr, Instance(), nullptr);
        const auto font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
        ::SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        ZL(zlTreeDrawSetTextHeight)(list, font, &record);
        for (std::size_t i = 0; i < items.size(); ++i) ::SendMessageA(list, LB_ADDSTRING, 0, 0);
    }

    ~SampleTree() {
        ::DestroyWindow(list);
        ZL(zlTreeDrawTerm)(&record);
    }

    TreeDraw record{};
    HWND list = nullptr;
};

}  // namespace winutil
