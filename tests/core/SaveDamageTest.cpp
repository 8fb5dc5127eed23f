// A damaged save is never written over: it is moved aside, its backup copy (the file the last
// good write replaced) is loaded in its place, and the title is told once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "engine/core/Clock.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SavedFiles.h"

namespace {

namespace fs = std::filesystem;

class SaveDamageTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        C_SETTINGS::init()->resetOverrides();
        C_JSON_MGR::release();
        // The store is created after the settings are reset and the old one is released, so
        // nothing loaded by an earlier test carries over.
        json = C_JSON_MGR::init();
    }
    void TearDown() override {
        C_JSON_MGR::release();
        C_SETTINGS::init()->resetOverrides();
        EngineFixture::TearDown();
    }
    std::string path(const std::string& name) const { return writable() + "/" + name; }
    std::string text(const std::string& name) const { return testing_support::savedText(path(name)); }
    // A failed ASSERT returns from this helper only; the calling test goes on.
    void put(const std::string& name, const std::string& bytes) {
        testing_support::waitForSaves();  // a write still on its way would land over it
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(bytes, path(name)));
    }
    // A new store reading the folder, as the next launch does.
    bool relaunch() {
        // The old store has to go first, or init would hand back the one with its members still in
        // memory. Pointers taken before this call are stale, which is why json is assigned again.
        // The result is false when no save could be loaded, on a fresh install as well as after
        // damage.
        C_JSON_MGR::release();
        json = C_JSON_MGR::init();
        return json->readJson(false);
    }
    // Progress saved twice: the file holds gold 200, its backup copy gold 100 (the first write
    // waited for, or the newer text would take its place in the writer's queue).
    void playTwoSaves() {
        json->setIntegerForKey("gold", 100, true);
        testing_support::waitForSaves();
        json->setIntegerForKey("gold", 200, true);
        testing_support::waitForSaves();
        ASSERT_TRUE(fs::exists(path("user_data.json.bak")));
    }
    // The directory is walked in no particular order, so callers with more than one file search or
    // sort the contents instead of relying on an index.
    std::vector<std::string> damagedFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(writable()))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path().filename());
        return out;
    }

    C_JSON_MGR* json = nullptr;
};

// Builds balanced, well-formed JSON, so only the depth can make it unreadable: deepObject(2) gives
// {"a":{"a":1}}.
std::string deepObject(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "{\"a\":";
    return s + "1" + std::string(depth, '}');
}

// The function gets the text of the good save and returns what takes its place. A plain function
// pointer is enough because the lambdas capture nothing.
struct Damage {
    const char* name;
    std::string (*make)(const std::string& good);
};

