// The arenas over a running hub with the stage's unit stand-ins and a fixed step: the entry and
// its timeline, the placement, the introduction, the checks and the ways out.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_UNITSTATE.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/arena/MIRROR_SCENE.h"
#include "scenes/arena/PVP_INFINITY_SCENE.h"
#include "scenes/arena/PVP_SCENE.h"
#include "scenes/battle/C_BATTLE_PARTY.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/RankedCopy.h"
#include "tests/scenes/StageFixture.h"
#include "ui/C_Button.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

// Drives each arena scene through a frame-stepped fight on top of the hub. The chosen pets, the
// saved opponent and the potion counts are written to the store and the server manager first,
// because calling `scene()` already builds the arena from them. `enter` then pushes the built
// scene and keeps its layer in `arena`, and the tests move time on with `advance` and read the
// layer's state. Fights are decided by felling units directly. A test that plays several arenas
// calls `leave` between them, so each one starts from the hub again.
class ArenaSceneTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        runLobby();
        // Pet choices live in the store, so all sixteen are cleared and each test begins with only
        // the pets it picks.
        for (int j = 0; j < 16; ++j) dm->setPetSelectBtn(j, false, false);
        server = C_SERVER_DATA_MANAGER::init();
        // Both opponent files go before the test as well as after it, so an opponent saved earlier
        // cannot turn up in this one.
        server->removePvpUserInfoJsonFile();
        server->removePvpInfinityUserInfoJsonFile();
    }
    void TearDown() override {
        server->removePvpUserInfoJsonFile();
        server->removePvpInfinityUserInfoJsonFile();
        StageFixture::TearDown();
    }
    // The scene arrives already built, as `scene()` runs while the argument is evaluated. Returns
    // null when the scene has no children or its first child is not an arena, which is why callers
    // assert on the result.
    C_ARENA_SCENE* enter(eng::Scene* s) {
        EXPECT_FALSE(s->getChildren().empty()) << "the arena's set-up failed";
        if (s->getChildren().empty()) return nullptr;
        arena = dynamic_cast<C_ARENA_SCENE*>(s->getChildren().front());
        eng::Director::getInstance()->pushScene(s);
        step(1);
        return arena;
    }
    // Every way out of an arena runs its teardown before the pop.
    void leave() {
        // `gameOver` has to run while the arena is still on the stack. Afterwards `arena` is stale
        // until the next `enter`.
        arena->gameOver(nullptr);
        eng::Director::getInstance()->popScene();
        step(1);
    }
    // Searches depth first, testing a child before its descendants and never testing `root`
    // itself. A null root gives null.
    static eng::Node* named(eng::Node* root, const std::string& name) {
        if (!root) return nullptr;
        for (eng::Node* c : root->getChildren()) {
            if (c->getName() == name) return c;
            if (eng::Node* n = named(c, name)) return n;
        }
        return nullptr;
    }
    // A null node or one that is not a label reads as an empty string.
    static std::string text(eng::Node* n) {
        auto* l = dynamic_cast<eng::Label*>(n);
        return l ? l->getString() : std::string();
    }
    // Null for a null unit, so an empty pet slot can be passed straight in.
    StageUnit* unit(C_UNIT* u) const { return dynamic_cast<StageUnit*>(u); }

    C_SERVER_DATA_MANAGER* server = nullptr;
    C_ARENA_SCENE* arena = nullptr;
};

TEST_F(ArenaSceneTest, TheMirrorIsBuiltOverTheHubAndStartsItsFightAt1_6Seconds) {
    ASSERT_NE(enter(MIRROR_SCENE::scene()), nullptr);
    EXPECT_EQ(arena->getPhase(), C_ARENA_SCENE::ENTRANCE);
    ASSERT_NE(arena->getHero(), nullptr);
    ASSERT_NE(arena->getOpponent(), nullptr);
    EXPECT_EQ(arena->getOpponent()->getUnitType(), 40);
    // 1.5 s and then 1.7 s in all put the start at 1.6 s between two looks, with 0.1 s to spare on
    // either side.
    advance(1.5);
    EXPECT_FALSE(arena->isStarted());
    advance(0.2);
    EXPECT_TRUE(arena->isStarted());
}


