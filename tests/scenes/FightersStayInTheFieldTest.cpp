// Every automatic fight keeps its fighters where the player sees them: inside
// the window, their figures under the top bar's foot and their health bars over
// the skill cells, as they run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/units/C_BATTLE_FIELD.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_UNITSTATE.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/arena/C_ARENA_SCENE.h"
#include "scenes/arena/MIRROR_SCENE.h"
#include "scenes/arena/PVP_SCENE.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "scenes/raid/RAID_SCENE.h"
#include "scenes/raid/WORLDBOSS_SCENE.h"
#include "tests/scenes/AutoBattleFixture.h"
#include "tests/scenes/FieldCaptions.h"
#include "tests/scenes/RankedCopy.h"

namespace scenes_test {
namespace {

// Window points lost to rounding as boxes pass between the layers' spaces.
constexpr float kNear = 0.01f;

std::string text(const eng::Rect& r) {
    std::ostringstream o;
    o << "[" << r.getMinX() << "," << r.getMinY() << " " << r.size.width << "x" << r.size.height << "]";
    return o.str();
}

// The seven automatic fights, each made as its opener makes it.
struct Kind {
    const char* name;
    std::function<eng::Scene*(C_DATA_MANAGER*)> make;
};
const std::vector<Kind>& sevenFights() {
    static const std::vector<Kind> kinds = {
        {"endless",
         [](C_DATA_MANAGER* d) {
             d->setIsTutorialPop(true, 6);
             d->setIsTutorialPop(true, 28);
             return BATTLE_SCENE::scene();
         }},
        {"week boss",
         [](C_DATA_MANAGER* d) {
             d->setBossWeekNum(2);
             d->setBossWeekDifficulty(2, 3);
             return BOSS_WEEK_SCENE::scene();
         }},
        {"guild boss",
         [](C_DATA_MANAGER* d) {
             d->setBossGuildNum(1);
             d->setIsGuildTraining(true);
             return BOSS_GUILD_SCENE::scene();
         }},
        {"ranked arena",
         [](C_DATA_MANAGER*) {
             C_SERVER_DATA_MANAGER::init()->readJsonPvp(kRankedCopy);
             return PVP_SCENE::scene();
         }},
        {"mirror arena", [](C_DATA_MANAGER*) { return MIRROR_SCENE::scene(); }},
        {"raid",
         [](C_DATA_MANAGER* d) {
             d->setRaidNum(1);
             return RAID_SCENE::scene();
         }},
        {"world boss",
         [](C_DATA_MANAGER* d) {
             d->setRaidNum(1);
             return WORLDBOSS_SCENE::scene();
         }},
    };
    return kinds;
}

class FightersStayInTheFieldTest : public AutoBattleTest {
protected:
    void SetUp() override {
        AutoBattleTest::SetUp();
        // The game's own heroes, pets and bosses, drawn and moving as the player
        // sees them.
        C_UNITMGR::setBattleClassHook(nullptr);
        for (int j : {0, 1, 2})
            dm->setPetSelectBtn(j, true, false);
    }
    void TearDown() override {
        C_SERVER_DATA_MANAGER::init()->removePvpUserInfoJsonFile();
        AutoBattleTest::TearDown();
    }
    // Pushes the fight and runs `watch` on its scene layer; then leaves it.
    void play(const Kind& k, const std::function<void(eng::Node* layer)>& watch) {
        SCOPED_TRACE(k.name);
        eng::Scene* s = k.make(dm);
        ASSERT_FALSE(s->getChildren().empty());
        eng::Node* layer = s->getChildren().front();
        eng::Director::getInstance()->pushScene(s);
        step(1);
        watch(layer);
        if (auto* arena = dynamic_cast<C_ARENA_SCENE*>(layer))
            arena->gameOver(nullptr);
        eng::Director::getInstance()->popScene();
        step(2);
    }
};

TEST_F(FightersStayInTheFieldTest, EveryFighterOfEachFightStaysInsideItsField) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    ASSERT_FLOAT_EQ(win.width, 480);
    ASSERT_FLOAT_EQ(win.height, 270);
    for (const Kind& k : sevenFights()) play(k, [&](eng::Node*) {
        const C_BATTLE_FIELD& field = C_UNITMGR::getInstance()->getField();
        int seen = 0;
        // The fighters step in from past the window's edges (a wave's monster walks
        // in from the right); once wholly in the window a fighter stays there. From
        // 4 s, well after the start at 1.6 s and through the arenas' and raids' zoom,
        // twenty-five game seconds sampled each quarter second.
        std::set<C_UNIT*> entered;
        std::map<C_UNIT*, int> firstTick;
        advance(4.0);
        for (int tick = 0; tick < 100; ++tick) {
            advance(0.25);
            // A falling fighter is forgotten: the next wave's may be made where it was.
            std::set<C_UNIT*> standing;
            for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList())
                if (u && !u->isDie() && !u->isDead()) standing.insert(u);
            std::erase_if(entered, [&](C_UNIT* u) { return !standing.count(u); });
            std::erase_if(firstTick, [&](const auto& seen) { return !standing.count(seen.first); });
            for (C_UNIT* u : standing) {
                if (!field.holds(u))
                    continue;
                firstTick.emplace(u, tick);
                ++seen;
                const eng::Rect figure = C_BATTLE_FIELD::figureBox(u);
                const eng::Rect bar = C_BATTLE_FIELD::barBox(u);
                const eng::Rect hit = u->getSprite()->getWorldBoundingBox();
                const std::string who = std::string(u->className()) + " " + C_UNITSTATE::stateName(u->getUnitState()) +
                                        " at " + std::to_string(4.25 + tick * 0.25) + " s: hit " + text(hit) +
                                        " figure " + text(figure) + " bar " + text(bar);
                const auto inWindow = [&](const eng::Rect& r) {
                    return r.size.height <= 0 || (r.getMinX() >= 0 && r.getMaxX() <= win.width && r.getMinY() >= 0 &&
                                                  r.getMaxY() <= win.height);
                };
                if (entered.count(u)) {
                    EXPECT_TRUE(inWindow(figure)) << who;
                    EXPECT_TRUE(inWindow(bar)) << who;
                } else if (inWindow(figure) && inWindow(bar)) {
                    entered.insert(u);
                }
                if (figure.size.height > 0) {
                    EXPECT_LE(figure.getMaxY(), field.top() + kNear) << who;
                }
                if (bar.size.height > 0) {
                    EXPECT_GE(bar.getMinY(), field.barFloor() - kNear) << who;
                }
            }
        }
        EXPECT_GT(seen, 0) << "fighters on the field";
        // By then every fighter has come onto the window (the pets too, behind a wide boss), but
        // for one the last seconds made: a wave's monster takes a moment to walk in.
        constexpr int kWalkInTicks = 12;
        for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList()) {
            const auto first = firstTick.find(u);
            if (first == firstTick.end() || first->second > 100 - kWalkInTicks) continue;
            if (u && !u->isDie() && !u->isDead() && field.holds(u)) {
                EXPECT_TRUE(entered.count(u)) << u->className() << " never came onto the window: figure "
                                              << text(C_BATTLE_FIELD::figureBox(u));
            }
        }
    });
}

