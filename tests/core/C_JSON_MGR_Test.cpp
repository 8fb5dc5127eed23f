/*
 * Tests the JSON store behind the player's save, user_data.json, and the separate time stamps in
 * user_time_data.json. Setters change memory and, when their last argument is true, also hand a
 * write to the store's writer thread; readJson replaces memory with the file. The save carries an
 * MD5 digest made with a salt that stays in memory, and the tests count digest mismatches through
 * a handler. Handler, game mode source, record format and write observer are static hooks that
 * outlive a store, so they are reset around tests. Tests that fail a write on purpose, or place a
 * file by hand, first wait for queued writes.
 */
#include "core/C_JSON_MGR.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "core/C_SETTINGS.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SavedFiles.h"

namespace {

// Gives each test a fresh store, default settings and a mismatch counter. The store is a
// singleton, so json goes stale at every release and has to be fetched again with init, as reopen
// does.
class JsonMgrTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        C_SETTINGS::init()->resetOverrides();
        C_JSON_MGR::release();
        // An earlier test's data manager leaves the store asking it for the game mode: asked, a
        // fresh data manager would be made and put its own mismatch handler in place of ours.
        C_JSON_MGR::setGameModeSource(nullptr);
        // ... and its record format, which would mark every save these tests write.
        C_JSON_MGR::setRecordFormat({});
        mismatches = 0;
        // The handler captures this fixture, so TearDown has to take it out before the fixture is
        // destroyed.
        C_JSON_MGR::setDigestMismatchHandler([this] { ++mismatches; });
        json = C_JSON_MGR::init();
    }
    // Hooks are cleared before the store is released, because some of them are lambdas holding
    // references to locals of a test that has already returned. The base TearDown comes last,
    // mirroring SetUp.
    void TearDown() override {
        C_JSON_MGR::setDigestMismatchHandler(nullptr);
        C_JSON_MGR::setGameModeSource(nullptr);
        C_JSON_MGR::setRecordFormat({});
        C_JSON_MGR::release();
        C_SETTINGS::init()->resetOverrides();
        EngineFixture::TearDown();
    }
    std::string path(const char* name) const { return writable() + "/" + name; }
    std::string fileText(const char* name = "user_data.json") const {
        return testing_support::savedText(path(name));
    }
    // The reader's result is ignored: text that does not parse shows up as missing members in the
    // caller's checks. The false argument keeps comments out of the value, so writing it again
    // yields data alone.
    static Json::Value parse(const std::string& text) {
        Json::Value v;
        Json::Reader().parse(text, v, false);
        return v;
    }
    // A fresh manager reading the file, as the next launch would.
    void reopen() {
        C_JSON_MGR::release();
        json = C_JSON_MGR::init();
        json->readJson(false);
    }
    // A file as the game leaves it after its first launch: the very first save (made before any
    // read, so without the salt) is followed by a read and a save that verifies.
    void seedVerifiedFile() {
        // The first save is signed without the salt, so checking it counts a mismatch. The read
        // puts the salt into memory, the second save is signed with it, and the counter is then
        // cleared so tests start from 0.
        json->setIntegerForKey("seed", 1, true);
        json->readJson(false);
        json->setIntegerForKey("seed", 1, true);
        mismatches = 0;
    }
    std::string saltValue() const { return C_SETTINGS::init()->getString("save_salt"); }

    // Points at the current store; not owned here, and invalid between a release and the next
    // init.
    C_JSON_MGR* json = nullptr;
    // Number of digest checks that failed since the last reset to 0.
    int mismatches = 0;
};


TEST_F(JsonMgrTest, FreshInstallGettersReturnTheirDefaults) {
    // "Default" is what the string getter returns for an absent member; numbers fall back to 0 and
    // flags to false.
    EXPECT_EQ(json->getStringForKey("user_name"), "Default");
    EXPECT_EQ(json->getIntegerForKey("gold"), 0);
    EXPECT_EQ(json->getDoubleForKey("gold"), 0.0);
    EXPECT_FALSE(json->getBoolForKey("gold"));
    // With no file on disk the read reports failure, and the getters keep working.
    EXPECT_FALSE(json->readJson(false));
    EXPECT_EQ(json->getIntegerForTimeKey("data_save_time"), 0);
}

TEST_F(JsonMgrTest, SettersAndGettersOfEveryType) {
    json->setBoolForKey("b", true, false);
    json->setIntegerForKey("i", -42, false);
    json->setDoubleForKey("d", 2.5, false);
    // Bytes outside ASCII have to come back unchanged.
    json->setStringForKey("s", "\xed\x95\x9c name", false);
    Json::Value rec(Json::objectValue);
    rec["nLv"] = 7;
    // The setter takes the contents out of rec, so a caller that needs the record afterwards must
    // copy it first or read it from the store.
    json->setArrayForKey("item_1", rec, false);
    EXPECT_TRUE(json->getBoolForKey("b"));
    EXPECT_EQ(json->getIntegerForKey("i"), -42);
    EXPECT_EQ(json->getDoubleForKey("d"), 2.5);
    EXPECT_EQ(json->getStringForKey("s"), "\xed\x95\x9c name");
    EXPECT_EQ(json->getArrayForKey("item_1")["nLv"].asInt(), 7);
    EXPECT_TRUE(rec.empty()) << "the caller's value is emptied";
    // Set replaces whatever type was there.
    json->setStringForKey("i", "now text", false);
    EXPECT_EQ(json->getStringForKey("i"), "now text");
    json->setRemoveForKey("i", false);
    EXPECT_EQ(json->getStringForKey("i"), "Default");
}

