// Whether a directory is one of the search path's, as the editor checks a file that the user picks.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace editor
