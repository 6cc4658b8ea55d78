// What the tests of input share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/runtime/support/conversed_panel.h"
#include "tests/runtime/support/scripted_screen.h"

namespace runtime {

/// The source of a panel with these items, which returns on Enter and cancels on Esc.
inline std::string Form(const std::string& items) {
    return "panel FORM size=60x24 keys=Enter cancel-keys=Esc\n" + items + "\nend";
}

inline support::UserInput ExpectShown(FieldId id, const std::string& text) {
    return support::Do([=] { EXPECT_EQ(support::ShownText(id), text); });
}

inline support::UserInput TypeInto(FieldId control, const std::string& text) {
    return support::Do([=] { support::ControlOf(control).type(text); });
}

/// Selects an entry of a list box, counted from 0.
inline support::UserInput Pick(FieldId list, std::size_t entry) {
    return support::Do([=] {
        support::ControlOf(list).selectedItems = {entry};
        Pending().key = event::kSelectionChanged;
    });
}

}  // namespace runtime
