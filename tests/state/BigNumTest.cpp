// Short texts of large numbers in both unit systems.
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Compares the short texts of large numbers with fixed strings, for each formatter and the device
// languages it is tested under. The language is set before formatting because setBigNum2 and
// setBigNum3 choose their units by it, while setBigNum1 must give the same text in both.
class BigNumTest : public StoreFixture {};

TEST_F(BigNumTest, CompactOneDecimal) {
    // The unit is chosen before rounding, so 999999 becomes 1000.0K and not 1.0M. Negative numbers
    // stay unshortened.
    const std::vector<std::pair<double, std::string>> cases = {
        {999, "999"},        {1500, "1.5K"},      {999999, "1000.0K"}, {1e6, "1.0M"},     {2.5e9, "2.5B"},
        {7.24e12, "7.2T"},   {1e16, "10.0Q"},     {-5000, "-5000"},    {0.4, "0"},        {12345678, "12.3M"},
    };
    for (const std::string lang : {"en", "ko"}) {
        dm->setDeviceLanguage(lang);
        for (const auto& [x, text] : cases) EXPECT_EQ(dm->setBigNum1(x), text) << lang << " " << x;
    }
}

TEST_F(BigNumTest, TwoDecimalsThousandUnits) {
    const std::vector<std::pair<double, std::string>> cases = {
        {999, "999"}, {1234567, "1.23 M"}, {1000, "1.00 K"}, {4.5678e9, "4.57 B"}, {1e12, "1.00 T"}, {3e15, "3.00 Q"},
    };
    dm->setDeviceLanguage("en");
    for (const auto& [x, text] : cases) {
        EXPECT_EQ(dm->setBigNum2(x), text) << x;
        EXPECT_EQ(dm->setBigNum3(x), text) << x;
    }
}

TEST_F(BigNumTest, KoreanMyriadUnits) {
    struct Case {
        double x;
        const char* two;
        const char* three;
    };
    // Units step by ten thousand here: 1234567 / 10000 = 123.4567, shown with one decimal by
    // setBigNum2 and two by setBigNum3.
    const std::vector<Case> cases = {
        {9999, "9999", "9999"},
        {1234567, "123.5만", "123.46만"},
        {3e8, "3.0억", "3.00억"},
        {5e12, "5.0조", "5.00조"},
        {2.5e16, "2.5경", "2.50경"},
    };
    dm->setDeviceLanguage("ko");
    for (const Case& c : cases) {
        EXPECT_EQ(dm->setBigNum2(c.x), c.two) << c.x;
        EXPECT_EQ(dm->setBigNum3(c.x), c.three) << c.x;
    }
}

TEST_F(BigNumTest, PowerOfABase) {
    dm->setDeviceLanguage("en");
    // The power used is one below the argument: 1.5 squared is 2.25, shown as 2, and argument 5
    // gives 10000. Argument 0 gives 1 like argument 1, not 0.1.
    EXPECT_EQ(dm->getDestString(1.5f, 3), "2");
    EXPECT_EQ(dm->getDestString(10.0f, 1), "1");
    EXPECT_EQ(dm->getDestString(10.0f, 0), "1");
    EXPECT_EQ(dm->getDestString(10.0f, 5), "10.00 K");
}

}  // namespace