TEST_F(JsonMgrTest, MembersOfAnotherKindReadAsTheDefaultInsteadOfThrowing) {
    // Each member here has a type its getter does not expect. 1e300 is a number, but far outside
    // the range of int, so it too must give 0 and not an overflowed value.
    eng::FileUtils::getInstance()->writeStringToFile(
        R"({"gold":"abc","flag":"yes","rec":{"a":1},"big":1e300,"name":[1,2]})", path("user_data.json"));
    ASSERT_TRUE(json->readJson(false));
    EXPECT_EQ(json->getIntegerForKey("gold"), 0);
    EXPECT_FALSE(json->getBoolForKey("flag"));
    EXPECT_EQ(json->getDoubleForKey("rec"), 0.0);
    EXPECT_EQ(json->getIntegerForKey("big"), 0);
    EXPECT_EQ(json->getStringForKey("name"), "Default");
}

TEST_F(JsonMgrTest, FlushedSetterWritesDigestWithoutSaltAndKeepsSaltInMemory) {
    seedVerifiedFile();
    json->setIntegerForKey("tutorial_number", 5, true);
    Json::Value file = parse(fileText());
    EXPECT_EQ(file["tutorial_number"].asInt(), 5);
    // The salt member lives in memory under "PASSWORD" and must be absent from the file, while
    // "MD5" is the reverse: in the file, but not in memory.
    EXPECT_FALSE(file.isMember("PASSWORD"));
    ASSERT_TRUE(file.isMember("MD5"));
    // The digest: MD5 of the styled text of the object with the salt member and without "MD5".
    Json::Value hashed = file;
    // Rebuilds the signed text from the file: digest out, salt in. Adding the salt last does not
    // matter, since a JSON object keeps its members sorted by name.
    hashed.removeMember("MD5");
    hashed["PASSWORD"] = saltValue();
    EXPECT_EQ(file["MD5"].asString(), C_JSON_MGR::md5Hex(Json::StyledWriter().write(hashed)));
    EXPECT_EQ(file["MD5"].asString().size(), 32u);
    // The file is exactly the styled writer's text.
    EXPECT_EQ(fileText(), Json::StyledWriter().write(file));
    EXPECT_EQ(json->userDataObject()["PASSWORD"].asString(), saltValue());
    EXPECT_FALSE(json->userDataObject().isMember("MD5"));
    EXPECT_EQ(mismatches, 0);
    reopen();
    EXPECT_EQ(mismatches, 0) << "a file saved after a read verifies at the next read";
    EXPECT_EQ(json->getIntegerForKey("tutorial_number"), 5);
}

TEST_F(JsonMgrTest, SaltIsNeverWrittenOrLogged) {
    seedVerifiedFile();
    json->setStringForKey("user_name", "hero", true);
    json->setIntegerForTimeKey("data_save_time", 5, true);
    // Searches the raw text and not just the member, so the salt would be found under any name.
    EXPECT_EQ(fileText().find(saltValue()), std::string::npos);
    for (const auto& line : eng::LogCapture::instance().lines()) EXPECT_EQ(line.find(saltValue()), std::string::npos) << line;
}

TEST_F(JsonMgrTest, SaltComesFromTheSetting) {
    EXPECT_EQ(saltValue().size(), 15u);
    for (char c : saltValue()) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    seedVerifiedFile();
    json->setIntegerForKey("gold", 3, true);
    // The new salt has to be set before reopen, because the digest is checked while the file is
    // read. The file was signed with the old one, hence exactly one mismatch.
    C_SETTINGS::init()->set("save_salt", "another0salt000");
    reopen();
    EXPECT_EQ(mismatches, 1) << "a build with another salt cannot verify the file";
    EXPECT_EQ(json->getIntegerForKey("gold"), 3) << "a mismatch rejects nothing";
}

