// Each test needs its own process: options are read once per process, "?EBC" at the first sign operation.
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/core/base/code_page.h"
#include "runtime/core/base/national_options.h"
#include "runtime/core/base/options.h"
#include "runtime/core/base/overpunch.h"

namespace runtime {
namespace {

// The value x50 sets no century pivot, and 127 no euro code. PLDIBM comes after the first load and
// has no effect: the text passes unchanged, whereas with that option a tab would become a space.
TEST(NationalOptions, AreReadOnce) {
    SetOptionText("PLDDEC=5 PLDCEN=x50 PLDEUR=127 PLDSGN=1");
    LoadNationalOptions();
    SetOptionText("PLDIBM=1");
    LoadNationalOptions();

    EXPECT_TRUE(National().decimalComma && National().beepNumericError && National().separateSign);
    EXPECT_FALSE(National().pointDoesNotJump || National().centuryPivot || National().euroCode);
    EXPECT_EQ(OemToAnsiText("\x81\t"), "\x81\t");
}

TEST(CodePage, AgreesWithTheSystemButForItsKnownOddities) {
    SetOptionText("PLDIBM=1 PLDEUR=213");
    LoadNationalOptions();
    // The euro entry, 213 to 128, follows from the option set above; the others are fixed
    // departures from code page 437.
    const std::map<int, int> oddities{{152, 253}, {170, ' '}, {213, 128}, {237, 216}, {246, ' '}, {255, ' '}};

    for (int code = 128; code <= 255; ++code) {
        const char oem = static_cast<char>(code);
        wchar_t unicode = 0;
        ::MultiByteToWideChar(437, 0, &oem, 1, &unicode, 1);
        const int expected = oddities.contains(code) ? oddities.at(code) : unicode <= 255 ? unicode : ' ';
        EXPECT_EQ(OemToAnsiChar(code), expected) << code;
        // Many codes share the space, so it cannot be converted back and is left out of the round
        // trip.
        EXPECT_TRUE(expected == ' ' || AnsiToOemChar(expected) == code) << code;
    }
    EXPECT_EQ(OemToAnsiText("a\t\r\n\x15"), "a \r\n\xA7");
    // Several characters can fold into one: A with grave becomes a plain A. Tabs survive in this
    // direction but not in the other.
    EXPECT_EQ(AnsiToOemText("\xC0\xF8\xA7\xA9\t"), "A\xED\x15 \t");
}

/// The ten digits, each marked as negative. Decoding must give each back.
std::string NegativeDigits(SignForm form) {
    std::string marked;
    for (char digit = '0'; digit <= '9'; ++digit) {
        std::string number{'1', digit};
        // An unmarked number decodes as not negative. The leading 1 shows that marking changes the
        // last digit alone.
        EXPECT_FALSE(DecodeSignDigit(number, form));
        EncodeSignDigit(number, form);
        marked += number.back();
        EXPECT_TRUE(DecodeSignDigit(number, form));
        EXPECT_EQ(number, (std::string{'1', digit}));
    }
    return marked;
}

// The program's form sets bit 0x40, turning '0' (0x30) into 'p' (0x70). The runtime's form clears
// 0x10, turning it into a space (0x20).
TEST(Overpunch, SetsABitByDefault) {
    EXPECT_EQ(NegativeDigits(ProgramSignForm()), "pqrstuvwxy");
    EXPECT_EQ(NegativeDigits(SignForm::Runtime), " !\"#$%&'()");
}

TEST(Overpunch, UsesLettersWhenAsked) {
    SetOptionText("PLDEBC=1");
    EXPECT_EQ(NegativeDigits(ProgramSignForm()), "}JKLMNOPQR");
    // A positive sign can be marked too: A stands for 1, and decoding puts the digit back although
    // it returns false.
    std::string positive = "12A";
    EXPECT_FALSE(DecodeSignDigit(positive, ProgramSignForm()));
    EXPECT_EQ(positive, "121");
}

}  // namespace
}  // namespace runtime
