#include "runtime/core/base/national_options.h"

#include "common/padded_text.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"

namespace runtime {
namespace {

constexpr int kDecimalCommaBit = 0x01;
constexpr int kPointDoesNotJumpBit = 0x02;
constexpr int kBeepNumericErrorBit = 0x04;

struct LoadedOptions {
    bool loaded = false;
    NationalOptions options;
} state;

int NumberOption(std::string_view name) {
    return ParseNumber(GetOption(name).value_or(""));
}

std::optional<int> CenturyPivot() {
    const bool isNumber = common::IsDigit(GetOptionLetter("?CEN").value_or(' '));
    return isNumber ? std::optional(NumberOption("?CEN")) : std::nullopt;
}

std::uint8_t EuroCode() {
    const int code = NumberOption("?EUR");
    return code >= 128 && code <= 255 ? code : 0;
}

}  // namespace

void LoadNationalOptions() {
    if (std::exchange(state.loaded, true)) return;
    const int decimalFlags = NumberOption("?DEC");
    state.options = {
        .decimalComma = (decimalFlags & kDecimalCommaBit) != 0,
        .pointDoesNotJump = (decimalFlags & kPointDoesNotJumpBit) != 0,
        .beepNumericError = (decimalFlags & kBeepNumericErrorBit) != 0,
        .programUsesOem = IsOptionOn("?IBM"),
        .separateSign = IsOptionOn("?SGN"),
        .centuryPivot = CenturyPivot(),
        .imageScaling = IsOptionOn("?OIC"),
        .windowShowDeferred = IsOptionOn("?HID"),
        .greyedImagePlain = IsOptionOn("?GRI"),
        .greyedImageKeyAllowed = IsOptionOn("?IGI"),
        .euroCode = EuroCode(),
    };
}

const NationalOptions& National() {
    return state.options;
}

SignForm ProgramSignForm() {
    static const SignForm form = IsOptionOn("?EBC") ? SignForm::ProgramLetters : SignForm::ProgramBit;
    return form;
}

}  // namespace runtime
