// The shared bosses' fights (raid and world boss): background and boss by the raid number, the
// hero and pets stepping in, the start at 1.6 s, the running flag at 2.6 s, the checks from 4.1 s;
// the reward by damage, the result popup and its two ways home, the HUD's differences.
#include <gtest/gtest.h>

#include <climits>

#include "battle/effects/C_RAID_SKILL.h"
#include "battle/effects/C_RAID_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/TextureCache.h"
#include "platform/AdMob.h"
#include "platform/AdScript.h"
#include "screens/boss/PopupBoss.h"
#include "ui/C_POPUP_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/boss/C_DAMAGE_SLOT_MGR.h"
#include "scenes/SceneMakers.h"
#include "scenes/raid/RAID_SCENE.h"
#include "scenes/raid/WORLDBOSS_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/AutoBattleFixture.h"
#include "ui/C_Button.h"

namespace scenes_test {
namespace {

class RaidSceneTest : public AutoBattleTest {
protected:
    RAID_SCENE* enterRaid(int raid) {
        dm->setRaidNum(raid);
        return dynamic_cast<RAID_SCENE*>(enter(RAID_SCENE::scene()));
    }
    RAID_SCENE* enterWorldBoss(int raid) {
        dm->setRaidNum(raid);
        return dynamic_cast<RAID_SCENE*>(enter(WORLDBOSS_SCENE::scene()));
    }
    void leave() {
        eng::Director::getInstance()->popScene();
        step(2);
    }
    RAID_SCENE* raid() const { return dynamic_cast<RAID_SCENE*>(fight); }
    // The reward boxes on the fight's UI layer, in the order they were made.
    std::vector<eng::Node*> boxes() const {
        std::vector<eng::Node*> out;
        for (eng::Node* c : fight->getUILayer()->getChildren())
            if (c->getName() == "simple_popup") out.push_back(c);
        return out;
    }
    // The result popup of a fight the hero lost (or the boss, when `won`).
    Custom_Pop* result(bool won) {
        advance(3.7);
        won ? bossUnit()->bury() : heroUnit()->bury();
        EXPECT_TRUE(until(won ? 1 : 2, 1.0));
        advance(won ? 5.1 : 2.6);
        return dynamic_cast<Custom_Pop*>(fight->getResultPopup());
    }
};

TEST_F(RaidSceneTest, TheRaidNumberPicksTheBackgroundAndTheBoss) {
    const struct {
        bool worldBoss;
        int raid;
        const char* background;
        int code;
        float boxWidth;
        const char* name;
    } cases[] = {
        {false, 0, "bg/bg_raid_01.jpg", 19, 200, "RAID_SCENE"},
        {false, 1, "bg/bg_raid_02.jpg", 20, 200, "RAID_SCENE"},
        {false, 2, "bg/bg_raid_03.jpg", 21, 200, "RAID_SCENE"},
        {true, 2, "bg/bg_raid_03.jpg", 22, 300, "WORLDBOSS_SCENE"},
        {true, 0, "bg/bg_raid_01.jpg", 22, 300, "WORLDBOSS_SCENE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::to_string(c.raid));
        RAID_SCENE* raid = c.worldBoss ? enterWorldBoss(c.raid) : enterRaid(c.raid);
        ASSERT_NE(raid, nullptr);
        EXPECT_EQ(raid->getName(), c.name);
        EXPECT_EQ(raid->backgroundFile(), c.background);
        // The boss stands from the creation on, on the right, facing the hero's arrival point.
        ASSERT_NE(bossUnit(), nullptr);
        EXPECT_EQ(bossUnit()->getUnitType(), c.code);
        EXPECT_FLOAT_EQ(bossUnit()->box.size.width, c.boxWidth);
        EXPECT_FLOAT_EQ(bossUnit()->box.size.height, 200);
        EXPECT_FLOAT_EQ(bossUnit()->scale, 2.0f);
        ASSERT_NE(heroUnit(), nullptr);
        EXPECT_EQ(heroUnit()->getUnitType(), 5);
        EXPECT_FLOAT_EQ(heroUnit()->position.x, -100);
        EXPECT_FLOAT_EQ(heroUnit()->box.size.width, 130);
        leave();
    }
}

TEST_F(RaidSceneTest, FivePetsAtMostStepInAtTheirHeights) {
    for (int j : {1, 3, 4, 7, 8, 12}) dm->setPetSelectBtn(j, true, false);
    enterRaid(0);
    const struct { int number; float x, y; } pets[] = {
        {1, -100, 260 + (330 - 260) / 12.0f}, {3, -70, 260 + (360 - 260) / 12.0f}, {4, -40, 260 + (340 - 260) / 12.0f},
        {7, -10, 260 + (420 - 260) / 12.0f}, {8, 20, 260 + (450 - 260) / 12.0f}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        StageUnit* p = unit(fight->getPet(i));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->number, pets[i].number);
        EXPECT_FLOAT_EQ(p->position.x, pets[i].x);
        EXPECT_FLOAT_EQ(p->position.y, pets[i].y);
    }
    // The sixth selected pet (12) is never made.
    int made = 0;
    for (C_UNIT* u : C_UNITMGR::init()->getUnitList())
        if (u && u->getUnitType() == 4) ++made;
    EXPECT_EQ(made, 5);
}

// A fresh launch has no boss-skill registry: the fight makes its own (the world boss both, since
// its third and fourth skills drop the raid bosses' bodies), shaking its world layer.
TEST_F(RaidSceneTest, TheFightMakesItsBossSkillRegistriesShakingItsWorld) {
    for (bool worldBoss : {false, true}) {
        SCOPED_TRACE(worldBoss ? "world boss" : "raid");
        if (C_RAID_SKILLMGR* r = C_RAID_SKILLMGR::getInstance()) r->deleteAll();
        if (C_WORLDBOSS_SKILLMGR* w = C_WORLDBOSS_SKILLMGR::getInstance()) w->deleteAll();
        C_RAID_SKILLMGR::release();
        C_WORLDBOSS_SKILLMGR::release();
        worldBoss ? enterWorldBoss(0) : enterRaid(0);
        eng::Node* world = named(fight, "battle_layer");
        ASSERT_NE(world, nullptr);
        ASSERT_NE(C_RAID_SKILLMGR::getInstance(), nullptr);
        EXPECT_EQ(C_RAID_SKILLMGR::getInstance()->getShakeLayer(), world);
        if (worldBoss) {
            ASSERT_NE(C_WORLDBOSS_SKILLMGR::getInstance(), nullptr);
            EXPECT_EQ(C_WORLDBOSS_SKILLMGR::getInstance()->getShakeLayer(), world);
        } else {
            EXPECT_EQ(C_WORLDBOSS_SKILLMGR::getInstance(), nullptr);
        }
        leave();
    }
}

// The opening: from the creation a dark sheet over the whole window, above everything, holds the
// two warning bars and the boss banner, and goes after 3 s; no "ready" or "start" sign comes at
// the start; the play-scene kind is 0 (the week fight keeps 5).
TEST_F(RaidSceneTest, TheOpeningDimsTheWindowUnderTheWarningsForThreeSeconds) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"RAID_SCENE", 0}, {"WORLDBOSS_SCENE", 0}, {"BOSS_WEEK_SCENE", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        if (name == "RAID_SCENE") enterRaid(1);
        if (name == "WORLDBOSS_SCENE") enterWorldBoss(1);
        if (name == "BOSS_WEEK_SCENE") enterWeek();
        EXPECT_EQ(dm->getGamePlayScene(), c.kind);
        auto* overlay = dynamic_cast<eng::LayerColor*>(named(fight, "warning_overlay"));
        if (name == "BOSS_WEEK_SCENE") {
            EXPECT_EQ(overlay, nullptr);
            leave();
            continue;
        }
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getParent(), fight);
        EXPECT_EQ(overlay->getLocalZOrder(), INT_MAX);
        for (eng::Node* sibling : fight->getChildren()) {
            if (sibling == overlay || !sibling->isVisible()) continue;
            EXPECT_LT(sibling->getLocalZOrder(), INT_MAX) << sibling->getName();
        }
        EXPECT_EQ(overlay->getColor(), eng::Color3B::BLACK);
        EXPECT_EQ(overlay->getOpacity(), 150);
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        EXPECT_FLOAT_EQ(overlay->getContentSize().width, win.width);
        EXPECT_FLOAT_EQ(overlay->getContentSize().height, win.height);
        int bars = 0;
        for (eng::Node* child : overlay->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(child);
            if (s && s->getName() != "boss_banner") ++bars;
        }
        EXPECT_EQ(bars, 2) << "the warning bars";
        ASSERT_NE(named(overlay, "boss_banner"), nullptr);
        EXPECT_EQ(named(fight->getUILayer(), "boss_banner"), nullptr);
        EXPECT_TRUE(played("sounds/boss1.mp3"));
        double now = 0;
        for (double at : {1.7, 2.1, 2.9}) {
            advance(at - now);
            now = at;
            EXPECT_EQ(named(fight, "ready.png"), nullptr) << at;
            EXPECT_EQ(named(fight, "start.png"), nullptr) << at;
        }
        EXPECT_EQ(named(fight, "warning_overlay"), overlay) << "still there at 2.9 s";
        advance(0.2);
        EXPECT_EQ(named(fight, "warning_overlay"), nullptr) << "gone at 3.1 s";
        leave();
    }
}