// The cached per-member rendering must give the styled writer's bytes for any content.
TEST_F(JsonMgrTest, SavedBytesEqualTheStyledWriterForMixedContent) {
    seedVerifiedFile();
    Json::Value arr(Json::arrayValue);
    // Thirty numbers are too many for the styled writer to keep on one line, while the two entries
    // of "short" fit. Both array layouts are therefore covered at a nested depth.
    for (int i = 0; i < 30; ++i) arr.append(i * 1000);
    Json::Value nested(Json::objectValue);
    nested["list"] = arr;
    nested["short"] = Json::Value(Json::arrayValue);
    nested["short"].append(1);
    nested["short"].append("two");
    nested["obj"]["deep"] = 0.1;
    // Empty containers are written as {} and [], a separate path from filled ones.
    nested["empty_obj"] = Json::Value(Json::objectValue);
    nested["empty_arr"] = Json::Value(Json::arrayValue);
    json->setArrayForKey("A_first", nested, false);
    // Members are written in sorted order: MD4, MD5, MD6, NAME, PASSWORD, Z. These names surround
    // the digest, which the file has, and the salt, which it lacks, so a misplaced comma or line
    // at either spot changes the bytes.
    json->setStringForKey("MD4", "before the digest", false);
    json->setStringForKey("MD6", "after the digest", false);
    json->setStringForKey("NAME", "between MD5 and PASSWORD", false);
    json->setStringForKey("Z", "quote \" backslash \\ newline \n tab \t \xed\x95\x9c\xea\xb8\x80", false);
    // One third has no exact decimal form, so the kept value must match what parsing the written
    // digits gives.
    json->setDoubleForKey("dbl", 1.0 / 3.0, false);
    json->setDoubleForKey("whole", 3.0, false);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int cannot
    // be spelled as one literal.
    json->setIntegerForKey("neg", -2147483647 - 1, false);
    json->setBoolForKey("flag", false, false);
    // A look-up of a missing key inserts a null member, which then has to be written like the
    // rest.
    json->getArrayForKey("null_member");
    // The changes above are all pending; this one flushed setter writes them together.
    json->setIntegerForKey("zz_last", 1, true);

    Json::Value expected = json->userDataObject();  // what the store holds after the reload
    const std::string file = fileText();
    Json::Value fromFile = parse(file);
    EXPECT_EQ(file, Json::StyledWriter().write(fromFile));
    Json::Value hashed = fromFile;
    hashed.removeMember("MD5");
    hashed["PASSWORD"] = saltValue();
    EXPECT_EQ(fromFile["MD5"].asString(), C_JSON_MGR::md5Hex(Json::StyledWriter().write(hashed)));
    // Json::Value equality compares types as well as contents, so the members kept in memory must
    // have the types the parser would give them.
    EXPECT_EQ(expected, hashed) << "the kept object equals what reading the file gives";
    reopen();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(json->userDataObject(), expected);
}

TEST_F(JsonMgrTest, NonFiniteDoubleInMemoryMatchesWhatTheFileGivesBack) {
    seedVerifiedFile();
    // NaN is no JSON value, so it cannot come back from the file as it was. What is asserted is
    // agreement: the member kept after the save equals the one a fresh store reads.
    json->setDoubleForKey("bad", std::nan(""), true);
    Json::Value kept = json->userDataObject()["bad"];
    reopen();
    EXPECT_EQ(json->userDataObject()["bad"], kept);
}

TEST_F(JsonMgrTest, VeryFirstSaveOfAFreshInstallIsAMismatchThatOnlyReloads) {
    json->setStringForKey("user_name", "Default", false);
    // The digest is made without the salt, but the check after the write includes it, so the count
    // goes to 1. That reload also brings the salt into memory, so the save of 11 verifies and the
    // count stays at 1.
    json->setIntegerForKey("gold", 10, true);  // no read yet: no salt member
    EXPECT_EQ(mismatches, 1);
    EXPECT_EQ(json->getIntegerForKey("gold"), 10);
    json->setIntegerForKey("gold", 11, true);
    EXPECT_EQ(mismatches, 1) << "every later save verifies";
    reopen();
    EXPECT_EQ(mismatches, 1);
}

TEST_F(JsonMgrTest, HandEditedFileGivesWayToAVerifiedBackupElseIsAMismatchWhoseEditIsUsed) {
    seedVerifiedFile();
    json->setIntegerForKey("gold", 100, true);
    // Changes the gold from 100 to 999 behind the store's back. A failed ASSERT_NE returns from
    // this lambda alone, not from the test.
    auto edit = [this] {
        std::string text = fileText();
        auto at = text.find("100");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 3, "999");
        eng::FileUtils::getInstance()->writeStringToFile(text, path("user_data.json"));
    };
    edit();
    reopen();
    EXPECT_EQ(mismatches, 0) << "the backup copy verifies";
    // The backup is one save behind: it was taken before gold was set, so the getter gives 0 and
    // not 100 or 999.
    EXPECT_EQ(json->getIntegerForKey("gold"), 0) << "the copy from before the gold";

    json->setIntegerForKey("gold", 100, true);
    edit();
    // With the backup gone there is nothing verified to fall back on, which forces the other
    // branch: report the mismatch and load the edited file.
    std::filesystem::remove(path("user_data.json.bak"));
    reopen();
    EXPECT_EQ(mismatches, 1);
    EXPECT_EQ(json->getIntegerForKey("gold"), 999) << "no copy verifies: the edit is used";
}

TEST_F(JsonMgrTest, UnflushedChangeIsDiscardedByARead) {
    seedVerifiedFile();
    json->setIntegerForKey("tutorial_number", 2, true);
    // Memory now says 5 and the file 2. The read replaces memory with the file, so the 5 is lost
    // without an error.
    json->setIntegerForKey("tutorial_number", 5, false);
    EXPECT_EQ(json->getIntegerForKey("tutorial_number"), 5);
    json->readJson(false);
    EXPECT_EQ(json->getIntegerForKey("tutorial_number"), 2);
}

TEST_F(JsonMgrTest, UnflushedChangesAreWrittenByTheNextFlush) {
    seedVerifiedFile();
    json->setIntegerForKey("a", 1, false);
    json->setStringForKey("b", "x", false);
    // A removal is a pending change like any other and must reach the file with the next flush.
    json->setRemoveForKey("seed", false);
    json->setIntegerForKey("c", 3, true);
    Json::Value file = parse(fileText());
    EXPECT_EQ(file["a"].asInt(), 1);
    EXPECT_EQ(file["b"].asString(), "x");
    EXPECT_FALSE(file.isMember("seed"));
    EXPECT_EQ(file["c"].asInt(), 3);
}

