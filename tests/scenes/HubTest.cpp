// The second hub: its start-up (listeners, one-time resets, the requests and their order, the
// schedules, the data file check), its timers (ad cool-down, boosts, energy), the backdrop by
// story progress and the figures, the bars and menus with what their buttons open, and its
// reactions (popup results, the reset payout, the rewarded ad and its grants, the back key).
#include <gtest/gtest.h>

#include "tests/support/FrameBounds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Acceleration.h"
#include "engine/input/EventAcceleration.h"
#include "engine/input/InputInjector.h"
#include "engine/net/HttpRequestLog.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "engine/files/FileUtils.h"
#include "platform/AdMob.h"
#include "platform/AdScript.h"
#include "platform/PlayServices.h"
#include "platform/PlatformRecorder.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "scenes/hub/MainScene.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"
#include "tests/support/SavedFiles.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "engine/ui/Text.h"
#include "ui/PopupOk.h"

namespace scenes_test {
namespace {

class HubTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Message boxes and ad state outlive a single test. Clearing them here is what lets a test
        // expect exactly one box and decide for itself whether an ad is loaded.
        eng::Device::clearRecords();
        platform::AdMob::instance().reset();
        dm->setServerTime(kServerTime);
    }
    // Settling before the return lets the start-up's own requests finish. They remain counted, so
    // tests compare later counts with a baseline taken after this call. Calling it again builds a
    // new hub and moves `hub` to it; the old pointer must not be used after that.
    MainScene* runHub() {
        eng::Scene* s = MainScene::createScene();
        hub = dynamic_cast<MainScene*>(s->getChildByName("MainScene"));
        run(s);
        settle();
        return hub;
    }
    C_POPUP_MGR* popups() const { return C_POPUP_MGR::getInstance(); }
    Custom_Pop* box() const {
        return popups()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, eng::Sprite::createWithSpriteFrameName("00_box_L.png"));
    }
    // Stands for the player confirming a question. The tag tells popCallback_Ok which question was
    // asked, so it must be set before the callback runs.
    void report(int tag) {
        Custom_Pop* p = box();
        p->showPopup(hub);
        p->setTagNum(tag);
        hub->popCallback_Ok(p);
    }
    bool shows(const std::string& key) const { return showsText(hub, dm->getTextData(key)); }
    // Searches from the running scene, for boxes that may be laid outside the hub's own layer.
    bool showsOnScene(const std::string& key) const {
        return showsText(eng::Director::getInstance()->getRunningScene(), dm->getTextData(key));
    }
    std::vector<std::string> standInLog() const { return StandInPopup::log(); }
    // Entries are compared whole: the popup's index, followed by its tab if it was opened on one,
    // as in "25 tab 5".
    bool opened(const std::string& entry) const {
        const auto& l = StandInPopup::log();
        return std::find(l.begin(), l.end(), entry) != l.end();
    }
    static size_t boxes() { return eng::Device::messageBoxes().size(); }
    void setLevel(int level) { save->setIntegerForKey("character_01_level", level, true); }
    // The 60 s on top keep the number of whole days steady while the hub's clock ticks: 3 days are
    // 259,260 s and still count as 3 a few seconds later. With 0 days just a minute remains, which
    // the hub treats as no ticket.
    void setTicketDays(int days) { dm->setGoldticketPossibleTime(dm->getServerTime() + days * 86400 + 60); }
    // Writes the three energy values to the save and loads the store from it, as after a restart.
    // The server time and the connection are set after the load, so the loaded data cannot replace
    // them.
    void prepareEnergy(double energy, bool full, int sinceCharge) {
        save->setDoubleForKey("power_roll", energy, false);
        save->setBoolForKey("power_charge_bool", full, false);
        save->setIntegerForKey("power_charge_time", kServerTime - sinceCharge, true);
        dm->initDataAll();
        dm->setServerTime(kServerTime);
        dm->setIsServerConnect(true);
    }
    MainScene* hub = nullptr;
};

// ------------------------------------------------------------------------------------ start-up

TEST_F(HubTest, StartUpTakesThePluginsCachesTheAdAndRegistersItself) {
    runHub();
    EXPECT_EQ(platform::AdMob::instance().getListener(), hub);
    EXPECT_EQ(platform::PlayServices::instance().getListener(), hub);
    EXPECT_TRUE(platform::AdMob::instance().isAvailable("rewarded"));
    EXPECT_EQ(dm->getMainSceneLayer(), hub);
    EXPECT_EQ(dm->getBgLayer(), hub);
    // Compared as the base type under which the store keeps the hub, since a pointer to one base
    // of an object need not equal a pointer to the whole.
    EXPECT_EQ(dm->getHub(), static_cast<C_HUB_SCENE*>(hub));
    EXPECT_EQ(hub->getRollingNoticeIndex(), 1);
    EXPECT_EQ(hub->getPackageValue(10), 50) << "the tenth package row is read";
    EXPECT_FALSE(hub->getMiddleLayer()) << "the middle menus are not built at start-up";
    EXPECT_FALSE(hub->getStatLayer());
    ASSERT_TRUE(hub->getBlackCover());
    // The cover is there from the start but fully transparent.
    EXPECT_EQ(hub->getBlackCover()->getOpacity(), 0);
}

TEST_F(HubTest, ThePackageCountsAreResetOnce) {
    save->setBoolForKey("is_reset_package_purchase_count", false, true);
    // Moves the count away from the full stock. Otherwise the check for 5 could hold without any
    // reset.
    dm->setPackagePurchaseCount(3, 2);
    runHub();
    EXPECT_EQ(dm->getPackagePurchaseCount(3), 5) << "reset to the full stock";
    EXPECT_TRUE(saveFile()["is_reset_package_purchase_count"].asBool());
    dm->setPackagePurchaseCount(3, 2);  // two bought
    // Read back, as the test needs no particular number, just one below the full stock. The ASSERT
    // makes sure of that: at 5, a second reset would go unnoticed.
    const int left = dm->getPackagePurchaseCount(3);
    ASSERT_LT(left, 5);
    runHub();
    EXPECT_EQ(dm->getPackagePurchaseCount(3), left) << "the flag keeps a second hub from resetting";
}

TEST_F(HubTest, StartUpRequestsGoOutInOrderAndTheArenaOnlyFromLevel25) {
    // The two levels on either side of the arena's limit. The log is emptied for each, so the
    // second pass does not find the first pass's requests.
    for (const int level : {24, 25}) {
        setLevel(level);
        eng::HttpRequestLog::instance().clear();
        runHub();
        advance(0.6);
        settle();
        std::vector<std::string> order;
        const char* kSteps[] = {"offline_time_check", "pvp_reset_date", "user_data_update", "my_pvp_ranking_info",
                                "my_pvp_infinity_ranking_info", "my_pvp_mirror_ranking_info", "event_info",
                                "game_setting", "inapp_gacha_purchase_count", "my_level_ranking_info"};
        // Index of the request awaited next. The log is walked once and the index moves on only at
        // the awaited name, so other requests may stand between, but a swap stops it. If
        // game_setting came before event_info, it would be passed over, the index would stay at 7,
        // and the message would name game_setting.
        size_t at = 0;
        for (const auto& e : eng::HttpRequestLog::instance().entries())
            if (at < std::size(kSteps) && e.url.find(std::string(kSteps[at]) + ".php") != std::string::npos) ++at;
        EXPECT_EQ(at, std::size(kSteps)) << "level " << level << ": stopped before " << (at < std::size(kSteps) ? kSteps[at] : "");
        EXPECT_EQ(requestsTo("pvp_my_data_update.php"), level >= 25 ? 1 : 0) << level;
    }
}

