#pragma once
// The guild-boss fight: the automatic fight against the selected guild boss at its stored
// difficulty, as a practice run or an entry. Its way home (the pause popup's and the result
// popup's) opens the guild screen again on its boss page.
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"

class BOSS_GUILD_SCENE : public C_AUTO_BATTLE_SCENE {
public:
    // A new engine scene holding the battle of C_DATA_MANAGER::getBossGuildNum() at its stored
    // difficulty; the caller pushes it.
    static eng::Scene* scene();
    static BOSS_GUILD_SCENE* create();
    bool init() override;
    int bossNum() const override;
    int bossDifficulty() const override;
    const Row& row() const override;
    int entriesLeft() const override;
    bool isPractice() const override { return m_bTraining; }
    // The clear report goes to the guild server first, unless in practice.
    void setClearPop() override;
    // After the teardown an entry's results go to the server.
    void gameOver(eng::Ref* sender) override;
    // An entry's result popup sends the user-data update.
    void resultShown() override;

    // Home from the fight: the guild screen on its boss page, asking for the guild's news.
    void openHomePopup() override;
    void spendEntry() override;
    eng::Scene* freshScene() const override;

    int getBoss() const { return m_nBoss; }
    int getDifficulty() const { return m_nDifficulty; }
    bool isTraining() const { return m_bTraining; }

private:
    int m_nBoss = 0;
    int m_nDifficulty = 1;
    bool m_bTraining = false;
};
