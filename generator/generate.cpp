/*
 * Prepares a template run and hands it to RunTemplate, with the settings read from the runtime at
 * that moment. The template name and the generator's memory are kept in one shared state, so both
 * carry over from run to run. Without a model of the caller's, the run needs a current panel; a
 * program without the editor gets one by calling LoadStoredPanel first.
 */
#include "generator/generate.h"

#include <algorithm>

#include "common/padded_text.h"
#include "generator/file_storage.h"
#include "generator/panel_model.h"
#include "generator/template/text_forms.h"
#include "runtime/core/base/national_options.h"
#include "runtime/core/base/options.h"
#include "runtime/core/calls/dispatcher.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/core/store/panels/panel_store.h"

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

}  // namespace

std::string& TemplateName() {
    return state.templateName;
}

void SetTemplateName(std::string_view dialogValue) {
    // Trimming comes before the cut, so trailing padding does not count towards the limit.
    state.templateName = std::string(common::Trimmed(dialogValue).substr(0, kLongestTemplateName));
}

std::string ProgressValues(std::string_view target, int lineCount) {
    std::string values(target.substr(0, kShownTargetName));
    values.resize(kShownTargetName, ' ');
    // Adding 10000 keeps the leading zeros, and the extra first digit is dropped: 42 becomes
    // "10042" and then "0042". Counts outside 0 to 9999 show the nearest limit.
    const std::string count = std::to_string(10'000 + std::clamp(lineCount, 0, 9'999));
    return values + count.substr(1);
}

bool LoadStoredPanel(const runtime::Name& panel) {
    using namespace runtime;
    const WindowState sizes{.width = 1, .height = 1};
    const WindowDefinition definition{.name = "$generat", .show = ShowMode::NoSystemWindow};
    common::ByteBuffer block = MakeDefinitionBlock(common::BytesOf(sizes), common::BytesOf(definition), {""});
    // The window must be open before the load, which puts the panel into it.
    if (CallFunctionQuiet(FunctionCode::OpenWindow, block.data()) != Result::Ok) return false;
    if (!IsLoaded(LoadPanel(panel))) return false;
    // A panel loaded alone leaves its menu in the file; macros of the menu read it in the window.
    const Name menu = CurrentPanel().properties().menuName;
    // The panel counts as loaded even when its menu cannot be.
    if (!NamesNothing(menu)) std::ignore = LoadWindowMenu(menu);
    return true;
}

int GenerateFromTemplate(Host& host) {
    const runtime::Panel panel = runtime::CurrentPanel();
    if (!panel) return -1;
    RuntimePanelModel model(panel);
    return GenerateFromTemplate(host, model);
}

int GenerateFromTemplate(Host& host, PanelModel& model, const std::optional<std::string>& panelFileName) {
    // Spans the whole run, because the model's select changes the runtime's current field.
    const runtime::CurrentObjectsKeeper keeper;
    FileStorage storage;
    RuntimeSettings settings = CurrentSettings();
    // The caller's file name replaces the one from the runtime, even when it is empty.
    if (panelFileName) settings.panelFileName = *panelFileName;
    return RunTemplate(state.templateName, state.memory, storage, model, host, settings);
}

}  // namespace generator