TEST_F(HubTest, SchedulesFirstRunWhenTheTableSays) {
    runHub();
    const int start = dm->getServerTime();
    // The regular update clears this flag, which makes its first run visible: still set at 0.1 s,
    // gone at 0.25 s. The samples in this test lie 0.05 to 0.1 s before and after the due times,
    // so the rounding of frames does not decide the result.
    dm->setStatChange(true);
    advance(0.1);
    EXPECT_TRUE(dm->getStatChange()) << "update runs first after 0.2 s";
    advance(0.15);
    EXPECT_FALSE(dm->getStatChange());
    advance(0.65);  // 0.9 s
    EXPECT_EQ(dm->getServerTime(), start);
    advance(0.15);  // 1.05 s
    EXPECT_EQ(dm->getServerTime(), start + 1) << "update1 after 1 s";
    // Set to 0 by hand, so that the 1 found after 5 s can come only from the scheduled call.
    dm->setGamePlayScene(0);
    advance(3.9);  // 4.95 s
    EXPECT_EQ(dm->getGamePlayScene(), 0);
    // Counted at 4.95 s, just before the check is due, so the difference below is that one call.
    const int mailChecks = requestsTo("post_count_check");
    advance(0.1);  // 5.05 s
    EXPECT_EQ(dm->getGamePlayScene(), 1) << "once after 5 s";
    settle();
    EXPECT_EQ(requestsTo("post_count_check"), mailChecks + 1) << "the mail check after 5 s";
    EXPECT_EQ(hub->getRollingNoticeIndex(), 1);
    advance(1.0);  // 6.05 s
    EXPECT_EQ(hub->getRollingNoticeIndex(), 2) << "the notice index after 6 s";
}

TEST_F(HubTest, TheVersionCheckGoesTwicePerTickUntilThePopupWasShown) {
    runHub();
    settle();
    const int before = requestsTo("_version.php");
    // Called directly with no time passed. While the popup has not been shown, one call sends two
    // requests; once it has been shown, the next call sends one and takes the schedule away, which
    // makes before + 2 and then before + 3.
    hub->checkPostCount(0);
    settle();
    EXPECT_EQ(requestsTo("_version.php"), before + 2);
    dm->setIsVersionPopup(true);
    hub->checkPostCount(0);
    settle();
    EXPECT_EQ(requestsTo("_version.php"), before + 3) << "once more as the schedule ends";
    EXPECT_FALSE(hub->isScheduled(&MainScene::checkPostCount));
}

TEST_F(HubTest, TheDataFileCheckLogsEveryListedFileInOrder) {
    // A guard for the fixed places read at the end of this test, as is the same count on the
    // logged lines.
    ASSERT_EQ(MainScene::gameFileList().size(), 88u);
    eng::LogCapture::instance().clear();
    runHub();
    // Waits for background work to finish, since the file check's lines may still be on their way
    // when runHub returns.
    testing_support::waitForSaves();
    std::vector<std::string> sizes;
    // rfind from position 0 tests the start of the line, so a line that merely contains the words
    // further on is left out.
    for (const std::string& line : std::vector<std::string>(eng::LogCapture::instance().lines()))
        if (line.rfind("xml size = ", 0) == 0) sizes.push_back(line);
    ASSERT_EQ(sizes.size(), 88u);
    eng::FileUtils* fu = eng::FileUtils::getInstance();
    for (size_t i = 0; i < sizes.size(); ++i) {
        const std::string& path = MainScene::gameFileList()[i];
        // A listed file that does not exist counts as size 0. It keeps its place in the list, and
        // so the two lists stay in step.
        const long expected = fu->isFileExist(path) ? static_cast<long>(fu->getDataFromFile(path).size()) : 0;
        EXPECT_EQ(sizes[i], "xml size = " + std::to_string(expected)) << path;
    }
    // The list names two skill tables the data set does not ship: still logged, and the check goes on.
    EXPECT_FALSE(fu->isFileExist("game_data/skill.xml"));
    // Index 67 is the 68th file listed. The non-zero size right after it shows that a missing file
    // does not stop the run.
    EXPECT_EQ(sizes[67], "xml size = 0");
    EXPECT_NE(sizes[68], "xml size = 0") << "stone_basic after the missing file";
}

// ------------------------------------------------------------------------------------ timers

TEST_F(HubTest, AdCoolDownByTheServerClock) {
    struct Case { const char* name; bool connected; int adAgo; int expect; };
    // The period is 600 s. An ad 100 s ago leaves 600 - 100 = 500, and one 700 s ago would give
    // -100, held at 0. Without the server the ad's time is not used: 10 s ago would leave 590, yet
    // the whole 600 is expected.
    const Case cases[] = {
        {"no server: the whole period", false, 10, 600},
        {"an ad 700 s ago", true, 700, 0},
        {"an ad 100 s ago", true, 100, 500},
    };
    runHub();
    for (const Case& c : cases) {
        dm->setIsServerConnect(c.connected);
        dm->setAdsTime(kServerTime - c.adAgo);
        dm->setServerTime(kServerTime);
        // Works the cool-down out again from the store, so one hub serves all three cases.
        hub->setStat();
        EXPECT_EQ(hub->getAdCoolDown(), c.expect) << c.name;
    }
}

TEST_F(HubTest, BoostTimers) {
    runHub();
    // A flag on with nothing left is cleared on the first tick.
    dm->setIsVip(true);
    // The state after a boost has run out: the flag is still on with no time left.
    hub->setVipTimeLeft(0);
    hub->update1(1);
    EXPECT_FALSE(dm->getIsVip());
    // Time running while the flag is off switches it on and tells the player.
    hub->setVipTimeLeft(100);
    hub->update1(1);
    // The tick that switches the boost on takes no second from it: 100 stays 100 here, and the
    // next tick brings it to 99.
    EXPECT_TRUE(dm->getIsVip());
    EXPECT_TRUE(shows("TEXT_MAIN_133"));
    hub->update1(1);
    EXPECT_EQ(hub->getVipTimeLeft(), 99);
    // Beyond the limit the boost is cleared.
    hub->setVipTimeLeft(MainScene::kBoostTimeLimit + 1);
    // One second over the limit is enough: the time is thrown away and not cut down to the limit.
    hub->update1(1);
    EXPECT_FALSE(dm->getIsVip());
    EXPECT_EQ(hub->getVipTimeLeft(), 0);
}