// The raid's one picture (the world boss's too, by the raid number) stands still behind the
// fighters, its foot at its middle's bottom; the world starts at 0.4 and from 2 s zooms in to
// 0.65 over 3 s, easing out.
TEST_F(RaidSceneTest, TheWorldZoomsInOnTheRaidsOnePicture) {
    for (bool worldBoss : {false, true}) {
        SCOPED_TRACE(worldBoss ? "world boss" : "raid");
        worldBoss ? enterWorldBoss(2) : enterRaid(2);
        eng::Node* ground = fight->getBgLayer();
        ASSERT_EQ(ground->getChildren().size(), 1u) << "one picture";
        auto* picture = dynamic_cast<eng::Sprite*>(ground->getChildren().front());
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->getTexture(), nullptr);
        EXPECT_EQ(picture->getTexture()->getKey(), "bg/bg_raid_03.jpg");
        EXPECT_FLOAT_EQ(picture->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(picture->getAnchorPoint().y, 0.0f);
        EXPECT_FLOAT_EQ(picture->getScale(), 3.0f);
        EXPECT_FLOAT_EQ(picture->getPositionX(), ground->getContentSize().width / 2);
        eng::Node* world = named(fight, "battle_layer");
        const struct {
            double at;
            float lo, hi;
        } zoom[] = {{0.1, 0.4f, 0.4f}, {1.9, 0.4f, 0.4f}, {3.0, 0.41f, 0.64f}, {5.1, 0.65f, 0.65f}, {7.0, 0.65f, 0.65f}};
        double now = 0.05;
        for (const auto& z : zoom) {
            SCOPED_TRACE(z.at);
            advance(z.at - now);
            now = z.at;
            EXPECT_GE(world->getScale(), z.lo - 1e-5f);
            EXPECT_LE(world->getScale(), z.hi + 1e-5f);
            EXPECT_FLOAT_EQ(ground->getPositionX(), 0) << "the ground stands while the hero runs";
        }
        leave();
    }
}

