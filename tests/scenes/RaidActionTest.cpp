// The joystick raid: its map and units as it opens, the Ruvir waking with its crystals, the
// minion groups by the clock and by the stage row, and a won raid that stays won.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/rivet/Joystick.h"
#include "core/C_SETTINGS.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/actions/IntervalActions.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/FightCommands.h"
#include "scenes/battle/StageCommands.h"
#include "scenes/SceneCommands.h"
#include "engine/visuals/ProgressTimer.h"
#include "scenes/raid/RAID_SCENE_01.h"
#include "scenes/raid/RAID_SCENE_TEST.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"
#include "screens/boss/PopupYouDie.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOk.h"
#include "ui/C_Button.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace scenes_test {
namespace {

// A stand-in whose body state the test sets (the Ruvir's phase: 0 asleep, 1 awake).
class RaidBossUnit : public StageUnit {
public:
    // Both accessors work on the one field, so a state the scene sets replaces what the test put
    // there, and a phase the test writes is what the next getState() returns.
    int getState() override { return phase; }
    void setState(int s) override { phase = s; }
    // Out of reach of the searches (as while its death plays), yet awake.
    bool isGod() override { return god; }
    // Zero from the start, so a raid opens with its boss asleep until wake() writes 1.
    int phase = 0;
    // Kept apart from phase so that a test can have a boss that is awake and yet not counted, as
    // the won-raid test needs.
    bool god = false;
};

// A monster's shot in flight across the battle layer (its sprite's move carries it), as the
// bullet registry's own tests build one: nothing of the raid's units is needed to make it.
class FlyingShot : public C_BULLET {
public:
    // The move covers 10000 px in 100 s, so the shot flies at 100 px a second and is still under
    // way at the end of the tests that use it. Two readings of x() half a second apart therefore
    // differ by about 50 px while it flies and by nothing while it is held.
    explicit FlyingShot(eng::Node* layer) {
        m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 4, 4));
        m_pSprite->setPosition(100, 150);
        layer->addChild(m_pSprite);
        m_pSprite->runAction(eng::MoveBy::create(100.0f, eng::Vec2(10000, 0)));
        // Registered like a real shot, so what the scene does to the registry's bullets reaches
        // this one too. The tests make it with new, keep a bare pointer and do not delete it.
        C_BULLETMGR::getInstance()->appendBullet(this);
    }
    float x() const { return m_pSprite->getPositionX(); }
};

// One name for the table that the expectations read and that setTableCell changes, so both sides
// of a comparison come from the same rows.
constexpr const char* kTable = RAID_SCENE_TEST::kStageTable;
// From the push: the 1.1-s fade-in, then the boss loop's first tick 0.8 s after the start.
constexpr double kLoopRuns = 2.0;

// Drives RAID_SCENE_TEST over a lobby. A test enters with enterRaid, lets kLoopRuns pass so the
// boss loop ticks, calls wake() for the fight proper, and ends it through winNow, winWith or fall.
// leaveRaid brings the hub back, so a loop over cases can enter again.
class RaidActionTest : public StageFixture {
protected:
    // One command through the channel, its reply parsed.
    static Json::Value reply(const std::string& line) {
        // The parse result is not looked at. A member that is absent reads as null, whose asBool()
        // is false, so the callers' checks on "ok" fail by themselves when the reply lacks it.
        Json::Value v;
        Json::Reader().parse(eng::CommandChannel::instance().execute(line), v);
        return v;
    }
    void SetUp() override {
        StageFixture::SetUp();
        // The boss code gets the class that boss() casts to; every other code gets a plain
        // StageUnit, which is what lets ofCode and the pet checks read number, level, position and
        // size straight from the units.
        C_UNITMGR::setBattleClassHook([](int code) -> C_UNIT* {
            if (code == RAID_SCENE_TEST::kBossCode) return new RaidBossUnit();
            return new StageUnit();
        });
        standIn({C_POPUP_MGR::POPUP_CLEAR_RESULT, C_POPUP_MGR::POPUP_DEFEAT, C_POPUP_MGR::POPUP_YOU_DIE});
    }
    RAID_SCENE_TEST* enterRaid(int stageNum = 1) {
        // The lobby is started once per test. Later entries in a loop reuse it, which keeps
        // LOBBY_SCENE_01 as the single scene under the raid, as the stack checks expect.
        if (!lobby) runLobby();
        // Set before the scene is made, since the boss and the stone take their number and level
        // from this stage's row. Tests that change the selection after this call keep the units of
        // the row they entered with.
        dm->setSelectStageNum(stageNum);
        eng::Scene* s = RAID_SCENE_TEST::scene();
        raid = dynamic_cast<RAID_SCENE_TEST*>(s->getChildByName("RAID_SCENE_TEST"));
        // The base fixture's helpers work on stage and the tests here on raid, so both must point
        // at the same object; whoever replaces one has to replace the other.
        stage = raid;
        eng::Director::getInstance()->pushScene(s);
        // Emptied at each entry, so opened() counts the popups of this raid alone and a loop can
        // expect 1 in every round.
        StandInPopup::log().clear();
        // A single frame, which leaves the fade-in running. Tests that need the boss loop add
        // kLoopRuns themselves.
        step(1);
        return raid;
    }
    // Null once the raid has no boss. Tests that use the result without a check must have one
    // standing.
    RaidBossUnit* boss() const { return dynamic_cast<RaidBossUnit*>(raid->getBoss()); }
    // Live units of a type code, oldest first.
    std::vector<StageUnit*> ofCode(int code) const {
        std::vector<StageUnit*> out;
        // Each match goes to the front, which turns the order of enemies() round. Index 0 is then
        // the unit made first, and the summon test relies on that to walk the groups in the order
        // they were placed.
        for (StageUnit* u : enemies())
            if (u->getUnitType() == code) out.insert(out.begin(), u);
        return out;
    }
    int minions() const { return static_cast<int>(ofCode(RAID_SCENE_TEST::kMinionCode).size()); }
    // The stone falls: the Ruvir wakes (its Dead step does this in the game).
    void wake() {
        // Burying alone is followed by deleteDeadUnit() so the stones are out of the unit list
        // before the phase changes. The scene notices the new phase at its next tick, so tests let
        // at least 0.15 s pass before they look.
        for (StageUnit* s : ofCode(RAID_SCENE_TEST::kStoneCode)) s->bury();
        C_UNITMGR::getInstance()->deleteDeadUnit();
        boss()->phase = 1;
    }
    // Columns 9 to 13 hold the sizes of groups 1 to 5, so g runs from 0 to 4; g = 4 reads column
    // 13. The row is the one selected at the time of the call, and a cell that is no number counts
    // as 0.
    int rowCount(int g) const { return std::atoi(dm->getXmlGameData(kTable, dm->getSelectStageNum(), 9 + g)); }
    int summonSize() const {
        int n = 0;
        for (int g = 0; g < 5; ++g) n += rowCount(g);
        return n;
    }

    // Everything falls; the clear check runs at once and the records come 5 s later.
    void winNow() {
        // The check is called by hand instead of waiting for its timer; 5.1 s then carries the
        // raid just past the 5 s mark.
        killEnemies();
        raid->checkClear(1.0f);
        advance(5.1);
    }
    // The same win with the play time and best combo the records will see.
    void winWith(float seconds, int bestCombo) {
        // The waits add up to the same 5.1 s as in winNow, split at 4.05 s. The clock goes on
        // running after the clear, so the figures are written about a second before they are
        // recorded: 100 s set here is stored within 1 s of 100.
        killEnemies();
        raid->checkClear(1.0f);
        advance(4.05);
        playTo(seconds, bestCombo);
        advance(1.05);
    }
    void playTo(float seconds, int bestCombo) {
        raid->setPlayTime(seconds);
        // Both counters are emptied before the new value goes in, so the combo recorded is the one
        // given here and not a higher one left from the fight.
        dm->resetComboNow();
        dm->resetComboMax();
        dm->setComboNow(bestCombo);
    }
    void fall() {
        // 2.6 s is enough for the fall to reach its popup, so callers may look at topPopup()
        // straight after. A test that expects no popup has to wait at least as long.
        hero()->die();
        advance(2.6);
    }
    void setEnergy(double e) {
        // Written to the save and then loaded by initDataAll(), so the manager's own figure
        // follows. Changing the save alone would leave getPowerRoll() as it was.
        save->setDoubleForKey("power_roll", e, true);
        dm->initDataAll();
    }
    RAID_SCENE_TEST* running() const {
        // The raid is taken as the first child of the running scene. The cast gives null when some
        // other scene runs, which leaveRaid uses to skip the tear-down.
        return dynamic_cast<RAID_SCENE_TEST*>(eng::Director::getInstance()->getRunningScene()->getChildren().front());
    }
    void leaveRaid() {
        // The running raid is ended, not the stored pointer, because an automatic restart or a
        // retry may have replaced it. The popups go next, then the scenes above the hub; the two
        // frames let the change of scene happen before both pointers are dropped.
        if (RAID_SCENE_TEST* r = running()) r->gameOver(r);
        C_POPUP_MGR::getInstance()->deleteAll();
        eng::Director::getInstance()->popToRootScene();
        step(2);
        stage = raid = nullptr;
    }

    RAID_SCENE_TEST* raid = nullptr;
};

