#include "generator/generate.h"

#include <algorithm>

#include "generator/file_storage.h"
#include "generator/panel_model.h"
#include "generator/template/text_forms.h"
#include "runtime/core/base/national_options.h"
#include "runtime/core/base/options.h"
#include "runtime/core/calls/dispatcher.h"
#include "runtime/core/store/panel_files.h"

namespace generator {
namespace {

constexpr char kDefaultTemplate[] = "pld.cbx";
constexpr std::size_t kLongestTemplateName = 259;
constexpr std::size_t kShownTargetName = 12;

/// The option whose third letter '1' asks for data names with "_".
constexpr char kNameOption[] = "?HTM";

struct GeneratorState {
    std::string templateName = kDefaultTemplate;
    GeneratorMemory memory;
} state;

RuntimeSettings CurrentSettings() {
    const std::optional<std::string> names = runtime::GetOption(kNameOption);
    const runtime::PanelFile* const file = runtime::CurrentPanelFile();
    return {
        .decimalComma = runtime::National().decimalComma,
        .separateSign = runtime::National().separateSign,
        .underscoreNames = names && names->size() >= 3 && (*names)[2] == '1',
        .prefix = runtime::GetRuntimePrefix(),
        .panelFileName = file ? std::string(common::Trimmed(file->name())) : std::string(),
    };
}

enum class BoxButtons : char { Ok = 0, NoYes = 'n' };
enum class BoxIcon : char { Stop = 's' };
enum class BoxAnswer : char { Yes = 'y' };

#pragma pack(push, 1)

/// The block of `show-message-box`, with one line of text.
struct MessageBoxBlock {
    static constexpr std::size_t kTitleLength = 80;
    static constexpr std::size_t kLineLength = 80;

    std::int16_t returnCode = 0;
    std::int16_t headerLength = 12;
    std::int16_t lineCountLength = 2;
    std::int16_t styleLength = 4;
    std::int16_t textsLength = kTitleLength + kLineLength;
    std::int16_t titleLength = kTitleLength;
    std::int16_t lineLength = kLineLength;
    std::int16_t lineCount = 1;
    BoxIcon icon = BoxIcon::Stop;
    BoxButtons buttons = BoxButtons::Ok;
    char cancel = 0;
    BoxAnswer answer{};
    common::PaddedText<kTitleLength> title;
    common::PaddedText<kLineLength> line;
};

#pragma pack(pop)

BoxAnswer ShowBox(std::string_view text, std::string_view title, BoxButtons buttons) {
    MessageBoxBlock block;
    block.buttons = buttons;
    block.title = common::PaddedText<MessageBoxBlock::kTitleLength>(title);
    block.line = common::PaddedText<MessageBoxBlock::kLineLength>(text);
    (void)runtime::CallFunctionQuiet(runtime::FunctionCode::ShowMessageBox, &block);
    return block.answer;
}

}  // namespace

std::string& TemplateName() {
    return state.templateName;
}

void SetTemplateName(std::string_view dialogValue) {
    state.templateName = std::string(TrimmedText(dialogValue).substr(0, kLongestTemplateName));
}

std::string ProgressValues(std::string_view target, int lineCount) {
    std::string values(target.substr(0, kShownTargetName));
    values.resize(kShownTargetName, ' ');
    const std::string count = std::to_string(10'000 + std::clamp(lineCount, 0, 9'999));
    return values + count.substr(1);
}

int GenerateFromTemplate(Host& host) {
    const runtime::Panel panel = runtime::CurrentPanel();
    if (!panel) return -1;
    RuntimePanelModel model(panel);
    return GenerateFromTemplate(host, model);
}

int GenerateFromTemplate(Host& host, PanelModel& model) {
    const runtime::CurrentObjectsKeeper keeper;
    FileStorage storage;
    return RunTemplate(state.templateName, state.memory, storage, model, host, CurrentSettings());
}

void MessageBoxHost::tell(std::string_view text, std::string_view title) {
    (void)ShowBox(text, title, BoxButtons::Ok);
}

bool MessageBoxHost::ask(std::string_view text, std::string_view title) {
    return ShowBox(text, title, BoxButtons::NoYes) == BoxAnswer::Yes;
}

}  // namespace generator