TEST_F(HubTest, TheGuildLineShowsOnlyARealGuildsName) {
    // A player outside any guild reads the save's "Default" as guild name: shown, it stood over
    // the player's own name at the top left.
    struct Case {
        const char* guild;
        bool shown;
    } cases[] = {{"", false}, {"Default", false}, {"Thorns", true}};
    for (const Case& c : cases) {
        // Set before the hub is built, as the label gets its visibility then. Each case therefore
        // needs a hub of its own.
        dm->setGuildName(c.guild);
        runHub();
        EXPECT_EQ(hub->getGuildNameLabel()->isVisible(), c.shown) << '"' << c.guild << '"';
    }
}

TEST_F(HubTest, ALongNameEndsBeforeTheRenameButtonAndKeepsItsFullWidthWithout) {
    struct Case {
        const char* name;
        bool renamable;
    } cases[] = {{"Ann", true}, {"Player1000025", true}, {"Player1000025", false}};
    // Zero means not taken yet. The first case fills it, so "Ann" has to stay first: a long name
    // beside the button would be squeezed and give the wrong measure.
    float fullScaleX = 0;  // the short name's, which fits
    for (const Case& c : cases) {
        dm->setUserName(c.name);
        dm->setIsExchangePossibleUserName(c.renamable);
        runHub();
        eng::Node* top = hub->getChildByName("topLayer");
        ASSERT_NE(top, nullptr);
        eng::Node* name = top->getChildByName("userNameLabel");
        eng::Node* rename = top->getChildByName("nameChangeButton");
        ASSERT_NE(name, nullptr);
        // The button exists in every case and is merely hidden when no rename is possible.
        ASSERT_NE(rename, nullptr);
        EXPECT_EQ(rename->isVisible(), c.renamable) << c.name;
        if (c.renamable) {
            EXPECT_FALSE(testing_support::boxesMeet(name, rename, 0))
                << c.name << ": " << testing_support::boxOf(name) << " runs under " << testing_support::boxOf(rename);
        }
        if (fullScaleX == 0) fullScaleX = name->getScaleX();
        if (!c.renamable) {
            // The same long name as in the case before, now without the button: it must have the
            // short name's scale again, which shows that the squeeze comes from the button and not
            // from the name's length.
            EXPECT_FLOAT_EQ(name->getScaleX(), fullScaleX) << "without the button the name has its full width";
        }
    }
}

TEST_F(HubTest, TheBoostIndicatorsShowWhatRuns) {
    // A boost running when the hub opens keeps running: its time comes from the store.
    dm->setIsServerConnect(true);
    dm->setIsVip(true);
    // The store keeps the moment the boost ends on the server clock, not a duration; the hub works
    // out the seconds left when it opens.
    dm->setVipTime(static_cast<int>(kServerTime) + 300);
    dm->setIsExp(false);
    runHub();
    EXPECT_TRUE(hub->getVipIcon()->isVisible());
    EXPECT_TRUE(hub->getVipTimeLabel()->isVisible());
    EXPECT_FALSE(hub->getExpIcon()->isVisible());
    EXPECT_FALSE(hub->getExpTimeLabel()->isVisible());
    // The tick is the risky moment: as the boost timer test shows, a flag that is on with no time
    // left is cleared at once. A hub that had not read the store's end time would lose the running
    // boost here.
    hub->update1(1);
    EXPECT_TRUE(dm->getIsVip()) << "the first tick does not take it for spent";
    EXPECT_EQ(hub->getVipTimeLabel()->getString(), C_STATIC_CLASS::init()->intToTimeFormat1(hub->getVipTimeLeft()));
    // A few seconds may pass while the hub opens, so the check allows up to ten of them.
    EXPECT_GE(hub->getVipTimeLeft(), 290);

    // Run out, the indicator goes; a boost that starts brings its own.
    hub->setVipTimeLeft(0);
    hub->update1(1);
    EXPECT_FALSE(hub->getVipIcon()->isVisible());
    EXPECT_FALSE(hub->getVipTimeLabel()->isVisible());
    dm->setExpTime(static_cast<int>(dm->getServerTime()) + 120);
    // Makes the hub read the end time again. The next tick then finds time left with the flag off
    // and switches the boost on.
    hub->setExpTimeCheck();
    hub->update1(1);
    EXPECT_TRUE(dm->getIsExp());
    EXPECT_TRUE(hub->getExpIcon()->isVisible());
    EXPECT_TRUE(hub->getExpTimeLabel()->isVisible());
}

TEST_F(HubTest, EnergyRechargeStepsOf600Seconds) {
    struct Case { double energy; double expect; bool full; const char* timerText; int timer; };
    // A step adds 10 and stops at 100. 95 becomes 100, not 105, and is marked full. 40 becomes 50
    // and a new 600 s interval starts, shown as "10:00". 100 stays as it is. A null text stands
    // for the label shown at full energy.
    const Case cases[] = {
        {95, 100, true, nullptr, 0},
        {40, 50, false, "10:00", 600},
        {100, 100, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        prepareEnergy(c.energy, false, 0);
        runHub();
        // Puts the countdown at its end, so the next tick is the one that pays.
        hub->setEnergyTimer(0);
        hub->update1(1);
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.expect) << c.energy;
        EXPECT_EQ(dm->getIsPowerCharge(), c.full) << c.energy;
        EXPECT_EQ(hub->getEnergyTimer(), c.timer) << c.energy;
        const std::string label = hub->getEnergyTimerLabel()->getString();
        EXPECT_EQ(label, c.timerText ? std::string(c.timerText) : dm->getTextData("TEXT_KINGDOM_STAGE_42")) << c.energy;
        if (c.full) {
            hub->update1(1);
            EXPECT_EQ(hub->getEnergyTimerLabel()->getString(), dm->getTextData("TEXT_KINGDOM_STAGE_42")) << "stays full";
        }
    }
}

// Steps missed while no hub ran are added when it opens; the stamp written keeps the part of an
// interval already waited (the town's lobby stamps the opening instead).
TEST_F(HubTest, OpeningAddsTheMissedStepsAndKeepsThePartWaitedInTheSave) {
    struct Case {
        double energy;
        int since;
        double expect;
        int stampedAgo, timer;
        bool full;
    };
    // 1,250 s hold two steps of 600 and 50 s over: 40 + 20 = 60, the stamp moves to 50 s ago, and
    // 600 - 50 = 550 s remain. 85 + 20 is held at 100, so the energy is full and the timer is 0.
    // 599 s hold no step: energy and stamp stay, and 1 s remains.
    for (const Case c : {Case{40, 1250, 60, 50, 550, false}, Case{85, 1250, 100, 50, 0, true}, Case{40, 599, 40, 599, 1, false}}) {
        prepareEnergy(c.energy, false, c.since);
        runHub();
        // Read from the file, as the steps added must already be saved when the hub has opened,
        // not just held in memory.
        const Json::Value file = saveFile();
        EXPECT_DOUBLE_EQ(file["power_roll"].asDouble(), c.expect) << c.energy << " " << c.since;
        EXPECT_EQ(file["power_charge_time"].asInt(), kServerTime - c.stampedAgo) << c.energy << " " << c.since;
        EXPECT_EQ(file["power_charge_bool"].asBool(), c.full) << c.energy << " " << c.since;
        EXPECT_EQ(hub->getEnergyTimer(), c.timer) << c.energy << " " << c.since;
    }
}