TEST_F(RaidActionTest, OpensOnTheRaidMapWithTheHeroPetsSleepingBossAndStone) {
    // Read before entering, because opening the raid is what raises this quest value by one.
    const int questBefore = dm->getQuest_Story_Value(15);
    // Seven pets are selected for five places. Numbers 9 and 11 are left over, and the check on
    // slot 5 further down shows that they get no place.
    for (int j : {0, 2, 3, 5, 6, 9, 11}) dm->setPetSelectBtn(j, true, false);
    enterRaid(2);
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(dm->getQuest_Story_Value(15), questBefore + 1);

    // Tiles: the far plane 4 w apart from 1.9 w, the others 2 w apart from 0.9 w; odd ones mirrored.
    eng::Node* planes[4] = {raid->getLayerBg1(), raid->getLayerBg2(), raid->getLayerBg3(), raid->getLayerBg4()};
    // In tile widths: tile 2 of the far plane stands at 1.9 + 8 = 9.9 w, tile 2 of the others at
    // 0.9 + 4 = 4.9 w. The step is the scaled width of a tile, so neighbours meet edge to edge,
    // and the mirrored ones match at the seam.
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(eng::stringFormat("plane %d tile %d", k, i));
            auto* tile = dynamic_cast<eng::Sprite*>(planes[k]->getChildByName(eng::stringFormat("raid_tile_%d_%d", k, i)));
            ASSERT_NE(tile, nullptr);
            const float w = tile->getContentSize().width, scale = k == 0 ? 4.0f : 2.0f;
            EXPECT_FLOAT_EQ(tile->getPositionX(), k == 0 ? 1.9f * w + 4 * w * i : 0.9f * w + 2 * w * i);
            EXPECT_FLOAT_EQ(tile->getScaleX(), i % 2 ? -scale : scale);
        }
    }
    for (eng::Node* n : {raid->getParallaxNode(), raid->getLayerCha(), raid->getLayerBg4()}) EXPECT_FLOAT_EQ(n->getPositionX(), -256);
    // Four spears one room width apart, at 0, 960, 1920 and 2880.
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(raid->getSpear(k)->getPositionX(), 960.0f * k);

    // The first five selected pets, the third higher and smaller.
    const float W = eng::Director::getInstance()->getWinSize().width;
    struct Pet {
        int num;
        eng::Vec2 at;
        float scale;
    };
    // The places go by order of selection and not by pet number: pet 3 is the third chosen, so it
    // gets the small raised place at (50, 180).
    const Pet pets[5] = {{0, {-10, 150}, 3}, {2, {20, 150}, 3}, {3, {50, 180}, 1.5f}, {5, {80, 150}, 3}, {6, {110, 150}, 3}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        auto* p = dynamic_cast<StageUnit*>(raid->getRaidPet(k));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(raid->getRaidPetNum(k), pets[k].num);
        EXPECT_EQ(p->number, pets[k].num);
        EXPECT_EQ(p->position, pets[k].at);
        EXPECT_FLOAT_EQ(p->scale, pets[k].scale);
    }
    EXPECT_EQ(raid->getRaidPetNum(5), -1);

    auto* ruvir = boss();
    ASSERT_NE(ruvir, nullptr);
    EXPECT_EQ(ruvir->position, eng::Vec2(512, 90));
    EXPECT_EQ(ruvir->target, eng::Vec2(W / 2 + 2344, 90));
    // Column 8 is the boss's number and column 15 its level, read from row 2 because the raid was
    // entered with stage 2. The stone has to share that level.
    EXPECT_EQ(ruvir->number, std::atoi(dm->getXmlGameData(kTable, 2, 8)));
    EXPECT_EQ(ruvir->level, std::atoi(dm->getXmlGameData(kTable, 2, 15)));
    EXPECT_EQ(ruvir->variant, 1);
    const auto stones = ofCode(RAID_SCENE_TEST::kStoneCode);
    ASSERT_EQ(stones.size(), 1u);
    EXPECT_EQ(stones[0]->target, eng::Vec2(212, 90));
    EXPECT_EQ(stones[0]->level, ruvir->level);
    EXPECT_EQ(hero()->position, eng::Vec2(512, 120));
    EXPECT_EQ(hero()->getUnitType(), 9);

    EXPECT_EQ(raid->getPlayTimeLabel()->getString(), "PlayTime : 00:00");
    EXPECT_TRUE(bgmPlaying("sounds/6.bgm_tower.mp3"));
    EXPECT_EQ(dm->getNowPosition(), 4);
}

TEST_F(RaidActionTest, TheStoneWakesTheRuvirTwoCrystalsOnceThenMinionsEveryTenSeconds) {
    enterRaid(1);
    advance(kLoopRuns + 5);
    // Asleep: nothing comes, however long the hero waits.
    EXPECT_EQ(minions(), 0);
    // A sleeping boss keeps the raid in room 0, and the room number moves to 1 together with the
    // waking.
    EXPECT_FALSE(raid->isBossAwake());
    EXPECT_EQ(raid->getRoomNum(), 0);

    wake();
    advance(0.15);
    EXPECT_TRUE(raid->isBossAwake());
    EXPECT_EQ(raid->getRoomNum(), 1);
    const auto crystals = ofCode(RAID_SCENE_TEST::kCrystalCode);
    ASSERT_EQ(crystals.size(), 2u);
    // The crystals stand 212 px to either side of the boss's 512: 512 - 212 = 300 and 512 + 212 =
    // 724.
    EXPECT_EQ(crystals[0]->position, eng::Vec2(300, 90));
    EXPECT_EQ(crystals[1]->position, eng::Vec2(724, 90));
    EXPECT_TRUE(raid->isScheduled(&TEST_SCENE::checkFailed));

    // Minions 3.0 s after waking, then every 10.0 s (with the crystals still standing: no clear).
    advance(2.6);
    EXPECT_EQ(minions(), 0);
    // Counted from the waking: 0.15 + 2.6 = 2.75 s is still short of the first group at 3.0 s, and
    // 0.4 s more makes 3.15 s. The next pair does the same round 13.0 s, with looks at 12.85 s and
    // 13.25 s.
    advance(0.4);
    EXPECT_EQ(minions(), summonSize());
    advance(9.7);
    EXPECT_EQ(minions(), summonSize());
    advance(0.4);
    EXPECT_EQ(minions(), 2 * summonSize());
    // The crystals never come twice.
    EXPECT_EQ(ofCode(RAID_SCENE_TEST::kCrystalCode).size(), 2u);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_CLEAR_RESULT), 0);
}

TEST_F(RaidActionTest, SummonsPlaceGroupsByTheWaveAndTheSummonKind) {
    enterRaid(1);
    advance(kLoopRuns);
    wake();
    advance(0.15);
    // With the crystals gone and setSummon called by hand, the minions counted below come from
    // these calls and not from the raid's timer.
    for (StageUnit* c : ofCode(RAID_SCENE_TEST::kCrystalCode)) c->bury();
    C_UNITMGR::getInstance()->deleteDeadUnit();

    raid->setSummon(1);
    // Oldest first, so the index k can run on through the five groups while g and i count within
    // them.
    auto first = ofCode(RAID_SCENE_TEST::kMinionCode);
    ASSERT_EQ(static_cast<int>(first.size()), summonSize());
    int k = 0;
    for (int g = 0; g < 5; ++g) {
        // Columns 3 to 7 hold the unit numbers of the groups whose sizes stand in columns 9 to 13.
        const int id = std::atoi(dm->getXmlGameData(kTable, 1, 3 + g));
        for (int i = 0; i < rowCount(g); ++i, ++k) {
            SCOPED_TRACE(eng::stringFormat("group %d unit %d", g + 1, i));
            const StageUnit* u = first[static_cast<size_t>(k)];
            EXPECT_EQ(u->number, id);
            EXPECT_GE(u->position.x, 30);
            EXPECT_LE(u->position.x, 910);
            // The places lie on a grid of 20 px from 30: the last is 30 + 44 * 20 = 910. Group 5
            // differs from the others in height, anywhere from 170 to 189 instead of on the 90
            // line.
            EXPECT_EQ(std::fmod(u->position.x - 30, 20.0f), 0);
            if (g == 4) {
                EXPECT_GE(u->position.y, 170);
                EXPECT_LE(u->position.y, 189);
            } else {
                EXPECT_EQ(u->position.y, 90);
            }
            EXPECT_EQ(u->box, eng::Rect(0, 0, 80, 60));
            // Zero marks an ordinary minion here; the leader of the other kind of summon carries
            // 1.5.
            EXPECT_FLOAT_EQ(u->size, 0);
        }
    }
    // Cleared so that the second summon is counted from none.
    killEnemies();

    // Any other summon: a leader of one group at the room's middle, group 5 on the 180 line.
    raid->setSummon(2);
    auto later = ofCode(RAID_SCENE_TEST::kMinionCode);
    // One more than the row's total, because the leader comes on top of the groups. It is made
    // first and so stands at index 0.
    ASSERT_EQ(static_cast<int>(later.size()), summonSize() + 1);
    EXPECT_EQ(later[0]->position, eng::Vec2(480, 90));
    EXPECT_FLOAT_EQ(later[0]->size, 1.5f);
    // Group 5 is placed last, so its units are the final rowCount(4) entries of the list.
    for (size_t i = later.size() - static_cast<size_t>(rowCount(4)); i < later.size(); ++i) EXPECT_EQ(later[i]->position.y, 180);
    killEnemies();

    // A count beyond the pool is cut to it.
    const int others = summonSize() - rowCount(0);
    setTableCell(kTable, 1, 9, "60");
    raid->setSummon(1);
    EXPECT_EQ(minions(), RAID_SCENE_TEST::kPoolSize + others);
}

