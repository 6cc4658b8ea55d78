#include "printer/settings/printer_options.h"

#include "common/padded_text.h"
#include "printer/entry/binding.h"
#include "printer/settings/preview_flags.h"
#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/options.h"

namespace printer {
namespace {

constexpr char kOn = '1';

struct OptionsState {
    bool read = false;
    PrinterOptions options;
};
OptionsState state;

int NumberIn(std::string_view text) {
    int number = 0;
    for (const char character : text) {
        if (!common::IsDigit(character)) break;
        number = std::min(number * 10 + (character - '0'), 255);
    }
    return number;
}

char FirstLetter(std::string_view value) {
    return value.empty() ? '\0' : value.front();
}

void TakeLine(std::string_view line, PrinterOptions& options) {
    const auto valueOf = [line](std::string_view key) -> std::optional<std::string_view> {
        const std::size_t at = line.find(key);
        if (at == std::string_view::npos) return std::nullopt;
        const std::size_t value = at + key.size() + 1;
        return value < line.size() ? line.substr(value) : std::string_view();
    };
    if (const auto value = valueOf("VMTBMP")) {
        // An empty value names no folder, not the root of the drive.
        const std::string_view directory = common::Trimmed(value->substr(0, kLongestBitmapDirectory - 1));
        options.bitmapDirectory = directory.empty() ? std::string() : std::string(directory) + "\\";
    }
    if (const auto value = valueOf("KV3DEC")) options.decimalComma = FirstLetter(*value) == kOn;
    if (const auto value = valueOf("KV3IBM")) options.oemTexts = FirstLetter(*value) == kOn;
    if (const auto value = valueOf("VMTLOG")) options.stepLog = FirstLetter(*value) == kOn;
    if (const auto value = valueOf("VMTMTH")) options.methodMode |= FirstLetter(*value) == kOn;
    if (const auto value = valueOf("VMTPVW")) options.preview = PreviewFlagsOf(NumberIn(*value));
}

std::string ReadOptionsFile() {
    runtime::File file = runtime::FileOpen("KV3.CFG");
    if (!file) {
        if (const auto named = runtime::GetEnvironmentText("KV3CFG")) file = runtime::FileOpen(*named);
    }
    if (!file) return {};
    std::string text(kOptionsFileLimit, '\0');
    text.resize(runtime::FileRead(file, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()}));
    return text;
}

PrinterOptions RuntimeOptions(char runtimeLetter) {
    PrinterOptions options;
    const auto letter = [](std::string_view name) { return runtime::GetOptionLetter(name).value_or('\0'); };
    options.decimalComma = letter("?DEC") == kOn;
    options.oemTexts = letter("?IBM") == kOn;
    options.stepLog = letter("?LOG") == kOn;
    options.methodMode = letter("?MTH") == kOn;
    if (const auto preview = runtime::GetOption("?PVW")) options.preview = PreviewFlagsOf(NumberIn(*preview));
    if (runtimeLetter == kEditorLetter) runtime::CloseOptionFile();
    return options;
}

}  // namespace

PrinterOptions ParseOptionsFile(std::string_view text) {
    PrinterOptions options;
    text = text.substr(0, kOptionsFileLimit);
    std::size_t lines = 0;
    while (!text.empty() && lines < kOptionsFileLines) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end);
        // CR LF ends one line; so does either alone.
        if (text.starts_with("\r\n")) {
            text.remove_prefix(2);
        } else if (!text.empty()) {
            text.remove_prefix(1);
        }
        TakeLine(line, options);
        ++lines;
    }
    return options;
}

std::uint8_t PreviewFlagsOf(int number) {
    // A configured 0 would otherwise turn the preview on from the second job of the process.
    if (number == 0) return 0;
    return static_cast<std::uint8_t>(number) | kPreviewConfigured;
}

const PrinterOptions& ReadPrinterOptions(char runtimeLetter) {
    if (!state.read) {
        state.read = true;
        state.options = runtimeLetter == kStandAloneLetter ? ParseOptionsFile(ReadOptionsFile())
                                                           : RuntimeOptions(runtimeLetter);
    }
    return state.options;
}

const PrinterOptions& CurrentPrinterOptions() {
    return state.options;
}

}  // namespace printer
