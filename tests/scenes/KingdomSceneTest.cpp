// The kingdom battle as it opens: the stage's picture and music (the castle and the boss theme on
// every twentieth stage), the warrior and up to four pets in their slots, the banners, the wave
// label, the battle speed and the play-scene kind, and the teardown's battle flags.
#include <gtest/gtest.h>

#include <string>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"

namespace scenes_test {
namespace {

// Each test pushes the battle over the lobby that SetUp starts, reads it through `kingdom`, and
// pops it with leave(). The pointer owns nothing and is replaced by each enter(), so it is not to
// be read once leave() has popped the scene.
class KingdomSceneTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        runLobby();
        // Clears all sixteen pet choices, so the pets in a battle are just those the test selects;
        // the count of 0 below depends on it.
        for (int j = 0; j < 16; ++j) dm->setPetSelectBtn(j, false, false);
    }
    void TearDown() override {
        dm->setGameSpeed(1);
        StageFixture::TearDown();
    }
    KINGDOM_SCENE* enter(int stage) {
        // The stage goes into the store first, because scene() takes no stage argument.
        dm->setSelectKnigdomStageNum(stage);
        eng::Scene* s = KINGDOM_SCENE::scene();
        // The battle layer has to be the scene's first child; a first child of another type gives
        // a null `kingdom`.
        kingdom = dynamic_cast<KINGDOM_SCENE*>(s->getChildren().front());
        eng::Director::getInstance()->pushScene(s);
        step(1);
        return kingdom;
    }
    void leave() {
        eng::Director::getInstance()->popScene();
        step(2);
    }
    // Gives null for a null unit as well as for one that is not a StageUnit, so callers check the
    // result before reading its recorded position and target.
    StageUnit* unit(C_UNIT* u) const { return dynamic_cast<StageUnit*>(u); }

    KINGDOM_SCENE* kingdom = nullptr;
};

