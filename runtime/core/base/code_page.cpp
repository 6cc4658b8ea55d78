#include "runtime/core/base/code_page.h"

#include <array>

#include "runtime/core/base/national_options.h"
#include "runtime/core/seams/editor_hooks.h"

namespace runtime {
namespace {

constexpr std::uint8_t kFirstHighOem = 128;
constexpr std::uint8_t kFirstHighAnsi = 160;
constexpr std::uint8_t kAnsiEuro = 128;

// Stored panels and programs' data were made with these tables, oddities included.
constexpr std::array<std::uint8_t, 128> kHighOemToAnsi{
    199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197,  // 128
    201, 230, 198, 244, 246, 242, 251, 249, 253, 214, 220, 162, 163, 165, 32,  32,   // 144
    225, 237, 243, 250, 241, 209, 170, 186, 191, 32,  32,  189, 188, 161, 171, 187,  // 160
    32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 176
    32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 192
    32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 208
    32,  223, 32,  32,  32,  32,  181, 32,  32,  32,  32,  32,  32,  216, 32,  32,   // 224
    32,  177, 32,  32,  32,  32,  32,  32,  176, 32,  183, 32,  32,  178, 32,  32,   // 240
};

constexpr std::array<std::uint8_t, 96> kHighAnsiToOem{
    32,  173, 155, 156, 32,  157, 32,  21,  15,  32,  166, 174, 32,  32,  32,  32,   // 160
    248, 241, 253, 32,  32,  230, 20,  250, 32,  32,  167, 175, 172, 171, 32,  168,  // 176
    65,  65,  65,  65,  142, 143, 146, 128, 69,  144, 69,  69,  73,  73,  73,  73,   // 192
    32,  165, 79,  79,  79,  79,  153, 79,  237, 85,  85,  85,  154, 89,  32,  225,  // 208
    133, 160, 131, 97,  132, 134, 145, 135, 138, 130, 136, 137, 141, 161, 140, 139,  // 224
    32,  164, 149, 162, 147, 111, 148, 111, 237, 151, 163, 150, 129, 152, 32,  32,   // 240
};

std::uint8_t OemControlToAnsi(std::uint8_t code) {
    constexpr std::uint8_t kOemSun = 15, kAnsiDiaeresis = 168;
    constexpr std::uint8_t kOemSection = 21, kAnsiSection = 167;
    if (code == kOemSun) return kAnsiDiaeresis;
    if (code == kOemSection) return kAnsiSection;
    return code == '\n' || code == '\r' ? code : ' ';
}

using CharTranslation = std::uint8_t (*)(std::uint8_t);

void Translate(common::Bytes target, common::ConstBytes source, CharTranslation translate) {
    const common::Bytes copied = target.first(common::CopyClipped(target, source));
    if (IsTranslating()) std::ranges::transform(copied, copied.begin(), translate);
}

std::string Translated(std::string_view text, CharTranslation translate) {
    std::string copy(text);
    if (IsTranslating()) std::ranges::transform(copy, copy.begin(), translate);
    return copy;
}

}  // namespace

bool IsTranslating() {
    return National().programUsesOem && !hooks::IsEditorBuild();
}

std::uint8_t OemToAnsiChar(std::uint8_t code) {
    if (code < ' ') return OemControlToAnsi(code);
    if (code < kFirstHighOem) return code;
    return code == National().euroCode ? kAnsiEuro : kHighOemToAnsi[code - kFirstHighOem];
}

std::uint8_t AnsiToOemChar(std::uint8_t code) {
    if (code == kAnsiEuro && National().euroCode != 0) return National().euroCode;
    return code < kFirstHighAnsi ? code : kHighAnsiToOem[code - kFirstHighAnsi];
}

void OemToAnsiText(common::Bytes target, common::ConstBytes source) {
    Translate(target, source, OemToAnsiChar);
}

void AnsiToOemText(common::Bytes target, common::ConstBytes source) {
    Translate(target, source, AnsiToOemChar);
}

std::string OemToAnsiText(std::string_view text) {
    return Translated(text, OemToAnsiChar);
}

std::string AnsiToOemText(std::string_view text) {
    return Translated(text, AnsiToOemChar);
}

}  // namespace runtime