// A member's revision moves with every change that may reach that member, and only then, so a
// reader that keeps what it made of a member may trust it while the number stands.
TEST_F(JsonMgrTest, AMembersRevisionMovesWithEveryChangeThatMayReachIt) {
    seedVerifiedFile();
    Json::Value record(Json::objectValue);
    record["nLv"] = 3;
    json->setArrayForKey("rec", record, true);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool reachesRec;
    };
    // The cases run in order and build on each other. "set" leaves rec unsaved, which is why the
    // following save of gold touches rec, while the earlier flush of gold did not. "removed" has
    // to come before the look-up that adds rec again as null.
    const Case cases[] = {
        {"another member set", [&] { json->setIntegerForKey("gold", 7, false); }, false},
        {"another member removed", [&] { json->setRemoveForKey("gold", false); }, false},
        {"another member flushed", [&] { json->setIntegerForKey("gold", 8, true); }, false},
        {"a read", [&] { json->getIntegerForKey("rec"); }, false},
        {"set", [&] {
             Json::Value v(Json::objectValue);
             v["nLv"] = 4;
             json->setArrayForKey("rec", v, false);
         }, true},
        {"the save that writes it", [&] { json->setIntegerForKey("gold", 9, true); }, true},
        {"the file read back", [&] { json->readJson(false); }, true},
        {"removed", [&] { json->setRemoveForKey("rec", false); }, true},
        {"added as null by a look-up", [&] { json->getArrayForKey("rec"); }, true},
        {"another store reading the file", [&] { reopen(); }, true},
    };
    for (const Case& c : cases) {
        const uint64_t before = json->memberRevision("rec");
        c.change();
        // Just a difference is checked, not a direction or step. For the reopen case this means a
        // new store must not repeat the number the old one gave, or a reader's cached copy would
        // look current.
        EXPECT_EQ(json->memberRevision("rec") != before, c.reachesRec) << c.what;
    }
}

TEST_F(JsonMgrTest, MissingArrayKeyAddsANullMemberThatIsSaved) {
    seedVerifiedFile();
    // Reading is not free of side effects here: the look-up itself adds the member, and the next
    // flushed setter saves it as null.
    EXPECT_TRUE(json->getArrayForKey("item_77").isNull());
    EXPECT_TRUE(json->userDataObject().isMember("item_77"));
    json->setIntegerForKey("gold", 1, true);
    Json::Value file = parse(fileText());
    ASSERT_TRUE(file.isMember("item_77"));
    EXPECT_TRUE(file["item_77"].isNull());
    reopen();
    EXPECT_TRUE(json->getArrayForKey("item_77").isNull());
}

TEST_F(JsonMgrTest, NullArrayOrNullKeyChangesNothing) {
    seedVerifiedFile();
    const std::string before = fileText();
    Json::Value nothing;
    // A null value is refused and logged, so it cannot overwrite a record. The flush flag is true
    // in these calls, yet the file must keep the very same bytes.
    json->setArrayForKey("item_1", nothing, true);
    EXPECT_TRUE(eng::LogCapture::instance().contains("item data is broken"));
    json->setArrayForKeyItem(nullptr, nothing, true);
    json->setRemoveForKey(nullptr, true);
    json->setIntegerForKey(nullptr, 1, true);
    EXPECT_EQ(fileText(), before);
    EXPECT_FALSE(json->userDataObject().isMember("item_1"));
}