TEST_F(ArenaSceneTest, ThreePetsASideTakeTheirRowsAndRallyPoints) {
    for (int j : {0, 1, 2}) dm->setPetSelectBtn(j, true, false);
    server->readJsonPvp(kRankedCopy);
    ASSERT_NE(enter(PVP_SCENE::scene()), nullptr);
    const float W = eng::Director::getInstance()->getWinSize().width;
    // One pet slot: its own row and rally x, then the opponent's row and rally point. The y values
    // are table rows, before `petRowY` moves them.
    struct Row {
        int j;
        float y, rallyX, theirY, theirRallyX, theirRallyY;
    } rows[] = {{0, 330, W / 2 - 95, 330, W / 2 + 25, 330},
                {1, 360, W / 2 - 65, 360, W / 2, 355},
                {2, 340, W / 2 - 35, 340, W / 2 - 25, 330}};
    // The rows' rise over the ground line is drawn low, under the top bar.
    using C_BATTLE_PARTY::petRowY;
    // The two sides need separate columns. Slot 1 of the opponent enters on row 360 but rallies on
    // 355, and the rally x values do not mirror each other around the middle.
    for (const Row& r : rows) {
        StageUnit* mine = unit(arena->getPet(r.j));
        StageUnit* theirs = unit(arena->getOpponentPet(r.j));
        ASSERT_NE(mine, nullptr) << r.j;
        ASSERT_NE(theirs, nullptr) << r.j;
        EXPECT_FLOAT_EQ(mine->position.y, petRowY(r.y)) << r.j;
        EXPECT_FLOAT_EQ(mine->target.x, r.rallyX) << r.j;
        EXPECT_FLOAT_EQ(theirs->position.y, petRowY(r.theirY)) << r.j;
        EXPECT_FLOAT_EQ(theirs->target.x, r.theirRallyX) << r.j;
        EXPECT_FLOAT_EQ(theirs->target.y, petRowY(r.theirRallyY)) << r.j;
        EXPECT_EQ(theirs->getUnitType(), 17);
    }
    // The ranked copy brings three pets, so the fourth slot stays null.
    EXPECT_EQ(arena->getOpponentPet(3), nullptr);
    EXPECT_EQ(unit(arena->getOpponent())->getUnitType(), 15);
}

