// A real print path without a print server: the system's PostScript driver and spooler write each job to
// a file, and Ghostscript on the host reads it back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/picture.h"

namespace support {

/// A printer whose jobs land in a file of the test's folder, for as long as this lives. Its name is
/// the process's own, since the registry outlives a test and others may run meanwhile.
class PostScriptPrinter {
public:
    explicit PostScriptPrinter(const std::string& outputFile = "out.ps");
    PostScriptPrinter(const PostScriptPrinter&) = delete;
    PostScriptPrinter& operator=(const PostScriptPrinter&) = delete;
    ~PostScriptPrinter();

    const std::string& name() const { return name_; }
    const std::string& outputFile() const { return outputFile_; }
    void makeDefault() const;

private:
    std::string name_;
    std::string outputFile_;
};

/// The texts of a PostScript file, as Ghostscript finds them: one line of the page per line, with
/// the text's place on it. Empty when the file is missing.
std::string ReadBackText(const std::string& postScriptFile);

/// A text as Ghostscript finds it on a page: where it begins and where its line stands, in points from
/// the top left corner.
struct PrintedText {
    std::string text;
    int left;
    int baseline;
    int page;  ///< From 1.
};

std::vector<PrintedText> ReadBackTexts(const std::string& postScriptFile);

/// The first text that contains `part`, blanks aside; one with an empty text when there is none.
PrintedText FindText(const std::vector<PrintedText>& texts, std::string_view part);

/// How many pages Ghostscript finds in it.
int CountPages(const std::string& postScriptFile);

/// Draws the first page into a PNG file, for a person to look at.
void DrawFirstPage(const std::string& postScriptFile, const std::string& pngFile, int dotsPerInch = 75);

/// The first page as pixels to assert on; at 72 to the inch a pixel is a point.
Picture PagePicture(const std::string& postScriptFile, int dotsPerInch = 72);

}  // namespace support
