// Whether a directory is one of the search path's, as the editor checks a file that the user picks, and the
// steps of the editor's own file list.
#include <gtest/gtest.h>

#include "common/bytes.h"
#include "common/padded_text.h"
#include "editor/pickers/file_pickers.h"

namespace editor {
namespace {

TEST(SearchPath, HoldsADirectoryOnlyWhenOneOfItsEntriesIsThatWholeDirectory) {
    const struct {
        const char* directory;
        const char* searchPath;
        bool held;
    } kCases[] = {
        {"C:\\MEDIA", "c:\\media", true},
        {"C:\\MEDIA\\", "c:\\media", true},
        {"C:\\MEDIA", "C:\\MED", false},
        {"C:\\MED", "C:\\MEDIA", false},
        {"C:\\MEDIA", "C:\\MEDIA\\CLIPS", false},
        {"D:\\WORK", "c:\\media; d:\\work\\ ;e:\\", true},
        {"E:\\", "c:\\media;d:\\work;E:\\", true},
        {"C:\\MEDIA", "", false},
        {"", "c:\\media;;", false},
    };
    for (const auto& [directory, searchPath, held] : kCases) {
        SCOPED_TRACE(std::string(directory) + " in " + searchPath);
        EXPECT_EQ(IsSearchPathDirectory(directory, searchPath), held);
    }
}

// The fields are padded with blanks to their full size, so the view is bounded by that size and
// trimmed before it is compared with a literal.
std::string Text(const auto& field) {
    return std::string(common::Trimmed(std::string_view(field.data(), field.size())));
}

TEST(FileList, ListsAgainForAPatternOrADirectoryAndChoosesAPlainName) {
    namespace key = runtime::key;
    const struct {
        const char* what;
        std::int16_t tab;
        // Enter on a plain name chooses the file; Tab on the same name only changes what is
        // listed.
        runtime::KeyCode ending;
        const char* name;
        const char* directory;
        // Empty where the input lists again without choosing a file.
        const char* chosen;
        const char* listed;
        const char* directoryShown;
    } kCases[] = {
        {"a pattern", FileListValues::kNameTab, key::kEnter, "*.PAN", "C:\\WORK\\", "", "C:\\WORK\\*.PAN",
         "C:\\WORK\\"},
        {"a pattern of one", FileListValues::kNameTab, key::kEnter, "A?.PAN", "C:\\WORK\\", "",
         "C:\\WORK\\A?.PAN", "C:\\WORK\\"},
        {"a name", FileListValues::kNameTab, key::kEnter, "ORDERS.PAN", "C:\\WORK\\", "C:\\WORK\\ORDERS.PAN",
         "C:\\WORK\\ORDERS.PAN", "C:\\WORK\\"},
        {"a name and Tab", FileListValues::kNameTab, key::kTab, "ORDERS.PAN", "C:\\WORK\\", "",
         "C:\\WORK\\ORDERS.PAN", "C:\\WORK\\"},
        {"a new directory", FileListValues::kDirectoryTab, key::kEnter, "*.PAN", "C:\\WORK", "",
         "C:\\WORK\\*.PAN", "C:\\WORK\\"},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.what);
        FileListValues values{};
        // Value initialization leaves zero bytes; blanks make the fields that are not set below
        // read as empty padded text.
        std::ranges::fill(common::AsChars(common::BytesOf(values)), ' ');
        common::CopyPadded(values.name, each.name);
        common::CopyPadded(values.directory, each.directory);
        common::CopyPadded(values.fileList, "C:\\WORK\\*.PAN");
        // Only the directory case starts from another directory, so that "C:\WORK" counts as a
        // change there; elsewhere the name and the key alone decide.
        const std::string before = each.tab == FileListValues::kDirectoryTab ? "C:\\OLD\\" : each.directory;
        // The call rewrites the values in place, so it has to come before the two checks of the
        // fields.
        EXPECT_EQ(FollowFileListInput(values, each.ending, each.tab, before), each.chosen);
        EXPECT_EQ(Text(values.fileList), each.listed);
        EXPECT_EQ(Text(values.directory), each.directoryShown);
    }
}

}  // namespace
}  // namespace editor
