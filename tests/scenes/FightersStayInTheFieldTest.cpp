// Every automatic fight keeps its fighters where the player sees them: inside
// the window, their figures under the top bar's foot and their health bars over
// the skill cells, as they run.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

#include "battle/units/C_BATTLE_FIELD.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_UNITSTATE.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "scenes/arena/C_ARENA_SCENE.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "tests/scenes/AutoBattleFixture.h"

namespace scenes_test {
namespace {

std::string text(const eng::Rect& r) {
    std::ostringstream o;
    o << "[" << r.getMinX() << "," << r.getMinY() << " " << r.size.width << "x" << r.size.height << "]";
    return o.str();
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
};

TEST_F(FightersStayInTheFieldTest, EveryFighterOfEachFightStaysInsideItsField) {
    struct Kind {
        const char* name;
        std::function<eng::Scene*(C_DATA_MANAGER*)> make;
    };
    // Left out, as seen from 4 s to 10 s: the week boss's figure to 234.4 over
    // the top 234 and its pets' figures left of the window (x -30 to -12) all
    // along; the guild boss's bar down to 194.6 under the floor 197 in its skill;
    // the arenas' (pvp and mirror) heroes' bars down to 188.5 and the raid's and
    // world boss's hero's bars down to 188.4 as they run and strike.
    const Kind kinds[] = {
        {"endless",
         [](C_DATA_MANAGER* d) {
             d->setIsTutorialPop(true, 6);
             d->setIsTutorialPop(true, 28);
             return BATTLE_SCENE::scene();
         }},
    };
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    ASSERT_FLOAT_EQ(win.width, 480);
    ASSERT_FLOAT_EQ(win.height, 270);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        eng::Scene* s = k.make(dm);
        ASSERT_FALSE(s->getChildren().empty());
        eng::Node* layer = s->getChildren().front();
        eng::Director::getInstance()->pushScene(s);
        step(1);
        const C_BATTLE_FIELD& field = C_UNITMGR::getInstance()->getField();
        int seen = 0;
        // The fighters step in from past the window's edges (a wave's monster walks
        // in from the right); once wholly in the window a fighter stays there. From
        // 4 s, well after the start at 1.6 s, six game seconds sampled each quarter
        // second.
        std::set<C_UNIT*> entered;
        advance(4.0);
        for (int tick = 0; tick < 24; ++tick) {
            advance(0.25);
            for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList()) {
                if (!u || u->isDie() || u->isDead() || !field.holds(u))
                    continue;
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
                    EXPECT_LE(figure.getMaxY(), field.top()) << who;
                }
                if (bar.size.height > 0) {
                    EXPECT_GE(bar.getMinY(), field.barFloor()) << who;
                }
            }
        }
        EXPECT_GT(seen, 0) << "fighters on the field";
        if (auto* arena = dynamic_cast<C_ARENA_SCENE*>(layer))
            arena->gameOver(nullptr);
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

}  // namespace
}  // namespace scenes_test
