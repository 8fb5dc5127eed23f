// The timing-bar battle: the marker's grades, the waves' sizes, numbers and bodies by floor, the
// boss by floor, gems and keys by floor, a press with and without MP, the play clock's whole
// seconds, the banking after a clear or a defeat with the way out 2 s later, and the residents of a
// town below it kept through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/units/C_UNITMGR.h"
#include "engine/core/Director.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_GAME_SCENE.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/AutoBattleFixture.h"
#include "tests/support/FrameBounds.h"

namespace scenes_test {
namespace {

class TimingBattleTest : public AutoBattleTest {
protected:
    C_GAME_SCENE* enterFloor(int floor) {
        dm->setNowStage(floor - dm->getNowStage());
        eng::Scene* s = C_GAME_SCENE::scene();
        game = dynamic_cast<C_GAME_SCENE*>(s->getChildren().front());
        eng::Director::getInstance()->pushScene(s);
        step(1);
        return game;
    }
    void leave() {
        if (eng::Director::getInstance()->getRunningScene()->getChildren().front() == game) {
            eng::Director::getInstance()->popScene();
            step(2);
        }
    }
    static std::vector<StageUnit*> monsters() {
        std::vector<StageUnit*> out;
        for (C_UNIT* u : C_UNITMGR::init()->getUnitList())
            if (auto* s = dynamic_cast<StageUnit*>(u); s && s->getUnitType() >= 10 && !s->isDie()) out.push_back(s);
        std::reverse(out.begin(), out.end());
        return out;
    }
    std::vector<StageUnit*> nextWave(double seconds = 2.0) {
        for (StageUnit* m : monsters()) m->bury();
        for (double t = 0; t < seconds; t += 0.1) {
            advance(0.1);
            if (!monsters().empty()) return monsters();
        }
        return {};
    }
    StageUnit* lead() const { return dynamic_cast<StageUnit*>(game->getHero()); }
    bool onScreenNow() const {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        return s && !s->getChildren().empty() && s->getChildren().front() == game;
    }

    // A named text of the display, on the UI layer or on one of its plates.
    static const eng::Node* hudText(const eng::Node* ui, const std::string& name) {
        if (const eng::Node* n = ui->getChildByName(name)) return n;
        for (const eng::Node* c : ui->getChildren())
            if (const eng::Node* n = c->getChildByName(name)) return n;
        return nullptr;
    }