TEST_F(HubTest, TheCountdownGoesOnFromTheChargeClock) {
    prepareEnergy(40, false, 100);
    runHub();
    // 600 - 100 s already waited. Starting again from 600 would take that wait from the player.
    EXPECT_EQ(hub->getEnergyTimer(), 500);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 40) << "no gain at creation";
    hub->update1(1);
    EXPECT_EQ(hub->getEnergyTimer(), 499);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 40);
    // A spend at full energy restarts the interval where the spender stamped it.
    prepareEnergy(100, true, 0);
    // Full energy leaves the timer at 0. The three calls after the tick do what a spender does:
    // clear the full mark, stamp the clock and take the energy.
    runHub();
    hub->update1(1);
    dm->setIsPowerCharge(false);
    dm->setPowerChargeTime(static_cast<unsigned>(dm->getServerTime()));
    dm->minPowerRoll(5);
    hub->update1(1);
    // The timer must be taken from the new stamp. With the 0 left from full energy, this tick
    // would pay a step and hide the spend of 5.
    EXPECT_GT(hub->getEnergyTimer(), 590);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 95) << "no refill at the first tick after the spend";
}

// ------------------------------------------------------------------------------------ display

TEST_F(HubTest, TheBackdropFollowsTheStory) {
    struct Case { int open; const char* main; bool layered; const char* middle; };
    // `open` scenarios open in a row from the first.
    const Case cases[] = {
        {0, "bg/lobby/01/01.png", true, "bg/lobby/01/02.png"},
        {1, "ui/main/main_bg_devildom.jpg", false, nullptr},
        {2, "ui/main/main_bg_revelation.jpg", false, nullptr},
        {3, "ui/main/main_bg_anotherworld.jpg", false, nullptr},
        {4, "ui/main/main_bg_apostle.jpg", false, nullptr},
        {5, "bg/lobby/01/01.jpg", true, "bg/lobby/01/02.jpg"},
    };
    for (const Case& c : cases) {
        // Writes all five flags in each case, so no flag from the case before stays on.
        for (int n = 1; n <= 5; ++n) dm->setIsScenarioOpen(n, n <= c.open);
        runHub();
        ASSERT_TRUE(hub->getMainPicture()) << c.open;
        EXPECT_EQ(hub->getMainPicture()->getName(), c.main) << c.open;
        // Just the first and the last state have a backdrop in several layers. The four between
        // show one flat picture, and for them the far picture must be null.
        EXPECT_EQ(hub->getFarPicture() != nullptr, c.layered) << c.open;
        if (c.layered) {
            EXPECT_EQ(hub->getMiddlePicture()->getName(), c.middle) << c.open;
        }
    }
}

TEST_F(HubTest, TheTiltMovesWhatThePictureHas) {
    // Two open scenarios give a flat backdrop, so the handler meets missing layers here and has to
    // pass over them.
    for (int n = 1; n <= 5; ++n) dm->setIsScenarioOpen(n, n <= 2);
    runHub();
    const float cx = hub->getContentSize().width / 2;
    eng::Acceleration a;
    a.x = 1;
    a.y = 2;
    eng::EventAcceleration event(a);
    // Called directly with x = 1 and y = 2. The main picture moves 5 units per unit of tilt: 5 to
    // the side from the centre, and 10 up from 0. The heroes' layer moves by the same 5 sideways.
    hub->onAcceleration(&a, &event);
    EXPECT_FLOAT_EQ(hub->getMainPicture()->getPosition().x, cx + 5);
    EXPECT_FLOAT_EQ(hub->getMainPicture()->getPosition().y, 10);
    EXPECT_FLOAT_EQ(hub->getHeroLayer()->getPosition().x, 5);
    EXPECT_FALSE(hub->getFarPicture());

    for (int n = 1; n <= 5; ++n) dm->setIsScenarioOpen(n, true);
    runHub();
    // With all the layers present, each has its own factor: the far picture moves 20 and the
    // middle one 10 for x = 1, and the back one 30 for y = 2, which is 15 per unit.
    hub->onAcceleration(&a, &event);
    EXPECT_FLOAT_EQ(hub->getFarPicture()->getPosition().x, cx + 20);
    EXPECT_FLOAT_EQ(hub->getBackPicture()->getPosition().y, 30);
    EXPECT_FLOAT_EQ(hub->getMiddlePicture()->getPosition().x, cx + 10);
}

TEST_F(HubTest, PetsStandInTheirPlaces) {
    for (int p = 0; p < 16; ++p) dm->setPetSelectBtn(p, p == 3 || p == 7 || p == 9, false);
    runHub();
    const float cx = hub->getContentSize().width / 2, cy = hub->getContentSize().height / 2;
    struct Place { int pet; eng::Vec2 at; float timeScale; };
    // The chosen pets fill the slots in rising order of their numbers, so pets 3, 7 and 9 stand in
    // slots 0, 1 and 2. Each place has its own animation speed.
    const Place places[] = {{3, {cx - 150, cy + 40}, 1.5f}, {7, {cx - 130, cy + 70}, 1.6f}, {9, {cx - 35, cy + 80}, 1.7f}};
    ASSERT_EQ(hub->getSelectedPetCount(), 3);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(hub->getSelectedPet(j), places[j].pet);
        ASSERT_TRUE(hub->getPet(j)) << j;
        EXPECT_FLOAT_EQ(hub->getPet(j)->getPosition().x, places[j].at.x) << j;
        EXPECT_FLOAT_EQ(hub->getPet(j)->getPosition().y, places[j].at.y) << j;
        EXPECT_FLOAT_EQ(hub->getPet(j)->getTimeScale(), places[j].timeScale) << j;
    }
    // None selected: the figures are hidden, not removed.
    eng::SkeletonNode* first = hub->getPet(0);
    for (int p = 0; p < 16; ++p) dm->setPetSelectBtn(p, false, false);
    hub->setSpinePet();
    EXPECT_EQ(hub->getPet(0), first);
    EXPECT_FALSE(first->isVisible());
    // Six selected: the first five show.
    for (int p = 0; p < 16; ++p) dm->setPetSelectBtn(p, p < 6, false);
    // There are five places, so the sixth chosen pet is left out and the count stops at 5.
    hub->setSpinePet();
    EXPECT_EQ(hub->getSelectedPetCount(), 5);
    for (int j = 0; j < 5; ++j) EXPECT_TRUE(hub->getPet(j)) << j;
}

