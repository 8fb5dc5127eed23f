#pragma once
// The week-boss fight: the automatic fight against the stored week boss at its difficulty.
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"

class BOSS_WEEK_SCENE : public C_AUTO_BATTLE_SCENE {
public:
    // A new engine scene holding the fight; the caller pushes it.
    static eng::Scene* scene();
    static BOSS_WEEK_SCENE* create();

    int bossNum() const override;
    int bossDifficulty() const override;
    const Row& row() const override;
    int entriesLeft() const override;
    void spendEntry() override;
    eng::Scene* freshScene() const override;
    // Home leads back to the boss list's week tab.
    void openHomePopup() override;
};
