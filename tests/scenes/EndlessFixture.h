#pragma once
// The endless stage over a running hub with the button tutorial already seen: entering at a
// stage, felling its waves, finding the running run.
#include <vector>

#include "engine/core/Director.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "tests/scenes/AutoBattleFixture.h"

namespace scenes_test {

class EndlessStageTest : public AutoBattleTest {
protected:
    // The button tutorial has been seen: a run starts with its entrance (the tutorial's own
    // tests clear these).
    void SetUp() override {
        AutoBattleTest::SetUp();
        dm->setIsTutorialPop(true, 6);
        dm->setIsTutorialPop(true, 28);
    }
    C_AUTO_BATTLE_SCENE* enterEndless(int stage) {
        dm->setStageInfinityNum(stage - dm->getStageInfinityNum());
        return enter(BATTLE_SCENE::scene());
    }
    // The wave monster on the field (the newest live enemy), or null.
    StageUnit* waveMonster() {
        std::vector<StageUnit*> e = enemies();
        return e.empty() ? nullptr : e.front();
    }
    // Waits up to 10 s for the first wave's monster; null when none came.
    StageUnit* firstWaveMonster() {
        StageUnit* m = nullptr;
        for (int i = 0; i < 100 && !m; ++i) {
            advance(0.1);
            m = waveMonster();
        }
        return m;
    }
    // Fells each wave's monster as it comes; the levels of the ten, in order.
    std::vector<int> playWaves() {
        std::vector<int> levels;
        for (int i = 0; i < 200 && levels.size() < 10; ++i) {
            advance(0.1);
            if (StageUnit* m = waveMonster(); m && m != fight->getBossUnit()) {
                levels.push_back(m->level);
                m->die();
            }
        }
        return levels;
    }
    BATTLE_SCENE* runningEndless() const {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        return s && !s->getChildren().empty() ? dynamic_cast<BATTLE_SCENE*>(s->getChildren().front()) : nullptr;
    }
};

}  // namespace scenes_test