// Every label under `node`.
void labelsUnder(eng::Node* node, std::set<eng::Label*>& out) {
    if (auto* l = dynamic_cast<eng::Label*>(node)) out.insert(l);
    for (eng::Node* c : node->getChildren()) labelsUnder(c, out);
}

TEST_F(FightersStayInTheFieldTest, TheDamageNumbersOfEachFightEndTheirRiseUnderTheTopBar) {
    dm->setIsDamageLog(true);
    for (const Kind& k : sevenFights()) play(k, [&](eng::Node*) {
        const C_BATTLE_FIELD& field = C_UNITMGR::getInstance()->getField();
        // Past the arenas' and the raids' opening zoom (it ends at 5 s), the world as it stays.
        advance(6.0);
        ASSERT_TRUE(field.isSet());
        std::set<eng::Label*> before;
        labelsUnder(field.layer(), before);
        int struck = 0;
        for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList())
            if (u && !u->isDie() && !u->isDead() && field.holds(u)) {
                u->setTouchHit(1);
                ++struck;
            }
        ASSERT_GT(struck, 0);
        std::set<eng::Label*> after;
        labelsUnder(field.layer(), after);
        std::vector<eng::WeakHandle<eng::Label>> numbers;
        for (eng::Label* l : after)
            if (!before.count(l) && l->getString() == "1") numbers.emplace_back(l);
        ASSERT_FALSE(numbers.empty()) << "the touches show their numbers";
        // Each number's highest top over its whole life, frame by frame.
        std::vector<float> highest(numbers.size(), -1e9f);
        for (int frame = 0; frame < 90; ++frame) {
            step(1);
            for (size_t i = 0; i < numbers.size(); ++i)
                if (eng::Label* l = numbers[i].get(); l && l->getScale() > 0)
                    highest[i] = std::max(highest[i], l->getWorldBoundingBox().getMaxY());
        }
        for (size_t i = 0; i < numbers.size(); ++i)
            EXPECT_LE(highest[i], field.top() + kNear) << "number " << i << " of " << numbers.size();
    });
}