TEST_F(RaidSceneTest, ANegativeCostumeMakesTheHeroInCostumeZero) {
    dm->setCostumeSelectedNum(0, -1);
    enterRaid(0);
    ASSERT_NE(heroUnit(), nullptr);
    EXPECT_EQ(heroUnit()->number, 0);
}

// The frame list of one fight, read at the times it names (seconds after the creation).
TEST_F(RaidSceneTest, TheFightFollowsItsTimeline) {
    for (bool worldBoss : {false, true}) {
        SCOPED_TRACE(worldBoss ? "world boss" : "raid");
        if (worldBoss)
            enterWorldBoss(1);
        else
            enterRaid(1);
        const struct {
            double at;
            bool started, running;
        } frames[] = {{1.5, false, false}, {1.7, true, false}, {2.5, true, false}, {2.7, true, true}};
        double now = 0;
        for (const auto& f : frames) {
            SCOPED_TRACE(f.at);
            advance(f.at - now);
            now = f.at;
            EXPECT_EQ(fight->isStarted(), f.started);
            EXPECT_EQ(fight->isFightRunning(), f.running);
            for (int k = 0; k < 3; ++k) {
                if (C_Button* b = fight->getSkillButton(k); b && !f.running) {
                    EXPECT_FALSE(b->isVisible()) << k;
                }
            }
        }
        // The boss falls before any check runs: nothing ends until the first check at 4.1 s.
        advance(3.7 - now);
        bossUnit()->bury();
        advance(0.35);
        EXPECT_EQ(fight->getOutcome(), 0);
        advance(0.1);
        EXPECT_EQ(fight->getOutcome(), 1);
        leave();
    }
}

// The shared fights' hero strikes by its own rules (it picks its foe and swings only at one it
// touches): unlike the week and guild bosses' scenes, these scenes never steer it, however near
// the boss stands.
TEST_F(RaidSceneTest, TheSceneNeverSteersItsSelfFightingHero) {
    for (bool worldBoss : {false, true}) {
        SCOPED_TRACE(worldBoss ? "world boss" : "raid");
        worldBoss ? enterWorldBoss(0) : enterRaid(0);
        advance(3.0);
        EXPECT_TRUE(fight->isStarted());
        EXPECT_FALSE(fight->isDriving());
        StageUnit* h = heroUnit();
        StageUnit* b = bossUnit();
        ASSERT_TRUE(h && b);
        for (StageUnit* u : {h, b}) u->getSprite()->stopAllActions();
        h->setX(200);
        b->setX(295);  // within the boss scenes' reach of 100
        const int attacks = h->attacks;
        advance(2.0);
        EXPECT_EQ(h->attacks, attacks) << "ten of the boss scenes' steps would have struck";
        EXPECT_FLOAT_EQ(h->x(), 200) << "nor run it in";
        leave();
    }
}

