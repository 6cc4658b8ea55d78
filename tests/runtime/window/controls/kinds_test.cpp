/*
 * Shows one panel with many kinds of control, first in the plain look and then with the 3d
 * property, and checks the window behind each numbered field. A table ties the field number to the
 * window class and style bits expected of it. The control's rectangle is then brought into the
 * frame's client coordinates, to prove that it lies wholly inside and clear of the controls
 * checked before it. A screenshot is saved for each look.
 */
#include <windows.h>

#include <commctrl.h>

#include "tests/runtime/window/controls/form.h"
#include "tests/support/picture.h"

namespace runtime {
namespace {

using namespace support;

std::string ClassOf(HWND window) {
    std::string name(64, '\0');
    // GetClassNameA returns the length without the terminator, so the resize drops the unused
    // zeros; a failure returns 0 and leaves an empty name.
    name.resize(::GetClassNameA(window, name.data(), static_cast<int>(name.size())));
    return name;
}

bool Overlap(const RECT& one, const RECT& other) {
    // Rectangles that merely touch at an edge do not count, since IntersectRect answers FALSE when
    // the common area is empty.
    RECT common{};
    return ::IntersectRect(&common, &one, &other) != FALSE;
}

// The pictures are for the eye: see WORK_FOLDER in tools/on-desktop.
TEST(Controls, EveryKindHasItsClassAndStyleAndItsOwnPlaceInBothLooks) {
    const std::string items = R"(
        text   1,1 "Edit"
        edit   1,12 length=10 border=default
        text   3,1 "Secret"
        edit   3,12 length=10 border=3d protection=secure
        text   5,1 "Spin"
        edit   5,12 numeric picture=9(3) usage=spin border=thin-3d
        text   7,1 "Lines"
        edit   7,12 length=40 size=20x2 usage=multi-line border=default
        check  10,1 "Check"
        group  12,1 "Radio" size=20x3 select=single
          radio 13,2 "One" values=1
          radio 14,2 "Two" values=2
        end
        button 10,40 "~Push" key=F5
        list   1,40 items=alpha,beta,gamma,delta length=6 size=12x4
        combo  6,40 items=red,green,blue length=6 width=12
        vscroll 1,56 size=1x6
        hscroll 12,40 size=16x1)";
    // Field numbers follow the source order, and the texts and the group take none. A style of 0
    // demands that the masked bits are clear, so field 1 may be neither a password nor a
    // multi-line edit. The mask CBS_DROPDOWNLIST is 3 and covers both bits, so it tells a
    // CBS_DROPDOWN of 2 from a drop-down list.
    const struct {
        FieldId field;
        std::string className;
        DWORD mask, style;
    } kinds[] = {
        {1, "Edit", ES_PASSWORD | ES_MULTILINE, 0}, {2, "Edit", ES_PASSWORD | ES_MULTILINE, ES_PASSWORD},
        {3, "Edit", ES_PASSWORD | ES_MULTILINE, 0}, {4, "Edit", ES_PASSWORD | ES_MULTILINE, ES_MULTILINE},
        {5, "Button", BS_TYPEMASK, BS_CHECKBOX},    {6, "Button", BS_TYPEMASK, BS_RADIOBUTTON},
        {7, "Button", BS_TYPEMASK, BS_RADIOBUTTON}, {8, "Button", BS_TYPEMASK, BS_PUSHBUTTON},
        {9, "ListBox", LBS_NOTIFY, LBS_NOTIFY},     {10, "ComboBox", CBS_DROPDOWNLIST, CBS_DROPDOWN},
        {11, "ScrollBar", SBS_VERT, SBS_VERT},      {12, "ScrollBar", SBS_VERT, SBS_HORZ},
    };
    for (const std::string look : {"", "3d"}) {
        SCOPED_TRACE(look);
        ShownPanel form(Form(items, look));
        form.display();
        RECT client{};
        ::GetClientRect(form.frame(), &client);
        std::vector<RECT> places;
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.field);
            const HWND control = form.controlOf(kind.field);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(ClassOf(control), kind.className);
            EXPECT_EQ(StyleOf(control) & kind.mask, kind.style);
            EXPECT_TRUE(::IsWindowVisible(control));

            // MapWindowPoints takes the rectangle as two points, top left and bottom right, and
            // turns screen into client coordinates.
            RECT place = ScreenRectOf(control);
            ::MapWindowPoints(nullptr, form.frame(), reinterpret_cast<POINT*>(&place), 2);
            // The common area equals the control's rectangle only if no part of the control sticks
            // out of the client area.
            RECT inside{};
            ::IntersectRect(&inside, &place, &client);
            EXPECT_TRUE(::EqualRect(&inside, &place)) << place.left << "," << place.top;
            for (const RECT& other : places)
                EXPECT_FALSE(Overlap(place, other)) << place.left << "," << place.top;
            places.push_back(place);
        }
        // The spin arrows have no field number of their own, so they are found as the next sibling
        // window after their edit.
        const HWND upDown = ::GetWindow(form.controlOf(3), GW_HWNDNEXT);
        EXPECT_EQ(ClassOf(upDown), UPDOWN_CLASSA);
        SaveScreenshot(form.frame(), "kinds" + look + ".bmp");
    }
}

}  // namespace
}  // namespace runtime