const Damage kDamages[] = {
    {"truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
    {"flipped bytes",
     [](const std::string& g) {
         std::string s = g;
         // XOR with a non-zero value changes each byte it touches, so one byte in 97 is certain to
         // differ.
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

// The damaged text is made from the save with gold 200 while the backup copy has gold 100, so the
// amount alone tells which file was loaded.
TEST_F(SaveDamageTest, EachDamageKeepsTheLastGoodProgressAndTheDamagedFileAside) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        // Each round starts from an empty folder, or set-aside files of the previous damage would
        // upset the count below.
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
        // The name is rebuilt from the clock after the load, so this relies on the clock not
        // moving between the two.
        EXPECT_EQ(aside[0], "user_data.json.damaged-" + std::to_string(eng::Clock::instance().now()));
        EXPECT_EQ(text(aside[0]), damaged) << "kept byte for byte";
        const C_JSON_MGR::LoadNotice n = json->takeLoadNotice();
        EXPECT_TRUE(n.damaged);
        EXPECT_TRUE(n.restored);
        EXPECT_FALSE(json->takeLoadNotice().damaged) << "told once";

        // Play goes on from the last good progress, and the next write leaves a whole pair.
        json->setIntegerForKey("gold", 300, true);
        // There is no wait before this relaunch: a write that is still queued must not be lost
        // when the store is released.
        EXPECT_TRUE(relaunch());
        EXPECT_EQ(json->getIntegerForKey("gold"), 300);
        EXPECT_EQ(text(aside[0]), damaged);
    }
}

// Changes that leave the file reading as JSON but no longer the file the game wrote.
struct Tamper {
    // Replaces the first occurrence of from with to. The spacing in from has to match the writer's
    // output exactly, since the search is on plain text.
    const char* name;
    const char* from;
    const char* to;
};

// The order matters: a test below takes entry 1 by index and expects the gold of 90000 that it
// sets.
const Tamper kTampers[] = {
    {"a member renamed", "\"gold\" :", "\"gole\" :"},
    {"a value changed", "\"gold\" : 200", "\"gold\" : 90000"},
    {"the digest member renamed", "\"MD5\" :", "\"MDX\" :"},
};

// Works on a copy and returns it unchanged if the pattern is absent, so a caller can compare the
// two to see that the change took place.
std::string replaced(std::string text, const Tamper& t) {
    const size_t at = text.find(t.from);
    if (at != std::string::npos) text.replace(at, std::string(t.from).size(), t.to);
    return text;
}

// All of these files still parse, so only the digest can tell them from a real save. A copy that
// passes is preferred even though it is one save older.
TEST_F(SaveDamageTest, ASaveThatFailsItsDigestGivesWayToABackupCopyThatPasses) {
    for (const Tamper& t : kTampers) {
        SCOPED_TRACE(t.name);
        for (const auto& e : fs::directory_iterator(writable())) fs::remove_all(e.path());
        C_JSON_MGR::release();
        json = C_JSON_MGR::init();
        playTwoSaves();
        const std::string good = text("user_data.json.bak");
        const std::string tampered = replaced(text("user_data.json"), t);
        // Guards against a change in the written format, which would leave the text untouched and
        // test a good save instead.
        ASSERT_NE(tampered, text("user_data.json"));
        put("user_data.json", tampered);

        ASSERT_TRUE(relaunch());
        EXPECT_EQ(json->getIntegerForKey("gold"), 100) << "the copy that passes is what loads";
        const C_JSON_MGR::LoadNotice n = json->takeLoadNotice();
        EXPECT_TRUE(n.damaged);
        EXPECT_TRUE(n.restored);
        const auto aside = damagedFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(text(aside[0]), tampered) << "kept byte for byte";

        // The failed file never becomes the backup copy: the next writes keep a passing pair.
        ASSERT_TRUE(json->flush());
        // A write normally turns the file it replaces into the backup copy. Here the copy must
        // stay as it was, or the tampered save would push out the one good file.
        EXPECT_EQ(text("user_data.json.bak"), good);
        json->setIntegerForKey("gold", 300, true);
        ASSERT_TRUE(relaunch());
        EXPECT_EQ(json->getIntegerForKey("gold"), 300);
        EXPECT_FALSE(json->takeLoadNotice().damaged);
    }
}

// A save that parses but fails its digest is still loaded when nothing better exists, so the
// player keeps the progress. The notice marks it as unverified rather than restored.
TEST_F(SaveDamageTest, WithNoCopyThatPassesTheFailedSaveLoadsAsItStandsAndNeverBecomesTheBackup) {
    struct Case {
        const char* name;
        bool keepBackup;  // the backup copy is there, failing its digest too
    } cases[] = {{"no backup copy", false}, {"a backup copy failing too", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(writable())) fs::remove_all(e.path());
        C_JSON_MGR::release();
        json = C_JSON_MGR::init();
        playTwoSaves();
        const std::string tampered = replaced(text("user_data.json"), kTampers[1]);
        // The name is left empty because replaced does not use it.
        const std::string badBackup = replaced(text("user_data.json.bak"), {"", "\"gold\" : 100", "\"gold\" : 7"});
        put("user_data.json", tampered);
        if (c.keepBackup) put("user_data.json.bak", badBackup);
        else fs::remove(path("user_data.json.bak"));

        ASSERT_TRUE(relaunch());
        EXPECT_EQ(json->getIntegerForKey("gold"), 90000) << "loaded as it stands";
        const C_JSON_MGR::LoadNotice n = json->takeLoadNotice();
        EXPECT_TRUE(n.damaged);
        EXPECT_FALSE(n.restored);
        EXPECT_TRUE(n.unverified);
        // One entry is for the failed save, and a second is added if the backup copy was there and
        // failed too.
        EXPECT_EQ(n.setAside.size(), c.keepBackup ? 2u : 1u);
        std::vector<std::string> kept;
        for (const auto& f : damagedFiles()) kept.push_back(text(f));
        EXPECT_NE(std::find(kept.begin(), kept.end(), tampered), kept.end()) << "a copy of the failed file";
        if (c.keepBackup) {
            EXPECT_NE(std::find(kept.begin(), kept.end(), badBackup), kept.end()) << "the failing backup";
        }

        // A reload before any write finds the same file: no second copy, no second notice.
        ASSERT_TRUE(json->readJson(false));
        EXPECT_FALSE(json->takeLoadNotice().damaged);
        EXPECT_EQ(damagedFiles().size(), kept.size());

        ASSERT_TRUE(json->flush());
        // Right after the first write there is no backup copy at all, because the only candidate
        // was the file that failed.
        EXPECT_FALSE(fs::exists(path("user_data.json.bak"))) << "the failed file was replaced, not kept as the backup";
        json->setIntegerForKey("gold", 5, true);
        ASSERT_TRUE(relaunch());
        EXPECT_EQ(json->getIntegerForKey("gold"), 5);
        EXPECT_FALSE(json->takeLoadNotice().damaged) << "the rewritten save passes";
    }
}

// Two outcomes are allowed: the flip changed nothing that is read and the newest save loads
// without a notice, or the backup copy loads with one. Any other mix, such as changed gold without
// a notice, fails.
TEST_F(SaveDamageTest, AnyOneByteFlipLoadsTheFileUnchangedOrTheLastGoodCopyWithTheNotice) {
    json->setStringForKey("name", "Wren", false);
    json->setIntegerForKey("dia", 17, false);
    playTwoSaves();
    const std::string good = text("user_data.json"), backup = text("user_data.json.bak");
    unsigned seed = 12345;
    for (int round = 0; round < 120; ++round) {
        // A small generator with a fixed start, so the same bytes are flipped on each run.
        // Unsigned arithmetic wraps by definition, and the shift drops the low bits, which repeat
        // after short periods in this kind of generator.
        seed = seed * 1103515245u + 12345u;
        const size_t at = (seed >> 8) % good.size();
        seed = seed * 1103515245u + 12345u;
        std::string flipped = good;
        // Only bits 0 to 6 are flipped, so an ASCII byte stays ASCII.
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << ((seed >> 8) % 7)));
        SCOPED_TRACE("byte " + std::to_string(at));
        // Set-aside files are cleared each round because exactly one is expected below.
        for (const auto& f : damagedFiles()) fs::remove(path(f));
        put("user_data.json", flipped);
        // Both files are put back each time, so no round depends on what the previous load did to
        // the pair.
        put("user_data.json.bak", backup);

        ASSERT_TRUE(relaunch());
        const C_JSON_MGR::LoadNotice n = json->takeLoadNotice();
        if (json->getIntegerForKey("gold") == 200 && !n.damaged) {
            // Only a flip that changes no member (spacing) reads as the same save.
            EXPECT_EQ(json->getStringForKey("name"), "Wren");
            EXPECT_EQ(json->getIntegerForKey("dia"), 17);
            continue;
        }
        EXPECT_EQ(json->getIntegerForKey("gold"), 100);
        EXPECT_TRUE(n.damaged && n.restored);
        ASSERT_EQ(damagedFiles().size(), 1u);
        EXPECT_EQ(text(damagedFiles()[0]), flipped);
    }
}