TEST_F(JsonMgrTest, ArrayForKeyItemAppendsToTheItemArray) {
    Json::Value a(5), b("x");
    // Each call appends an object with one member, giving [{"first": 5}, {"second": "x"}] under
    // "item".
    json->setArrayForKeyItem("first", a, false);
    json->setArrayForKeyItem("second", b, false);
    const Json::Value items = json->getArrayForKey("item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["first"].asInt(), 5);
    EXPECT_EQ(items[1]["second"].asString(), "x");
    // As with setArrayForKey, the value passed in is emptied.
    EXPECT_TRUE(a.isNull());
}

TEST_F(JsonMgrTest, FailedRenameKeepsThePreviousFileAndTheChangeInMemory) {
    seedVerifiedFile();
    json->setIntegerForKey("gold", 50, true);
    const std::string before = fileText();
    json->waitForWrites();  // the next write fails, not one still queued
    eng::FileUtils::getInstance()->failNextRenameForTest();
    json->setIntegerForKey("gold", 60, true);
    EXPECT_EQ(fileText(), before) << "the previous file is whole";
    EXPECT_EQ(json->getIntegerForKey("gold"), 60) << "the change stays in memory";
    // An ordinary unflushed change is dropped by a read, but one whose write failed is protected:
    // the read is refused and 60 stays.
    EXPECT_FALSE(json->readJson(false)) << "a read does not throw the unsaved change away";
    EXPECT_EQ(json->getIntegerForKey("gold"), 60);
    // The new text goes to a .tmp file that is then renamed over the save; a failed rename must
    // not leave it behind.
    EXPECT_FALSE(std::filesystem::exists(path("user_data.json.tmp")));
    {
        // The previous file is still readable and verifies.
        C_JSON_MGR::release();
        // json still points at the released store until it is fetched again below, so the checks
        // here go through other. The unsaved 60 went with the old store, and the file gives 50.
        C_JSON_MGR* other = C_JSON_MGR::init();
        ASSERT_TRUE(other->readJson(false));
        EXPECT_EQ(other->getIntegerForKey("gold"), 50);
        EXPECT_EQ(mismatches, 0);
        C_JSON_MGR::release();
        json = C_JSON_MGR::init();
        json->readJson(false);
    }
    // A later save must get through after the failure, taking gold from 50 to 70.
    json->setIntegerForKey("gold", 70, true);
    reopen();
    EXPECT_EQ(json->getIntegerForKey("gold"), 70);
}

TEST_F(JsonMgrTest, UnwritableFolderIsLoggedAndKeepsTheChange) {
    seedVerifiedFile();
    eng::FileUtils::getInstance()->setWritablePath(writable() + "/missing/deeper");
    // Removing the folder after setting the path makes sure it does not exist, even if setting the
    // path created it.
    std::filesystem::remove_all(writable() + "/missing");
    json->setIntegerForKey("gold", 9, true);
    json->waitForWrites();
    EXPECT_TRUE(eng::LogCapture::instance().contains("could not write user_data.json"));
    EXPECT_EQ(json->getIntegerForKey("gold"), 9);
    // Puts the path back so that the fixture's clean-up and later writes use the real folder.
    eng::FileUtils::getInstance()->setWritablePath(writable());
}

TEST_F(JsonMgrTest, FailedReadLeavesTheStoreAsItWas) {
    seedVerifiedFile();
    json->setIntegerForKey("gold", 5, true);
    // Left unflushed on purpose: memory now differs from the last save, so a failed read that
    // reset or reloaded anything would be noticed.
    json->setIntegerForKey("gems", 8, false);
    const Json::Value before = json->userDataObject();
    json->waitForWrites();  // the file is put in place by hand below
    // Covers empty text, objects cut short after a comma and before the brace, and two texts that
    // are valid JSON but not an object, which must be refused as well.
    const char* broken[] = {"", "{\"gold\": 1,", "[1, 2, 3]", "\"just text\"", "{\"gold\": 1"};
    for (const char* text : broken) {
        // Without a readable copy beside it (the backup copy is its own case below).
        std::filesystem::remove(path("user_data.json.bak"));
        eng::FileUtils::getInstance()->writeStringToFile(text, path("user_data.json"));
        EXPECT_FALSE(json->readJson(false)) << text;
        EXPECT_EQ(json->userDataObject(), before) << text;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(JsonMgrTest, SaveJsonEmptiesTheObjectUntilTheNextRead) {
    seedVerifiedFile();
    json->setIntegerForKey("gold", 5, false);
    ASSERT_TRUE(json->saveJson());
    // saveJson hands the object over and leaves memory empty, so gold reads 0 although it was
    // saved as 5. Code that goes on using the store needs a read after it, or saveAndKeep.
    EXPECT_EQ(json->getIntegerForKey("gold"), 0);
    ASSERT_TRUE(json->readJson(false));
    EXPECT_EQ(json->getIntegerForKey("gold"), 5);
    EXPECT_EQ(mismatches, 0);
}

// A screen's save after its own change: one write, and the store holds what writing and reading
// the file back would have left (the round trip it replaces), changes that fail staying in memory.
TEST_F(JsonMgrTest, SaveAndKeepWritesOnceAndLeavesWhatTheRoundTripLeft) {
    seedVerifiedFile();
    json->setDoubleForKey("gold", 0.1, false);
    Json::Value item(Json::objectValue);
    item["nLv"] = 3;
    json->setArrayForKey("item_0_1", item, false);
    const int writes = json->getFileWriteCount();
    ASSERT_TRUE(json->saveAndKeep());
    // Two members changed, one write: the count rises by 1 and not by 2.
    EXPECT_EQ(json->getFileWriteCount(), writes + 1);
    json->waitForWrites();
    EXPECT_FALSE(json->hasUnsavedChanges());
    // Snapshot of what saveAndKeep left. The save and read that follow are the long way round, and
    // both the object and the file text have to come out identical.
    const Json::Value kept = json->userDataObject();
    const std::string text = fileText();
    ASSERT_TRUE(json->saveJson());
    ASSERT_TRUE(json->readJson(false));
    EXPECT_EQ(json->userDataObject(), kept);
    EXPECT_EQ(fileText(), text);
    EXPECT_EQ(mismatches, 0);

    // The write's own outcome comes back from the writer: known after the wait, and told by the
    // next save, which writes the change again.
    json->waitForWrites();  // the next write fails, not one still queued
    eng::FileUtils::getInstance()->failNextRenameForTest();
    json->setIntegerForKey("gems", 4, false);
    // The result is not checked here, because the write's outcome is not certain to be known when
    // the call returns.
    json->saveAndKeep();
    json->waitForWrites();
    EXPECT_TRUE(json->hasUnsavedChanges());
    EXPECT_EQ(fileText(), text) << "the previous file is whole";
    EXPECT_EQ(json->getIntegerForKey("gems"), 4);
    // False speaks of the previous write, not this one, which does go through. After the wait
    // nothing is unsaved, and the next call returns true.
    EXPECT_FALSE(json->saveAndKeep()) << "the failure already known";
    json->waitForWrites();
    EXPECT_FALSE(json->hasUnsavedChanges());
    EXPECT_TRUE(json->saveAndKeep());
    reopen();
    EXPECT_EQ(json->getIntegerForKey("gems"), 4);
}

TEST_F(JsonMgrTest, GetUserDataReturnsTheRawFile) {
    // A missing file gives an empty string.
    EXPECT_EQ(json->getUserData("user_data.json"), "");
    seedVerifiedFile();
    EXPECT_EQ(json->getUserData("user_data.json"), fileText());
}

// The save upload takes the newest text handed to the writer, digest made, while the disk is still
// held: the frame thread never waits for it. Once the writer is through, the file holds the very
// bytes the upload took, and they verify.
TEST_F(JsonMgrTest, TheUploadTakesTheNewestSaveWhileTheDiskIsStillBusy) {
    seedVerifiedFile();
    json->waitForWrites();
    auto* fu = eng::FileUtils::getInstance();
    std::promise<void> release;
    // A shared future, copied into the gate, lets every write that reaches the gate pass once the
    // promise is set; a plain future could be consumed just once.
    std::shared_future<void> released = release.get_future().share();
    // Set after the wait above, so that the first write held is one of the two below.
    fu->setWriteGateForTest([released] { released.wait(); });
    json->setIntegerForKey("gold", 5, true);
    json->setIntegerForKey("gold", 6, true);  // the newest: replaces the waiting write or follows the held one
    // Runs on its own thread, because a getUserData that waited for the disk would otherwise block
    // the test before it could open the gate.
    auto upload = std::async(std::launch::async, [this] { return json->getUserData("user_data.json"); });
    // Only a store that waits for the disk runs into the bound; the pass never waits on the clock.
    const bool tookIt = upload.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // EXPECT and not ASSERT: returning here would destroy upload first, and its destructor waits
    // for the task while the gate is still closed.
    EXPECT_TRUE(tookIt) << "the upload waited for the held disk";
    EXPECT_TRUE(json->hasUnsavedChanges()) << "the writer is still held";
    // Must come before get and waitForWrites, since either could wait on a writer that is still
    // held.
    release.set_value();
    const std::string sent = upload.get();
    json->waitForWrites();
    fu->setWriteGateForTest(nullptr);
    EXPECT_EQ(sent, fileText());
    EXPECT_EQ(parse(sent)["gold"].asInt(), 6);
    reopen();
    EXPECT_EQ(json->getIntegerForKey("gold"), 6);
    EXPECT_EQ(mismatches, 0) << "the digest the upload's text carries is the file's";
    // After a read the file is the save again: an upload reads it from the disk.
    EXPECT_EQ(json->getUserData("user_data.json"), fileText());
}

TEST_F(JsonMgrTest, TheRecordFormatIsAMarkOfTheSavesOwnThatMovesAnOlderSaveOnce) {
    std::vector<int> moves;
    // The format is a mark name, the current version and a function that moves an older save and
    // returns the names of the members it changed. Multiplying by 10 makes a repeated move
    // visible: 2 becomes 20 once, 200 if moved twice.
    C_JSON_MGR::setRecordFormat({"format", 3, [&moves](Json::Value& save, int from) {
                                     moves.push_back(from);
                                     save["rec"]["v"] = save["rec"]["v"].asInt() * 10;
                                     return std::vector<std::string>{"rec"};
                                 }});
    // A save this store begins is this build's own: marked when first written, never moved.
    json->setIntegerForKey("gold", 1, true);
    EXPECT_EQ(parse(fileText())["format"].asInt(), 3);
    EXPECT_TRUE(moves.empty());
    mismatches = 0;  // the first write of a fresh install tells the handler, as always

    struct Case {
        const char* name;
        Json::Value mark;  // null: none
        int from;          // -1: not moved
        int kept;
    };
    // A missing or non-numeric mark counts as version 0. Marks below 3 are moved and become 3; 3
    // stays as it is, and 5 is neither moved nor lowered.
    const Case cases[] = {
        {"no mark", Json::Value(), 0, 3},
        {"an older mark", Json::Value(1), 1, 3},
        {"a mark that is no number", Json::Value("x"), 0, 3},
        {"the current mark", Json::Value(3), -1, 3},
        {"a newer build's mark", Json::Value(5), -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared once per case and not per launch, so the second launch still expects the single
        // entry of the first.
        moves.clear();
        Json::Value save(Json::objectValue);
        save["rec"]["v"] = 2;
        if (!c.mark.isNull()) save["format"] = c.mark;
        // Signs the file by hand in the store's own order: salt in, digest taken, salt out, digest
        // added. Adding "MD5" before hashing would give a digest that does not verify.
        save["PASSWORD"] = saltValue();
        const std::string digest = C_JSON_MGR::md5Hex(Json::StyledWriter().write(save));
        save.removeMember("PASSWORD");
        save["MD5"] = digest;
        // A write still queued from the previous case could otherwise land on top of the file
        // placed here.
        testing_support::waitForSaves();
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringAtomically(Json::StyledWriter().write(save),
                                                                          path("user_data.json")));
        const int moved = c.from >= 0 ? 1 : 0;
        // The first launch moves an old save and writes it; the second finds the mark at 3 and
        // leaves it alone.
        for (int launch = 0; launch < 2; ++launch) {
            reopen();
            EXPECT_EQ(moves, c.from >= 0 ? std::vector<int>{c.from} : std::vector<int>{}) << "moved once at most";
            // The count belongs to the store and starts at 0 with each reopen, so it tells the
            // writes of this launch alone.
            EXPECT_EQ(json->getFileWriteCount(), launch == 0 ? moved : 0) << "written at once when moved";
            EXPECT_EQ(json->getIntegerForKey("format"), c.kept);
            EXPECT_EQ(json->getArrayForKey("rec")["v"].asInt(), moved ? 20 : 2);
            const Json::Value file = parse(fileText());
            EXPECT_EQ(file["rec"]["v"].asInt(), moved ? 20 : 2);
            EXPECT_EQ(mismatches, 0);
        }
    }
}

TEST_F(JsonMgrTest, BackupImportIsSavedWithAFreshDigestAndTheStagingFileRemoved) {
    seedVerifiedFile();
    json->setIntegerForKey("gold", 1, true);
    // "0123" cannot be a valid digest, as a real one has 32 digits. The import must accept the
    // text anyway and sign it anew.
    const std::string backup = R"({"gold": 777, "user_name": "restored", "MD5": "0123"})";
    json->backupJson(backup.c_str());
    // The backup text passes through user_data1.json, which is deleted once the import has been
    // saved.
    EXPECT_FALSE(std::filesystem::exists(path("user_data1.json")));
    EXPECT_EQ(json->getIntegerForKey("gold"), 777);
    EXPECT_EQ(mismatches, 0) << "the import's own reload skips the check";
    Json::Value file = parse(fileText());
    EXPECT_EQ(file["user_name"].asString(), "restored");
    EXPECT_NE(file["MD5"].asString(), "0123");
}

TEST_F(JsonMgrTest, BrokenBackupStopsTheImportAndKeepsTheStagingFile) {
    seedVerifiedFile();
    json->setIntegerForKey("gold", 1, true);
    const std::string before = fileText();
    json->backupJson("{ not json");
    // The staging file stays when the import stops, so the backup text is not lost, while save and
    // memory keep the old gold.
    EXPECT_TRUE(std::filesystem::exists(path("user_data1.json")));
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(json->getIntegerForKey("gold"), 1);
}

TEST_F(JsonMgrTest, BackupWhoseSaveFailsKeepsTheStagingFileAndTheStore) {
    seedVerifiedFile();
    json->setIntegerForKey("gold", 1, true);
    // Places the staging file directly and calls the second half of the import, so that the
    // failing rename hits the save and not the staging file.
    eng::FileUtils::getInstance()->writeStringToFile(R"({"gold": 5})", path("user_data1.json"));
    json->waitForWrites();  // the next write fails, not one still queued
    eng::FileUtils::getInstance()->failNextRenameForTest();
    json->backupReadAndSaveJson();
    EXPECT_TRUE(std::filesystem::exists(path("user_data1.json")));
    // The 5 from the backup must not linger in memory after its save failed; gold is back at 1.
    EXPECT_EQ(json->getIntegerForKey("gold"), 1);
}

TEST_F(JsonMgrTest, TimeStore) {
    json->setIntegerForTimeKey("data_save_time", 1234, true);
    json->setIntegerForTimeKey("rank_reset_time", 99, false);
    EXPECT_EQ(json->getIntegerForTimeKey("data_save_time"), 1234);
    EXPECT_EQ(json->getIntegerForTimeKey("rank_reset_time"), 99);
    Json::Value file = parse(fileText("user_time_data.json"));
    EXPECT_EQ(file["data_save_time"].asInt(), 1234);
    // The time file is plain styled JSON without a digest, unlike the save.
    EXPECT_FALSE(file.isMember("MD5"));
    EXPECT_EQ(fileText("user_time_data.json"), Json::StyledWriter().write(file));
    json->readTimeJson();
    // The stamp 99 was set without a flush, so the read drops it and the getter gives 0, the same
    // as for a key that never existed.
    EXPECT_EQ(json->getIntegerForTimeKey("rank_reset_time"), 0) << "an unsaved time stamp is dropped by a read";
    EXPECT_EQ(json->getIntegerForTimeKey("missing"), 0);

    const std::string before = fileText("user_time_data.json");
    json->waitForWrites();  // the next write fails, not one still queued
    eng::FileUtils::getInstance()->failNextRenameForTest();
    json->setIntegerForTimeKey("data_save_time", 5678, true);
    EXPECT_EQ(fileText("user_time_data.json"), before);
    // After the failed write memory is ahead of the file: 5678 against 1234.
    EXPECT_EQ(json->getIntegerForTimeKey("data_save_time"), 5678);

    eng::FileUtils::getInstance()->writeStringToFile("garbage", path("user_time_data.json"));
    EXPECT_FALSE(json->readTimeJson());
    // A file that does not parse leaves the stamps in memory untouched.
    EXPECT_EQ(json->getIntegerForTimeKey("data_save_time"), 5678);
}

TEST_F(JsonMgrTest, GameModeTwoLogsTheTimeFileAndDigest) {
    // Mode 2 turns on logging of the time file's text and of the save digest; with mode 1 neither
    // may appear.
    C_JSON_MGR::setGameModeSource([] { return 2; });
    json->setIntegerForTimeKey("data_load_time", 1, true);
    json->setIntegerForTimeKey("data_load_time", 2, true);
    // The digest is made and logged beside the frame: each check waits for the writes first.
    json->waitForWrites();
    EXPECT_TRUE(eng::LogCapture::instance().contains("file data = {"));
    seedVerifiedFile();
    json->waitForWrites();
    EXPECT_TRUE(eng::LogCapture::instance().contains("save digest = "));
    // The capture keeps earlier lines, so without clearing it the mode 2 output would fail the
    // checks below.
    eng::LogCapture::instance().clear();
    C_JSON_MGR::setGameModeSource([] { return 1; });
    json->setIntegerForTimeKey("data_load_time", 3, true);
    json->setIntegerForKey("gold", 1, true);
    json->waitForWrites();
    EXPECT_FALSE(eng::LogCapture::instance().contains("file data"));
    EXPECT_FALSE(eng::LogCapture::instance().contains("save digest"));
    C_JSON_MGR::setGameModeSource(nullptr);
}

}  // namespace

namespace {

// The exit and background path: flush writes what only memory holds, and nothing else.
TEST_F(JsonMgrTest, FlushWritesUnflushedChangesOfBothFilesAndKeepsThemLoaded) {
    seedVerifiedFile();
    json->readTimeJson();
    // One pending change in each file, so a flush that handled just one of them would fail.
    json->setIntegerForKey("gold", 77, false);
    json->setIntegerForTimeKey("data_save_time", 42, false);
    EXPECT_TRUE(json->hasUnsavedChanges());
    EXPECT_TRUE(json->flush());
    EXPECT_FALSE(json->hasUnsavedChanges());
    EXPECT_EQ(json->getIntegerForKey("gold"), 77) << "still loaded after the write";
    EXPECT_EQ(json->getIntegerForTimeKey("data_save_time"), 42);
    EXPECT_EQ(parse(fileText())["gold"].asInt(), 77);
    EXPECT_EQ(parse(fileText("user_time_data.json"))["data_save_time"].asInt(), 42);
    reopen();
    EXPECT_EQ(json->getIntegerForKey("gold"), 77);
    EXPECT_EQ(mismatches, 0) << "the flushed file verifies";
}

TEST_F(JsonMgrTest, FlushWithNothingPendingLeavesTheFilesAlone) {
    // A store that never loaded (a start that failed to read) must not write its empty object
    // over the player's file.
    eng::FileUtils::getInstance()->writeStringToFile("{ \"gold\" : 5 } trailing", path("user_data.json"));
    // The loose spacing and trailing word in the file are not what the styled writer produces, so
    // any rewrite would show in the comparison below.
    EXPECT_FALSE(json->hasUnsavedChanges());
    EXPECT_TRUE(json->flush());
    EXPECT_EQ(fileText(), "{ \"gold\" : 5 } trailing");
    // Nothing was set in the time store, so flush must not create its file either.
    EXPECT_FALSE(std::filesystem::exists(path("user_time_data.json")));
    seedVerifiedFile();
    const std::string saved = fileText();
    EXPECT_TRUE(json->flush());
    EXPECT_EQ(fileText(), saved);
}

// The disk's part runs on the store's writer thread; what it did comes back on the frame thread,
// and a run of setters faster than the disk ends with the newest text on it.
TEST_F(JsonMgrTest, WritesLeaveTheFrameThreadAndTheirOutcomesComeBackToIt) {
    seedVerifiedFile();
    json->waitForWrites();
    std::vector<std::thread::id> told;
    // The vector is filled without a lock, which holds because the observer is called on the
    // thread that waits. The ids are checked below for exactly that.
    C_JSON_MGR::setWriteObserver([&](const std::string&, bool) { told.push_back(std::this_thread::get_id()); });
    for (int gold = 1; gold <= 50; ++gold) json->setIntegerForKey("gold", gold, true);
    json->setIntegerForTimeKey("data_save_time", 7, true);
    json->waitForWrites();
    // The observer refers to the local vector, so it is removed once the writes are through and
    // before the test returns.
    C_JSON_MGR::setWriteObserver(nullptr);
    ASSERT_FALSE(told.empty());
    // Fifty saves and one time stamp give at most 51 reports. Fewer is normal, as a newer text
    // replaces one still waiting for the disk.
    EXPECT_LE(told.size(), 51u) << "a waiting text gives way to a newer one";
    for (const auto& id : told) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(parse(fileText())["gold"].asInt(), 50);
    EXPECT_EQ(parse(fileText("user_time_data.json"))["data_save_time"].asInt(), 7);
    EXPECT_FALSE(json->hasUnsavedChanges());
    reopen();
    EXPECT_EQ(json->getIntegerForKey("gold"), 50);
    EXPECT_EQ(mismatches, 0) << "the digest made on the writer thread verifies";
}

TEST_F(JsonMgrTest, FailedFlushReportsItselfAndTheNextOneRetries) {
    seedVerifiedFile();
    json->waitForWrites();  // the next write fails, not one still queued
    std::vector<std::pair<std::string, bool>> writes;
    C_JSON_MGR::setWriteObserver([&](const std::string& f, bool ok) { writes.emplace_back(f, ok); });
    json->setIntegerForKey("gold", 8, false);
    eng::FileUtils::getInstance()->failNextRenameForTest();
    // Unlike saveAndKeep, flush knows the outcome of its own write when it returns, so no wait is
    // needed before checking it.
    EXPECT_FALSE(json->flush());
    EXPECT_TRUE(json->hasUnsavedChanges());
    EXPECT_TRUE(json->flush());
    EXPECT_EQ(parse(fileText())["gold"].asInt(), 8);
    C_JSON_MGR::setWriteObserver(nullptr);
    // One failed and one successful report, in that order, both for the save; the untouched time
    // file is not written at all.
    const std::vector<std::pair<std::string, bool>> expected = {{"user_data.json", false}, {"user_data.json", true}};
    EXPECT_EQ(writes, expected);
}

}  // namespace
