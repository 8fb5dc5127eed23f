// A damaged save is never written over: it is moved aside, its backup copy (the file the last
// good write replaced) is loaded in its place, and the title is told once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "engine/core/Clock.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class SaveDamageTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        C_SETTINGS::init()->resetOverrides();
        C_JSON_MGR::release();
        json = C_JSON_MGR::init();
    }
    void TearDown() override {
        C_JSON_MGR::release();
        C_SETTINGS::init()->resetOverrides();
        EngineFixture::TearDown();
    }
    std::string path(const std::string& name) const { return writable() + "/" + name; }
    std::string text(const std::string& name) const { return eng::FileUtils::getInstance()->getStringFromFile(path(name)); }
    void put(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(bytes, path(name)));
    }
    // A new store reading the folder, as the next launch does.
    bool relaunch() {
        C_JSON_MGR::release();
        json = C_JSON_MGR::init();
        return json->readJson(false);
    }
    // Progress saved twice: the file holds gold 200, its backup copy gold 100.
    void playTwoSaves() {
        json->setIntegerForKey("gold", 100, true);
        json->setIntegerForKey("gold", 200, true);
        ASSERT_TRUE(fs::exists(path("user_data.json.bak")));
    }
    std::vector<std::string> damagedFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(writable()))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path().filename());
        return out;
    }

    C_JSON_MGR* json = nullptr;
};

std::string deepObject(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "{\"a\":";
    return s + "1" + std::string(depth, '}');
}

struct Damage {
    const char* name;
    std::string (*make)(const std::string& good);
};

const Damage kDamages[] = {
    {"truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
    {"flipped bytes",
     [](const std::string& g) {
         std::string s = g;
         for (size_t i = 3; i < s.size(); i += 97) s[i] = static_cast<char>(s[i] ^ 0x5a);
         return s;
     }},
    {"emptied", [](const std::string&) { return std::string(); }},
    {"an array", [](const std::string&) { return std::string("[1, 2, 3]"); }},
    {"a string", [](const std::string&) { return std::string("\"save\""); }},
    {"null", [](const std::string&) { return std::string("null"); }},
    {"nested a thousand deep", [](const std::string&) { return deepObject(1000); }},
    {"bytes after the object", [](const std::string& g) { return g + "GARBAGE"; }},
};

TEST_F(SaveDamageTest, EachDamageKeepsTheLastGoodProgressAndTheDamagedFileAside) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        for (const auto& e : fs::directory_iterator(writable())) fs::remove_all(e.path());
        C_JSON_MGR::release();
        json = C_JSON_MGR::init();
        playTwoSaves();
        const std::string damaged = d.make(text("user_data.json"));
        put("user_data.json", damaged);

        ASSERT_TRUE(relaunch());
        EXPECT_EQ(json->getIntegerForKey("gold"), 100) << "the backup copy is what loads";
        EXPECT_FALSE(fs::exists(path("user_data.json"))) << "the damaged file is not under its name any more";
        const auto aside = damagedFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0], "user_data.json.damaged-" + std::to_string(eng::Clock::instance().now()));
        EXPECT_EQ(text(aside[0]), damaged) << "kept byte for byte";
        const C_JSON_MGR::LoadNotice n = json->takeLoadNotice();
        EXPECT_TRUE(n.damaged);
        EXPECT_TRUE(n.restored);
        EXPECT_FALSE(json->takeLoadNotice().damaged) << "told once";

        // Play goes on from the last good progress, and the next write leaves a whole pair.
        json->setIntegerForKey("gold", 300, true);
        EXPECT_TRUE(relaunch());
        EXPECT_EQ(json->getIntegerForKey("gold"), 300);
        EXPECT_EQ(text(aside[0]), damaged);
    }
}

TEST_F(SaveDamageTest, WithoutAReadableCopyTheGameStartsFreshButNeverWritesOverTheDamage) {
    playTwoSaves();
    put("user_data.json", "{\"gold\": 1,");
    put("user_data.json.bak", "[]");
    EXPECT_FALSE(relaunch());
    EXPECT_EQ(json->getIntegerForKey("gold"), 0);
    const C_JSON_MGR::LoadNotice n = json->takeLoadNotice();
    EXPECT_TRUE(n.damaged);
    EXPECT_FALSE(n.restored);
    ASSERT_EQ(damagedFiles().size(), 1u);
    EXPECT_EQ(text(damagedFiles()[0]), "{\"gold\": 1,");
    // The first write of the new game goes to a file of its own.
    json->setBoolForKey("first", true, true);
    EXPECT_EQ(text(damagedFiles()[0]), "{\"gold\": 1,");
}

TEST_F(SaveDamageTest, AMissingFileWithItsBackupCopyIsAnInterruptedWriteNotDamage) {
    playTwoSaves();
    fs::remove(path("user_data.json"));
    ASSERT_TRUE(relaunch());
    EXPECT_EQ(json->getIntegerForKey("gold"), 100);
    EXPECT_FALSE(json->takeLoadNotice().damaged);
    EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(SaveDamageTest, AFreshInstallHasNothingToReport) {
    EXPECT_FALSE(relaunch());
    EXPECT_FALSE(json->takeLoadNotice().damaged);
    EXPECT_TRUE(fs::is_empty(writable()));
}

TEST_F(SaveDamageTest, TheTimeFileFollowsTheSameRule) {
    json->setIntegerForTimeKey("data_save_time", 11, true);
    json->setIntegerForTimeKey("data_save_time", 22, true);
    put("user_time_data.json", "{\"data_save_time\": ");
    C_JSON_MGR::release();
    json = C_JSON_MGR::init();
    ASSERT_TRUE(json->readTimeJson());
    EXPECT_EQ(json->getIntegerForTimeKey("data_save_time"), 11);
    EXPECT_TRUE(json->takeLoadNotice().restored);
    EXPECT_EQ(damagedFiles().size(), 1u);
}

TEST_F(SaveDamageTest, AStaleTemporaryFileIsRemovedAtStart) {
    playTwoSaves();
    put("user_data.json.tmp", "{\"gold\": 99");
    put("user_time_data.json.tmp", "half");
    ASSERT_TRUE(relaunch());
    EXPECT_FALSE(fs::exists(path("user_data.json.tmp")));
    EXPECT_FALSE(fs::exists(path("user_time_data.json.tmp")));
    EXPECT_EQ(json->getIntegerForKey("gold"), 200);
}

TEST_F(SaveDamageTest, EveryGoodWriteKeepsThePreviousFileAsTheBackupCopy) {
    json->setIntegerForKey("gold", 1, true);
    EXPECT_FALSE(fs::exists(path("user_data.json.bak"))) << "the first write has nothing to keep";
    const std::string first = text("user_data.json");
    json->setIntegerForKey("gold", 2, true);
    EXPECT_EQ(text("user_data.json.bak"), first);
    eng::FileUtils::getInstance()->failNextRenameForTest();
    json->setIntegerForKey("gold", 3, true);
    EXPECT_EQ(text("user_data.json.bak"), first) << "a failed write moves nothing";
}

}  // namespace
