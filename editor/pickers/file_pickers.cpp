#include "editor/pickers/file_pickers.h"

#include <algorithm>
#include <array>

#include "editor/calls/runtime_calls.h"
#include "editor/dialogs/dialog_values.h"
#include "editor/dialogs/file_names.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/options.h"

namespace editor {
namespace {

namespace key = runtime::key;

const Name kFileListDialog{"$filelis"};
const Name kNewFileDialog{"$newfile"};

constexpr char kSeparator = '\\';
constexpr std::string_view kPanelExtension = "pan";
/// The file list's value before the first listing, in a directory that does not exist.
constexpr std::string_view kNoDirectory = "nothing\\";

#pragma pack(push, 1)
/// `choose-file`: a title letter and option bits, then the name, a pattern on the way in.
struct FileDialogBlock {
    static constexpr std::uint16_t kNameRoom = 260;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[5]{sizeof lengths, 0, sizeof title + sizeof options, kNameRoom, kNameRoom};
    char title = 0;
    std::uint8_t options = 0;
    std::array<char, kNameRoom> name{};
};
#pragma pack(pop)
static_assert(sizeof(FileDialogBlock) == 274);

constexpr char kSaveAsTitle = 'a';
constexpr char kNewTitle = 'n';
constexpr std::uint8_t kShortPaths = 1;
constexpr std::uint8_t kKeepDirectory = 2;

/// The directory shown last in "$filelis" or "$newfile", offered again the next time.
std::string rememberedDirectory;

bool Has(PickMode mode, PickMode bit) {
    return (static_cast<unsigned>(mode) & static_cast<unsigned>(bit)) != 0;
}

std::string Trimmed(std::string_view text) {
    return std::string(common::Trimmed(common::UpToNul(text)));
}

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](char letter) {
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    });
    return text;
}

std::string WithSeparator(std::string directory) {
    if (!directory.empty() && directory.back() != kSeparator) directory += kSeparator;
    return directory;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of("*?") == std::string_view::npos;
}

/// The 12 characters of the name replace what follows the last "\" of the path.
std::string PutNameIntoPath(std::string_view path, std::string_view name) {
    const std::string trimmed = Trimmed(path);
    const std::size_t separator = trimmed.rfind(kSeparator);
    return trimmed.substr(0, separator == std::string::npos ? 0 : separator + 1) + Trimmed(name);
}

/// The step shared by both ways of picking: a panel file is opened as the user's, and its panels listed.
FileOpening AcceptPickedFile(std::string& area, const std::string& chosen, PickMode mode) {
    if (chosen.empty() || static_cast<unsigned char>(chosen.front()) <= ' ') return FileOpening::Failed;
    if (Has(mode, PickMode::NameOnly)) {
        area = chosen;
        return FileOpening::Open;
    }
    area = chosen;
    const FileOpening opening = MakeUserPanelFile(chosen);
    if (opening != FileOpening::Open) area.clear();
    return opening;
}

template <typename Values>
Values ValuesOf(const DialogBlock<sizeof(Values)>& dialog) {
    return common::Load<Values>(common::BytesOf(dialog.values));
}

template <typename Values>
void StoreValues(DialogBlock<sizeof(Values)>& dialog, const Values& values) {
    common::Store(common::BytesOf(dialog.values), 0, values);
}

void CloseDialog(const Name& panel) {
    IssueWithName(FunctionCode::SelectWindow, panel);
    Issue(FunctionCode::CloseWindow);
}

template <std::size_t Length>
std::string FieldText(const std::array<char, Length>& field) {
    return Trimmed(std::string_view(field.data(), field.size()));
}

/// The file list as it opens: in the directory of the last choice, or in the runtime's own.
FileListValues StartingFileList(const std::string& pattern) {
    FileListValues values{};
    std::ranges::fill(common::AsChars(common::BytesOf(values)), ' ');
    if (!rememberedDirectory.empty()) {
        common::CopyPadded(values.directory, rememberedDirectory);
        common::CopyPadded(values.fileList, WithSeparator(rememberedDirectory) + pattern);
        common::CopyPadded(values.directoryList, rememberedDirectory);
    } else {
        common::CopyPadded(values.fileList, kNoDirectory);
    }
    common::CopyPadded(values.name, pattern);
    return values;
}

