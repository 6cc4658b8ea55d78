// The texts that the preview shows: its menu, its toolbar's tips, its questions and its window's title.
// A text file named by option "?PVT" may replace any of them.
#pragma once

#include <string>
#include <string_view>

namespace printer {

/// Each text's number, by which a line of the text file replaces it.
enum class PreviewText : int {
    FileMenu = 1,
    ViewMenu = 2,
    EditMenu = 3,
    GetAllPages = 21,
    ExitPreview = 22,
    CancelPrint = 23,
    NextPage = 41,
    PreviousPage = 42,
    FirstPage = 43,
    LastPage = 44,
    Find = 61,
    WindowTitle = 900,
    CancelTitle = 901,
    CancelQuestion = 902,
    ExitTitle = 903,
    PrintQuestion = 904,
    ProgressTitle = 905,
    GettingPage = 906,
    PrintingPage = 907,
    NotFound = 908,
};

/// A text whose item is to be left out of the menu and the toolbar.
inline constexpr std::string_view kLeftOut = "N/A";

inline constexpr std::size_t kPreviewTextCount = 20;

struct PreviewTexts {
    /// The built-in texts, with the lines of the text file over them.
    static PreviewTexts Load();
    /// The lines of a text file's contents over the built-in texts: a three-digit number, then the text
    /// up to the end of the line. A title that begins with ">" asks for a maximised window.
    static PreviewTexts Parse(std::string_view contents);

    const std::string& operator[](PreviewText number) const;

    bool maximised = false;
    std::string texts[kPreviewTextCount];
};

/// A menu text as a tip: without "~", and cut where two blanks stand in a row.
std::string TipOf(std::string_view text);

}  // namespace printer
