// The one-second tick's play time and periodic server work, driven by a scene timer in fixed
// frames; the server clock; attendance values.
#include "engine/core/Scene.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Drives the store's tick functions, by a real scene timer or by direct calls, and counts the
// server requests they cause. A link that records instead of sending is installed in the store, so
// each test compares its counters with the number of ticks. The link and the UI layer are held by
// plain pointer, so tests detach a link while it is still alive. The remaining tests cover the
// server clock, the truncated stage time, the adding attendance setters and the separate time
// file.
struct RecordingLink : C_DATA_MANAGER_SERVER_LINK {
    int probes = 0, autoSaves = 0, updates = 0, versions = 0, backupChecks = 0;
    eng::Node* lastLayer = nullptr;
    void onHttpPost() override { ++probes; }
    void onHttpPostUserDataAutoSave() override { ++autoSaves; }
    void onPostUserDataUpdate(eng::Node* l) override { ++updates; lastLayer = l; }
    void onPostCheckVersion(eng::Node* l) override { ++versions; lastLayer = l; }
    void onPostBackupidCheck(eng::Node* l) override { ++backupChecks; lastLayer = l; }
};

class ClocksTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        dm->setServerLink(&link);
    }
    void TearDown() override {
        dm->setServerLink(nullptr);
        StoreFixture::TearDown();
    }
    // A scene ticking the store once a second, as the lobby and battles do.
    void runTickingScene(int seconds) {
        // The layer is handed to the store before any tick runs, because the store passes it on to
        // the link's update, version and backup calls. The timer calls both tick functions once
        // per interval.
        eng::Scene* s = runScene();
        ui = eng::Layer::create();
        s->addChild(ui);
        dm->setUILayer(ui);
        s->schedule([this](float dt) { dm->updatePlayTime(dt); dm->updateServerTime(dt); }, "tick", 1.0f);
        advance(seconds);
    }
    RecordingLink link;
    eng::Node* ui = nullptr;
};

TEST_F(ClocksTest, SixHundredTicksOfPeriodicWork) {
    runTickingScene(600);
    EXPECT_EQ(dm->getPlayTime(), 600);
    EXPECT_EQ(link.autoSaves, 1);
    // Updates and version checks fall on ticks 300 and 600, the auto save on 600 and the backup
    // checks on each 60th tick, which gives 2, 2, 1 and 10.
    EXPECT_EQ(link.updates, 2);
    EXPECT_EQ(link.versions, 2);
    EXPECT_EQ(link.backupChecks, 10);
    EXPECT_EQ(link.lastLayer, ui);
}

TEST_F(ClocksTest, WorkCountsByTick) {
    struct Case {
        int ticks, autoSaves, updates, backupChecks;
    };
    const std::vector<Case> cases = {{59, 0, 0, 0}, {60, 0, 0, 1}, {299, 0, 0, 4}, {300, 0, 1, 5}, {599, 0, 1, 9},
                                     {1200, 2, 4, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        reload();
        RecordingLink l;
        dm->setServerLink(&l);
        // A step of 0 still triggers the work, so the periods are counted in calls and not in
        // summed seconds. With 299 calls there are 4 backup checks (60, 120, 180, 240), and the
        // next call adds the fifth together with the first update.
        for (int i = 0; i < c.ticks; ++i) dm->updatePlayTime(0.0f);
        EXPECT_EQ(l.autoSaves, c.autoSaves);
        EXPECT_EQ(l.updates, c.updates);
        EXPECT_EQ(l.versions, c.updates);
        EXPECT_EQ(l.backupChecks, c.backupChecks);
        // The link is local to this pass of the loop and must be detached before it is destroyed.
        dm->setServerLink(nullptr);
    }
}

TEST_F(ClocksTest, NeedUpdateSkipsTheUpdateButNotTheVersionCheck) {
    struct Case {
        bool needUpdate, versionPopup;
        int updates, versions;
    };
    const std::vector<Case> cases = {{false, false, 1, 1}, {true, false, 0, 1}, {false, true, 1, 0}, {true, true, 0, 0}};
    for (const Case& c : cases) {
        reload();
        RecordingLink l;
        dm->setServerLink(&l);
        dm->setIsNeedUpdate(c.needUpdate);
        dm->setIsVersionPopup(c.versionPopup);
        for (int i = 0; i < 600; ++i) dm->updatePlayTime(1.0f);
        // The counter restarts either way: two rounds in 600 ticks.
        EXPECT_EQ(l.updates, 2 * c.updates);
        EXPECT_EQ(l.versions, 2 * c.versions);
        dm->setServerLink(nullptr);
    }
}

TEST_F(ClocksTest, ServerClockAdvancesOnePerTickWhateverTheStep) {
    dm->setServerTime(1000);
    dm->updateServerTime(0.016f);
    dm->updateServerTime(5.0f);
    // The step is ignored: 0.016 and 5.0 each add one second, so 1000 becomes 1002.
    EXPECT_EQ(dm->getServerTime(), 1002);
}

TEST_F(ClocksTest, ConnectionCheckAsksForAProbeAndAnswersTheCurrentFlag) {
    dm->setIsServerConnect(true);
    EXPECT_TRUE(dm->getIsServerConnect());
    EXPECT_EQ(link.probes, 1);
}

TEST_F(ClocksTest, StagePlayTimeTruncates) {
    dm->setStagePlayTime(12.9f);
    EXPECT_EQ(dm->getStagePlayTime(), 12);
}

TEST_F(ClocksTest, AttendanceCountersAdd) {
    dm->setAttendanceValue(1);
    EXPECT_EQ(dm->getAttendanceValue(), 1);
    dm->setAttendanceValue(2);
    EXPECT_EQ(dm->getAttendanceValue(), 3);
    // Not written to the file by its setter, so the reload below brings back 0, while the daily
    // value of 1 + 2 = 3 survives.
    dm->setAttendanceTotalValue(5);
    reload();
    EXPECT_EQ(dm->getAttendanceTotalValue(), 0);  // never flushed
    EXPECT_EQ(dm->getAttendanceValue(), 3);
}

TEST_F(ClocksTest, TimeSettersWriteTheTimeFile) {
    dm->setSaveTime(77);
    EXPECT_EQ(json()->getIntegerForTimeKey("data_save_time"), 77);
    // The save time must stay out of the user data object, as it has its own key space.
    EXPECT_FALSE(json()->userDataObject().isMember("data_save_time"));
}

}  // namespace