// The winner poses at the outcome: the boss when the hero is dead (stopped with the other
// monsters first; it idles 1.5 s later, before the banner), the hero at a clear (it idles 1 s
// later, when the frame step stops).
TEST_F(RaidSceneTest, TheWinnerPosesAtTheOutcomeAndIdlesLater) {
    const struct {
        bool won;
        double idleAfter;
    } cases[] = {{false, 1.5}, {true, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won ? "clear" : "defeat");
        enterRaid(0);
        advance(3.7);
        StageUnit* winner = c.won ? heroUnit() : bossUnit();
        ASSERT_NE(winner, nullptr);
        const int poses = winner->poses;
        c.won ? bossUnit()->bury() : heroUnit()->bury();
        ASSERT_TRUE(until(c.won ? 1 : 2, 1.0));
        EXPECT_EQ(winner->poses, poses + 1) << "the victory pose at the outcome";
        const int idles = winner->idles;
        advance(c.idleAfter - 0.2);
        EXPECT_EQ(winner->idles, idles) << "still posing";
        advance(0.3);
        EXPECT_EQ(winner->idles, idles + 1);
        EXPECT_EQ(winner->poses, poses + 1) << "one pose";
        leave();
    }
}

TEST_F(RaidSceneTest, AHeroDeadAtTheFirstCheckEndsTheFightInThatTick) {
    enterRaid(0);
    advance(3.7);
    heroUnit()->bury();
    advance(0.45);
    EXPECT_EQ(fight->getOutcome(), 2);
}

// A boss's falling body still in the air when the hero falls stops with the hero's and the
// monsters' skills at the first check that finds it dying: it never lands, although the defeat
// itself waits for the check after (the body would strike between the two).
TEST_F(RaidSceneTest, AFallingBodyInTheAirWhenTheHeroFallsNeverLands) {
    for (bool worldBoss : {false, true}) {
        SCOPED_TRACE(worldBoss ? "world boss" : "raid");
        worldBoss ? enterWorldBoss(0) : enterRaid(0);
        advance(3.7);
        ASSERT_NE(heroUnit(), nullptr);
        const eng::Vec2 at = heroUnit()->getSprite()->getPosition();
        C_RAID_SKILL* body = C_RAID_SKILLMGR::getInstance()->createSkill(fight->getUnitLayer(), 2, at, 30, 0.3f, 0);
        ASSERT_NE(body, nullptr);
        heroUnit()->die();
        ASSERT_TRUE(until(2, 4.0));
        EXPECT_EQ(body->getStrikeCount(), 0);
        EXPECT_FALSE(body->getSprite()->isVisible()) << "stopped where it stood";
        // A bare pop, not the home road: the body goes with its layer and off the list.
        leave();
        for (C_RAID_SKILL* listed : C_RAID_SKILLMGR::getInstance()->getSkills()) EXPECT_EQ(listed, nullptr);
    }
}

TEST_F(RaidSceneTest, TheWorldBossCountsTheStoryQuestAndBothJoinTheSceneTable) {
    const int before = dm->getQuest_Story_Value(15);
    enterWorldBoss(0);
    EXPECT_EQ(dm->getQuest_Story_Value(15), before + 1);
    for (const char* name : {"RAID_SCENE", "WORLDBOSS_SCENE"}) EXPECT_TRUE(SceneMakers::instance().has(name)) << name;
}

// The board waits for its own fight's ranking: the request empties the slot, so an earlier
// reply left there builds nothing; the world boss reads only its own member.
TEST_F(RaidSceneTest, TheBoardIsBuiltFromThisFightsRankingOnly) {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    const std::string ranking =
        R"({"raid_rank":[{"user_name":"a","damage":900},{"user_name":"b","damage":700},{"user_name":"c","damage":500},)"
        R"({"user_name":"d","damage":300},{"user_name":"e","damage":100}]})";
    server->readJsonRankListRaid(ranking);
    auto* raid = enterRaid(1);
    advance(2.5);
    EXPECT_FALSE(raid->hasDamageBoard()) << "a reply of an earlier fight";
    // The fight's own request is answered first (over a real socket, later on a loaded machine),
    // so the reply below is the last word in the slot.
    settle();
    server->readJsonRankListRaid(ranking);
    advance(1.0);
    ASSERT_TRUE(raid->hasDamageBoard());
    C_DAMAGE_SLOT_MGR* slots = C_DAMAGE_SLOT_MGR::getInstance();
    EXPECT_EQ(slots->getListSize(C_DAMAGE_SLOT_MGR::RAID), 6);
    EXPECT_DOUBLE_EQ(slots->getTopDamage(), 900);
    leave();
    EXPECT_EQ(slots->getSlot(C_DAMAGE_SLOT_MGR::RAID, 0), nullptr) << "the rows went with the fight";

    server->readJsonRankListWorldBoss(ranking);
    auto* world = enterWorldBoss(0);
    settle();
    server->readJsonRankListWorldBoss(ranking);
    advance(3.0);
    EXPECT_FALSE(world->hasDamageBoard()) << "no worldboss_rank member";
}