TEST_F(RaidActionTest, AWonRaidStaysWonNoGroupAndNoDefeatAfterTheClear) {
    enterRaid(1);
    advance(kLoopRuns);
    wake();
    advance(0.15);
    // The clear's first check comes 2 s after waking; everything falls before it but the Ruvir,
    // which no search counts any more while the loop still sees it awake.
    for (StageUnit* u : enemies())
        if (u != boss()) u->bury();
    // The phase stays 1, so the loop still takes the boss for awake while the clear's search
    // passes over it. That is the state in which a won raid could go on summoning.
    boss()->god = true;
    C_UNITMGR::getInstance()->deleteDeadUnit();
    advance(2.0);
    // The boss is still there, so the clear was decided by the search for monsters and not by the
    // boss having gone.
    ASSERT_NE(raid->getBoss(), nullptr);
    // Both timers stopped is the sign that the clear was taken: the loop that brings minions and
    // the check that would find the hero fallen.
    EXPECT_FALSE(raid->isScheduled(&TEST_SCENE::update2));
    EXPECT_FALSE(raid->isScheduled(&TEST_SCENE::checkFailed));
    // The minion timer would have fired here, and the hero falls before the result.
    advance(1.5);
    EXPECT_EQ(minions(), 0);
    // The hero falls about 3.65 s after the waking, and the 3 s that follow are longer than the
    // 2.6 s in which fall() expects a popup, so a defeat would have shown by now.
    hero()->die();
    advance(3.0);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_YOU_DIE), 0);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 0);
    EXPECT_TRUE(played("sounds/success.mp3"));
}

TEST_F(RaidActionTest, NoClearWhileAnyMonsterStands) {
    enterRaid(1);
    advance(kLoopRuns);
    wake();
    // Past the first group at 3.0 s, so there are minions to remove. The next group is due at 13
    // s, which leaves the crystals and the boss as what holds the clear back.
    advance(4.0);
    ASSERT_GT(minions(), 0);
    for (StageUnit* u : ofCode(RAID_SCENE_TEST::kMinionCode)) u->bury();
    C_UNITMGR::getInstance()->deleteDeadUnit();
    // The crystals and the Ruvir still stand.
    advance(2.0);
    // The check has been running since 2 s after the waking. That it is still scheduled at 6 s
    // shows that it looked and did not clear.
    EXPECT_TRUE(raid->isScheduled(&TEST_SCENE::checkClear));
    EXPECT_TRUE(raid->isScheduled(&TEST_SCENE::update2));
}

TEST_F(RaidActionTest, TheSpeedButtonCyclesOneOneAndAHalfAndAHalf) {
    enterRaid(1);
    advance(kLoopRuns);
    struct Case {
        float before, after;
    };
    // The first three cases are the cycle itself; the last shows that a speed outside it, such as
    // the boosted 2.0, drops back to 1.0. Each round sets the manager's value by hand, since the
    // button steps on from that value.
    for (const Case& c : {Case{1.0f, 1.5f}, Case{1.5f, 0.5f}, Case{0.5f, 1.0f}, Case{2.0f, 1.0f}}) {
        SCOPED_TRACE(c.before);
        dm->setGameSpeed(c.before);
        raid->onSpeedButton();
        EXPECT_FLOAT_EQ(dm->getGameSpeed(), c.after);
        EXPECT_EQ(raid->getSpeedLabel()->getString(), eng::stringFormat("X%.1f", c.after));
        EXPECT_FLOAT_EQ(eng::Director::getInstance()->getScheduler()->getTimeScale(), c.after);
    }
}

TEST_F(RaidActionTest, TheSpeedAtCreationFollowsTheVipBoost) {
    struct Case {
        bool vip;
        double stored;
        float speed;
        const char* label;
    };
    // The stored speed and the boost together choose the speed in force, and the caption is
    // checked on its own because it is not that figure: a stored 1.5 under the boost runs at 2.0
    // and shows X3.0, while a stored 2.0 without it runs at 1.5 and shows X2.0.
    for (const Case& c : {Case{true, 1.5, 2.0f, "X3.0"}, Case{false, 2.0, 1.5f, "X2.0"}, Case{true, 2.0, 2.0f, "X1.0"},
                          Case{false, 0.5, 0.5f, "X0.5"}}) {
        SCOPED_TRACE(c.label);
        // All of it has to stand before enterRaid, as the speed is chosen when the raid is made.
        // The boost flag follows the reload, so the case's value is the one the raid finds.
        save->setDoubleForKey("game_speed", c.stored, true);
        dm->initDataAll();
        dm->setIsVip(c.vip);
        enterRaid(1);
        EXPECT_FLOAT_EQ(dm->getGameSpeed(), c.speed);
        EXPECT_EQ(raid->getSpeedLabel()->getString(), c.label);
        leaveRaid();
    }
}

TEST_F(RaidActionTest, AVipSpeedChangeKeepsOneTickPerRealSecond) {
    save->setDoubleForKey("game_speed", 1.5, true);
    dm->initDataAll();
    dm->setIsVip(false);
    enterRaid(1);
    advance(kLoopRuns);
    // Time left on the boost while the flag is still off; the tick that finds it raises the flag
    // and the speed together.
    raid->setVipRemain(100);
    advance(1.05);  // the next tick switches the boost on
    ASSERT_TRUE(dm->getIsVip());
    EXPECT_FLOAT_EQ(dm->getGameSpeed(), 2.0f);
    EXPECT_EQ(raid->getSpeedLabel()->getString(), "X3.0");
    EXPECT_FLOAT_EQ(eng::Director::getInstance()->getScheduler()->getTimeScale(), 2.0f);
    // Moves the first reading away from a tick's edge, so that the 3.02 s after it hold exactly
    // three ticks whatever the frame steps add up to.
    advance(0.1);
    // The boost counts down once a tick: three ticks in three real seconds, not four.
    const int before = raid->getVipRemain();
    advance(3.02);
    EXPECT_EQ(before - raid->getVipRemain(), 3);
}

TEST_F(RaidActionTest, TheStageTitleCountsWithinItsGroupOfTen) {
    struct Case {
        int stageNum;
        const char* number;
    };
    // Stage 10 closes the first group and shows as 10, not as 00; stage 1 is padded to two digits.
    // Both take the same title text, number 0.
    for (const Case& c : {Case{10, "-10-"}, Case{1, "-01-"}}) {
        enterRaid(c.stageNum);
        const std::string title = raid->getStageNameLabel()->getString();
        EXPECT_EQ(title, dm->getTextData("TEXT_MAP_INFO_0") + " " + c.number);
        leaveRaid();
    }
}

TEST_F(RaidActionTest, ASecondTouchOnPauseLeavesOneBox) {
    enterRaid(1);
    advance(kLoopRuns);
    const int before = C_POPUP_MGR::getInstance()->getPopupNowCount();
    // The second press comes while the raid is already paused and must add no popup, or one answer
    // would leave another box lying over the raid.
    raid->onPauseButton();
    raid->onPauseButton();
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupNowCount(), before + 1);
    EXPECT_TRUE(raid->isPaused());
    EXPECT_FLOAT_EQ(raid->getJoystickLayer()->getPositionY(), -300);
    // Answers the box as its continue button would. The controls, parked 300 px below the screen
    // while it was up, have to come back to their place.
    report(topPopup(), TEST_SCENE::TAG_PAUSE_CONTINUE);
    EXPECT_EQ(raid->getJoystickLayer()->getPosition(), eng::Vec2(0, 0));
    EXPECT_FALSE(raid->isPaused());
}

TEST_F(RaidActionTest, TheBackKeyOpensAndClosesThePauseBoxOnceTheBattleRuns) {
    enterRaid(1);
    // Pressed in the fade-in, before the battle has started, so the key has to go unheard.
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    EXPECT_FALSE(raid->isPaused()) << "locked until the battle starts";
    advance(kLoopRuns + 1.0);  // the controls have slid in
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    ASSERT_TRUE(raid->isPaused());
    EXPECT_FLOAT_EQ(raid->getJoystickLayer()->getPositionY(), -300);
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    EXPECT_FALSE(raid->isPaused());
    EXPECT_EQ(raid->getJoystickLayer()->getPosition(), eng::Vec2(0, 0));
    // Gone from the raid's children and not just hidden, so that the next press can open a new
    // box.
    EXPECT_EQ(raid->getChildByName("pause_popup"), nullptr);
}

TEST_F(RaidActionTest, StarsByPlayTimeAndBestCombo) {
    struct Case {
        float seconds;
        int combo, stars;
    };
    // The cases fit one star for the clear, one more for less than 120 s and one more for a combo
    // of at least 30. So 119 s with 29 gives 1 + 1 + 0 = 2, and 120 s with 29 gives 1.
    for (const Case& c : {Case{119, 30, 3}, Case{120, 30, 2}, Case{119, 29, 2}, Case{120, 29, 1}, Case{0, 0, 2}})
        EXPECT_EQ(RAID_SCENE_TEST::clearStars(c.seconds, c.combo), c.stars) << c.seconds << " s, combo " << c.combo;
}

TEST_F(RaidActionTest, AClearRecordsTheStageAndOpensTheResult) {
    struct Case {
        int reached, selected, after;
    };
    // The campaign stage moves on only below 440 and below the selected number.
    for (const Case& c : {Case{2, 5, 3}, Case{5, 5, 5}, Case{440, 441, 440}}) {
        SCOPED_TRACE(c.reached);
        // The setter adds its argument to the stored number, hence the difference: going from 3 to
        // 5 passes 2. The line after it makes sure of the result.
        dm->setKingdomStageNum(c.reached - dm->getKingdomStageNum());
        ASSERT_EQ(dm->getKingdomStageNum(), c.reached);
        enterRaid(1);
        // Changed once the raid is up, so it opens on the units of stage 1 while the clear is
        // booked under the selected number. In the last case 440 is below 441, and it is the cap
        // that keeps it there.
        dm->setSelectStageNum(c.selected);
        advance(kLoopRuns);
        winWith(100, 31);
        EXPECT_EQ(dm->getKingdomStageNum(), c.after);
        EXPECT_EQ(opened(C_POPUP_MGR::POPUP_CLEAR_RESULT), 1);
        const int type = dm->getSelectStageType(), difficulty = dm->getStageDifficulty(type);
        if (c.selected <= 40) {  // the store keeps records of stages 1..40 of a type
            // Records count from zero, so stage 5 is kept at index 4. The time may be off by the
            // second that runs between setting it and storing it; the combo has to match exactly,
            // and 100 s with 31 earns all three stars.
            EXPECT_NEAR(dm->getClearStageTime(type, difficulty, c.selected - 1), 100, 1);
            EXPECT_EQ(dm->getClearStageCombo(type, difficulty, c.selected - 1), 31);
            EXPECT_EQ(dm->getClearStageStar(type, difficulty, c.selected - 1), 3);
        }
        leaveRaid();
    }
}

