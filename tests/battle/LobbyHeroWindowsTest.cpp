// How long the town's heroes keep their combo and jump-attack chain open, against the battle
// warrior's: the town closes a combo 0.8 s after a step starts (battle 0.9 s) and forgets queued
// jump attacks after 1.0 s (battle 0.6 s).
#include <gtest/gtest.h>

#include <functional>

#include "battle/units/lobby/C_LOBBY_ARCHER.h"
#include "battle/units/lobby/C_LOBBY_HERO.h"
#include "tests/battle/HeroFixture.h"

namespace battle_test {
namespace {

using LobbyWarrior = Open<C_LOBBY_HERO>;
using LobbyArcher = Open<C_LOBBY_ARCHER>;

class LobbyHeroWindows : public HeroFixture {
protected:
    struct Case {
        const char* name;
        std::function<C_PLAYER_HERO*(LobbyHeroWindows*)> make;
        float combo, jump;
    };
    static std::vector<Case> cases() {
        return {
            {"battle warrior", [](LobbyHeroWindows* f) -> C_PLAYER_HERO* { return f->warrior(); }, 0.9f, 0.6f},
            {"town warrior", [](LobbyHeroWindows* f) -> C_PLAYER_HERO* { return f->hero<LobbyWarrior>(); }, 0.8f, 1.0f},
            {"town archer",
             [](LobbyHeroWindows* f) -> C_PLAYER_HERO* {
                 f->dm->setCharacterType(1, false);
                 return f->hero<LobbyArcher>();
             },
             0.8f, 1.0f},
        };
    }
};

TEST_F(LobbyHeroWindows, TheComboClosesAtItsOwnTime) {
    for (const Case& c : cases()) {
        C_PLAYER_HERO* h = c.make(this);
        h->setAttackSpeed(4.0f);  // the first step (1.0 s) outlasts either window
        h->setAttack(nullptr);
        h->setAttackCount(1);
        h->setAttackCount(1);
        ASSERT_TRUE(h->isComboWindow) << c.name;
        seconds(c.combo - 0.05);
        EXPECT_TRUE(h->isComboWindow) << c.name;
        seconds(0.1);
        EXPECT_FALSE(h->isComboWindow) << c.name;
        EXPECT_EQ(h->getAttackCount(), 0) << c.name << ": the queue goes with the window";
    }
}

TEST_F(LobbyHeroWindows, QueuedJumpAttacksAreForgottenAtTheirOwnTime) {
    for (const Case& c : cases()) {
        C_PLAYER_HERO* h = c.make(this);
        h->setAttackSpeed(10.0f);  // the jump attack outlasts either window
        h->setJump();
        ASSERT_TRUE(h->setJumpAttack()) << c.name;
        h->setJumpAttackCount(1);
        ASSERT_TRUE(h->isJumpWindow) << c.name;
        seconds(c.jump - 0.05);
        EXPECT_TRUE(h->isJumpWindow) << c.name;
        seconds(0.1);
        EXPECT_FALSE(h->isJumpWindow) << c.name;
        EXPECT_EQ(h->getJumpAttackCount(), 0) << c.name;
    }
}

}  // namespace
}  // namespace battle_test
