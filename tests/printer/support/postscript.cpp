/*
 * Sets up a PostScript printer whose port is a file, and turns what was printed to it back into
 * texts, page counts and pictures. The printer lives as long as its PostScriptPrinter object, so a
 * test prints during that time and then hands the output file to the reading functions. These run
 * Ghostscript on the host through RunGhostscript, with paths converted by UnixPath, and read the
 * files that it leaves in the current folder. It works under Wine, as the path conversion and the
 * driver belong to Wine.
 */
#include "tests/printer/support/postscript.h"

#include <windows.h>

#include <winspool.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/gdi_handles.h"
#include "common/handles.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/require.h"
#include "tests/support/wait.h"

namespace support {
namespace {

// The driver is registered under this name and the printer refers to it by the same name, so the
// two must agree.
constexpr char kDriverName[] = "Test PostScript";

// The text starts right behind the parenthesis because a PPD file must begin with its *PPD-Adobe
// line. The printable area is the whole A4 page of 595 by 842 points, so there is no margin to
// reckon with when places are compared.
constexpr std::string_view kDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TESTPS.PPD"
*Manufacturer: "Test"
*Product: "(Test PostScript)"
*ModelName: "Test PostScript"
*ShortNickName: "Test PostScript"
*NickName: "Test PostScript"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultResolution: 300dpi
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

std::string FullPath(const std::string& path) {
    std::string full(MAX_PATH, '\0');
    // On success the call returns the length without the terminator, and the string is cut to
    // that.
    full.resize(::GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full;
}

std::string UnixPath(const std::string& path) {
    using Converter = char*(const WCHAR*);
    // This export exists in Wine's kernel32 and not in that of Windows, so it is looked up at run
    // time, and the absence is reported by Require.
    auto* const convert =
        common::FindEntry<Converter>(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    Require(convert != nullptr, "find the host's file names");
    const std::string full = FullPath(path);
    // Each byte becomes one wide character, which holds for paths in ASCII.
    std::wstring wide(full.begin(), full.end());
    char* const converted = convert(wide.c_str());
    Require(converted != nullptr, "convert " + full);
    // The converted name is a buffer on the process heap that the caller has to free, so it is
    // copied first.
    std::string result(converted);
    ::HeapFree(::GetProcessHeap(), 0, converted);
    return result;
}

/// The host's processes cannot be waited for from here, so the shell leaves a mark when Ghostscript is done.
void RunGhostscript(const std::string& arguments) {
    // Every run gets a mark of its own, ghostscript1.done, ghostscript2.done and so on; with one
    // name for all, the mark of an earlier run would end the wait at once.
    static int runs = 0;
    const std::string mark = "ghostscript" + std::to_string(++runs) + ".done";
    // Z: is Wine's drive for the root of the host. The semicolon before touch makes the mark
    // appear even when Ghostscript fails, so the wait tells that it has finished, not that it
    // succeeded.
    const ChildProcess shell("Z:\\bin\\sh -c \"gs -q -dNOPAUSE -dBATCH -dSAFER " + arguments +
                             " >/dev/null 2>&1; touch '" + UnixPath(mark) + "'\"");
    Require(WaitUntil([&] { return FileExists(mark); }), "run Ghostscript");
}

}  // namespace

// The process number in the name keeps test programs that run side by side from sharing a printer.
PostScriptPrinter::PostScriptPrinter(const std::string& outputFile)
    : name_("Forms " + std::to_string(::GetCurrentProcessId())), outputFile_(outputFile) {
    const std::string& name = name_;
    PutFile("testps.ppd", kDescription);
    std::string dataFile = FullPath("testps.ppd");
    DRIVER_INFO_3A driver{.cVersion = 3,
                          .pName = const_cast<char*>(kDriverName),
                          .pDriverPath = const_cast<char*>("wineps.drv"),
                          .pDataFile = dataFile.data(),
                          .pConfigFile = const_cast<char*>("wineps.drv")};
    ::AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                          APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY);

    // The port is the full path of the output file, so the spooler writes the job there; a
    // relative path would depend on the spooler's own folder.
    std::string port = FullPath(outputFile);
    PRINTER_INFO_2A printer{.pPrinterName = const_cast<char*>(name.c_str()),
                            .pPortName = port.data(),
                            .pDriverName = const_cast<char*>(kDriverName),
                            .pPrintProcessor = const_cast<char*>("WinPrint"),
                            .pDatatype = const_cast<char*>("RAW")};
    HANDLE added = ::AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    // A printer of this name that is already there is used as it is; in that case there is no
    // handle to close.
    Require(added != nullptr || ::GetLastError() == ERROR_PRINTER_ALREADY_EXISTS, "add the printer " + name);
    if (added) ::ClosePrinter(added);
}

PostScriptPrinter::~PostScriptPrinter() {
    HANDLE printer = nullptr;
    // Deleting a printer needs more than the right to print, so full access is asked for when it
    // is opened.
    PRINTER_DEFAULTSA access{.DesiredAccess = PRINTER_ALL_ACCESS};
    if (!::OpenPrinterA(name_.data(), &printer, &access)) return;
    ::DeletePrinter(printer);
    ::ClosePrinter(printer);
}

void PostScriptPrinter::makeDefault() const {
    Require(::SetDefaultPrinterA(name_.c_str()), "make " + name_ + " the default printer");
}

// A missing file gives an empty text, so a test can also use this to see that nothing was printed.
std::string ReadBackText(const std::string& postScriptFile) {
    if (!FileExists(postScriptFile)) return {};
    RunGhostscript("-sDEVICE=txtwrite -sOutputFile=" + UnixPath("readback.txt") + " " +
                   UnixPath(postScriptFile));
    return FileExists("readback.txt") ? FileContents("readback.txt") : std::string();
}

namespace {

// Goes through the text once and does not look again at what it has put in, so "&amp;lt;" becomes
// "&lt;" and not "<". An "&" that starts none of the known forms is copied as it stands.
std::string Unescaped(std::string_view text) {
    constexpr std::pair<std::string_view, char> kEntities[]{
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with("&#x")) {
            const std::size_t end = text.find(';', at);
            // The digits begin behind the three characters "&#x" and end before the semicolon:
            // "&#x41;" gives 0x41, an "A". The hard blank, 0xA0, becomes a plain one so that texts
            // compare equal.
            const int code = std::stoi(std::string(text.substr(at + 3, end - at - 3)), nullptr, 16);
            plain += code == 0xA0 ? ' ' : static_cast<char>(code);
            at = end + 1;
            continue;
        }
        bool replaced = false;
        for (const auto& [entity, character] : kEntities) {
            if (text.substr(at).starts_with(entity)) {
                plain += character;
                at += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) plain += text[at++];
    }
    return plain;
}

}  // namespace

std::vector<PrintedText> ReadBackTexts(const std::string& postScriptFile) {
    std::vector<PrintedText> texts;
    if (!FileExists(postScriptFile)) return texts;
    RunGhostscript("-sDEVICE=txtwrite -dTextFormat=1 -sOutputFile=" + UnixPath("spans.xml") + " " +
                   UnixPath(postScriptFile));
    const std::string xml = FileContents("spans.xml");
    int page = 0;
    // Walks from tag to tag: a page raises the number, a span opens a new text with its place, and
    // the chars that follow add their letters to the last text opened. Order in the file is
    // therefore all that ties a letter to its span.
    for (std::size_t at = 0; at < xml.size();) {
        const std::size_t tag = xml.find('<', at);
        if (tag == std::string::npos) break;
        const std::size_t end = xml.find('>', tag);
        const std::string_view element(xml.data() + tag, end - tag + 1);
        at = end + 1;
        if (element.starts_with("<page")) ++page;
        if (element.starts_with("<span bbox=\"")) {
            int left = 0, top = 0, right = 0, bottom = 0;
            // 12 is the length of the opening up to the first quote, so the four numbers follow
            // directly. The pointer leads into xml, which ends in a null, so sscanf cannot run
            // past it.
            std::sscanf(element.data() + 12, "%d %d %d %d", &left, &top, &right, &bottom);
            // The lower edge of the span's box serves as the baseline.
            texts.push_back({"", left, bottom, page});
        }
        if (element.starts_with("<char ") && !texts.empty()) {
            // The value starts behind the four characters of ' c="' and ends at the last quote of
            // the element, so c has to be its last attribute.
            const std::size_t value = element.find(" c=\"") + 4;
            texts.back().text += Unescaped(element.substr(value, element.rfind('"') - value));
        }
    }
    return texts;
}

PrintedText FindText(const std::vector<PrintedText>& texts, std::string_view part) {
    // Ghostscript gives the places of the letters, and leaves the blanks between words out.
    std::string letters(part);
    std::erase(letters, ' ');
    for (const PrintedText& text : texts) {
        std::string printed = text.text;
        std::erase(printed, ' ');
        // Part of a text is enough and the first match wins, so a short part such as "7" finds the
        // first text with a 7 anywhere in it.
        if (printed.find(letters) != std::string::npos) return text;
    }
    return {"", -1, -1, 0};
}

int CountPages(const std::string& postScriptFile) {
    if (!FileExists(postScriptFile)) return 0;
    RunGhostscript("-sDEVICE=txtwrite -sOutputFile=" + UnixPath(".") + "/page%03d.txt " +
                   UnixPath(postScriptFile));
    int pages = 0;
    // The names are padded to three digits as %03d writes them, page001.txt first, and the count
    // ends at the first number without a file.
    while (FileExists("page" + std::string(3 - std::to_string(pages + 1).size(), '0') +
                      std::to_string(pages + 1) + ".txt")) {
        ++pages;
    }
    return pages;
}

void DrawFirstPage(const std::string& postScriptFile, const std::string& pngFile, int dotsPerInch) {
    RunGhostscript("-sDEVICE=png16m -dFirstPage=1 -dLastPage=1 -r" + std::to_string(dotsPerInch) +
                   " -sOutputFile=" + UnixPath(pngFile) + " " + UnixPath(postScriptFile));
}

Picture PagePicture(const std::string& postScriptFile, int dotsPerInch) {
    const std::string bitmapFile = "page.bmp";
    RunGhostscript("-sDEVICE=bmp16m -dFirstPage=1 -dLastPage=1 -r" + std::to_string(dotsPerInch) +
                   " -sOutputFile=" + UnixPath(bitmapFile) + " " + UnixPath(postScriptFile));
    // A DIB section keeps the colours of the file instead of fitting them to the display, so exact
    // comparisons with black and red hold.
    const common::Bitmap bitmap(static_cast<HBITMAP>(::LoadImageA(
        nullptr, bitmapFile.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    Require(static_cast<bool>(bitmap), "read the page back as a picture");
    BITMAP size{};
    ::GetObjectA(bitmap.get(), sizeof size, &size);
    const common::CreatedDC memory(::CreateCompatibleDC(nullptr));
    // Pixels can be read through the device context while the bitmap is selected into it. Locals
    // are destroyed in reverse order, so this one goes before the context and the bitmap; keep the
    // three in this order.
    const auto selected = common::Select(memory.get(), bitmap.get());
    return Picture(memory.get(), {0, 0, size.bmWidth, size.bmHeight});
}

}  // namespace support
