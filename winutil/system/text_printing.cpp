#include "winutil/system/text_printing.h"

#include <commdlg.h>

#include <cstdio>

#include "common/gdi_handles.h"
#include "winutil/base/arguments.h"
#include "winutil/files/file_system.h"

namespace winutil {
namespace {

using TextFile = common::Owner<std::FILE*, common::Calls<std::fclose>>;

constexpr std::size_t kLongestLine = 256;
constexpr int kDefaultTabWidth = 8;

common::CreatedDC ChoosePrinter(PrintMode mode) {
    PRINTDLGA request{
        .lStructSize = sizeof request,
        .hwndOwner = ::GetActiveWindow(),
        .Flags = PD_RETURNDC | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_NOSELECTION |
                 PD_COLLATE,
    };
    if (mode == PrintMode::DefaultPrinter) request.Flags |= PD_RETURNDEFAULT;
    if (mode == PrintMode::SetUpDialog) request.Flags |= PD_PRINTSETUP;
    const bool chosen = ::PrintDlgA(&request);
    const common::GlobalMemory settings(request.hDevMode), names(request.hDevNames);
    return common::CreatedDC(chosen ? request.hDC : nullptr);
}

/// The next line; what exceeds the longest line is read as a further one.
std::optional<std::string> ReadLine(std::FILE* file) {
    std::string line;
    for (int character = std::getc(file); character != '\n'; character = std::getc(file)) {
        if (character == EOF) return line.empty() ? std::nullopt : std::optional(line);
        if (line.size() == kLongestLine) {
            std::ungetc(character, file);
            break;
        }
        line += static_cast<char>(character);
    }
    return line;
}

std::string ExpandTabs(std::string_view line, std::size_t tabWidth) {
    std::string expanded;
    for (const char character : line) {
        const std::size_t count = character == '\t' ? tabWidth - expanded.size() % tabWidth : 1;
        expanded.append(std::min(count, kLongestLine - expanded.size()), character == '\t' ? ' ' : character);
    }
    return expanded;
}

PrintResult PrintPages(HDC printer, std::FILE* file, int tabWidth) {
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(printer, &metrics);
    const int lineHeight = std::max<int>(metrics.tmHeight + metrics.tmExternalLeading, 1);
    const int linesPerPage = ::GetDeviceCaps(printer, VERTRES) / lineHeight - 1;

    if (::StartPage(printer) <= 0) return PrintResult::CannotStartPage;
    int linesOnPage = 0;
    while (const std::optional<std::string> line = ReadLine(file)) {
        const std::string text = ExpandTabs(*line, tabWidth);
        ::TextOutA(printer, 0, ++linesOnPage * lineHeight, text.data(), text.size());
        if (linesOnPage < linesPerPage) continue;
        if (::EndPage(printer) <= 0) return PrintResult::CannotEndPage;
        if (::StartPage(printer) <= 0) return PrintResult::CannotStartPage;
        linesOnPage = 0;
    }
    if (std::ferror(file)) return PrintResult::Unreadable;
    return ::EndPage(printer) > 0 ? PrintResult::Printed : PrintResult::CannotEndPage;
}

}  // namespace

PrintResult WINAPI WinPrintTextFile(const char* path, PrintMode mode, int tabWidth) {
    if (!OpenForReading(OrEmpty(path))) return PrintResult::Unreadable;
    const common::CreatedDC printer = ChoosePrinter(mode);
    if (!printer) return PrintResult::NoPrinter;
    const TextFile file(std::fopen(path, "rt"));
    if (!file) return PrintResult::CannotOpen;

    const DOCINFOA document{.cbSize = sizeof document, .lpszDocName = "Print"};
    if (::StartDocA(printer.get(), &document) <= 0) return PrintResult::CannotStartPage;
    const PrintResult result =
        PrintPages(printer.get(), file.get(), tabWidth > 0 ? tabWidth : kDefaultTabWidth);
    if (result != PrintResult::Printed) {
        ::AbortDoc(printer.get());
        return result;
    }
    return ::EndDoc(printer.get()) > 0 ? PrintResult::Printed : PrintResult::CannotEndDocument;
}

}  // namespace winutil
