// kill -9 at any moment of a save leaves a whole save under user_data.json or its backup copy:
// a child writes a long-played account's save over and over (as the save benchmark's writer
// does) and is killed at a random moment, fifty times (seeded, so a failing round repeats).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/C_JSON_MGR.h"
#include "engine/core/JsonReader.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// About 300 KB: counters of every stage and a few hundred item-like records.
void fillLongPlayedAccount(C_JSON_MGR* j) {
    char key[64];
    for (int i = 0; i < 4000; ++i) {
        std::snprintf(key, sizeof key, "stage_%04d_clear_time", i);
        j->setIntegerForKey(key, i * 7, false);
    }
    for (int i = 0; i < 300; ++i) {
        Json::Value item(Json::objectValue);
        for (const char* m : {"nUniqueNum", "nItemNum", "eType", "nLv", "eGrade", "nEnhance"}) item[m] = i;
        item["fOptionValue_1"] = i * 0.125;
        std::snprintf(key, sizeof key, "cha_01_item_%d", i + 1);
        j->setArrayForKey(key, item, false);
    }
}

bool readable(const std::string& path) {
    Json::Value v;
    return eng::JsonReader::parseObject(eng::FileUtils::getInstance()->getStringFromFile(path), v) &&
           v.isMember("counter");
}

class SaveCrashTest : public testing_support::EngineFixture {};

TEST_F(SaveCrashTest, KillNineAtAnyMomentOfAWriteLeavesAWholeSave) {
    const std::string main = writable() + "/user_data.json", backup = main + ".bak";
    C_JSON_MGR::release();
    C_JSON_MGR* store = C_JSON_MGR::init();
    fillLongPlayedAccount(store);
    store->setIntegerForKey("counter", 0, true);
    C_JSON_MGR::release();

    std::mt19937 rng(0x6b696c6c);
    int counterSeen = 0;
    for (int round = 0; round < 50; ++round) {
        const int delayUs = 200 + static_cast<int>(rng() % 30000);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(delayUs) + " us");
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            C_JSON_MGR* j = C_JSON_MGR::init();
            j->readJson(false);
            for (int n = j->getIntegerForKey("counter") + 1;; ++n) j->setIntegerForKey("counter", n, true);
        }
        usleep(static_cast<useconds_t>(delayUs));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);

        // Whatever moment it was: the file is whole, or it is between its two renames and the
        // backup copy is.
        if (fs::exists(main)) {
            EXPECT_TRUE(readable(main));
        } else {
            EXPECT_TRUE(readable(backup));
        }
        C_JSON_MGR* next = C_JSON_MGR::init();
        ASSERT_TRUE(next->readJson(false)) << "the next launch loads a save";
        EXPECT_GE(next->getIntegerForKey("counter"), counterSeen) << "no write goes back more than one step";
        counterSeen = std::max(0, next->getIntegerForKey("counter") - 1);
        EXPECT_FALSE(next->takeLoadNotice().damaged) << "an interrupted write is no damage";
        C_JSON_MGR::release();
    }
}

}  // namespace