// The step is the first whose lower bound is at or below the damage and whose upper bound is
// above it; the amounts are that step's row for the raid type (step 0 reads the first row).
TEST_F(RaidSceneTest, TheRewardByDamageTakesItsStepAndPaysTheRaidsMaterial) {
    const double lo3 = dm->getXmlGameDouble("raid_damage_step", 3, 2), hi3 = dm->getXmlGameDouble("raid_damage_step", 3, 3);
    const struct {
        int raid;
        double damage;
        int step;
    } cases[] = {{0, 0, 1}, {1, lo3, 3}, {2, hi3, 4}, {0, hi3 - 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.raid) + " at " + std::to_string(c.damage));
        enterRaid(c.raid);
        dm->setRaidDamage(c.damage);
        eng::queueRandom({7});
        const double dia = dm->getDia(), mythril = dm->getGroceryValue(8);
        const int gemType = 7 % 5 + 13, special = 18 + c.raid;
        const double gems = dm->getGroceryValue(gemType), own = dm->getGroceryValue(special);
        raid()->setGroceryPop();
        const int t = c.raid + 1;
        auto cell = [&](int col) { return dm->getXmlGameInt("raid_reward", c.step, col); };
        EXPECT_DOUBLE_EQ(dm->getDia(), dia + cell(11));
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(gemType), gems + cell(3 * t - 1));
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(8), mythril + cell(3 * t));
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(special), own + cell(3 * t + 1));
        EXPECT_EQ(dm->getRewardRaidNum(), t);
        EXPECT_EQ(dm->getRewardRaidGemType(), gemType);
        EXPECT_EQ(dm->getRewardRaidSpecailGroceryEA(), cell(3 * t + 1));
        EXPECT_EQ(boxes().size(), 4u);
        leave();
    }
    // A raid number the tables do not know: zeros, three boxes, no fourth.
    enterRaid(0);
    dm->setRaidNum(3);
    const double dia = dm->getDia();
    raid()->setGroceryPop();
    EXPECT_DOUBLE_EQ(dm->getDia(), dia);
    EXPECT_EQ(dm->getRewardRaidSpecailGroceryEA(), 0);
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_TRUE(showsText(boxes()[0], C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_246"), {0})));
}

// The boxes come one after the other: the raid's at 0.1, 0.8, 1.5, 2.2 s, the world boss's three
// at 0.1, 0.8, 1.6 s with material 23 and never a gem.
TEST_F(RaidSceneTest, TheRewardBoxesComeInTurn) {
    for (bool worldBoss : {false, true}) {
        SCOPED_TRACE(worldBoss ? "world boss" : "raid");
        worldBoss ? enterWorldBoss(0) : enterRaid(0);
        const double m23 = dm->getGroceryValue(23);
        raid()->setGroceryPop();
        const std::vector<double> at = worldBoss ? std::vector<double>{0.1, 0.8, 1.6} : std::vector<double>{0.1, 0.8, 1.5, 2.2};
        const std::vector<eng::Node*> made = boxes();
        ASSERT_EQ(made.size(), at.size());
        double now = 0;
        for (size_t k = 0; k < at.size(); ++k) {
            SCOPED_TRACE(k);
            advance(at[k] - 0.05 - now);
            EXPECT_EQ(made[k]->getOpacity(), 0) << "not yet";
            advance(0.1);
            now = at[k] + 0.05;
            EXPECT_GT(made[k]->getOpacity(), 0);
        }
        if (worldBoss) {
            const std::string told = C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_WORLDBOSS_17"),
                                                           {dm->getTextData("TEXT_GROCERY_23"), dm->getRewardWorldBossSpecailGroceryEA()});
            EXPECT_TRUE(showsText(made[2], told)) << told;
            EXPECT_DOUBLE_EQ(dm->getGroceryValue(23), m23 + dm->getRewardWorldBossSpecailGroceryEA());
        }
        leave();
    }
}

// Daily quest 2 counts raids up to 5; story quest 16 always.
TEST_F(RaidSceneTest, TheDailyQuestCountsUpToFive) {
    for (int at : {4, 5}) {
        dm->setQuest_Daily_Value_Max(2, at);
        const int story = dm->getQuest_Story_Value(16);
        enterRaid(0);
        raid()->setGroceryPop();
        EXPECT_EQ(dm->getQuest_Daily_Value(2), 5) << at;
        EXPECT_EQ(dm->getQuest_Story_Value(16), story + 1);
        leave();
    }
}