// The two broken texts differ in one digit, which shows that each was kept and neither took the
// other's place.
TEST_F(SaveDamageTest, WhenBothCopiesAreDamagedBothStayAside) {
    playTwoSaves();
    put("user_data.json", "{\"gold\": 1,");
    put("user_data.json.bak", "{\"gold\": 2,");
    EXPECT_FALSE(relaunch());
    EXPECT_EQ(json->takeLoadNotice().setAside.size(), 2u);
    // Two writes of the new game rotate a backup copy in: neither damaged file is written over.
    json->setIntegerForKey("gold", 3, true);
    // The first write finds no file to keep, and the second moves the first one's file to the
    // backup name. It takes both to show that neither name still leads to a damaged file.
    json->setIntegerForKey("gold", 4, true);
    std::vector<std::string> kept;
    for (const auto& f : damagedFiles()) kept.push_back(text(f));
    // Sorting makes the comparison independent of the order in which the directory was walked.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"{\"gold\": 1,", "{\"gold\": 2,"}));
}

TEST_F(SaveDamageTest, WithoutAReadableCopyTheGameStartsFreshButNeverWritesOverTheDamage) {
    playTwoSaves();
    put("user_data.json", "{\"gold\": 1,");
    // This is valid JSON but not an object, so it counts as unreadable just like the cut-off text.
    put("user_data.json.bak", "[]");
    EXPECT_FALSE(relaunch());
    // A missing key reads as 0, so this shows that neither file contributed anything.
    EXPECT_EQ(json->getIntegerForKey("gold"), 0);
    const C_JSON_MGR::LoadNotice n = json->takeLoadNotice();
    EXPECT_TRUE(n.damaged);
    EXPECT_FALSE(n.restored);
    const std::string aside = "user_data.json.damaged-" + std::to_string(eng::Clock::instance().now());
    EXPECT_EQ(damagedFiles().size(), 2u) << "the unreadable backup copy goes aside too";
    EXPECT_EQ(text(aside), "{\"gold\": 1,");
    // The first write of the new game goes to a file of its own.
    json->setBoolForKey("first", true, true);
    EXPECT_EQ(text(aside), "{\"gold\": 1,");
}