TEST_F(KingdomSceneTest, EveryTwentiethStageIsTheCastleWithTheBossTheme) {
    // Stages 20 and 440 divide by twenty and get the castle. The others follow (stage - 1) / 20 +
    // 1 in whole numbers: 1 gives map 1, 21 gives map 2, and 439 gives 438 / 20 + 1 = 22.
    const struct {
        int stage;
        const char* picture;
        const char* music;
    } cases[] = {{20, "bg/bg_castle.jpg", "sounds/bg_boss.mp3"},
                 {21, "bg/bg_002.jpg", "sounds/bg_kingdom.mp3"},
                 {1, "bg/bg_001.jpg", "sounds/bg_kingdom.mp3"},
                 {440, "bg/bg_castle.jpg", "sounds/bg_boss.mp3"},
                 {439, "bg/bg_022.jpg", "sounds/bg_kingdom.mp3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        ASSERT_NE(enter(c.stage), nullptr);
        for (int i = 0; i < 2; ++i) {
            eng::Sprite* bg = kingdom->getBackground(i);
            ASSERT_NE(bg, nullptr) << i;
            ASSERT_NE(bg->getTexture(), nullptr);
            EXPECT_EQ(bg->getTexture()->getKey(), c.picture);
            EXPECT_FLOAT_EQ(bg->getScale(), 2.2f);
            EXPECT_EQ(bg->getOpacity(), 200);
            // The second copy starts one scaled width along: a picture 500 wide would put it at x
            // = 1100.
            EXPECT_FLOAT_EQ(bg->getPositionX(), i * 2.2f * bg->getContentSize().width) << "side by side";
            EXPECT_FLOAT_EQ(bg->getPositionY(), 155);
        }
        EXPECT_TRUE(bgmPlaying(c.music));
        leave();
    }
}

TEST_F(KingdomSceneTest, TheWarriorAndUpToFourPetsStandInTheirSlots) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    enter(3);
    StageUnit* h = unit(kingdom->getHero());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->getUnitType(), 0) << "the warrior, whatever the character";
    EXPECT_EQ(h->position, eng::Vec2(-70, 260));
    EXPECT_EQ(h->target, eng::Vec2(win.width / 2 - 65, 260));
    EXPECT_EQ(kingdom->getPetCount(), 0);
    for (int i = 0; i < KINGDOM_SCENE::kPetPlaces; ++i) EXPECT_EQ(kingdom->getPet(i), nullptr);
    leave();

    for (int j : {2, 5, 9}) dm->setPetSelectBtn(j, true, false);
    enter(3);
    // A pet stands above the hero's line of 260 by a twelfth of its own height's distance from it:
    // for pet 2, 70 / 12 puts it at about 265.83. The float divisor matters, as whole numbers
    // would give 5. Both the starting and the target x step by 30 from one slot to the next.
    const struct {
        int number;
        float y, secondX;
    } pets[] = {{2, 260 + (330 - 260) / 12.0f, win.width / 2 - 95},
                {5, 260 + (360 - 260) / 12.0f, win.width / 2 - 65},
                {9, 260 + (340 - 260) / 12.0f, win.width / 2 - 35}};
    ASSERT_EQ(kingdom->getPetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        StageUnit* p = unit(kingdom->getPet(i));
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->number, pets[i].number);
        EXPECT_EQ(p->getUnitType(), 4);
        EXPECT_FLOAT_EQ(p->position.x, -100 + 30.0f * i);
        EXPECT_FLOAT_EQ(p->position.y, pets[i].y);
        EXPECT_FLOAT_EQ(p->target.x, pets[i].secondX);
        EXPECT_FLOAT_EQ(p->target.y, pets[i].y);
    }
    leave();

    // Five selected pets: the four places take the first four.
    for (int j : {11, 12}) dm->setPetSelectBtn(j, true, false);
    enter(3);
    // Pets 2, 5 and 9 are still selected from the step before, so 11 takes the last place and 12
    // is left out.
    EXPECT_EQ(kingdom->getPetCount(), 4);
    EXPECT_EQ(kingdom->getPetNumber(3), 11);
    EXPECT_EQ(kingdom->getPet(4), nullptr);
    leave();
}

TEST_F(KingdomSceneTest, TheBattleRunsAtTheGameSpeedAndLeavingMarksTheBattleFlags) {
    // Set before entering, since the battle clock is expected to hold this speed as soon as the
    // scene has opened.
    dm->setGameSpeed(1.5f);
    enter(5);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.5f);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getNormalSpeed(), 1.5f) << "hit pauses come back to it";
    EXPECT_EQ(dm->getGamePlayScene(), 3);
    EXPECT_EQ(dm->getUILayer(), kingdom->getUILayer());
    EXPECT_TRUE(dm->getBackKeyLock());
    eng::Label* wave = kingdom->getWaveLabel();
    ASSERT_NE(wave, nullptr);
    // The label already exists, but stays blank and transparent at the opening.
    EXPECT_EQ(wave->getString(), "");
    EXPECT_EQ(wave->getOpacity(), 0);
    // The banners slide through and are gone after their last step.
    eng::Node* ui = kingdom->getUILayer();
    EXPECT_NE(ui->getChildByName("ready.png"), nullptr);
    EXPECT_NE(ui->getChildByName("start.png"), nullptr);
    advance(3);
    EXPECT_EQ(ui->getChildByName("ready.png"), nullptr);
    EXPECT_EQ(ui->getChildByName("start.png"), nullptr);

    // Lowered by hand first, so that finding them raised after leave() proves the teardown did it.
    dm->setIsBattle(false);
    dm->setIsBattle1(false);
    dm->setIsBattle2(false);
    leave();
    EXPECT_TRUE(dm->getIsBattle());
    EXPECT_TRUE(dm->getIsBattle1());
    EXPECT_TRUE(dm->getIsBattle2());
    EXPECT_TRUE(C_UNITMGR::init()->getUnitList().empty()) << "the units go with the scene";
}

}  // namespace
}  // namespace scenes_test