/// The editor's own file list, when the system's dialog cannot be used.
DialogEnd PickFromFileList(std::string& name, const std::string& pattern, PickMode mode) {
    DialogBlock<sizeof(FileListValues)> dialog(kFileListDialog);
    dialog.options.display = runtime::DisplayOption::Display;
    FileListValues values = StartingFileList(pattern);
    StoreValues(dialog, values);

    bool firstPass = true;
    for (;;) {
        const std::string before = FieldText(values.directory);
        dialog.control.wait = firstPass ? runtime::WaitMode::NoInput : runtime::WaitMode::ForInput;
        Issue(FunctionCode::ConversePanel, dialog);
        dialog.options.open = runtime::OpenOption::None;
        values = ValuesOf<FileListValues>(dialog);

        if (firstPass) {
            // Shown once: the directory list's value is now the runtime's directory.
            firstPass = false;
            const std::string directory = WithSeparator(FieldText(values.directoryList));
            common::CopyPadded(values.directory, directory);
            common::CopyPadded(values.fileList, directory + pattern);
            StoreValues(dialog, values);
            continue;
        }
        if (dialog.record.key == key::kEscape) {
            // The directory is where the next list opens, however this one ended.
            rememberedDirectory = FieldText(values.directory);
            CloseDialog(kFileListDialog);
            return DialogEnd::Cancelled;
        }
        const std::string chosen =
            FollowFileListInput(values, dialog.record.key, dialog.record.ended.tabNumber, before);
        StoreValues(dialog, values);
        if (chosen.empty()) continue;
        rememberedDirectory = FieldText(values.directory);
        if (AcceptPickedFile(name, chosen, mode) == FileOpening::Open) {
            CloseDialog(kFileListDialog);
            return DialogEnd::Accepted;
        }
    }
}

/// A new file's name: an existing file is opened when the user agrees, any other is created. The file open
/// until then stays open unless another takes its place.
FileOpening AcceptNewFileName(std::string& area, const std::string& chosen) {
    constexpr std::string_view kTitle = "New file";
    area = chosen;
    if (runtime::FileFindOnPath(chosen)) {
        const BoxStyle style{.icon = BoxIcon::Stop, .buttons = BoxButtons::Ok, .withCancel = true};
        if (EditorMessageBox("File already exists", kTitle, style) != BoxAnswer::Ok) {
            area.clear();
            return FileOpening::Failed;
        }
        const FileOpening opening = MakeUserPanelFile(chosen);
        if (opening != FileOpening::Open) area.clear();
        return opening;
    }
    if (CheckFileExtension(chosen) != NameVerdict::Accepted) {
        area.clear();
        return FileOpening::Failed;
    }
    if (CreateUserPanelFile(chosen) != FileOpening::Open) {
        EditorMessageBox("File cannot be created", kTitle, {.icon = BoxIcon::Exclamation});
        area.clear();
        return FileOpening::Failed;
    }
    return FileOpening::Open;
}

DialogEnd NewFromFileList(std::string& name) {
    DialogBlock<sizeof(NewFileValues)> dialog(kNewFileDialog);
    NewFileValues values = ValuesOf<NewFileValues>(dialog);
    if (!rememberedDirectory.empty()) {
        common::CopyPadded(values.directory, rememberedDirectory);
        common::CopyPadded(values.directoryList, rememberedDirectory);
    }
    StoreValues(dialog, values);
    const auto text = [](const auto& field) { return Trimmed(std::string_view(field.data(), field.size())); };

    bool firstPass = true;
    for (;;) {
        const std::string before = text(values.directory);
        dialog.control.wait = firstPass ? runtime::WaitMode::NoInput : runtime::WaitMode::ForInput;
        Issue(FunctionCode::ConversePanel, dialog);
        dialog.options.open = runtime::OpenOption::None;
        values = ValuesOf<NewFileValues>(dialog);
        if (firstPass) {
            firstPass = false;
            common::CopyPadded(values.directory, WithSeparator(text(values.directoryList)));
            StoreValues(dialog, values);
            continue;
        }
        const runtime::KeyCode ending = dialog.record.key;
        if (ending == key::kEscape) {
            rememberedDirectory = text(values.directory);
            CloseDialog(kNewFileDialog);
            return DialogEnd::Cancelled;
        }
        switch (dialog.record.ended.tabNumber) {
            case NewFileValues::kDirectoryTab:
                if (text(values.directory) != before) {
                    const std::string directory = WithSeparator(text(values.directory));
                    common::CopyPadded(values.directory, directory);
                    common::CopyPadded(values.directoryList, directory);
                    StoreValues(dialog, values);
                    continue;
                }
                break;
            case NewFileValues::kDirectoryListTab:
                common::CopyPadded(values.directory, WithSeparator(text(values.directoryList)));
                StoreValues(dialog, values);
                break;
            default: break;
        }
        if (ending != key::kEnter || text(values.name).empty()) continue;
        rememberedDirectory = text(values.directory);
        const std::string chosen = WithSeparator(text(values.directoryList)) + text(values.name);
        if (AcceptNewFileName(name, chosen) == FileOpening::Open) {
            CloseDialog(kNewFileDialog);
            return DialogEnd::Accepted;
        }
    }
}

}  // namespace