// A write moves the old file to the backup name before the new one takes its place, so a stop
// between the two renames leaves just the backup copy. Loading it costs one save at most and needs
// no notice.
TEST_F(SaveDamageTest, AMissingFileWithItsBackupCopyIsAnInterruptedWriteNotDamage) {
    playTwoSaves();
    fs::remove(path("user_data.json"));
    ASSERT_TRUE(relaunch());
    EXPECT_EQ(json->getIntegerForKey("gold"), 100);
    EXPECT_FALSE(json->takeLoadNotice().damaged);
    EXPECT_TRUE(damagedFiles().empty());
}

// A false result alone does not mean damage; the notice tells the two apart. Reading must not
// create files either, hence the empty folder.
TEST_F(SaveDamageTest, AFreshInstallHasNothingToReport) {
    EXPECT_FALSE(relaunch());
    EXPECT_FALSE(json->takeLoadNotice().damaged);
    EXPECT_TRUE(fs::is_empty(writable()));
}

TEST_F(SaveDamageTest, TheTimeFileFollowsTheSameRule) {
    json->setIntegerForTimeKey("data_save_time", 11, true);
    // The first value has to reach the disk before the second is queued, or there would be no
    // backup copy holding 11.
    testing_support::waitForSaves();
    json->setIntegerForTimeKey("data_save_time", 22, true);
    put("user_time_data.json", "{\"data_save_time\": ");
    // This is relaunch written out by hand, since that helper reads the main save and the time
    // file has a reader of its own.
    C_JSON_MGR::release();
    json = C_JSON_MGR::init();
    ASSERT_TRUE(json->readTimeJson());
    EXPECT_EQ(json->getIntegerForTimeKey("data_save_time"), 11);
    EXPECT_TRUE(json->takeLoadNotice().restored);
    EXPECT_EQ(damagedFiles().size(), 1u);
}

// A leftover temporary file is an unfinished write, so it is removed and never loaded: gold stays
// 200 and not 99. Both temporary files go, although only the main save is read.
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
    json->waitForWrites();  // the next write fails, not one still queued
    // This makes just one rename fail, so the queue has to be empty first or an earlier write
    // would use it up.
    eng::FileUtils::getInstance()->failNextRenameForTest();
    json->setIntegerForKey("gold", 3, true);
    // At this point the main file holds gold 2. Had the failed write already rotated it, the
    // backup copy would hold 2 instead of 1.
    EXPECT_EQ(text("user_data.json.bak"), first) << "a failed write moves nothing";
}

}  // namespace