// The captions under `node` a player sees (shown, not wholly faded).
void shownCaptions(eng::Node* node, std::vector<eng::Node*>& out) {
    if (!node->isVisible()) return;
    if (isFieldCaption(node->getName()) && node->getDisplayedOpacity() > 0) out.push_back(node);
    for (eng::Node* c : node->getChildren()) shownCaptions(c, out);
}

TEST_F(FightersStayInTheFieldTest, NoCaptionCounterOrCellIsDrawnOverAStandingFighter) {
    int met = 0;
    for (const Kind& k : sevenFights()) play(k, [&](eng::Node* layer) {
        const C_BATTLE_FIELD& field = C_UNITMGR::getInstance()->getField();
        // From the entrance through the opening zooms (the arenas' and the raids' end at 5 s)
        // into the fight, each tenth of a second.
        for (int tick = 1; tick <= 80; ++tick) {
            advance(0.1);
            std::vector<eng::Node*> captions;
            shownCaptions(layer, captions);
            for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList()) {
                if (!u || u->isDie() || u->isDead() || !field.holds(u)) continue;
                const eng::Rect figure = C_BATTLE_FIELD::figureBox(u);
                if (figure.size.width <= 0) continue;
                for (eng::Node* c : captions) {
                    if (!c->getWorldBoundingBox().intersectsRect(figure)) continue;
                    ++met;
                    EXPECT_LT(c->getDrawOrder(), field.layer()->getDrawOrder())
                        << c->getName() << " " << text(c->getWorldBoundingBox()) << " over " << u->className()
                        << " figure " << text(figure) << " at " << tick / 10.0 << " s";
                }
            }
        }
    });
    EXPECT_GT(met, 0) << "the fighters meet the captions and cells somewhere";
}

TEST_F(FightersStayInTheFieldTest, TheArenasIntroductionStandsItsFightersAndNamesWithinThePicturesWidth) {
    for (const Kind& k : sevenFights()) {
        if (std::string(k.name).find("arena") == std::string::npos) continue;
        play(k, [&](eng::Node* layer) {
            ASSERT_NE(dynamic_cast<C_ARENA_SCENE*>(layer), nullptr);
            eng::Node* picture = named(layer, "arena_background");
            ASSERT_NE(picture, nullptr);
            int seen = 0;
            // The introduction's three seconds, the world at half its size until 2 s (the picture
            // drops in from above over its first 0.7 s, as the entrance has it).
            for (int tick = 0; tick < 29; ++tick) {
                const eng::Rect onPicture = picture->getWorldBoundingBox();
                for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList()) {
                    if (!u || !u->getSprite()) continue;
                    ++seen;
                    // The figure and the name over it.
                    eng::Rect shown = C_BATTLE_FIELD::figureBox(u);
                    if (shown.size.width <= 0) shown = u->getSprite()->getWorldBoundingBox();
                    if (eng::Node* name = u->getSprite()->getChildByName("name"))
                        shown = shown.unionWith(name->getWorldBoundingBox());
                    EXPECT_GE(shown.getMinX(), onPicture.getMinX() - kNear)
                        << u->className() << " " << text(shown) << " beside the picture " << text(onPicture) << " at "
                        << tick / 10.0 << " s";
                    EXPECT_LE(shown.getMaxX(), onPicture.getMaxX() + kNear)
                        << u->className() << " " << text(shown) << " beside the picture " << text(onPicture) << " at "
                        << tick / 10.0 << " s";
                }
                advance(0.1);
            }
            EXPECT_GT(seen, 0);
        });
    }
}

}  // namespace
}  // namespace scenes_test
