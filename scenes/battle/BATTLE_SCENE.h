#pragma once
// The endless stage: ten waves of one field monster each for the stage number the store holds,
// then its boss (every hundredth stage) or an elite; a clear plays "stage_clear.png" and a fresh
// run of the stage starts 2.5 s later, a defeat shows its own popup (retry or home). It plays at
// the stored game speed, answers the store's pause request 1 and its back key at once.
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"

class BATTLE_SCENE : public C_AUTO_BATTLE_SCENE {
public:
    // A new engine scene holding the stage; the caller pushes it.
    static eng::Scene* scene();
    static BATTLE_SCENE* create();
    // The hub's road into the stage: the save written and read back, the whole player state
    // reloaded, the item managers emptied, the stage pushed with a 1 s fade. Refused (false, with
    // the "TEXT_MAIN_41" box) when the store says no battle may start now.
    static bool startFromHub(eng::Node* hubLayer);

    // The highest stage the store keeps; monster levels stay within 1..kTopStage.
    static constexpr int kTopStage = 3500;
    // A wave monster's level at stage s from two draws r1, r2 (stage 1..9: the stage itself).
    static int waveLevel(int stage, int r1, int r2);
    // The elite's level at stage s from one draw.
    static int eliteLevel(int stage, int r);

    // The results' tags: the pause popup's restart (0), home (1) and resume (2), the defeat
    // popup's retry (3) and home (4); 21 also resumes; 1001 and 1023 go on after a tutorial box.
    static constexpr int kRestartTag = 0;
    static constexpr int kEndlessHomeTag = 4;

    int bossNum() const override;
    int bossDifficulty() const override { return 0; }
    const Row& row() const override;
    int entriesLeft() const override { return 0; }
    void spendEntry() override {}
    eng::Scene* freshScene() const override;

    // Every 0.1 s: with no monster left the next of the ten waves, then the boss 0.75 s later.
    void update2(float) override;
    // One wave: its label, its sound and one field monster (hides the boss scenes' own).
    void setWave1(float);
    void setWaveBoss(float) override;
    // The clear: "stage_clear.png", the drops sold or kept, a fresh run 2.5 s later.
    void setClearPop() override;
    // The defeat popup: retry (3) and home (4).
    void setFailedPop2() override;
    void popCallback_Ok(eng::Ref* sender) override;
    // Home: back to the hub, which plays its entrance and looks for mail.
    void goHome() override;
    // The store's pause request 1 is this stage's.
    int pauseRequest() const override { return 1; }
    // No boss to name and no swing gauge under the bar.
    void setTopTitle() override {}
    // A VIP boost that starts lifts the game speed 1.5 to 2.0, one that ends brings 2.0 back to
    // 1.5; the boost clock is rescheduled so it keeps its real second.
    void vipBoostChanged(bool started) override;
    float getShownSpeed() const { return m_fShownSpeed; }

private:
    float m_fShownSpeed = 0;
    // A fresh run of the stage through a fade of `seconds`: restart pops and pushes, retry
    // replaces.
    void startAgain(float seconds, bool replace);
};