// The field a player sees runs from the gauges up to the top bar's foot: once the world has
// zoomed in, every arena's fighters stand and their pets fly there (on the tables' line 260 they
// stood behind the bar), and the HUD fading in lays no sheet over them.
TEST_F(ArenaSceneTest, EveryArenasFightersStandOnTheFieldUnderTheTopBar) {
    for (int j : {0, 1, 2}) dm->setPetSelectBtn(j, true, false);
    server->readJsonPvp(kRankedCopy);
    server->readJsonPvpInfinity(kRankedCopy);
    // A node's box is in its parent's space, so the origin is converted to window points. The size
    // is copied as it is, which holds only under unscaled parents.
    const auto box = [](eng::Node* n) {
        const eng::Rect b = n->getBoundingBox();
        const eng::Vec2 at = n->getParent()->convertToWorldSpace(b.origin);
        return eng::Rect(at.x, at.y, b.size.width, b.size.height);
    };
    // Converting through the sprite's parent includes the world's zoom, so the result can be
    // compared with the HUD's boxes.
    const auto groundOf = [](C_UNIT* u) {
        return u->getSprite()->getParent()->convertToWorldSpace(u->getSprite()->getPosition()).y;
    };
    // Function pointers delay the building: each arena is made on its own turn, after the one
    // before has been left.
    for (eng::Scene* (*open)() : {&PVP_SCENE::scene, &PVP_INFINITY_SCENE::scene, &MIRROR_SCENE::scene}) {
        ASSERT_NE(enter(open()), nullptr);
        SCOPED_TRACE(arena->row().name);
        // Six seconds is well past the start, so the units are measured where they fight and not
        // on their way in.
        advance(6.0);
        ASSERT_TRUE(arena->isStarted());
        EXPECT_EQ(dynamic_cast<eng::LayerColor*>(arena->getUILayer()), nullptr) << "the HUD draws no fill";
        const eng::Rect bar = box(named(arena->getUILayer(), "top_bar"));
        const eng::Rect gauges = box(named(arena->getUILayer(), "gauge_frame"));
        std::vector<C_UNIT*> fighters = {arena->getHero(), arena->getOpponent()};
        for (C_UNIT* u : fighters) {
            ASSERT_NE(u, nullptr);
            const float y = groundOf(u);
            EXPECT_GT(y, gauges.getMaxY() + 20) << u->getUnitType() << ": clear of the gauges with its health bar";
            EXPECT_LT(y, bar.getMinY() - 20) << u->getUnitType() << ": a figure's head under the bar";
            EXPECT_TRUE(C_UNITMGR::getInstance()->getField().holds(u)) << u->getUnitType() << ": fitted to the field";
        }
        for (int j = 0; j < 3; ++j) {
            for (C_UNIT* p : {arena->getPet(j), arena->getOpponentPet(j)}) {
                ASSERT_NE(p, nullptr) << j;
                EXPECT_LT(groundOf(p), bar.getMinY() - 10) << "pet " << j;
                EXPECT_GT(groundOf(p), groundOf(arena->getHero())) << "pet " << j << " flies";
            }
        }
        leave();
    }
}

TEST_F(ArenaSceneTest, SevenSelectedPetsPlaceFiveAndTheMirrorMatchesThem) {
    // Two more than the five places, so the loop below also shows that the first five chosen are
    // taken, in order.
    for (int j = 0; j < 7; ++j) dm->setPetSelectBtn(j, true, false);
    ASSERT_NE(enter(MIRROR_SCENE::scene()), nullptr);
    for (int j = 0; j < 5; ++j) {
        ASSERT_NE(arena->getPet(j), nullptr) << j;
        ASSERT_NE(arena->getOpponentPet(j), nullptr) << j;
        EXPECT_EQ(unit(arena->getPet(j))->number, j);
        EXPECT_EQ(unit(arena->getOpponentPet(j))->number, j);
        EXPECT_EQ(unit(arena->getOpponentPet(j))->level, 0) << "the mirror's pets are level 0";
    }
}

TEST_F(ArenaSceneTest, TheIntroductionShowsBothSidesAndTheRankedPoints) {
    // `lowY` is the power line's height over the overlay's centre. With an overlay 800 high the
    // centre is 400, so the line sits at 445 when a rank is shown and at 455 otherwise.
    struct Case {
        std::function<eng::Scene*()> make;
        bool ranked;
        float lowY;
    } cases[] = {{[] { return PVP_SCENE::scene(); }, true, 45}, {[] { return PVP_INFINITY_SCENE::scene(); }, false, 55},
                 {[] { return MIRROR_SCENE::scene(); }, false, 55}};
    for (const Case& c : cases) {
        // Both opponents are read again on each pass, so no case depends on what leaving the
        // previous arena did to them.
        server->readJsonPvp(kRankedCopy);
        server->readJsonPvpInfinity(kRankedCopy);
        ASSERT_NE(enter(c.make()), nullptr);
        eng::Node* intro = arena->getIntro();
        ASSERT_NE(intro, nullptr);
        EXPECT_EQ(named(intro, "vs_left_rank") != nullptr, c.ranked) << arena->row().name;
        const float cy = intro->getContentSize().height / 2;
        ASSERT_NE(named(intro, "vs_left_power"), nullptr);
        EXPECT_FLOAT_EQ(named(intro, "vs_left_power")->getPositionY(), cy + c.lowY) << arena->row().name;
        const std::string left = text(named(intro, "vs_left_name"));
        const std::string right = text(named(intro, "vs_right_name"));
        if (arena->row().mirror) {
            EXPECT_EQ(right, left);
            EXPECT_EQ(text(named(intro, "vs_right_power")), text(named(intro, "vs_left_power")));
        } else {
            EXPECT_EQ(right, "Lv.30 Rival");
            EXPECT_EQ(text(named(intro, "vs_right_power")), "ATK_Power:1234") << "the fraction is dropped";
        }
        advance(3.1);
        // Looked up again from the arena, since `intro` may point at a removed node by now.
        EXPECT_EQ(named(arena, "vs_intro"), nullptr) << "the overlay goes at 3 s";
        leave();
    }
}