TEST_F(HubTest, ACostumePlaysIdleUndressed) {
    runHub();
    dm->setCostumeSelectedNum(0, 1);
    dm->setIsSelectCostume(0, true);
    dm->setCostumeChanged(true);
    // The flag is picked up by the regular update, which first runs after 0.2 s; 0.25 s is enough
    // for it.
    advance(0.25);
    ASSERT_TRUE(hub->getHero());
    EXPECT_EQ(hub->getHero()->getCurrentAnimation(1), "idle");
    dm->setIsSelectCostume(0, false);
    // Called directly, so no update is needed for the figure to go back to the lobby's own idle.
    hub->setSpineChar();
    EXPECT_EQ(hub->getHero()->getCurrentAnimation(1), "idle_lobby");
}

// ------------------------------------------------------------------------------------ bars and menus

TEST_F(HubTest, TheShopButtonsOpenTheirPages) {
    standIn(C_POPUP_MGR::POPUP_SHOP);
    runHub();
    const std::pair<const char*, const char*> buttons[] = {
        {"gold_plus", "25 tab 5"}, {"energy_plus", "25 tab 6"}, {"diamond_plus", "25 tab 4"}, {"shopButton", "25 tab 2"}};
    for (const auto& [name, entry] : buttons) {
        // Emptied for each button. An entry left by the button before could otherwise pass for
        // this one's.
        StandInPopup::log().clear();
        tapNode(hub->getButton(name));
        EXPECT_TRUE(opened(entry)) << name;
        // Closed again, so that the next tap reaches the bar and not the popup above it.
        popups()->deletePopup(popups()->getLastPopup());
    }
}

TEST_F(HubTest, TheCurrencyBoxesStandInTheSecondHubsPlaces) {
    runHub();
    const C_CURRENCY_BAR& bar = hub->getCurrencyBar();
    ASSERT_NE(bar.energyBox, nullptr);
    // Measured from the parent's right and upper edges, so the check holds at any width. The three
    // boxes stand 94 units apart: 84, 178, 272.
    const eng::Size size = bar.energyBox->getParent()->getContentSize();
    const float W = size.width, H = size.height;
    // The energy box stands ten units further left than the first hub's.
    const std::pair<eng::Sprite*, eng::Vec2> places[] = {
        {bar.goldBox, {W - 84, H - 16}}, {bar.diaBox, {W - 178, H - 16}}, {bar.energyBox, {W - 272, H - 16}}};
    for (const auto& [box, at] : places) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPosition(), at) << box->getName();
    }
}

TEST_F(HubTest, QuestAndWorkshopBothReachable) {
    standIn({C_POPUP_MGR::POPUP_MISSION, C_POPUP_MGR::POPUP_CRAFT});
    runHub();
    EXPECT_FLOAT_EQ(hub->getButton("questButton")->getPosition().x, 200);
    EXPECT_FLOAT_EQ(hub->getButton("workshopButton")->getPosition().x, 165);
    // The two buttons stand just 35 units apart. Tapping each of them shows that neither takes the
    // other's touch.
    tapNode(hub->getButton("workshopButton"));
    EXPECT_TRUE(opened("79"));
    popups()->deletePopup(popups()->getLastPopup());
    tapNode(hub->getButton("questButton"));
    EXPECT_TRUE(opened("39"));
}