// A defeat pays like a clear; the grant reaches the file with the banner's save, and popup 44
// carries the raid's defeat title, home (3) and the bonus (4), but no entries line.
TEST_F(RaidSceneTest, ADefeatPaysWritesWithTheBannerAndShowsTheRaidsPopup) {
    enterRaid(0);
    advance(3.7);
    dm->setRaidDamage(dm->getXmlGameDouble("raid_damage_step", 5, 2));
    const double fileDia = saveFile()["dia"].asDouble();
    heroUnit()->bury();
    ASSERT_TRUE(until(2, 1.0));
    const double paid = dm->getXmlGameInt("raid_reward", 5, 11);
    EXPECT_DOUBLE_EQ(saveFile()["dia"].asDouble(), fileDia) << "in memory only until the banner";
    advance(1.6);
    EXPECT_NE(named(fight->getUILayer(), "defeat.png"), nullptr);
    EXPECT_DOUBLE_EQ(saveFile()["dia"].asDouble(), fileDia + paid);
    advance(1.1);
    Custom_Pop* box = dynamic_cast<Custom_Pop*>(fight->getResultPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPopIndex(), C_POPUP_MGR::POPUP_BATTLE);
    EXPECT_TRUE(showsText(box, dm->getTextData("TEXT_POP_RAID_18")));
    EXPECT_NE(tagged(box, RAID_SCENE::kLeaveTag), nullptr);
    EXPECT_NE(tagged(box, C_AUTO_BATTLE_SCENE::kBonusTag), nullptr);
    EXPECT_TRUE(showsText(box, dm->getTextData("TEXT_POP_RAID_27")));
}

// Home (tag 3): the teardown empties the registries and the board, sends the save upload, plays
// the hub's music, pops the fight and opens the boss list on the fight's tab.
TEST_F(RaidSceneTest, HomeLeavesForTheBossListOnTheFightsTab) {
    const struct {
        bool worldBoss;
        bool won;
        const char* title;
        int tab;
    } cases[] = {{false, false, "TEXT_POP_RAID_18", 1}, {true, true, "TEXT_POP_WORLDBOSS_21", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        c.worldBoss ? enterWorldBoss(0) : enterRaid(0);
        Custom_Pop* box = result(c.won);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(showsText(box, dm->getTextData(c.title)));
        const int saves = requestsTo("user_data_save.php");
        const C_DAMAGE_SLOT_MGR::Board board = raid()->board();
        report(box, RAID_SCENE::kLeaveTag);
        step(3);
        EXPECT_FALSE(onScreen());
        EXPECT_TRUE(C_UNITMGR::init()->getUnitList().empty());
        EXPECT_EQ(C_DAMAGE_SLOT_MGR::getInstance()->getSlot(board, 0), nullptr);
        EXPECT_GT(requestsTo("user_data_save.php"), saves);
        EXPECT_TRUE(bgmPlaying("sounds/bg3.mp3"));
        auto* list = dynamic_cast<PopupBoss*>(C_POPUP_MGR::getInstance()->getCheckPopup());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getTab(), c.tab);
        EXPECT_EQ(list->getParent(), dm->getMainSceneLayer());
        C_POPUP_MGR::getInstance()->deleteAll();
        step(1);
    }
}