TEST_F(RaidActionTest, TheAutomaticRestartSpendsTenEnergyOrShowsTheNoEnergyBox) {
    // Ten is the exact price and nine is just short of it, so the two rounds stand on either side
    // of the limit.
    for (double energy : {10.0, 9.0}) {
        SCOPED_TRACE(energy);
        setEnergy(energy);
        dm->setIsAutoRestart_Kingdom(true, true);
        enterRaid(1);
        advance(kLoopRuns);
        // Kept for comparing addresses only; after a restart this raid has been replaced.
        RAID_SCENE_TEST* before = raid;
        winNow();
        step(2);
        if (energy >= 10) {
            EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 0);
            EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "RAID_SCENE_TEST"}));
            EXPECT_NE(running(), before) << "a fresh raid";
            EXPECT_EQ(opened(C_POPUP_MGR::POPUP_CLEAR_RESULT), 0);
            // The fixture follows the new raid before any more time passes, since its helpers work
            // through these pointers. The 1.1 s after that let the new raid's fade-in finish.
            stage = raid = running();
            advance(1.1);
        } else {
            EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 9);
            ASSERT_NE(topPopup(), nullptr);
            EXPECT_EQ(topPopup()->getPopIndex(), C_POPUP_MGR::POPUP_BATTLE);
            EXPECT_EQ(topPopup()->getName(), "no_energy_popup");
            EXPECT_TRUE(showsText(raid, dm->getTextData("TEXT_KINGDOM_STAGE_36")));
        }
        leaveRaid();
    }
}

TEST_F(RaidActionTest, RetryAndNextStageWantTenEnergyAndTakeNone) {
    struct Case {
        int tag;
        int stageNum;
        double energy;
        bool restarts;
        int stageAfter;
        const char* toast;
    };
    // The three accepted cases need exactly the ten they have and keep it. The fourth lacks one
    // energy; the fifth has enough but is at stage 440, so its message is about the stage. No
    // message is given where the raid restarts, and that branch does not read it.
    const Case cases[] = {
        {TEST_SCENE::TAG_PAUSE_REPLAY, 1, 10, true, 1, nullptr},
        {TEST_SCENE::TAG_RETRY, 1, 10, true, 1, nullptr},
        {TEST_SCENE::TAG_NEXT, 1, 10, true, 2, nullptr},
        {TEST_SCENE::TAG_RETRY, 1, 9, false, 1, "TEXT_KINGDOM_STAGE_36"},
        {TEST_SCENE::TAG_NEXT, 440, 10, false, 440, "TEXT_KINGDOM_STAGE_44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::stringFormat("tag %d stage %d energy %.0f", c.tag, c.stageNum, c.energy));
        setEnergy(c.energy);
        enterRaid(1);
        // Set after entering, so that 440 is what the next-stage button starts from while the raid
        // itself runs on row 1.
        dm->setSelectStageNum(c.stageNum);
        advance(kLoopRuns);
        raid->setPausePopup();
        Custom_Pop* box = topPopup();
        ASSERT_NE(box, nullptr);
        RAID_SCENE_TEST* before = raid;
        report(box, c.tag);
        step(2);
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.energy) << "nothing is taken";
        EXPECT_EQ(dm->getSelectStageNum(), c.stageAfter);
        if (c.restarts) {
            EXPECT_NE(running(), before);
            EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "RAID_SCENE_TEST"}));
            stage = raid = running();
            advance(1.1);
        } else {
            // A refusal must leave the same raid and the same box, so the player can still choose
            // another button.
            EXPECT_EQ(running(), before);
            EXPECT_EQ(topPopup(), box) << "the box stays";
            EXPECT_TRUE(showsText(raid, dm->getTextData(c.toast)));
        }
        leaveRaid();
    }
}

TEST_F(RaidActionTest, TheFirstDeathOffersAFreeReviveTheSecondEndsTheRaid) {
    // An empty purse, so a revive that cost diamonds could not be offered here.
    save->setDoubleForKey("dia", 0, true);
    dm->initDataAll();
    enterRaid(1);
    advance(kLoopRuns);
    wake();
    advance(3.2);
    ASSERT_GT(minions(), 0);
    // Picked before the fall and kept, because the revive is expected to stun the monsters that
    // were already standing.
    StageUnit* minion = ofCode(RAID_SCENE_TEST::kMinionCode).front();
    fall();
    ASSERT_NE(topPopup(), nullptr);
    EXPECT_EQ(topPopup()->getPopIndex(), C_POPUP_MGR::POPUP_YOU_DIE) << "free: no diamonds needed";
    // The flag is up as soon as the offer is shown, before it is answered. It is what sends the
    // second fall to the defeat.
    EXPECT_TRUE(dm->getIsResurrection());

    report(topPopup(), PopupYouDie::kReviveTag);
    EXPECT_DOUBLE_EQ(hero()->getHp(), hero()->getMaxHp());
    // The full HP is there at once, while the stun, the controls and the defeat check are looked
    // at 0.3 s later. Without that check back on its timer a second fall would go unseen.
    advance(0.3);
    EXPECT_FLOAT_EQ(minion->stunSeconds, 3.0f);
    EXPECT_EQ(raid->getJoystickLayer()->getPosition(), eng::Vec2(0, 0));
    EXPECT_TRUE(raid->isScheduled(&TEST_SCENE::checkFailed));

    fall();
    // Still one offer in all: the second fall adds a defeat and no further revive.
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_YOU_DIE), 1);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 1);
}

// The raid's fall leaves the shots in the air flying on under the revive offer; the defeat
// box of a second fall holds them.
TEST_F(RaidActionTest, AFallLeavesTheShotsFlyingUntilTheDefeatBoxHoldsThem) {
    struct Case {
        bool reviveUsed;
        int popup;
        bool flies;
    };
    for (const Case& c : {Case{false, C_POPUP_MGR::POPUP_YOU_DIE, true}, Case{true, C_POPUP_MGR::POPUP_DEFEAT, false}}) {
        SCOPED_TRACE(c.reviveUsed ? "second fall" : "first fall");
        enterRaid(1);
        advance(kLoopRuns);
        wake();
        advance(0.2);
        // Set in the running raid and before the fall, which reads it to choose between the revive
        // offer and the defeat.
        dm->setIsResurrection(c.reviveUsed);
        // Made right before the fall, in the layer the battle's own shots fly in. After the 2.6 s
        // of fall() it is at most about 360 px along, far from the end of its move, so a standing
        // shot has been held and has not simply arrived.
        auto* shot = new FlyingShot(raid->getLayerBattle());
        fall();
        ASSERT_NE(topPopup(), nullptr);
        ASSERT_EQ(topPopup()->getPopIndex(), c.popup);
        const float before = shot->x();
        advance(0.5);
        EXPECT_EQ(shot->x() > before, c.flies) << before << " -> " << shot->x();
        leaveRaid();
        StandInPopup::log().clear();
    }
}

TEST_F(RaidActionTest, DecliningTheReviveOpensTheDefeat) {
    enterRaid(1);
    advance(kLoopRuns);
    wake();
    advance(0.2);
    fall();
    report(topPopup(), PopupYouDie::kLeaveTag);
    // The defeat follows the refusal after a short wait, not in the same frame.
    advance(0.25);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 1);
}

TEST_F(RaidActionTest, HomeLeavesThroughAOneSecondCurtain) {
    enterRaid(1);
    advance(kLoopRuns);
    raid->setPausePopup();
    report(topPopup(), TEST_SCENE::TAG_PAUSE_HOME);
    // This raid empties its unit list first and lets the curtain fall over what remains; the room
    // raid does it the other way round.
    EXPECT_EQ(C_UNITMGR::getInstance()->getHero(), nullptr) << "the raid is torn down before its curtain falls";
    EXPECT_FALSE(raid->isScheduled(&TEST_SCENE::update2));
    // Looks at 0.9 s and 1.2 s, one on each side of the curtain's one second.
    advance(0.9);
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "RAID_SCENE_TEST"})) << "the curtain still falls";
    advance(0.3);
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01"}));
    EXPECT_EQ(dm->getGamePlayScene(), 1);
    EXPECT_NE(dm->getUILayer(), nullptr) << "the lobby's layers are registered again";
    // The raid went with its scene, so the fixture must not reach for it any more.
    stage = raid = nullptr;
}

// A leave by no curtain (the back road, the command channel's fight end) tears the raid down
// too: its units held the raid's nodes, which go with the scene.
TEST_F(RaidActionTest, ALeaveWithoutTheCurtainEmptiesTheRegistries) {
    enterRaid(1);
    advance(kLoopRuns);
    // There have to be units first, or the empty list below would prove nothing.
    ASSERT_FALSE(C_UNITMGR::getInstance()->getUnitList().empty());
    raid->setPopScene();
    // Checked before any frame runs: the list has to be empty by the time setPopScene returns, not
    // once the scene has gone.
    EXPECT_TRUE(C_UNITMGR::getInstance()->getUnitList().empty());
    step(2);
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01"}));
    stage = raid = nullptr;
}