    C_GAME_SCENE* game = nullptr;
};

// Entered with no page loaded (straight from the title's first second, or alone), the battle
// loads the sheets its top bar, gauges, buttons and boxes are cut from: no frame is a stand-in.
TEST_F(TimingBattleTest, EnteredBeforeTheTitlesPagesItLoadsTheFramesItShows) {
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    eng::MissingAssets::instance().clear();
    enterFloor(1);
    step(60);
    std::vector<std::string> frames;
    for (const std::string& a : eng::MissingAssets::instance().list())
        if (a.rfind("frame:", 0) == 0) frames.push_back(a);
    EXPECT_TRUE(frames.empty()) << testing::PrintToString(frames);
    leave();
}

TEST(TimingBar, TheMarkersPlaceGivesItsGrade) {
    const float c = 240;
    const struct {
        float at;
        double grade;
    } cases[] = {{c - 400, 1}, {c - 302, 1}, {c + 147, 1}, {c + 148, 1.5}, {c + 192, 2}, {c + 203, 2},
                 {c + 204, 3}, {c + 211, 3}, {c + 212, 2}, {c + 224, 1.5}, {c + 267, 1.5}, {c + 268, 1}, {c + 301, 1}};
    for (const auto& k : cases) EXPECT_DOUBLE_EQ(C_GAME_SCENE::gradeAt(k.at, c), k.grade) << k.at - c;
}

TEST(TimingBar, WaveSizesAndNumbersFollowTheFloor) {
    const struct {
        int stage, wave, draw1, draw2, count, number, id;
    } cases[] = {{1, 1, 7, 9, 3, 1, 1},        {1, 2, 7, 9, 4, 2, 2},       {1, 3, 7, 9, 5, 3, 3},
                 {100, 1, 0, 0, 3, 100, 10},   {100, 3, 0, 0, 5, 102, 12},  {1000, 1, 1, 3, 3 + 1 + 3, 100, 10},
                 {1000, 1, 2, 4, 3 + 0 + 0, 100, 10}, {31, 2, 5, 5, 4, 32, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << k.stage << " wave " << k.wave);
        EXPECT_EQ(C_GAME_SCENE::waveCount(k.stage, k.wave, k.draw1, k.draw2), k.count);
        EXPECT_EQ(C_GAME_SCENE::waveNumber(k.stage, k.wave), k.number);
        EXPECT_EQ(C_GAME_SCENE::monsterId(k.number), k.id);
    }
}

TEST_F(TimingBattleTest, FloorOneSendsThreeFourAndFiveThenItsBoss) {
    enterFloor(1);
    EXPECT_EQ(game->getTimingBar(), nullptr) << "no bar before the start";
    advance(1.7);
    ASSERT_NE(game->getTimingBar(), nullptr) << "the start builds the bar";
    const float W = eng::Director::getInstance()->getWinSize().width;
    const struct {
        size_t count;
        int number;
        float scale;
    } waves[] = {{3, 1, 2.2f}, {4, 2, 2.4f}, {5, 3, 5.0f}};
    for (size_t w = 0; w < 3; ++w) {
        SCOPED_TRACE(w + 1);
        const std::vector<StageUnit*> ms = w == 0 ? (advance(0.2), monsters()) : nextWave();
        ASSERT_EQ(ms.size(), waves[w].count);
        EXPECT_EQ(game->getWaveNum(), static_cast<int>(w + 1));
        for (StageUnit* m : ms) {
            EXPECT_EQ(m->getUnitType(), C_GAME_SCENE::kMapMonster);
            EXPECT_EQ(m->number, waves[w].number);
            EXPECT_FLOAT_EQ(m->scale, waves[w].scale);
            EXPECT_FLOAT_EQ(m->target.x, W / 2);
        }
    }
    const std::vector<StageUnit*> boss = nextWave(2.5);
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(game->getWaveNum(), 4);
    EXPECT_EQ(boss[0]->number, 1);
    EXPECT_EQ(boss[0]->variant, 1) << "elite";
    EXPECT_FLOAT_EQ(boss[0]->scale, 4.5f);
    EXPECT_TRUE(nextWave(3.0).empty()) << "nothing after the boss";
}

TEST_F(TimingBattleTest, TheBossAndTheTopBarFollowTheFloor) {
    const struct {
        int floor;
        int number;
        float scale;
        bool gems, keys;
    } cases[] = {{10, 10, 4.7f, false, false}, {100, 1, 5.0f, true, false}, {101, 1, 4.5f, true, true},
                 {230, 30, 4.7f, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        enterFloor(c.floor);
        eng::Node* ui = game->getUILayer();
        EXPECT_EQ(named(ui, "gem_icon_0") != nullptr, c.gems);
        EXPECT_EQ(named(ui, "key_icon_0") != nullptr, c.keys);
        advance(1.7);
        for (StageUnit* m : monsters()) m->bury();
        game->setWaveBoss();
        const std::vector<StageUnit*> ms = monsters();
        ASSERT_EQ(ms.size(), 1u);
        EXPECT_EQ(ms[0]->number, C_GAME_SCENE::monsterId(c.number));
        EXPECT_FLOAT_EQ(ms[0]->scale, c.scale);
        leave();
    }
}

TEST_F(TimingBattleTest, APressIsGradedByTheMarkerAndWithoutMpFiresNothing) {
    enterFloor(1);
    advance(2.0);
    ASSERT_TRUE(game->isBattleRunning());
    StageUnit* hero = lead();
    ASSERT_NE(hero, nullptr);
    hero->enoughMp = false;
    game->skillBtn(0);
    EXPECT_FALSE(game->isCooling(0)) << "no MP: no cool-down";
    EXPECT_TRUE(hero->casts.empty());

    hero->enoughMp = true;
    const float c = eng::Director::getInstance()->getWinSize().width / 2;
    game->getMarker()->stopAllActions();
    game->getMarker()->setPositionX(c + 204);
    game->skillBtn(0);
    EXPECT_TRUE(game->isCooling(0));
    EXPECT_DOUBLE_EQ(game->getTimingMultiplier(), 3);
    ASSERT_EQ(hero->casts.size(), 1u);
    auto* shown = dynamic_cast<eng::Label*>(named(game->getUILayer(), "timing_point"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), "3.00");
    EXPECT_FLOAT_EQ(game->getSkillButton(0)->getOpacity(), 30);
    advance(0.6);
    EXPECT_LT(game->getMarker()->getPositionX(), c - 250) << "back at the start half a second later, sweeping again";
}

// The 270-high frame: the heroes, every wave and the boss walk a line inside the window under
// the skill buttons, and the bar with its marker lies inside it too.
TEST_F(TimingBattleTest, TheFightersAndTheBarStandInsideTheWindowUnderTheButtons) {
    enterFloor(1);
    advance(2.0);
    ASSERT_TRUE(game->isBattleRunning());
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* button = game->getSkillButton(0);
    const float buttonsLow = button->getPositionY() - button->getBoundingBox().size.height / 2;
    auto inside = [&](const char* what, float y) {
        EXPECT_GE(y, 0) << what;
        EXPECT_LT(y, buttonsLow) << what;
    };
    for (C_UNIT* h : {game->getHero(), game->getCompanion()}) {
        ASSERT_NE(h, nullptr);
        inside("hero start", dynamic_cast<StageUnit*>(h)->position.y);
        inside("hero post", dynamic_cast<StageUnit*>(h)->target.y);
    }
    inside("bar", game->getTimingBar()->getPositionY());
    inside("marker", game->getMarker()->getPositionY());
    EXPECT_LE(game->getTimingBar()->getPositionY() + game->getTimingBar()->getContentSize().height / 2, win.height);
    std::vector<StageUnit*> wave = monsters();
    for (int w = 1; w <= 4; ++w) {
        SCOPED_TRACE(w);
        if (w > 1) wave = nextWave(6.0);
        ASSERT_FALSE(wave.empty());
        for (StageUnit* m : wave) {
            inside("monster", m->position.y);
            inside("monster post", m->target.y);
        }
    }
}

// The 270-high frame: the floor and wave rows, the two gauges and the four buttons each stand
// clear of the others, on a floor with gems and keys as on the first.
TEST_F(TimingBattleTest, TheDisplaysRowsCoverNoneOfEachOther) {
    for (int floor : {1, 101}) {
        SCOPED_TRACE(floor);
        enterFloor(floor);
        eng::Node* ui = game->getSkillButton(0)->getParent();
        std::vector<std::pair<std::string, eng::Rect>> boxes;
        for (const char* name : {"floor_label", "floor_range_label", "wave_title", "wave_counter"}) {
            const eng::Node* n = hudText(ui, name);
            ASSERT_NE(n, nullptr) << name;
            const eng::Rect r = n->getBoundingBox();
            const eng::Vec2 at = n->getParent()->convertToWorldSpace(r.origin);
            boxes.emplace_back(name, eng::Rect(at.x, at.y, r.size.width, r.size.height));
        }
        for (const char* bar : {"HP_bar", "MP_bar"}) {
            eng::Node* back = nullptr;
            for (eng::Node* c : ui->getChildren())
                if (c->getChildByName(bar)) back = c;
            ASSERT_NE(back, nullptr) << bar;
            eng::Rect box = back->getBoundingBox();
            for (eng::Node* c : back->getChildren()) {  // its words may stand out of the back
                const eng::Rect r = c->getBoundingBox();
                box = box.unionWith(eng::Rect(box.origin.x + r.origin.x, box.origin.y + r.origin.y,
                                                  r.size.width, r.size.height));
            }
            boxes.emplace_back(bar, box);
        }
        for (int k = 0; k < 4; ++k) boxes.emplace_back("button " + std::to_string(k), game->getSkillButton(k)->getBoundingBox());
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const eng::Rect& a = boxes[i].second;
                const eng::Rect& b = boxes[j].second;
                const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
                const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
                EXPECT_FALSE(w > 0.5f && h > 0.5f) << boxes[i].first << " covers " << boxes[j].first;
            }
        leave();
    }
}

// In the 270-high frame every text of the display reads on a backing of its own: the floor on
// the stage plate at the top left, the range and the wave rows on their plates, the gauges' words
// within their gauges; no plate, gauge or skill slot meets another and all stay in the window.
TEST_F(TimingBattleTest, EachDisplayTextStandsOnItsOwnPlate) {
    enterFloor(1);
    eng::Node* ui = game->getSkillButton(0)->getParent();
    const eng::Node* banner = ui->getChildByName("stage_banner");
    ASSERT_NE(banner, nullptr);
    std::vector<const eng::Node*> backings{banner};
    for (const char* name : {"floor_label", "floor_range_label", "wave_title", "wave_counter", "HP_label", "MP_label"}) {
        SCOPED_TRACE(name);
        const eng::Node* text = hudText(ui, name);
        ASSERT_NE(text, nullptr);
        const eng::Node* plate = text->getParent();
        ASSERT_NE(plate, ui) << "stands on the bare background";
        EXPECT_TRUE(testing_support::insideOf(text, plate, 0.5f))
            << testing_support::boxOf(text) << " out of " << testing_support::boxOf(plate);
        EXPECT_TRUE(testing_support::insideWindow(plate)) << testing_support::boxOf(plate);
        if (std::find(backings.begin(), backings.end(), plate) == backings.end()) backings.push_back(plate);
    }
    EXPECT_EQ(hudText(ui, "floor_label")->getParent(), banner);
    for (int k = 0; k < 4; ++k) backings.push_back(ui->getChildByName("skill_shade_" + std::to_string(k)));
    EXPECT_EQ(testing_support::partsMeeting(backings), std::vector<std::string>{});
    leave();
}

// Each gauge's caption and value keep a point apart inside the gauge, for a value in the
// hundreds and for the widest the short form writes (they met once the amounts reached
// thousands), the caption at the gauge's left end and the value right of its middle.
TEST_F(TimingBattleTest, TheGaugeCaptionsAndValuesStayApartInTheirGauges) {
    for (double amount : {150.0, 1500.0, 999990.0}) {
        SCOPED_TRACE(amount);
        enterFloor(1);
        StageUnit* hero = lead();
        ASSERT_NE(hero, nullptr);
        hero->setMaxHpNow(amount);
        hero->setHpNow(amount);
        hero->setMaxMpNow(amount);
        hero->setMpNow(amount);
        step(1);
        eng::Node* ui = game->getSkillButton(0)->getParent();
        for (const std::string gauge : {"HP", "MP"}) {
            SCOPED_TRACE(gauge);
            const eng::Node* caption = hudText(ui, gauge + "_caption");
            const auto* value = dynamic_cast<const eng::Label*>(hudText(ui, gauge + "_label"));
            ASSERT_NE(caption, nullptr);
            ASSERT_NE(value, nullptr);
            ASSERT_EQ(caption->getParent(), value->getParent());
            const eng::Rect c = caption->getBoundingBox(), v = value->getBoundingBox();  // in the gauge's points
            const eng::Size back = caption->getParent()->getContentSize();
            EXPECT_GE(v.getMinX(), c.getMaxX() + 1) << value->getString();
            EXPECT_TRUE(testing_support::insideOf(caption, caption->getParent())) << testing_support::boxOf(caption);
            EXPECT_TRUE(testing_support::insideOf(value, value->getParent())) << value->getString() << " "
                                                                                << testing_support::boxOf(value);
            EXPECT_LE(c.getMinX(), back.width / 2 - 55) << "the caption at the gauge's left end";
            EXPECT_NEAR(v.getMidX(), back.width / 2 + 9, 0.01) << "the value around its place";
        }
        leave();
    }
}

// The gold and diamond counts stand inside their top-bar frames, right of the icons, whatever
// the amount; a short one takes nearly the frame's height.
TEST_F(TimingBattleTest, TheTopBarCountsFitTheirFrames) {
    const double amounts[] = {0, 1000, 987654321.0, 1e15};
    for (double amount : amounts) {
        SCOPED_TRACE(amount);
        dm->addGold(amount - dm->getGold(), false);
        dm->addDia(amount - dm->getDia(), false);
        enterFloor(1);
        step(1);
        eng::Node* ui = game->getSkillButton(0)->getParent();
        for (const char* name : {"gold_label", "dia_label"}) {
            eng::Node* frame = nullptr;
            for (eng::Node* c : ui->getChildren())
                if (c->getChildByName(name)) frame = c;
            ASSERT_NE(frame, nullptr) << name;
            auto* label = dynamic_cast<eng::Label*>(frame->getChildByName(name));
            ASSERT_NE(label, nullptr) << name;
            ASSERT_FALSE(label->getString().empty()) << name;
            const eng::Size f = frame->getContentSize();
            const eng::Rect r = label->getBoundingBox();  // in the frame's points
            EXPECT_GE(r.getMinX(), 0) << name << " " << label->getString();
            EXPECT_LE(r.getMaxX(), f.width) << name << " " << label->getString();
            EXPECT_GE(r.getMinY(), 0) << name << " " << label->getString();
            EXPECT_LE(r.getMaxY(), f.height) << name << " " << label->getString();
            for (eng::Node* icon : frame->getChildren()) {
                if (icon == label) continue;
                EXPECT_GE(r.getMinX(), icon->getBoundingBox().getMaxX()) << name << " clear of its icon";
            }
            if (amount == 0) {
                EXPECT_GT(label->getScaleY(), 0.8f) << name << " a short count stays readable";
            }
        }
        leave();
    }
}

TEST_F(TimingBattleTest, ThePlayClockCountsWholeSeconds) {
    enterFloor(1);
    advance(1.7);
    const int before = dm->getPlayTime();
    advance(3.05);
    EXPECT_EQ(dm->getPlayTime() - before, 3) << "one tick a second, not one a frame";
}

TEST_F(TimingBattleTest, AClearBanksTheDoubledGoldAndADiamondAndAdvancesTheFloor) {
    const struct {
        int floor, floorAfter;
    } cases[] = {{7, 8}, {3500, 3500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        enterFloor(c.floor);
        advance(1.7);
        dm->initInGameGold();
        dm->addInGameGold(500);
        const double gold = dm->getGold(), dia = dm->getDia();
        game->getStageReward();
        advance(3.6);
        EXPECT_TRUE(game->isBanked());
        EXPECT_DOUBLE_EQ(dm->getGold(), gold + 1000);
        EXPECT_DOUBLE_EQ(dm->getDia(), dia + 1);
        EXPECT_DOUBLE_EQ(dm->getInGameGold(), 0);
        EXPECT_EQ(dm->getNowStage(), c.floorAfter);
        EXPECT_TRUE(onScreenNow());
        advance(2.0 + 1.2);
        EXPECT_FALSE(onScreenNow()) << "gone 2 s after banking, once it has slid away";
        leave();
    }
}

TEST_F(TimingBattleTest, ADefeatBanksTheGoldAsItStandsAndLeaves) {
    enterFloor(5);
    advance(2.0);
    dm->initInGameGold();
    dm->addInGameGold(500);
    const double gold = dm->getGold(), dia = dm->getDia();
    lead()->bury();
    advance(2.2);
    EXPECT_EQ(game->getOutcome(), 2);
    EXPECT_TRUE(game->isBanked());
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 500);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia);
    EXPECT_EQ(dm->getNowStage(), 5);
    advance(3.5);
    EXPECT_FALSE(onScreenNow());
}

// Pushed over the hub's town mode, whose residents live in the unit registry's lobby list: the
// battle's end keeps them there (a fresh registry dropped them, the town stood still and they were
// never freed).
TEST_F(TimingBattleTest, TheHubsTownModeBelowKeepsItsResidentsWhenTheBattleLeaves) {
    lobby->buildTownField();
    step(2);
    const C_UNITMGR::UnitList residents = C_UNITMGR::init()->getLobbyList();
    ASSERT_FALSE(residents.empty());
    enterFloor(5);
    advance(2.0);
    lead()->bury();
    advance(2.2 + 3.5);
    ASSERT_FALSE(onScreenNow());
    EXPECT_EQ(C_UNITMGR::init()->getLobbyList(), residents);
    EXPECT_TRUE(C_UNITMGR::init()->getUnitList().empty()) << "the battle's own units went";
}

}  // namespace
}  // namespace scenes_test