TEST_F(HubTest, GuildAndTicketShowWhatThereIs) {
    dm->setGuildName("");
    setTicketDays(0);
    runHub();
    EXPECT_FALSE(hub->getGuildNameLabel()->isVisible());
    EXPECT_FALSE(hub->getGuildMark()->isVisible());
    EXPECT_FALSE(hub->getButton("ticketButton")->isVisible());
    setTicketDays(3);
    runHub();
    EXPECT_TRUE(hub->getButton("ticketButton")->isVisible());
    // The ticket time is 3 days and 60 s; the label names whole days, so 3.
    EXPECT_EQ(hub->getTicketLabel()->getString(), C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_TICKET_10"), {3}));
}

TEST_F(HubTest, MiddleMenuLocksAndOffers) {
    standIn({C_POPUP_MGR::POPUP_RANKING});
    struct Level { int level; bool community; };
    // Three levels for two limits: at 9 both are locked, at 14 the ranking is open and the
    // community still hidden, at 15 both are there. The ranking's own limit is 10. Below it the
    // button stays in place and answers with a notice.
    for (const Level l : {Level{9, false}, Level{14, false}, Level{15, true}}) {
        setLevel(l.level);
        runHub();
        hub->setUiMiddle1();
        EXPECT_FALSE(hub->getMiddleLayer()->isVisible()) << "built invisible";
        EXPECT_EQ(hub->getButton("communityButton")->isVisible(), l.community) << l.level;
        EXPECT_FALSE(hub->getButton("packageButton")->isVisible());
        // The menu is built invisible, so it has to be shown before its buttons can be tapped.
        hub->getMiddleLayer()->setVisible(true);
        StandInPopup::log().clear();
        tapNode(hub->getButton("rankingButton"));
        EXPECT_EQ(shows("TEXT_MAIN_217"), l.level < 10) << l.level;
        EXPECT_EQ(opened("36 tab 0"), l.level >= 10) << l.level;
    }
}

TEST_F(HubTest, TheAdButtonOffersUntilTheDailyLimit) {
    runHub();
    hub->setUiMiddle1();
    hub->getMiddleLayer()->setVisible(true);
    C_Button* ad = hub->getButton("adButton");
    // Dimmed while the cool-down runs.
    EXPECT_EQ(ad->getOpacity(), 150);
    // The cool-down runs out: the button comes back.
    hub->setAdCoolDown(1);
    // One tick takes the last second, and the button must then be bright and touchable again.
    hub->updateAds(1);
    EXPECT_EQ(ad->getOpacity(), 255);
    EXPECT_TRUE(ad->isTouchEnabled());

    dm->resetAdsDailyCount();
    // The setter adds to the day's count, which is why the count is reset first. 24 ads watched
    // still bring the offer, with the number in its text. The 1 further down makes 25, and there
    // the offer ends.
    dm->setAdsDailyCount(24);
    tapNode(ad);
    auto* box = dynamic_cast<PopupOk*>(popups()->getLastPopup());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getMessageString1()->getString(), C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_212"), {24}));
    popups()->deletePopup(box);

    dm->setAdsDailyCount(1);
    // At the daily limit the tap still sends these two requests, one of each, so both counts are
    // taken just before it.
    const int weeks = requestsTo("week_info.php"), attendance = requestsTo("attendance.php");
    tapNode(ad);
    settle();
    EXPECT_TRUE(shows("TEXT_MAIN_228"));
    EXPECT_EQ(requestsTo("week_info.php"), weeks + 1);
    EXPECT_EQ(requestsTo("attendance.php"), attendance + 1);
}

// The middle menu hands its mail and quest buttons to the store, and the hub never takes them
// back: once it has gone the store names neither, and a mail-count reply that comes after (the
// endless stage sends one) finds no badge to switch.
TEST_F(HubTest, AMailCountAfterTheHubHasGoneFindsNoButton) {
    runHub();
    hub->setUiMiddle1();
    EXPECT_EQ(dm->getPostBtnPointer(), hub->getButton("mailButton"));
    EXPECT_EQ(dm->getQuestBtnPointer(), hub->getButton("questMiddleButton"));
    // Earlier rules go first, so that the mail check is answered with the body meant for this
    // test.
    server->clearRules();
    server->addReply("post_count_check", 200, "post_data");
    server->addReply("", 200, "1");
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::getInstance();
    ASSERT_TRUE(client);
    // A weak handle does not keep the hub alive and turns null when the hub is destroyed. The raw
    // `hub` pointer could not tell.
    eng::WeakHandle<eng::Node> gone(hub);
    run(eng::Scene::create());
    // The client lets go of the hub it kept for its replies when the next request names none.
    client->onPostPostCountCheck(nullptr);
    ASSERT_FALSE(gone) << "the hub went with its scene";
    // Checked before the reply is worked through: the store must have let go of the buttons by the
    // time the answer comes.
    EXPECT_EQ(dm->getPostBtnPointer(), nullptr);
    EXPECT_EQ(dm->getQuestBtnPointer(), nullptr);
    // Here the reply is handled with the buttons already gone. The check after it proves that the
    // reply was really read; without it the test would also pass if nothing had arrived.
    settle();
    EXPECT_TRUE(client->isGift()) << "the reply was read";
}

TEST_F(HubTest, TheLeaderboardScoreStaysInside32Bits) {
    struct Case { double exp; long score; };
    // The fraction is cut off, not rounded: 1234.9 gives 1234. A value beyond the range is held at
    // 2,147,483,647, the largest signed 32-bit number, where 3,000,000,000 would not fit.
    for (const Case c : {Case{1234.9, 1234}, Case{3e9, 2147483647L}, Case{0, 0}})
        EXPECT_EQ(MainScene::leaderboardScore(c.exp), c.score) << c.exp;
    runHub();
    hub->setUiMiddle1();
    hub->getMiddleLayer()->setVisible(true);
    tapNode(hub->getButton("leaderboardButton"));
    EXPECT_EQ(hub->getLastSubmittedScore(), MainScene::leaderboardScore(dm->getTotalExp(0)));
}

TEST_F(HubTest, TheAbilityPanelsFormats) {
    struct Case { int cell; double value, second; const char* text; };
    // The cell decides the format. Cell 0 is grouped in thousands, cell 4 is a range of two
    // rounded ends (120.4 and 180.6 give 120 and 181), cell 7 has one decimal and a percent sign,
    // cell 11 one decimal alone, and cell 9 is rounded to a whole number.
    const Case cases[] = {
        {0, 12345678, 0, "12,345,678"}, {0, 10000000, 0, "10,000,000"}, {4, 120.4, 180.6, "120 ~ 181"},
        {7, 2.26, 0, "2.3%"},           {11, 33.33, 0, "33.3"},         {9, 12.6, 0, "13"},
    };
    for (const Case& c : cases) EXPECT_EQ(MainScene::statText(c.cell, c.value, c.second), c.text) << c.text;
    // Long numbers are drawn narrower to fit their cell. Exactly 10,000,000 still has the wider
    // scale.
    EXPECT_FLOAT_EQ(MainScene::powerScaleX(12345678), 0.75f);
    EXPECT_FLOAT_EQ(MainScene::powerScaleX(10000000), 0.9f);
    // The stage is padded to two digits, and longer numbers are not cut.
    EXPECT_EQ(MainScene::endlessText(7), "- 07 -");
    EXPECT_EQ(MainScene::endlessText(123), "- 123 -");
}

TEST_F(HubTest, TheAbilityPanelShowsTheHerosFigures) {
    runHub();
    hub->setUiMiddle2();
    const int hero = dm->getCharacterType();
    // The formats are proven in the test above, so comparing with statText checks what is left:
    // that the right figure of the right hero stands in the right cell.
    EXPECT_EQ(hub->getStatValueLabel(0)->getString(), MainScene::statText(0, dm->getAttackPower(hero)));
    EXPECT_FLOAT_EQ(hub->getStatValueLabel(0)->getScaleX(), MainScene::powerScaleX(dm->getAttackPower(hero)));
    EXPECT_EQ(hub->getStatValueLabel(4)->getString(), MainScene::statText(4, dm->getATK_Min(hero), dm->getATK_Max(hero)));
    const std::string mp = hub->getMpLabel()->getString();
    EXPECT_EQ(mp.substr(0, mp.find('/')), mp.substr(mp.find('/') + 1)) << "total MP twice";
    EXPECT_EQ(hub->getEndlessLabel()->getString(), MainScene::endlessText(dm->getStageInfinityNum()));
    EXPECT_FALSE(hub->getStatLayer()->getChildByName("statPanel")->isVisible()) << "built invisible";
}

TEST_F(HubTest, TheBossButtonOpensTheBossList) {
    runHub();
    hub->setUiMiddle2();
    hub->getStatLayer()->setVisible(true);
    C_Button* boss = hub->getButton("bossButton");
    // Shown by hand along with its layer, so the test does not depend on whether the player's
    // state offers the button.
    boss->setVisible(true);
    const int weeks = requestsTo("week_info.php");
    tapNode(boss);
    settle();
    // The list may lay its own guide box over itself.
    ASSERT_TRUE(popups()->getCheckPopup());
    EXPECT_EQ(popups()->getCheckPopup()->getPopIndex(), C_POPUP_MGR::POPUP_BOSS);
    EXPECT_EQ(requestsTo("week_info.php"), weeks + 1);
}

TEST_F(HubTest, TheArenaWaitsForLevel25) {
    for (const int level : {24, 25}) {
        setLevel(level);
        runHub();
        hub->setUiMiddle2();
        C_Button* arena = hub->getButton("arenaMiddleButton");
        arena->setVisible(true);
        hub->getStatLayer()->setVisible(true);
        // From level 25 on the start-up has already sent this request once, so only the difference
        // after the tap counts.
        const int before = requestsTo("pvp_my_data_update.php");
        tapNode(arena);
        settle();
        EXPECT_EQ(shows("TEXT_MAIN_171"), level < 25) << level;
        EXPECT_EQ(requestsTo("pvp_my_data_update.php") - before, level < 25 ? 0 : 1) << level;
    }
}

// ------------------------------------------------------------------------------------ results and keys

TEST_F(HubTest, ExitSavesSendsTheUpdateAndEnds) {
    runHub();
    // Put into the save without being written. Finding it in the file afterwards proves that
    // leaving wrote the save.
    save->setIntegerForKey("unsaved_marker", 7, false);
    const int updates = requestsTo("user_data_update.php");
    report(MainScene::TAG_EXIT);
    // No frame has passed since the answer, so the save is written within the callback, before the
    // game waits for the server and ends.
    EXPECT_EQ(saveFile()["unsaved_marker"].asInt(), 7);
    EXPECT_EQ(requestsTo("user_data_update.php"), updates + 1);
    settle();
    step(1);
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
}

TEST_F(HubTest, TheResetPayoutFliesTwentyStonesOfAFifth) {
    runHub();
    const double before = dm->getSoulStone();
    // The amount has to be set before the effect starts. It is split evenly over the 20 stones:
    // 1000 / 20 = 50 each.
    hub->setResetSoulStoneValue(1000);
    hub->setResetEffect1();
    EXPECT_FALSE(hub->isTouchEnabled()) << "the payout takes the touch";
    // At 3.0 s the whole amount has been paid while the touch is still locked. The lock ends
    // between here and 3.6 s.
    advance(3.0);
    EXPECT_FALSE(hub->isTouchEnabled());
    EXPECT_DOUBLE_EQ(dm->getSoulStone(), before + 1000) << "20 grants of 50";
    EXPECT_EQ(dm->getSoulStoneSprite(), hub->getSoulStoneIcon()) << "the stones fly to the hub's icon";
    EXPECT_EQ(hub->getSoulStoneLabel()->getString(), "x " + C_STATIC_CLASS::grouped(before + 1000));
    advance(0.6);
    EXPECT_TRUE(hub->isTouchEnabled()) << "given back after about 3.5 s";
    EXPECT_DOUBLE_EQ(hub->getResetSoulStoneValue(), 0);

    // A hub that goes leaves the store no icon of its own.
    run(eng::Scene::create());
    settle();
    // Checked after another scene has taken over: a pointer still held by the store would lead to
    // a destroyed icon.
    EXPECT_EQ(dm->getSoulStoneSprite(), nullptr);
}

TEST_F(HubTest, TheEpisodeLabelNamesTheLastEpisodeTold) {
    struct Case { int cleared; const char* key; };
    // The label names the episode before the cleared count: 2 names episode 1, whose title key is
    // TEXT_EPISODE_2, and 4 names episode 3, the first with a TITLE key. With 0 none has been told
    // and the label is empty.
    const Case cases[] = {{0, nullptr}, {2, "TEXT_EPISODE_2"}, {4, "TEXT_EPISODE_TITLE_4"}};
    for (const Case& c : cases) {
        dm->setEpisodeNum(c.cleared);
        runHub();
        EXPECT_EQ(hub->getEpisodeLabel()->getString(), c.key ? dm->getTextData(c.key) : std::string()) << c.cleared;
    }
    dm->setEpisodeNum(3);
    // Refreshes the label on the running hub. A count of 3 names episode 2, the last one with the
    // plain key.
    hub->setEpisodeScene();
    EXPECT_EQ(hub->getEpisodeLabel()->getString(), dm->getTextData("TEXT_EPISODE_3"));
    advance(1.5);
}

// The setup's answers reach the hub's handler and go the shared endless road: both starts write
// the save and push the stage; the reset lowers the climb and pays the stones of the stage it
// was at.
TEST_F(HubTest, TheEndlessSetupsAnswersStartOrResetThroughTheSharedRoad) {
    struct Case {
        int tag;
        bool starts;
    };
    for (const Case c : {Case{MainScene::TAG_ENDLESS_SAVE_START, true}, Case{MainScene::TAG_ENDLESS_START, true},
                         Case{MainScene::TAG_ENDLESS_RESET, false}}) {
        runHub();
        dm->setInfinityUpgradeLevel(0, 5);
        dm->setInfinityUpgradeLevel(1, 5);
        // The setter adds to the stage, so passing the difference lands on 250 from wherever the
        // round before left it. The check for 250 below confirms this.
        dm->setStageInfinityNum(250 - dm->getStageInfinityNum());
        // The tag serves as the value, so each round writes a different one, and a file left by
        // the round before cannot satisfy the check.
        save->setIntegerForKey("unsaved_marker", c.tag, false);
        const double stones = dm->getSoulStone();
        // Read before the answer, because the reset lowers the stage and the sum worked out
        // afterwards would be that of the lower one.
        const double payout = dm->getSoulStoneValueFromReset();
        ASSERT_GT(payout, 0);
        report(c.tag);
        step(2);
        eng::Scene* top = eng::Director::getInstance()->getRunningScene();
        const bool pushed = top && !top->getChildren().empty() && dynamic_cast<BATTLE_SCENE*>(top->getChildren().front());
        EXPECT_EQ(pushed, c.starts) << c.tag;
        if (c.starts) {
            EXPECT_EQ(saveFile()["unsaved_marker"].asInt(), c.tag) << "written before the stage";
            EXPECT_EQ(dm->getStageInfinityNum(), 250) << c.tag;
            // Takes the stage away again, so the next round starts without it.
            eng::Director::getInstance()->popScene();
            step(2);
        } else {
            EXPECT_LT(dm->getStageInfinityNum(), 250);
            // A little longer than the 3.5 s the payout takes, so all 20 stones have arrived when
            // the total is compared.
            advance(3.6);
            EXPECT_DOUBLE_EQ(dm->getSoulStone(), stones + payout) << "the stones of stage 250";
        }
        // Each report lays a box of its own, and none of them may stay for the next round.
        popups()->deleteAll();
    }
}

TEST_F(HubTest, TheRewardedAdByServerTicketAndAvailability) {
    runHub();
    hub->setUiMiddle1();
    // No server.
    dm->setIsServerConnect(false);
    report(MainScene::TAG_AD);
    EXPECT_TRUE(shows("TEXT_MAIN_214"));
    // A gold ticket pays 10..19 diamonds without an ad.
    dm->setIsServerConnect(true);
    setTicketDays(1);
    // The payout is random within its range, so the gain is checked against both ends.
    const double dia = dm->getDia();
    report(MainScene::TAG_AD);
    EXPECT_GE(dm->getDia() - dia, 10);
    EXPECT_LE(dm->getDia() - dia, 19);
    EXPECT_EQ(boxes(), 1u);
    EXPECT_FALSE(platform::AdMob::instance().isShowing());
    // The ticket saves the player the ad but not the wait: the button is dimmed as after a watched
    // one.
    EXPECT_EQ(hub->getButton("adButton")->getOpacity(), 150);
    // No ticket and no ad loaded.
    setTicketDays(0);
    // Drops the ad that the hub loaded when it opened. With the ticket gone as well, nothing is
    // left to offer.
    platform::AdMob::instance().reset();
    report(MainScene::TAG_AD);
    EXPECT_TRUE(shows("TEXT_MAIN_199"));
}

TEST_F(HubTest, AWatchedAdPaysOnceASkippedOneNothing) {
    runHub();
    dm->setIsServerConnect(true);
    setTicketDays(0);
    for (const bool complete : {true, false}) {
        // Loaded anew in each round, with two frames to arrive, so the second round does not
        // depend on what the first left behind.
        platform::AdMob::instance().cache("rewarded");
        step(2);
        // The outcome has to be queued before the report, as the report is what shows the ad.
        platform::AdScript::instance().pushOutcome(complete ? platform::AdOutcome::COMPLETED : platform::AdOutcome::SKIPPED);
        const double dia = dm->getDia();
        report(MainScene::TAG_AD);
        EXPECT_EQ(dm->getAdmobRewardType(), 0);
        EXPECT_TRUE(stepUntil([] { return !platform::AdMob::instance().isShowing(); }));
        // Two more frames after the ad has closed, so a reward that comes late is still counted,
        // and for a skipped ad one paid wrongly would be seen.
        step(2);
        if (complete) {
            EXPECT_GE(dm->getDia() - dia, 10);
            EXPECT_LE(dm->getDia() - dia, 19);
        } else {
            EXPECT_DOUBLE_EQ(dm->getDia(), dia) << "a skipped ad pays nothing";
        }
    }
}

TEST_F(HubTest, AdRewardsByType) {
    runHub();
    struct Case { int type; int raid; int material; };
    // Raid 0 pays no material; raid 3 pays material 20; the world boss material 22.
    const Case cases[] = {{4, 0, 0}, {4, 3, 20}, {12, 0, 22}};
    for (const Case& c : cases) {
        dm->setAdmobRewardType(c.type);
        dm->setRewardRaidNum(c.raid);
        const double before = c.material ? dm->getGroceryValue(c.material) : 0;
        // Called as the ad plugin would, without showing an ad. The store's reward type decides
        // what is paid; the amount of 1 passed here does not, since 30 pieces of material arrive.
        hub->reward("reward", "gems", 1);
        if (c.material) {
            EXPECT_DOUBLE_EQ(dm->getGroceryValue(c.material) - before, 30) << c.type;
        }
    }
    // Type 9: 50..100 diamonds with its own box.
    dm->setAdmobRewardType(9);
    double dia = dm->getDia();
    hub->reward("reward", "gems", 1);
    EXPECT_GE(dm->getDia() - dia, 50);
    EXPECT_LE(dm->getDia() - dia, 100);
    // Checked first, because taking the last element of an empty list is undefined.
    ASSERT_FALSE(eng::Device::messageBoxes().empty());
    EXPECT_EQ(eng::Device::messageBoxes().back().title, dm->getTextData("TEXT_MAIN_330"));
    // Type 8: the gold of the shop's second row.
    dm->setAdmobRewardType(8);
    const double gold = dm->getGold();
    hub->reward("reward", "gems", 1);
    // Compared with the shop's own figure, so the test follows if the price table changes.
    EXPECT_DOUBLE_EQ(dm->getGold() - gold, dm->getPurchaseGoldDest(2));
    EXPECT_EQ(eng::Device::messageBoxes().back().title, dm->getTextData("TEXT_MAIN_328"));
    // A fight's marked bonus is the store's to pay.
    dm->setAdmobRewardType(10);
    // The mark hands the payment over to the store. It must be gone afterwards, or it would also
    // claim the next reward.
    dm->markFightAdReward();
    dia = dm->getDia();
    hub->reward("reward", "gems", 1);
    EXPECT_DOUBLE_EQ(dm->getDia() - dia, 30);
    EXPECT_FALSE(dm->isFightAdReward());
}

TEST_F(HubTest, ThePackageListWantsTwelveFreePlaces) {
    standIn(C_POPUP_MGR::POPUP_PACKAGE_LIST);
    runHub();
    const int hero = dm->getCharacterType();
    // The bag is filled until exactly 12 places are free: with room for 50, the loop would stop at
    // 38 items.
    const int room = dm->getInventoryMax(hero);
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    while (static_cast<int>(items->getItemArrary().size()) + 12 < room) items->createCraftItem(hero, ITEM::WEAPON, 1, 1);
    // 12 has to come first: the second case is made by adding one more item, and its notice would
    // still be on screen if the order were turned round.
    for (const int free : {12, 11}) {
        if (free == 11) items->createCraftItem(hero, ITEM::WEAPON, 1, 1);
        StandInPopup::log().clear();
        report(MainScene::TAG_PACKAGE);
        EXPECT_EQ(opened("56"), free >= 12) << free;
        EXPECT_EQ(shows("TEXT_POP_GACHA_45"), free < 12) << free;
        if (free >= 12) {
            EXPECT_EQ(dm->getPackageType(), 101);
        }
    }
}

TEST_F(HubTest, TheBackKeyClosesTheTopOrAsksToLeave) {
    runHub();
    auto back = [] { eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK); };
    // The hidden chat window counts as a popup, so the key must treat a count of 1 as nothing
    // open. That is why the first press brings the exit box and does not close the chat.
    ASSERT_EQ(popups()->getPopupNowCount(), 1) << "only the hidden chat window";
    back();
    ASSERT_EQ(popups()->getPopupNowCount(), 2) << "the exit box";
    EXPECT_TRUE(showsOnScene("TEXT_MAIN_182"));
    back();
    EXPECT_EQ(popups()->getPopupNowCount(), 1) << "the top one closes";
    // Seven open: the draw results go first.
    for (int i = 0; i < 6; ++i) box()->showPopup(hub);
    ASSERT_EQ(popups()->getPopupNowCount(), 7);
    back();
    EXPECT_EQ(popups()->getPopupNowCount(), 6);
    EXPECT_EQ(C_INVENTORY_MGR::init()->getGachaSlotCount(), 0);
    // A blocked account is ignored.
    while (popups()->getPopupNowCount() > 1) popups()->deletePopup(popups()->getLastPopup());
    dm->setBlockType(2);
    // With just the chat window left, this press would bring the exit box and raise the count to
    // 2. For a blocked account it stays at 1.
    back();
    EXPECT_EQ(popups()->getPopupNowCount(), 1);
}

TEST_F(HubTest, APushedHubGivesTheRegistrationsBack) {
    eng::Scene* below = eng::Scene::create();
    eng::Layer* other = eng::Layer::create();
    below->addChild(other);
    run(below);
    // Registered before the hub is pushed, so there is an earlier owner to whom the place must go
    // back.
    dm->setMainSceneLayer(other);
    eng::Director::getInstance()->pushScene(MainScene::createScene());
    step(2);
    EXPECT_NE(dm->getMainSceneLayer(), other);
    auto* pushed = dynamic_cast<C_LEAVABLE_SCENE*>(eng::Director::getInstance()->getRunningScene()->getChildren().front());
    ASSERT_TRUE(pushed);
    // Leaves through the general interface for scenes that can be left, without needing the hub's
    // own type.
    pushed->leaveScene();
    step(2);
    EXPECT_EQ(dm->getMainSceneLayer(), other);
    // The cast picks the listener base of the store, so that two pointers of the same type are
    // compared.
    EXPECT_EQ(platform::AdMob::instance().getListener(), static_cast<platform::AdMobListener*>(dm))
        << "the plugins go back to the store";
}

}  // namespace
}  // namespace scenes_test
