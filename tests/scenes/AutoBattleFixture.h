#pragma once
// An automatic fight pushed over a running hub with the stage's unit stand-ins, no pets selected,
// a fixed step and strict table look-ups; helpers to find nodes and wait for an outcome.
#include <string>

#include "engine/core/Director.h"
#include "scenes/battle/BOSS_GUILD_SCENE.h"
#include "scenes/battle/BOSS_WEEK_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"

namespace scenes_test {

class AutoBattleTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        runLobby();
        for (int j = 0; j < 16; ++j) dm->setPetSelectBtn(j, false, false);
    }
    C_AUTO_BATTLE_SCENE* enter(eng::Scene* s) {
        fight = dynamic_cast<C_AUTO_BATTLE_SCENE*>(s->getChildren().front());
        eng::Director::getInstance()->pushScene(s);
        step(1);
        return fight;
    }
    C_AUTO_BATTLE_SCENE* enterWeek(int n = 2, int d = 3) {
        dm->setBossWeekNum(n);
        dm->setBossWeekDifficulty(n, d);
        return enter(BOSS_WEEK_SCENE::scene());
    }
    StageUnit* unit(C_UNIT* u) const { return dynamic_cast<StageUnit*>(u); }
    StageUnit* heroUnit() const { return unit(fight->getHero()); }
    StageUnit* bossUnit() const { return unit(fight->getBossUnit()); }

    C_AUTO_BATTLE_SCENE* enterGuild(int n = 1, int d = 2, bool training = false) {
        dm->setBossGuildNum(n);
        dm->setBossGuildDifficulty(n, d - dm->getBossGuildDifficulty(n));
        dm->setIsGuildTraining(training);
        return enter(BOSS_GUILD_SCENE::scene());
    }
    // The first node under `root` with this name, or null.
    static eng::Node* named(eng::Node* root, const std::string& name) {
        if (!root) return nullptr;
        for (eng::Node* c : root->getChildren()) {
            if (c->getName() == name) return c;
            if (eng::Node* n = named(c, name)) return n;
        }
        return nullptr;
    }
    // The first node under `root` with this tag, or null.
    static eng::Node* tagged(eng::Node* root, int tag) {
        if (!root) return nullptr;
        for (eng::Node* c : root->getChildren()) {
            if (c->getTag() == tag) return c;
            if (eng::Node* n = tagged(c, tag)) return n;
        }
        return nullptr;
    }
    // Advances in small steps until the fight has an outcome; false if none comes in `seconds`.
    bool until(int outcome, double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (fight->getOutcome() == outcome) return true;
            advance(0.1);
        }
        return fight->getOutcome() == outcome;
    }
    bool onScreen() const {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        return s && !s->getChildren().empty() && s->getChildren().front() == fight;
    }

    C_AUTO_BATTLE_SCENE* fight = nullptr;
};

}  // namespace scenes_test