TEST_F(RaidActionTest, ThePauseBoxesAreTheRaidsMessageBoxes) {
    enterRaid(1);
    advance(kLoopRuns + 1.0);
    struct Case {
        bool backKey;
        const char* title;
        const char* captions[3];
        int boxTag;
    };
    // The first case is the pause button's box and the second the one setPausePopup opens. They
    // share the frame and the layout and differ in their texts and tag; -1 means that the tag is
    // not checked.
    const Case cases[] = {
        {false, "TEXT_KINGDOM_STAGE_25", {"TEXT_KINGDOM_STAGE_29", "TEXT_KINGDOM_STAGE_30", "TEXT_KINGDOM_STAGE_31"}, -1},
        {true, "TEXT_INFINITY_STAGE_27", {"TEXT_INFINITY_STAGE_31", "TEXT_INFINITY_STAGE_32", "TEXT_INFINITY_STAGE_33"},
         2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (c.backKey) raid->setPausePopup();
        else raid->onPauseButton();
        auto* box = dynamic_cast<PopupOk*>(topPopup());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPopIndex(), C_POPUP_MGR::POPUP_OK);
        if (c.boxTag >= 0) {
            EXPECT_EQ(box->getTag(), c.boxTag);
        }
        EXPECT_EQ(box->getTitleString()->getString(), dm->getTextData(c.title));
        ASSERT_NE(box->getBackgroundImage(), nullptr);
        EXPECT_EQ(box->getBackgroundImage()->getFrameName(), "00_box_L.png");
        EXPECT_FLOAT_EQ(box->getBackgroundImage()->getScale(), 1.0f);
        const eng::Vec2 centre = box->getBackgroundImage()->getPosition();
        for (int tag = 0; tag < 3; ++tag) {
            eng::ui::Button* b = nullptr;
            for (eng::Node* n : box->getChildren())
                if (auto* candidate = dynamic_cast<eng::ui::Button*>(n); candidate && candidate->getTag() == tag) b = candidate;
            ASSERT_NE(b, nullptr) << tag;
            EXPECT_EQ(b->getRendererNormal()->getFrameName(), "00_box01.png");
            // The tags 0, 1 and 2 stand at -84, 0 and +84 from the middle of the frame and 50
            // below it, in the order of the captions.
            EXPECT_EQ(b->getPosition(), centre + eng::Vec2(84.0f * static_cast<float>(tag - 1), -50));
            EXPECT_EQ(b->getTitleText(), dm->getTextData(c.captions[tag]));
        }
        // Closes this box, so that the next case opens its own over a running raid.
        report(box, TEST_SCENE::TAG_PAUSE_CONTINUE);
        EXPECT_FALSE(raid->isPaused());
    }
}

TEST_F(RaidActionTest, EachStageTypeLaysTheRaidsOwnGimmickInTheWavesRoom) {
    struct Case {
        int type;
        bool timed;
        int code;  // projectile type, or the objects' unit type code
        bool object;
        size_t count;
        float y;
        std::function<bool(size_t i, float x)> place;  // in the first wave's room
        int damage, kind;
    };
    // The quarter points of a 960 px room: 240 and 720.
    auto pair = [](size_t i, float x) { return x == (i == 0 ? 240.0f : 720.0f); };
    // Any whole hundred from 100 to 1000, since this place is drawn by chance and the test can
    // check the grid but not the value.
    auto spot = [](size_t, float x) { return x >= 100 && x <= 1000 && static_cast<int>(x) % 100 == 0; };
    const Case cases[] = {
        // The rolling blow crawls left at 60 px/s from 1160 by the time it is looked at.
        {1, true, 101, false, 1, 95, [](size_t, float x) { return x > 1120 && x <= 1160; }, 100, 0},
        {2, false, 102, false, 2, 90, pair, 5000, 1000},
        {3, false, 100, true, 2, 190, pair, 0, 0},
        {4, false, 104, true, 2, 90, pair, 0, 0},
        {5, false, 105, false, 18, 100, [](size_t i, float x) { return x == 100.0f + 150.0f * static_cast<float>(i); },
         3000, 1000},
        {6, false, 106, true, 2, 90, pair, 0, 0},
        {7, false, 107, true, 2, 90, [](size_t i, float x) { return x == (i == 0 ? 100.0f : 860.0f); }, 0, 0},
        {8, true, 108, false, 1, 340, spot, 2000, 0},
        {9, false, 109, true, 2, 90, pair, 0, 0},
        {10, false, 110, true, 1, 90, [](size_t, float x) { return x == 450.0f; }, 0, 0},
        {11, false, 111, false, 2, 90, pair, 1000, 1000},
        {12, true, 112, false, 1, 190, spot, 1000, 0},
    };
    // Finds the hazards that live in the bullet registry, by their factory type; empty entries are
    // skipped. Hazards that are units are found through ofCode instead.
    auto hazards = [](int type) {
        std::vector<C_BULLET*> out;
        for (C_BULLET* b : C_BULLETMGR::getInstance()->getBullets())
            if (b && b->getFactoryType() == type) out.push_back(b);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        enterRaid(1);
        advance(kLoopRuns);
        wake();
        advance(0.2);
        ASSERT_EQ(raid->getRoomNum(), 1);
        // The type is changed with the raid already in room 1 and right before the gimmick is
        // started, so one kind of raid can show all twelve.
        dm->setSelectStageType(c.type);
        // What a wave start lays: the room gimmicks a second later, the timed ones after 5 s
        // of live monsters (the Ruvir and its crystals stand throughout).
        raid->startStageGimmick();
        // Two looks round the due moment: 0.9 s and 1.1 s for the gimmicks that come after one
        // second, 4.7 s and 5.2 s for those that come after five.
        advance(c.timed ? 4.7 : 0.9);
        EXPECT_TRUE(c.object ? ofCode(c.code).empty() : hazards(c.code).empty()) << "too early";
        advance(c.timed ? 0.5 : 0.2);
        std::vector<float> xs, ys;
        if (c.object) {
            const std::vector<StageUnit*> made = ofCode(c.code);
            ASSERT_EQ(made.size(), c.count);
            for (StageUnit* u : made) {
                xs.push_back(u->position.x);
                ys.push_back(u->position.y);
                EXPECT_EQ(u->number, 1);
                EXPECT_EQ(u->level, 30);
                // The height is the hazard's own and not the hero's, so it heads along its line
                // towards the hero's x.
                EXPECT_EQ(u->target, eng::Vec2(hero()->x(), c.y)) << "heading for the hero";
                EXPECT_EQ(u->box.size, eng::Size(80, 60));
            }
        } else {
            const std::vector<C_BULLET*> laid = hazards(c.code);
            ASSERT_EQ(laid.size(), c.count);
            for (C_BULLET* b : laid) {
                EXPECT_FLOAT_EQ(b->getAtk(), static_cast<float>(c.damage));
                EXPECT_EQ(b->getBulletType(), c.kind);
                EXPECT_EQ(b->getSprite()->getParent(), raid->getLayerCha());
                // The highest order there is, so these hazards are drawn over the other children
                // of the characters' layer.
                EXPECT_EQ(b->getSprite()->getLocalZOrder(), INT_MAX);
                xs.push_back(b->getSprite()->getPositionX());
                ys.push_back(b->getSprite()->getPositionY());
            }
        }
        for (size_t i = 0; i < xs.size(); ++i) {
            EXPECT_TRUE(c.place(i, xs[i])) << "#" << i << " at x " << xs[i];
            // Type 8 is already falling from 340 when it is looked at, so its height is checked
            // further down as less than 340.
            if (c.type != 8) {
                EXPECT_FLOAT_EQ(ys[i], c.y) << "#" << i;
            }
        }
        if (c.timed) {
            // The next one is 2.0..4.9 s away (type 1) or 1.0..2.4 s (types 8 and 12).
            const float wait = raid->getStageObjectTime();
            const float low = c.type == 1 ? 2.0f : 1.0f, high = c.type == 1 ? 4.9f : 2.4f;
            // The countdown was set when the hazard came and has run for a moment since, so a
            // freshly drawn 2.0 may already read lower; 0.55 s is the allowance, which makes the
            // lower limit 1.45 for type 1 and 0.45 for the others.
            EXPECT_GE(wait, low - 0.55f);
            EXPECT_LE(wait, high);
        }
        if (c.type == 8) {
            EXPECT_LT(ys[0], 340) << "it falls";
            EXPECT_NE(raid->getLayerCha()->getChildByName("hazard_dust"), nullptr);
        }
        leaveRaid();
    }
}

TEST_F(RaidActionTest, TheTimedGimmicksWaitWhileNoMonsterLives) {
    enterRaid(1);
    advance(kLoopRuns);
    wake();
    advance(0.2);
    dm->setSelectStageType(12);
    raid->startStageGimmick();
    advance(1.5);
    // Everything falls, but the raid is kept from its clear to watch the countdown.
    raid->unschedule(&TEST_SCENE::checkClear);
    killEnemies();
    // Read some 1.5 s into the 5 s countdown. The 10 s that follow would see it through if it ran
    // on without monsters.
    const float held = raid->getStageObjectTime();
    advance(10.0);
    EXPECT_FLOAT_EQ(raid->getStageObjectTime(), held) << "the countdown stands";
    EXPECT_TRUE(C_BULLETMGR::getInstance()->getBullets().empty());
    // One monster is enough to set the countdown going again, and it goes on from where it stood.
    addEnemy(600);
    advance(0.5);
    EXPECT_LT(raid->getStageObjectTime(), held) << "and runs again with a monster";
}

TEST_F(RaidActionTest, TheSpeedButtonAndLookArrowsStandOutsideTheDeveloperMode) {
    // The mode has to be set before the raid is built, as it decides which controls are made. The
    // settings are shared beyond this test, so the last line puts the mode to 2 again.
    C_SETTINGS::init()->set("game_mode", "1");
    enterRaid(1);
    ASSERT_NE(raid->getSpeedBtn(), nullptr);
    EXPECT_EQ(raid->getSpeedBtn()->getOpacity(), 0) << "invisible, still touchable";
    EXPECT_EQ(raid->getSpeedLabel()->getOpacity(), 0);
    EXPECT_NE(raid->getJoystickLayer()->getChildByName("costume_left"), nullptr);
    EXPECT_NE(raid->getJoystickLayer()->getChildByName("costume_right"), nullptr);
    EXPECT_EQ(raid->getStopMotionCheck(), nullptr) << "the other developer controls stay away";
    const float UH = raid->getUILayer()->getContentSize().height;
    // This raid's level label stands at x 15; the room raid's stands at 13.
    EXPECT_EQ(raid->getLevelLabel()->getPosition(), eng::Vec2(15, UH - 9));
    leaveRaid();
    C_SETTINGS::init()->set("game_mode", "2");
}