// The bonus (tag 4): a day of gold ticket pays 30 of the raid's material on the hub; without one
// an ad is the store's own type 4 (ten enhance rolls, unmarked); the world boss's ad is 12, marked,
// and pays 30 of material 22 only after a completed view; with neither, a box says so, the popup
// stays and every press pings the server.
TEST_F(RaidSceneTest, TheBonusPaysByTicketOrAdAndWithoutEitherSaysSo) {
    platform::AdMob& ads = platform::AdMob::instance();
    dm->setGoldticketPossibleTime(dm->getServerTime() + 86400 + 60);
    const double m19 = dm->getGroceryValue(19);
    enterRaid(1);
    report(result(false), C_AUTO_BATTLE_SCENE::kBonusTag);
    step(3);
    EXPECT_FALSE(onScreen());
    const double own = dm->getRewardRaidSpecailGroceryEA();
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(19), m19 + own + 30);
    EXPECT_TRUE(showsText(dm->getMainSceneLayer(), C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_RAID_17"),
                                                                         {dm->getTextData("TEXT_GROCERY_19"), 30})));
    C_POPUP_MGR::getInstance()->deleteAll();

    // The stand-in plays an ad for 2 s and ends it as scripted.
    dm->setGoldticketPossibleTime(dm->getServerTime());
    platform::AdScript::instance().pushOutcome(platform::AdOutcome::COMPLETED);
    ads.cache("rewarded");
    enterRaid(0);
    report(result(false), C_AUTO_BATTLE_SCENE::kBonusTag);
    step(3);
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(dm->getAdmobRewardType(), 4);
    EXPECT_FALSE(dm->isFightAdReward());
    const double rolls = dm->getEnhanceRoll();
    advance(2.5);
    EXPECT_DOUBLE_EQ(dm->getEnhanceRoll(), rolls + 10);
    bool thanks = false;
    for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList()) thanks = thanks || p->getPopIndex() == 154;
    EXPECT_TRUE(thanks) << "the reward popup";
    C_POPUP_MGR::getInstance()->deleteAll();

    for (bool completed : {false, true}) {
        platform::AdScript::instance().pushOutcome(completed ? platform::AdOutcome::COMPLETED : platform::AdOutcome::SKIPPED);
        ads.cache("rewarded");
        const double m22 = dm->getGroceryValue(22);
        enterWorldBoss(0);
        report(result(true), C_AUTO_BATTLE_SCENE::kBonusTag);
        step(3);
        EXPECT_EQ(dm->getAdmobRewardType(), 12);
        EXPECT_TRUE(dm->isFightAdReward());
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(22), m22) << "nothing before the view ends";
        advance(2.5);
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(22), m22 + (completed ? 30 : 0)) << completed;
        EXPECT_FALSE(dm->getIsAdGoldReward()) << "never the results' gold flag";
        C_POPUP_MGR::getInstance()->deleteAll();
        step(1);
    }

    ads.reset();
    enterRaid(0);
    Custom_Pop* box = result(false);
    const size_t told = eng::Device::messageBoxes().size();
    const int pings = requestsTo("test2.php");
    for (int press = 0; press < 2; ++press) {
        report(box, C_AUTO_BATTLE_SCENE::kBonusTag);
        step(2);
    }
    ASSERT_EQ(eng::Device::messageBoxes().size(), told + 2);
    EXPECT_EQ(eng::Device::messageBoxes().back().text, dm->getTextData("TEXT_MAIN_214"));
    EXPECT_EQ(requestsTo("test2.php"), pings + 2);
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(fight->getResultPopup(), box);
}

// The HUD's differences from the other automatic fights.
TEST_F(RaidSceneTest, TheHudHasItsOwnTitleLinesALockedPauseAndHiddenCovers) {
    enterRaid(2);
    auto* title = dynamic_cast<eng::Label*>(named(fight->getUILayer(), "boss_title_label"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), dm->getTextData("TEXT_POP_RAID_3"));
    EXPECT_NE(named(fight->getUILayer(), "battle_label"), nullptr);
    EXPECT_EQ(fight->getSwingBar(), nullptr) << "no swing gauge";
    EXPECT_FALSE(fight->getPauseButton()->isTouchEnabled());
    for (int k = 0; k < C_POTION_BAR::kKinds; ++k) {
        ASSERT_NE(fight->potions().cover(k), nullptr);
        EXPECT_FALSE(fight->potions().cover(k)->isVisible());
    }
    // The pause button's touch stays off: a tap opens nothing.
    advance(4.0);
    tapNode(fight->getPauseButton());
    step(2);
    EXPECT_EQ(fight->getPausePopup(), nullptr);
    EXPECT_FALSE(fight->isPaused());
}

TEST_F(RaidSceneTest, OnlyTheWorldBossSqueezesALongGold) {
    const struct {
        bool worldBoss;
        double gold;
        float scale;
    } cases[] = {{true, 100000000, 0.85f}, {true, 99999999, 0}, {false, 100000000, 0}};
    for (const auto& c : cases) {
        dm->addGold(c.gold - dm->getGold(), false);
        c.worldBoss ? enterWorldBoss(0) : enterRaid(0);
        const float normal = dm->getFontScaleX()[2];
        EXPECT_FLOAT_EQ(fight->getGoldLabel()->getScaleX(), c.scale > 0 ? c.scale : normal) << c.worldBoss << c.gold;
        leave();
    }
}

// A stun locks the three skill buttons with one notice; its end opens them with another.
TEST_F(RaidSceneTest, AStunLocksTheSkillBarWithOneNoticeEachWay) {
    enterRaid(0);
    advance(3.0);
    auto notices = [this](const char* key) {
        int n = 0;
        for (eng::Node* c : fight->getUILayer()->getChildren())
            if (c->getName() == "simple_popup" && showsText(c, dm->getTextData(key))) ++n;
        return n;
    };
    heroUnit()->setStunned(true);
    advance(0.5);
    EXPECT_TRUE(fight->isSkillLocked());
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(fight->getSkillLock(k)->isVisible());
        EXPECT_FALSE(fight->getSkillButton(k)->isTouchEnabled());
    }
    EXPECT_EQ(notices("TEXT_POP_PVP_10"), 1);
    heroUnit()->setStunned(false);
    advance(0.5);
    EXPECT_FALSE(fight->isSkillLocked());
    EXPECT_TRUE(fight->getSkillButton(0)->isTouchEnabled());
    EXPECT_EQ(notices("TEXT_POP_PVP_10"), 1);
    EXPECT_EQ(notices("TEXT_POP_PVP_11"), 1);
}