TEST_F(ArenaSceneTest, TheMirrorCarriesItsOwnPotionStockAndTheStoresCountsStay) {
    const int counts[6] = {3, 0, 0, 0, 0, 0};
    // `setPotionEa` takes a change, not a total: with 5 in store and 3 wanted, -2 is passed.
    for (int k = 0; k < 6; ++k) dm->setPotionEa(k, counts[k] - dm->getPotionEa(k));
    ASSERT_NE(enter(MIRROR_SCENE::scene()), nullptr);
    const int theirs[6] = {10, 0, 1, 1, 1, 1};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(arena->opponentPotions()[static_cast<size_t>(k)], theirs[k]) << k;
        EXPECT_EQ(arena->potions().count(k), counts[k]) << k;
    }
    // The opponent drinks from its stock whatever the auto type; the store keeps its counts.
    dm->setAutoType(0);
    // The fight starts at 1.6 s, so about 0.4 s is enough for the opponent to use up its single
    // potions of kinds 2 to 5.
    advance(2.0);
    for (int k = 2; k < 6; ++k) EXPECT_EQ(arena->opponentPotions()[static_cast<size_t>(k)], 0) << k;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(dm->getPotionEa(k), counts[k]) << k;
}

TEST_F(ArenaSceneTest, TheAutoButtonStepsOffPotionsSkillsOffAndAStrangeTypeDoesNothing) {
    struct Step {
        int stored, next;
        const char* label;
    } steps[] = {{0, 1, "TEXT_MAIN_168"}, {1, 2, "TEXT_MAIN_169"}, {2, 0, "TEXT_MAIN_167"}, {5, 5, "TEXT_MAIN_167"}};
    ASSERT_NE(enter(MIRROR_SCENE::scene()), nullptr);
    for (const Step& st : steps) {
        dm->setAutoType(st.stored);
        // A press in type 5 must leave the label alone, so the label is first drawn for 5, which
        // reads the same as off.
        if (st.stored == 5) arena->panel().showAutoType(5);
        arena->onAutoButton();
        EXPECT_EQ(dm->getAutoType(), st.next) << st.stored;
        EXPECT_EQ(text(arena->panel().autoLabel()), dm->getTextData(st.label)) << st.stored;
    }
}