TEST_F(RaidActionTest, AClearedRaidStageBringsNoAutomaticPlaySwitches) {
    // A raid stage once cleared: the stage's automatic play switches (and a stored automatic
    // mode 1, which in the raid means potions) must not take the hero's hands.
    dm->setStageClearLatestNum(dm->getSelectStageType(), 10);
    dm->setAutoType(1);
    enterRaid(1);
    // Two seconds beyond the loop's first tick, by when the controls have slid in, so anything
    // automatic would have had its chance to start.
    advance(kLoopRuns + 2.0);
    EXPECT_EQ(raid->getAutoPlayBtn(), nullptr);
    EXPECT_FALSE(raid->isAutoPlay());
    EXPECT_TRUE(raid->isScheduled(&TEST_SCENE::updateJoystick)) << "the stick steers";
    EXPECT_FALSE(raid->isScheduled(&TEST_SCENE::autoPotion)) << "this raid starts no automation";
}

TEST_F(RaidActionTest, APauseRequestOpensTheBoxWithinASecond) {
    enterRaid(1);
    advance(kLoopRuns + 1.0);
    // Raises the request instead of pressing a button. The raid looks for it once a second, hence
    // the wait of 1.05 s, and has to lower it, or the box would be asked for again after closing.
    dm->setIsPause(2, true);
    advance(1.05);
    EXPECT_TRUE(raid->isPaused());
    EXPECT_NE(raid->getChildByName("pause_popup"), nullptr);
    EXPECT_FALSE(dm->getIsPause(2)) << "the request is lowered";
}

TEST_F(RaidActionTest, TheEndOfASlotsCoolDownTakesItsBlockerAndGaugeAway) {
    enterRaid(1);
    advance(kLoopRuns + 1.0);
    eng::Node* controls = raid->getJoystickLayer();
    // Using the slot lays a blocker with tag 300 and a gauge with tag 1003 over it and dims its
    // button; these three signs have to go together at the end.
    raid->skillBtn(2);
    ASSERT_NE(controls->getChildByTag(300), nullptr) << "the touch blocker";
    eng::Node* gauge = controls->getChildByTag(1003);
    ASSERT_NE(gauge, nullptr);
    EXPECT_LT(raid->getSkillBtn(2)->getOpacity(), 255);
    // Called by hand with the gauge, as at the end of the cool-down, so the test need not wait for
    // it to run out.
    raid->progressOver3(gauge);
    EXPECT_EQ(controls->getChildByTag(300), nullptr);
    EXPECT_EQ(controls->getChildByTag(1003), nullptr);
    EXPECT_EQ(raid->getSkillBtn(2)->getOpacity(), 255);
    EXPECT_EQ(raid->getSkillCoolTimer(2), nullptr);
}

TEST_F(RaidActionTest, TheLookArrowsGoRoundTwentyFiveCostumes) {
    enterRaid(1);
    advance(kLoopRuns);
    struct Case {
        int from;
        bool right;
        int to;
    };
    // Zero is the look a raid opens with and lies outside the ring of 1 to 25: left from 0 or from
    // 1 both give 25, and right from 25 gives 1.
    for (const Case& c : {Case{0, false, 25}, Case{1, false, 25}, Case{25, true, 1}, Case{0, true, 1}, Case{24, true, 25}}) {
        for (int i = 0; i < 30 && raid->getCostumeNum() != c.from; ++i) raid->onCostumeArrow(true);
        // The arrows do not lead back to 0, so a raid freshly entered is how the test gets there.
        if (c.from == 0) {
            leaveRaid();
            enterRaid(1);
        }
        ASSERT_EQ(raid->getCostumeNum(), c.from);
        raid->onCostumeArrow(c.right);
        EXPECT_EQ(raid->getCostumeNum(), c.to) << c.from << (c.right ? " right" : " left");
    }
}

TEST_F(RaidActionTest, TheTestKeyLetsTheStickGoUnderThePauseBox) {
    enterRaid(1);
    advance(kLoopRuns + 1.0);
    // The frozen stick step publishes nothing while the box is up; the test key clears what
    // it last published.
    raid->setPausePopup();
    dm->setJoystickDirection(2);
    step(2);
    // Still 2 after two frames, so the stick step is not publishing over it; the 0 seen further
    // down is then the key's doing.
    ASSERT_EQ(dm->getJoystickDirection(), 2);
    eng::InputInjector::pressKey(eng::KeyCode::KEY_TEST);
    step(2);
    EXPECT_EQ(dm->getJoystickDirection(), 0);
    EXPECT_TRUE(raid->isPaused()) << "the test key leaves the box up";
}

TEST_F(RaidActionTest, ThePotionBarAndTheSecondSkillBarComeOnlyWhenAskedFor) {
    enterRaid(1);
    advance(kLoopRuns);
    EXPECT_EQ(raid->getPotions().button(0), nullptr) << "the raid's set-up builds no potion bar";
    // Builds the bar that the raid's own set-up leaves out. Its parts come hidden: six bases 22.5
    // px apart, the last at W - 280 + 112.5 = W - 167.5, and four buff icons 20 px apart.
    raid->setBtn();
    const float W = raid->getUILayer()->getContentSize().width, H = raid->getUILayer()->getContentSize().height;
    for (int k = 0; k < 6; ++k) {
        ASSERT_NE(raid->getPotions().base(k), nullptr);
        EXPECT_EQ(raid->getPotions().base(k)->getPosition(), eng::Vec2(W - 280 + 22.5f * static_cast<float>(k), 50));
        EXPECT_FALSE(raid->getPotions().base(k)->isVisible());
    }
    for (int j = 0; j < 4; ++j) {
        ASSERT_NE(raid->getPotions().buffIcon(j), nullptr);
        EXPECT_EQ(raid->getPotions().buffIcon(j)->getPosition(), eng::Vec2(W / 2 - 180 + 20.0f * static_cast<float>(j), H - 45));
        EXPECT_FALSE(raid->getPotions().buffIcon(j)->isVisible());
    }
    EXPECT_EQ(raid->getTestParryBtn(), nullptr);
    raid->setSkillTest();
    ASSERT_NE(raid->getTestParryBtn(), nullptr);
    EXPECT_FLOAT_EQ(raid->getTestParryBtn()->getScale(), 1.0f);
    EXPECT_EQ(raid->getTestParryBtn()->getOpacity(), 0);
}

TEST(RaidTwinTextTest, TheBossTextFollowsTheMapAndTheStagesPlace) {
    // (map, stage) -> key: the stage's place in its map's period, ten stages a boss index.
    struct Case {
        int map, stageNum;
        const char* key;
    };
    // Stages ending in 5 name a semi-boss and those ending in 0 a boss. The index runs on from map
    // to map: map 0 takes 1 to 6 for its 60 stages, so stage 15 of map 1, in that map's second
    // ten, gives 6 + 2 = 8. Map 7 gives the same key as map 0.
    const Case cases[] = {{0, 10, "TEXT_BOSS_INFO_1"}, {0, 5, "TEXT_BOSS_SEMI_INFO_1"}, {0, 60, "TEXT_BOSS_INFO_6"},
                          {1, 15, "TEXT_BOSS_SEMI_INFO_8"}, {2, 40, "TEXT_BOSS_INFO_16"}, {3, 20, "TEXT_BOSS_INFO_18"},
                          {4, 10, "TEXT_BOSS_INFO_21"}, {5, 5, "TEXT_BOSS_SEMI_INFO_22"}, {7, 10, "TEXT_BOSS_INFO_1"}};
    for (const Case& c : cases) EXPECT_EQ(RAID_SCENE_01::bossTextKey(c.map, c.stageNum), c.key) << c.map << "/" << c.stageNum;
}

// Drives the room raid, RAID_SCENE_01, which has four rooms in a row. enterTwin brings it to its
// first room, emptyRoom and walkToLastRoom play it forward, and leave() ends it and empties the
// popup log, which enterTwin does not do.
class RaidRoomsTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        standIn({C_POPUP_MGR::POPUP_CLEAR_RESULT, C_POPUP_MGR::POPUP_DEFEAT, C_POPUP_MGR::POPUP_YOU_DIE,
                 C_POPUP_MGR::POPUP_CARD_SELECT});
    }
    RAID_SCENE_01* enterTwin(int stageNum) {
        if (!lobby) runLobby();
        // Map 0 throughout, since this raid reads its rows and files its records by map.
        dm->setSelectMapNum(0);
        dm->setSelectStageNum(stageNum);
        eng::Scene* s = RAID_SCENE_01::scene();
        twin = dynamic_cast<RAID_SCENE_01*>(s->getChildByName("RAID_SCENE_01"));
        stage = twin;
        eng::Director::getInstance()->pushScene(s);
        step(1);
        advance(2.2);  // the fade-in, then the room machine's first tick 1 s after the start
        return twin;
    }
    // Every group of the current room comes and falls; answers how many came.
    int emptyRoom() {
        int groups = 0;
        // update2 on its timer is the sign that the room has no more groups to bring. The limit of
        // 20 rounds ends the loop if that does not happen, and the caller then sees a wrong count.
        for (int i = 0; i < 20 && !twin->isScheduled(&TEST_SCENE::update2); ++i) {
            advance(1.05);
            if (enemyCount() > 0) {
                ++groups;
                killEnemies();
            }
        }
        advance(0.1);
        return groups;
    }
    float bar() const { return twin->getNaviProgress()->getPercentage(); }
    // Rooms 1..3 emptied and left; returns once the room machine has seen the last walk-out.
    void walkToLastRoom() {
        // The exit lines lie 960 px apart. The hero is put one pixel beyond, because standing on
        // the line itself does not open the next room.
        const float exits[3] = {1010, 1970, 2930};
        for (int r = 1; r <= 3; ++r) {
            emptyRoom();
            hero()->setX(exits[r - 1] + 1);
            // Steps of 0.05 s, so on return the change of room is at most that old; the banner
            // test counts its times from here.
            for (int i = 0; i < 40 && twin->getRoomNum() == r; ++i) advance(0.05);
        }
        // A failure here leaves this helper but not the test that called it, which then goes on in
        // the wrong room.
        ASSERT_EQ(twin->getRoomNum(), 4);
    }
    // Ends the twin or the story stage, whichever is up, back to the hub with no popup left.
    void leave() {
        // Works through stage because the test may be in a story stage with no twin. The order is
        // that of leaveRaid: end the scene, drop the popups, go back to the hub, then forget the
        // pointers.
        stage->gameOver(stage);
        C_POPUP_MGR::getInstance()->deleteAll();
        eng::Director::getInstance()->popToRootScene();
        step(2);
        stage = twin = nullptr;
        StandInPopup::log().clear();
    }

    RAID_SCENE_01* twin = nullptr;
};

