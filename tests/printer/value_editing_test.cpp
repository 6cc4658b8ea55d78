#include "printer/page/value_editing.h"

#include <gtest/gtest.h>

namespace {

using printer::EditDate;
using printer::EditNumber;
using printer::ExpandPicture;

struct NumberCase {
    const char* picture;
    const char* value;
    bool negative;
    const char* edited;
    char suppression = 0;
    bool decimalComma = false;
};

TEST(NumberEditing, FollowsThePicture) {
    const NumberCase cases[]{
        {"9.99", "123", false, "1.23"},
        {"9,999", "1234", false, "1,234"},
        {"Z,ZZ9.99-", "123456", false, "1,234.56 "},
        {"Z,ZZ9.99-", "123456", true, "1,234.56-"},
        {"Z,ZZ9.99-", "000512", false, "5.12 "},
        {"ZZ9.99", "00005", false, "0.05"},
        {"ZZ9.99", "00000", false, " "},
        {"ZZ9", "000", false, " "},
        {"ZZ9", "007", false, "7"},
        {"9(3)", "007", false, "007"},
        {"Z(3)9", "0042", false, "42"},
        {"+999", "042", false, "+042"},
        {"+999", "042", true, "-042"},
        {"-999", "042", false, " 042"},
        {"-", "", false, " "},
        {"999CR", "042", true, "042CR"},
        {"999CR", "042", false, "042  "},
        {"99DB", "42", true, "42DB"},
        {"$$,$$9.99", "001234", false, "$12.34"},
        {"$9999", "0123", false, "$0123"},
        {"99/99", "1231", false, "12/31"},
        {"ZZ/Z9", "0042", false, "42"},
        {"Z,ZZ9.99", "123456", false, "1.234,56", 0, true},
        {"9999", "1234", false, "1234", 'y'},
        {"9999", "0034", false, "34", 'y'},
        {"ZZZ9", "0000", false, "0000", 'n'},
        {"9999", "12", false, "12"},
    };
    for (const NumberCase& test : cases) {
        EXPECT_EQ(EditNumber(test.value, test.negative, {test.picture, test.suppression, test.decimalComma}),
                  test.edited)
            << test.picture << " " << test.value;
    }
}

TEST(NumberEditing, CountsAreBoundedAndZeroTakesThePositionBack) {
    EXPECT_EQ(ExpandPicture("X(3)9(2)", 150), "XXX99");
    EXPECT_EQ(ExpandPicture("X(0)9", 150), "9");
    EXPECT_EQ(ExpandPicture("9(99999)", 20), std::string(20, '9'));
    EXPECT_EQ(ExpandPicture("(3)9", 150), "(3)9") << "a count with nothing to repeat";
    EXPECT_EQ(EditNumber(std::string(400, '1'), false, {"9(400)"}).size(), 150u);
}

TEST(DateEditing, PutsTheSeparatorOfThePicture) {
    EXPECT_EQ(EditDate("31122026", "DD.MM.YYYY"), "31.12.2026");
    EXPECT_EQ(EditDate("20261231", "YYYY-MM-DD"), "2026-12-31");
    EXPECT_EQ(EditDate("311226", "DDMMYY"), "311226");
    EXPECT_EQ(EditDate("3112", "DD/MM/YY"), "31/12/  ") << "a short value";
}

}  // namespace