// The opponent's pets cannot be hurt: the opponent's fall alone is the win, and the win fells them.
TEST_F(ArenaSceneTest, ABeatenOpponentIsAWinAndTheResultBoxComes) {
    server->readJsonPvp(kRankedCopy);
    ASSERT_NE(enter(PVP_SCENE::scene()), nullptr);
    advance(2.0);
    ASSERT_TRUE(arena->isStarted());
    std::vector<StageUnit*> pets;
    // Empty slots are skipped, so the count below is the number of pets really placed.
    for (int j = 0; j < 5; ++j)
        if (StageUnit* p = unit(arena->getOpponentPet(j))) pets.push_back(p);
    ASSERT_EQ(pets.size(), 3u);
    for (StageUnit* p : pets) EXPECT_FALSE(p->isDie());
    // Only the opponent is felled here, so any pet found down later fell because of the win.
    unit(arena->getOpponent())->bury();
    advance(3.0);
    EXPECT_TRUE(arena->getPhase() == C_ARENA_SCENE::WON) << C_ARENA_SCENE::phaseName(arena->getPhase());
    // The slots are read again instead of using `pets`, whose units may have been swept. An
    // emptied slot is accepted.
    for (int j = 0; j < 5; ++j) {
        if (StageUnit* p = unit(arena->getOpponentPet(j))) {
            EXPECT_TRUE(p->isDie() || p->getUnitState() == C_UNITSTATE::DIE) << "pet " << j << " falls at the win";
        }
    }
    advance(1.6);
    EXPECT_TRUE(arena->reportSent()) << "reported 1.5 s after the win";
    // 3.0 + 1.6 + 2.6 makes 7.2 s since the fall, by which time the result has replaced the won
    // phase.
    advance(2.6);
    EXPECT_EQ(arena->getPhase(), C_ARENA_SCENE::RESULT);
    ASSERT_NE(arena->getResultPopup(), nullptr);
}

TEST_F(ArenaSceneTest, BothFallingTogetherIsALossWithoutAReport) {
    ASSERT_NE(enter(MIRROR_SCENE::scene()), nullptr);
    advance(2.0);
    // Both go down before the next step, so the arena sees the two deaths in the same check.
    unit(arena->getOpponent())->die();
    unit(arena->getHero())->bury();
    advance(4.0);
    EXPECT_TRUE(arena->getPhase() == C_ARENA_SCENE::BEATEN || arena->getPhase() == C_ARENA_SCENE::RESULT)
        << C_ARENA_SCENE::phaseName(arena->getPhase());
    EXPECT_FALSE(arena->reportSent());
    // Both are swept meanwhile: nothing reads them any more.
    advance(2.0);
    // Asked again 6 s after the falls, so a report that was merely late would show.
    EXPECT_FALSE(arena->reportSent());
}

TEST_F(ArenaSceneTest, AnyButtonOfTheResultBoxLeavesForTheHubAndEmptiesTheSlot) {
    server->readJsonPvp(kRankedCopy);
    ASSERT_NE(enter(PVP_SCENE::scene()), nullptr);
    advance(2.0);
    unit(arena->getHero())->bury();
    advance(5.0);
    ASSERT_NE(arena->getResultPopup(), nullptr);
    // The popup's callback leaves by itself, so this test does not call `leave`.
    arena->popCallback_Ok(arena->getResultPopup());
    step(2);
    EXPECT_FALSE(server->getJsonPvpCopy().isObject() && !server->getJsonPvpCopy().empty()) << "the ranked slot is empty";
    EXPECT_EQ(dm->getNowPosition(), 0);
    EXPECT_TRUE(C_UNITMGR::getInstance()->getUnitList().empty());
}

TEST_F(ArenaSceneTest, TheRewardShowDoublesTheBattlesGoldAndAddsADiamond) {
    struct Case {
        // Doubling 0 leaves 0, yet the diamond is still added. 120 becomes 240.
        double gold;
    } cases[] = {{0}, {120}};
    for (const Case& c : cases) {
        ASSERT_NE(enter(MIRROR_SCENE::scene()), nullptr);
        // `addInGameGold` adds, so the difference is passed to land on the exact amount.
        dm->addInGameGold(c.gold - dm->getInGameGold());
        const double dia = dm->getDia();
        arena->getStageReward();
        advance(3.2);
        EXPECT_DOUBLE_EQ(dm->getInGameGold(), 2 * c.gold);
        EXPECT_DOUBLE_EQ(dm->getDia(), dia + 1);
        EXPECT_FALSE(arena->getResultOverlay()->isVisible());
        leave();
    }
}

}  // namespace
}  // namespace scenes_test