// The twin's fall, as a stage's, holds every shot in the air where it is.
TEST_F(RaidRoomsTest, TheTwinsAndTheStagesFallHoldTheShotsInTheAir) {
    for (bool twinRaid : {true, false}) {
        SCOPED_TRACE(twinRaid ? "twin" : "stage");
        if (twinRaid) {
            enterTwin(12);
        } else {
            enterStage();
            reachRoom1();
        }
        auto* shot = new FlyingShot(stage->getLayerBattle());
        advance(0.1);
        // Read after 0.1 s of flight and compared with the place after the fall, to show that the
        // shot did move. An equal reading half a second later then means it was held.
        const float launched = shot->x();
        hero()->die();
        advance(2.6);
        const float held = shot->x();
        EXPECT_GT(held, launched) << "it flew until the fall";
        advance(0.5);
        EXPECT_EQ(shot->x(), held);
        leave();
    }
}

TEST_F(RaidRoomsTest, TheBossBannerComesHalfASecondInAndTheParryFourSecondsAfterIt) {
    enterTwin(10);
    walkToLastRoom();
    // The walk-out was seen within the last 0.05 s: the banner is due 0.45..0.5 s from here.
    eng::Node* ui = twin->getUILayer();
    advance(0.4);
    EXPECT_EQ(ui->getChildByName("boss_plate"), nullptr) << "not yet at 0.4 s";
    advance(0.15);
    ASSERT_NE(ui->getChildByName("boss_plate"), nullptr);
    // And the parry button's prompt and glow 4 s into the entrance.
    advance(3.85);
    // Between 4.40 and 4.45 s after the walk-out, with the entrance at 0.5 s and the prompt due at
    // 4.5 s. The next 0.15 s brings it to at least 4.55 s.
    EXPECT_EQ(twin->getJoystickLayer()->getChildByName("parry_effect"), nullptr);
    advance(0.15);
    EXPECT_NE(twin->getJoystickLayer()->getChildByName("parry_effect"), nullptr);
    ASSERT_NE(twin->getParryBtn(), nullptr);
    EXPECT_TRUE(twin->getParryBtn()->isVisible());
    leave();
}

TEST_F(RaidRoomsTest, TheArrowsStepThroughTheBossAnimationsAndLeaveTheHeroAlone) {
    enterTwin(12);
    struct Case {
        int from;
        bool right;
        int to;
    };
    // A ring of 28, from 0 to 27, where 0 is a member: right from 27 gives 0 and left from 0 gives
    // 27. Thirty presses are enough to reach any starting point.
    const Case cases[] = {{0, false, 27}, {27, true, 0}, {0, true, 1}, {1, false, 0}, {26, true, 27}};
    // A costume change would add its flash under the hero's sprite, so an unchanged count of
    // children shows that the arrows left the hero alone.
    const size_t looks = hero()->getSprite()->getChildrenCount();
    for (const Case& c : cases) {
        for (int i = 0; i < 30 && twin->getBossAniNum() != c.from; ++i) twin->onCostumeArrow(true);
        ASSERT_EQ(twin->getBossAniNum(), c.from);
        twin->onCostumeArrow(c.right);
        EXPECT_EQ(twin->getBossAniNum(), c.to) << c.from << (c.right ? " right" : " left");
    }
    EXPECT_EQ(hero()->getSprite()->getChildrenCount(), looks) << "no costume flash on the hero";
    EXPECT_STREQ(RAID_SCENE_01::bossAnimation(1), "enter2");
    EXPECT_STREQ(RAID_SCENE_01::bossAnimation(27), "body_idle2");
    leave();
}

TEST_F(RaidRoomsTest, TheClearFilesItsRecordsUnderTheSelectedMap) {
    dm->setIsAutoRestart_Kingdom(false, true);
    enterTwin(12);
    // A type that differs from the map's 0, so that a record filed under the wrong one of the two
    // would be found below.
    dm->setSelectStageType(3);
    // The clear is called with no time passing in between, so the stored time can be compared
    // exactly. Stage 12 is kept at index 11.
    twin->setPlayTime(100);
    dm->resetComboMax();
    dm->setComboNow(31);
    twin->setClearPop1();
    const int map = dm->getSelectMapNum(), difficulty = dm->getStageDifficulty(map);
    EXPECT_EQ(dm->getClearStageTime(map, difficulty, 11), 100);
    EXPECT_EQ(dm->getClearStageCombo(map, difficulty, 11), 31);
    EXPECT_EQ(dm->getClearStageStar(map, difficulty, 11), 3);
    EXPECT_EQ(dm->getStageClearLatestNum(map), 12);
    EXPECT_EQ(dm->getClearStageTime(3, dm->getStageDifficulty(3), 11), 0) << "nothing under the stage type";
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_CLEAR_RESULT), 1);
    leave();
}

TEST_F(RaidRoomsTest, TheRewardShowPaysUnderItsVeilThenClears) {
    dm->setIsAutoRestart_Kingdom(false, true);
    enterTwin(12);
    // Taken before the show starts, so the payment can be told from what the save already held.
    const double dia = dm->getDia();
    twin->getStageReward();
    ASSERT_NE(twin->getRewardLayer(), nullptr);
    EXPECT_TRUE(twin->getRewardLayer()->isVisible());
    advance(3.1);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 1) << "the diamond as the icons arrive";
    EXPECT_FALSE(twin->getRewardLayer()->isVisible());
    EXPECT_TRUE(played("sounds/ef_getgold.mp3"));
    advance(0.5);
    EXPECT_TRUE(played("sounds/success.mp3")) << "then the clear";
    // The order is payment at about 3 s, clear sound within the next half second, result popup
    // about a second later.
    advance(1.1);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_CLEAR_RESULT), 1);
    leave();
}

TEST_F(RaidRoomsTest, TheTwinSteersAStunnedHeroAndPublishesNoDirection) {
    enterTwin(12);
    advance(1.0);  // the controls are in
    hero()->setStunned(true);
    // Zeroed first, so that a direction published while the stick is held would show.
    dm->setJoystickDirection(0);
    const float before = hero()->x();
    const eng::Vec2 centre = twin->getJoystick()->getPosition();
    eng::InputInjector::down(1, centre);
    // A drag of 40 px to the right of the stick's centre, held for half a second; the hero's x has
    // to grow although he is stunned.
    eng::InputInjector::move(1, centre + eng::Vec2(40, 0));
    advance(0.5);
    EXPECT_GT(hero()->x(), before) << "stunned, still steered";
    EXPECT_EQ(dm->getJoystickDirection(), 0) << "no direction published";
    eng::InputInjector::up(1, centre);
    step(2);
    const int jumps = hero()->jumps;
    twin->setHeroJump();
    EXPECT_EQ(hero()->jumps, jumps + 1) << "the jump is the state table's to refuse";
    leave();
}

TEST_F(RaidRoomsTest, TheTwinsDashRunsItsFullTimeWhateverEndsTheDashState) {
    for (bool thorn : {false, true}) {
        SCOPED_TRACE(thorn);
        enterTwin(12);
        advance(1.0);
        twin->setHeroDash();
        ASSERT_TRUE(twin->isScheduled(&TEST_SCENE::updateDash));
        // Takes the dash state away while the dash is running, once by itself and once with a
        // thorn hit. The timer has to outlast both and stop by its own time.
        hero()->setIsDash(false);
        if (thorn) hero()->setIsThornHit(true);
        step(3);
        EXPECT_TRUE(twin->isScheduled(&TEST_SCENE::updateDash)) << "the dash goes on";
        advance(0.3);
        EXPECT_FALSE(twin->isScheduled(&TEST_SCENE::updateDash)) << "until its 0.3 s are over";
        leave();
    }
}