// The raid drinks an HP potion by the plain rule even with the heal skill ready in mode 2 (the
// other automatic fights leave it to the heal), once below 0.8 of the maximum less its effect.
TEST_F(RaidSceneTest, TheRaidsHpPotionIgnoresAReadyHeal) {
    dm->setAutoType(2);
    for (int s = 0; s < 18; ++s) dm->setSkillSelectBtn(dm->getCharacterType(), s, s == 3, 0);
    enterRaid(0);
    advance(3.0);
    ASSERT_TRUE(fight->hasHealSkill());
    fight->potions().setCount(0, 5);
    for (int k = 1; k < C_POTION_BAR::kKinds; ++k) fight->potions().setCount(k, 0);
    fight->potions().setEffect(0, 100);
    heroUnit()->setMaxHpNow(1000);
    heroUnit()->setHpNow(710);
    heroUnit()->potions.clear();
    fight->autoPotion(0);
    EXPECT_TRUE(heroUnit()->potions.empty());
    heroUnit()->setHpNow(690);
    fight->autoPotion(0);
    EXPECT_EQ(heroUnit()->potions, std::vector<int>{0});
    dm->setAutoType(0);
}

// A quick bar of skill 5 alone fills slot 0 with it and the other two with skill 0; the stat
// hints stand at (240, 20) on the 480 x 270 screen.
TEST_F(RaidSceneTest, AShortQuickBarAndTheHintsPlace) {
    for (int s = 0; s < 18; ++s) dm->setSkillSelectBtn(dm->getCharacterType(), s, s == 5, 0);
    enterRaid(0);
    EXPECT_EQ(fight->getSkillId(0), 5);
    EXPECT_EQ(fight->getSkillId(1), 0);
    EXPECT_EQ(fight->getSkillId(2), 0);
    fight->onStatTouch(3, true);
    eng::Node* hint = nullptr;
    for (eng::Node* c : fight->getChildren())
        if (c->getName() == "simple_popup") hint = c;
    ASSERT_NE(hint, nullptr);
    EXPECT_FLOAT_EQ(hint->getPositionX(), 240);
    EXPECT_FLOAT_EQ(hint->getPositionY(), 20);
}

// Leaving drops the three raid backgrounds from the texture cache.
TEST_F(RaidSceneTest, LeavingDropsTheRaidBackgrounds) {
    enterRaid(1);
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    ASSERT_NE(cache->getTextureForKey("bg/bg_raid_02.jpg"), nullptr);
    leave();
    EXPECT_EQ(cache->getTextureForKey("bg/bg_raid_02.jpg"), nullptr);
}

// The report of a boss brought down carries the whole HP the boss had at the start, even when the
// run's total (blows counted before the boss's defence and critical hits) is short of it; a
// defeat reports the total, and no report passes the HP at the start. The total itself, which the
// reward and the board read, stays the run's.
TEST_F(RaidSceneTest, ABossBroughtDownReportsItsWholeHpAtTheStart) {
    // The report carries the result key, so the request log keeps no body of it: the transport's
    // copy is read.
    std::string body;
    server->clearRules();
    server->setResponder([&body](const eng::HttpTransfer& t) {
        if (t.url.find("raid_battle_result") != std::string::npos) body.assign(t.body.begin(), t.body.end());
        return eng::FakeTransport::reply(200, t.url.find("test2.php") != std::string::npos ? std::to_string(kServerTime) : "1");
    });
    const struct {
        bool won;
        double total;
        const char* reported;
    } cases[] = {{true, 1200, "damage=5000"}, {false, 1200, "damage=1200"}, {true, 9000, "damage=5000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.won) + " " + std::to_string(c.total));
        ASSERT_TRUE(C_SERVER_DATA_MANAGER::init()->readJsonRaid(R"({"mon_id":7001,"raid_mon_type":1,"hp":5000,"hp_max":20000})"));
        body.clear();
        enterRaid(0);
        advance(3.7);
        dm->setRaidDamage(c.total);
        c.won ? bossUnit()->bury() : heroUnit()->bury();
        ASSERT_TRUE(until(c.won ? 1 : 2, 1.0));
        settle();
        EXPECT_NE(body.find(c.reported), std::string::npos) << body;
        EXPECT_DOUBLE_EQ(dm->getRaidDamage(), c.total);
        leave();
    }
}

}  // namespace
}  // namespace scenes_test
