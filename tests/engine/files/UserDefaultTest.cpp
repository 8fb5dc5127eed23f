/*
 * Tests the UserDefault store against a real file in the fixture's writable folder. The tests set
 * values, call reopen so that the store drops what it holds in memory, and then read back what
 * reached the file. No test asks for a flush, so the setters themselves have to write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class UserDefaultTest : public testing_support::EngineFixture {
protected:
    static UserDefault* ud() { return UserDefault::getInstance(); }
    // Another process start: the store reads the file again from a fresh folder switch.
    void reopen() {
        // The hasKey call makes the store look at the other folder. Without it the two switches
        // would cancel out unseen, and the getters could answer from memory.
        FileUtils::getInstance()->setWritablePath(other.path());
        ud()->hasKey("x");
        FileUtils::getInstance()->setWritablePath(writable());
    }
    testing_support::TempDir other;
};

TEST_F(UserDefaultTest, ValuesSurviveAReloadWithTheirTypes) {
    ud()->setBoolForKey("sound", true);
    ud()->setIntegerForKey("level", -42);
    ud()->setFloatForKey("volume", 0.3f);
    ud()->setDoubleForKey("epoch", 1767225600.123456789);
    ud()->setStringForKey("nick", "Tôm \"the\" brave\n");
    reopen();
    EXPECT_TRUE(ud()->getBoolForKey("sound"));
    EXPECT_EQ(ud()->getIntegerForKey("level"), -42);
    // Float and double are compared exactly, so the file must carry enough digits. Near 1.77e9
    // neighbouring doubles are about 2.4e-7 apart, which takes up to 17 significant digits to
    // restore.
    EXPECT_EQ(ud()->getFloatForKey("volume"), 0.3f);
    EXPECT_EQ(ud()->getDoubleForKey("epoch"), 1767225600.123456789);
    EXPECT_EQ(ud()->getStringForKey("nick"), "Tôm \"the\" brave\n");
    EXPECT_TRUE(std::filesystem::exists(writable() + "/" + UserDefault::kFileName));
}

TEST_F(UserDefaultTest, MissingOrMistypedKeysGiveTheDefault) {
    ud()->setStringForKey("s", "12");
    ud()->setBoolForKey("b", true);
    EXPECT_EQ(ud()->getIntegerForKey("absent", 7), 7);
    // The string "12" is not converted to a number, and below a stored true is not read as 1.0.
    EXPECT_EQ(ud()->getIntegerForKey("s", 7), 7);
    EXPECT_EQ(ud()->getDoubleForKey("b", 1.5), 1.5);
    EXPECT_EQ(ud()->getStringForKey("b", "d"), "d");
    EXPECT_FALSE(ud()->getBoolForKey("s", false));
    ud()->deleteValueForKey("s");
    reopen();
    EXPECT_FALSE(ud()->hasKey("s"));
    EXPECT_TRUE(ud()->hasKey("b"));
}

TEST_F(UserDefaultTest, FailedWriteKeepsTheOldFile) {
    ud()->setIntegerForKey("coins", 10);
    // The old value can only survive if the new content goes to a separate file that is then
    // renamed over the old one.
    FileUtils::getInstance()->failNextRenameForTest();
    ud()->setIntegerForKey("coins", 20);  // not written
    reopen();
    EXPECT_EQ(ud()->getIntegerForKey("coins"), 10);
}

TEST_F(UserDefaultTest, NonFiniteNumbersAreRefusedSoTheFileStaysReadable) {
    ud()->setDoubleForKey("d", 2.5);
    // JSON has no form for infinity or NaN. A refused value leaves the earlier 2.5 in place, and a
    // key that had no value stays absent.
    ud()->setDoubleForKey("d", std::numeric_limits<double>::infinity());
    ud()->setFloatForKey("f", std::nanf(""));
    reopen();
    EXPECT_EQ(ud()->getDoubleForKey("d"), 2.5);
    EXPECT_FALSE(ud()->hasKey("f"));
}

TEST_F(UserDefaultTest, AnUnreadableFileIsSetAsideNotOverwritten) {
    const std::string path = writable() + "/" + UserDefault::kFileName;
    std::ofstream(path) << "{ not json";
    reopen();
    EXPECT_EQ(ud()->getIntegerForKey("x", 3), 3);
    // The getter above has made the store load the damaged file by now, so the copy set aside must
    // exist.
    std::ifstream aside(path + ".corrupt");
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "{ not json");
    ud()->setIntegerForKey("x", 4);
    reopen();
    EXPECT_EQ(ud()->getIntegerForKey("x"), 4);
}

}  // namespace