TEST_F(RaidRoomsTest, TheStartDrinksAndCastsByTheStoredAutomaticMode) {
    struct Case {
        int mode;
        bool potions, skills;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        SCOPED_TRACE(c.mode);
        // The slots are emptied and slot 0 gets three before the raid is entered, because both the
        // stock and the mode are taken up at its start.
        dm->resetPotionEa();
        dm->setPotionEa(0, 3);
        dm->setAutoType(c.mode);
        enterTwin(12);
        EXPECT_EQ(twin->isScheduled(&TEST_SCENE::autoPotion), c.potions);
        EXPECT_EQ(twin->isScheduled(&TEST_SCENE::autoSkill), c.skills);
        // No bar is built: the potion goes down unseen once the HP falls far enough.
        hero()->setMaxHpNow(100000);
        // 1000 of 100000 is one per cent, low enough for the automatic potion. The count is
        // checked as less than three because more than one may go down within 0.1 s.
        hero()->setHpNow(1000);
        advance(0.1);
        if (c.potions) {
            EXPECT_LT(twin->getPotions().count(0), 3);
            EXPECT_EQ(hero()->potions.front(), 0);
        } else {
            EXPECT_EQ(twin->getPotions().count(0), 3);
            EXPECT_TRUE(hero()->potions.empty());
        }
        EXPECT_EQ(twin->getPotions().button(0), nullptr);
        leave();
    }
}

TEST_F(RaidRoomsTest, TheTwinsBarShowsItsSpeedAndTrailsItsHpWithoutEdges) {
    enterTwin(12);
    ASSERT_NE(twin->getSpeedBtn(), nullptr);
    EXPECT_EQ(twin->getSpeedBtn()->getOpacity(), 255);
    EXPECT_EQ(twin->getSpeedLabel()->getOpacity(), 255);
    const float UH = twin->getUILayer()->getContentSize().height;
    EXPECT_EQ(twin->getLevelLabel()->getPosition(), eng::Vec2(13, UH - 9));
    EXPECT_FLOAT_EQ(twin->getDashBtn()->getScale(), 1.5f);
    // The part that a stage uses for its low-HP edges is not built here, so the HP may fall low
    // without them.
    EXPECT_EQ(twin->getLowHpTop(), nullptr);
    // The HP is lowered by hand with no blow struck, so the hit flag has to be raised as well.
    // After 14 frames the trailing bar reads 35, already past the 40 per cent of the HP itself.
    hero()->setHpNow(hero()->getMaxHp() * 0.4);
    hero()->setIsHit(true);
    step(14);
    EXPECT_NEAR(twin->getHpTrailBar()->getPercentage(), 35, 0.01);
    leave();
}

TEST_F(RaidRoomsTest, HomeTearsTheTwinDownAtTheEndOfItsHalfSecondCurtain) {
    enterTwin(12);
    twin->setPausePopup();
    report(topPopup(), TEST_SCENE::TAG_PAUSE_HOME);
    // Here the units stay until the curtain is down, unlike the joystick raid, which drops them at
    // once. The looks at 0.4 s and 0.6 s stand on either side of the half second.
    EXPECT_NE(C_UNITMGR::getInstance()->getHero(), nullptr) << "the rooms stand while the curtain falls";
    advance(0.4);
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "RAID_SCENE_01"}));
    advance(0.2);
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01"}));
    EXPECT_EQ(C_UNITMGR::getInstance()->getHero(), nullptr);
    EXPECT_EQ(dm->getGamePlayScene(), 1);
    stage = twin = nullptr;
}

TEST_F(RaidRoomsTest, RoomsOpenPastTheirExitLinesWithTheBarAndTheirGroups) {
    struct Case {
        int stageNum;
        float bars[4];
    };
    // The first figure is the progress bar on entering room 1, and figure r the bar after leaving
    // room r. A plain stage and a boss stage divide the bar differently, and both end at 100.
    for (const Case& c : {Case{12, {13, 42, 70.5f, 100}}, Case{10, {11.5f, 38, 65.3f, 100}}}) {
        SCOPED_TRACE(c.stageNum);
        enterTwin(c.stageNum);
        ASSERT_EQ(twin->getRoomNum(), 1);
        EXPECT_FLOAT_EQ(bar(), c.bars[0]);
        const float exits[3] = {1010, 1970, 2930};
        const int groups[3] = {1, 2, 2};
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(emptyRoom(), groups[r - 1]);
            hero()->setX(exits[r - 1]);
            advance(0.2);
            EXPECT_EQ(twin->getRoomNum(), r) << "the exit line itself keeps the hero in";
            // A monster in the room holds the way out.
            StageUnit* late = addEnemy(exits[r - 1] - 100);
            // Half a pixel past the line would let the hero out, so it is the monster that keeps
            // the room at r. Once it is gone he passes without moving again.
            hero()->setX(exits[r - 1] + 0.5f);
            advance(0.2);
            EXPECT_EQ(twin->getRoomNum(), r);
            late->bury();
            C_UNITMGR::getInstance()->deleteDeadUnit();
            advance(0.2);
            EXPECT_EQ(twin->getRoomNum(), r + 1);
            EXPECT_FLOAT_EQ(bar(), c.bars[r]);
        }
        if (c.stageNum == 12) {
            // The last room's one large monster, at the level every other spawn takes.
            auto last = enemies();
            ASSERT_EQ(last.size(), 1u);
            EXPECT_EQ(last[0]->position, eng::Vec2(3360, 90));
            EXPECT_FLOAT_EQ(last[0]->size, 2.0f);
            EXPECT_EQ(last[0]->level, std::atoi(dm->getXmlGameData("thorn_wick_map_00", 12, 15)));
        } else {
            // The boss stage's entrance half a second on: controls away, the zoom, then the
            // stage boss.
            advance(0.4);
            // The walk-out was at most 0.2 s before the last wait, so the 0.4 s since then brings
            // the time past the half second at which the entrance starts.
            EXPECT_FLOAT_EQ(twin->getJoystickLayer()->getPositionY(), -300);
            advance(2.0);
            ASSERT_NE(twin->getBoss(), nullptr);
            EXPECT_EQ(twin->getBoss()->getUnitType(), 71);
            // Column 8 of the map's row is the boss's number here too, read from row 10.
            EXPECT_EQ(twin->getBoss()->getUnitNum(), std::atoi(dm->getXmlGameData("thorn_wick_map_00", 10, 8)));
        }
        // The last room's own group comes too; everything falls.
        for (int i = 0; i < 8; ++i) {
            // Eight rounds of 1.05 s, so groups that come one after another are each struck down
            // before the wait for the result.
            advance(1.05);
            killEnemies();
        }
        advance(6.0);
        EXPECT_EQ(opened(C_POPUP_MGR::POPUP_CLEAR_RESULT), 1) << "the clear after the last monster falls";
        twin->gameOver(twin);
        C_POPUP_MGR::getInstance()->deleteAll();
        eng::Director::getInstance()->popToRootScene();
        step(2);
        stage = twin = nullptr;
        StandInPopup::log().clear();
    }
}

TEST_F(RaidActionTest, ASceneCommandsPopLeavesTheRoomRaidByItsHomeRoadAndTakesItsUnitsAlong) {
    // A bare pop took the raid's nodes away but left its hero and monsters in the battle list:
    // the next battle's hero then aimed at a unit whose picture was gone.
    installSceneCommands();
    runLobby();
    // Entered through the command and not through enterTwin, so the fixture's pointers are not set
    // and the test reads the stack and the unit list instead.
    ASSERT_TRUE(reply("scene push RAID_SCENE_01 12")["ok"].asBool());
    advance(6);
    ASSERT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "RAID_SCENE_01"}));
    ASSERT_FALSE(C_UNITMGR::getInstance()->getUnitList().empty()) << "the raid's hero and monsters stand";
    ASSERT_TRUE(reply("scene pop")["ok"].asBool());
    // The way home has a curtain, so the stack is watched frame by frame, for 600 frames at most.
    for (int i = 0; i < 600 && stack() != std::vector<std::string>{"LOBBY_SCENE_01"}; ++i) step(1);
    ASSERT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01"}));
    step(2);
    EXPECT_TRUE(C_UNITMGR::getInstance()->getUnitList().empty());
    stage = nullptr;
}

TEST_F(RaidActionTest, TheFightCommandPushesTheRaidOfAStoredStageFromTheHubOnly) {
    installFightCommands();
    installStageCommands();
    // Tried before runLobby(), so the refusal is due to there being no hub and not to the stage
    // number.
    EXPECT_FALSE(reply("fight action_raid 1")["ok"].asBool()) << "no hub runs yet";
    runLobby();
    // A number that none of the refused commands carries, so storing one of them would show in the
    // check below.
    dm->setSelectStageNum(4);
    // No number, one below and one above the range of 1 to 10, a word, and one argument too many.
    // Each has to come back with an error text as well as a false "ok".
    for (const char* bad : {"fight action_raid", "fight action_raid 0", "fight action_raid 11", "fight action_raid x",
                            "fight action_raid 1 2"}) {
        const Json::Value r = reply(bad);
        EXPECT_FALSE(r["ok"].asBool()) << bad;
        EXPECT_FALSE(r["error"].asString().empty()) << bad;
    }
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01"}));
    EXPECT_EQ(dm->getSelectStageNum(), 4) << "a refused stage is not stored";
    const Json::Value ok = reply("fight action_raid 3");
    ASSERT_TRUE(ok["ok"].asBool());
    EXPECT_EQ(dm->getSelectStageNum(), 3);
    // Just past the 1.1 s fade-in, so the raid is the running scene when its pointer is fetched.
    advance(1.2);
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "RAID_SCENE_TEST"}));
    stage = raid = dynamic_cast<RAID_SCENE_TEST*>(eng::Director::getInstance()->getRunningScene()->getChildren().front());
    // The figures of a raid that has just opened: no wave, the boss asleep, and the full 3 s that
    // the first minions take after the waking.
    const Json::Value dump = eng::SceneDump::instance().toJson()["sections"]["stage"];
    EXPECT_EQ(dump["wave"].asInt(), 0);
    EXPECT_FALSE(dump["boss_awake"].asBool());
    EXPECT_FLOAT_EQ(dump["summon_time"].asFloat(), 3.0f);
    EXPECT_FALSE(dump["revived"].asBool());
    EXPECT_FALSE(reply("fight action_raid 1")["ok"].asBool()) << "not over a running raid";
}

}  // namespace
}  // namespace scenes_test