std::string FollowFileListInput(FileListValues& values, runtime::KeyCode ending, std::int16_t tab,
                                const std::string& directoryBefore) {
    const bool choosesName = ending == key::kEnter && IsPlainName(FieldText(values.name));
    switch (tab) {
        case FileListValues::kDirectoryTab:
            if (FieldText(values.directory) != directoryBefore) {
                const std::string directory = WithSeparator(FieldText(values.directory));
                common::CopyPadded(values.directory, directory);
                common::CopyPadded(values.directoryList, directory);
                common::CopyPadded(values.fileList, PutNameIntoPath(directory, FieldText(values.name)));
                return {};
            }
            [[fallthrough]];
        case FileListValues::kNameTab:
            common::CopyPadded(values.fileList,
                               PutNameIntoPath(FieldText(values.fileList), FieldText(values.name)));
            return choosesName ? FieldText(values.fileList) : std::string();
        case FileListValues::kFileListTab:
            return ending == key::kEnter ? FieldText(values.fileList) : std::string();
        case FileListValues::kDirectoryListTab: {
            const std::string directory = WithSeparator(FieldText(values.directoryList));
            common::CopyPadded(values.directory, directory);
            common::CopyPadded(values.fileList, PutNameIntoPath(directory, FieldText(values.name)));
            return choosesName ? FieldText(values.fileList) : std::string();
        }
        default: return {};
    }
}

DialogEnd PickFile(std::string& name, std::string_view extension, PickMode mode) {
    const std::string pattern = "*." + std::string(extension);
    RedisplayWorkPanel();
    const std::string kept = name;
    FileDialogBlock block;
    block.title = Has(mode, PickMode::SaveAs) ? kSaveAsTitle : 0;
    block.options = static_cast<std::uint8_t>((extension != kPanelExtension ? kShortPaths : 0) |
                                              (Has(mode, PickMode::KeepDirectory) ? kKeepDirectory : 0));
    for (;;) {
        common::CopyPadded(block.name, pattern);
        if (Call(FunctionCode::AskForFile, block) != Result::Ok) break;
        if (block.name.front() == '\0') {
            name = kept;
            return DialogEnd::Cancelled;
        }
        if (AcceptPickedFile(name, Trimmed(std::string_view(block.name.data(), block.name.size())), mode) ==
            FileOpening::Open)
            return DialogEnd::Accepted;
    }
    const DialogEnd end = PickFromFileList(name, pattern, mode);
    if (end == DialogEnd::Cancelled) name = kept;
    return end;
}

DialogEnd NewFileDialog() {
    RedisplayWorkPanel();
    std::string name = Editor().panelFileName;
    const std::string kept = name;
    FileDialogBlock block;
    block.title = kNewTitle;
    while (Call(FunctionCode::AskForFile, block) == Result::Ok) {
        const std::string chosen = Trimmed(std::string_view(block.name.data(), block.name.size()));
        if (chosen.empty()) return DialogEnd::Cancelled;
        if (AcceptNewFileName(name, chosen) == FileOpening::Open) return DialogEnd::Accepted;
        block.name = {};
    }
    return NewFromFileList(name);
}

bool IsSearchPathDirectory(std::string_view directory, std::string_view searchPath) {
    const std::string wanted = WithSeparator(Upper(Trimmed(directory)));
    std::string_view rest = searchPath;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        std::string_view each = rest.substr(0, end);
        each.remove_prefix(std::min(each.find_first_not_of(' '), each.size()));
        const std::string entry = WithSeparator(Upper(Trimmed(each)));
        // Whole directories: "C:\MED" is not "C:\MEDIA".
        if (!entry.empty() && entry == wanted) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

SearchPathCheck CheckSearchPath(std::string_view name, std::size_t directoryLength) {
    const std::string directory = Upper(std::string(name.substr(0, std::min(directoryLength, name.size()))));
    const std::optional<std::string> searchPath = runtime::GetOption("?DIR");
    if (searchPath && IsSearchPathDirectory(directory, *searchPath)) return SearchPathCheck::Found;
    EditorMessageBox("Directory not found in search path - please check configuration", directory,
                     {.icon = BoxIcon::Information});
    return SearchPathCheck::NotFound;
}

}  // namespace editor
