#pragma once
// The endless stage: ten waves of one field monster each for the stage number the store holds,
// then its boss (every hundredth stage) or an elite. A clear climbs one stage (3500 drops back
// to 3401), plays "stage_clear.png" and 2.5 s later starts the next run, resetting the climb
// first when the auto reset's floor is passed; a defeat restarts some stages lower by itself
// (auto restart) or shows its own popup (retry or home). It plays at the stored game speed, which
// its speed button cycles, carries the burn-in and battery toggles, answers the store's pause
// request 1 and its back key at once, and teaches its controls in its first two runs.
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
    // Under the bar: the map's title and the stage, the speed button and the saving toggles
    // (no boss to name and no swing gauge).
    void setTopTitle() override;
    // A VIP boost that starts lifts the game speed 1.5 to 2.0, one that ends brings 2.0 back to
    // 1.5; the boost clock is rescheduled so it keeps its real second.
    void vipBoostChanged(bool started) override;
    float getShownSpeed() const { return m_fShownSpeed; }

    // The next run's stage after a clear at `stage`: one up, the top stage back by 99.
    static int stageAfterClear(int stage);
    void gotoNextStage() override;

    // --- Speed and saving controls under the bar.
    // The map title's text number for map type m (21..40 share four titles).
    static int mapTitleNumber(int mapType);
    // The multiplier shown for a stored game speed (anything unknown shows 1.0).
    static float shownSpeedFor(float stored);
    struct Speed {
        float stored, shown;
    };
    // The speed button's next step from the stored speed, with or without the VIP potion.
    static Speed nextSpeed(float stored, bool vip);
    void onSpeedButton();
    void onBurnInButton();
    void onBatteryButton();
    // The endless pause: the back key's popup; a touch while paused opens nothing.
    void onPauseButton() override;
    Custom_Pop* getBurnInPopup() const;
    C_Button* getSpeedButton() const { return m_pSpeedButton; }
    eng::Label* getSpeedLabel() const { return m_pSpeedLabel; }
    C_Button* getBurnInButton() const { return m_pBurnInButton; }
    eng::Sprite* getBurnInBlock() const { return m_pBurnInBlock; }
    C_Button* getBatteryButton() const { return m_pBatteryButton; }
    eng::Sprite* getBatteryBlock() const { return m_pBatteryBlock; }

    // --- The button tutorial: kind 0 the nine potion and skill markers, kind 1 the speed, auto
    // and pause markers; the box of step 6 or 28 a second after the run's entry fade ends.
    void setBtnEffect(int kind);
    void setTutorial(float);
    void setTutorial1(float);
    eng::Node* getPotionMarker(int k) const { return k >= 0 && k < 6 ? m_pPotionMarker[static_cast<size_t>(k)] : nullptr; }
    eng::Node* getSkillMarker(int s) const { return s >= 0 && s < 3 ? m_pSkillMarker[static_cast<size_t>(s)] : nullptr; }
    eng::Node* getSpeedMarker() const { return m_pSpeedMarker; }
    eng::Node* getAutoMarker() const { return m_pAutoMarker; }
    eng::Node* getPauseMarker() const { return m_pPauseMarker; }
    Custom_Pop* getTutorialPopup() const;

    // Starts the tutorial box's second once the run shows and takes touches.
    void onEnterTransitionDidFinish() override;

protected:
    void controlUsed(Control which, int k) override;
    bool beginTutorial() override;

private:
    float m_fShownSpeed = 0;
    C_Button* m_pSpeedButton = nullptr;
    eng::Label* m_pSpeedLabel = nullptr;
    C_Button* m_pBurnInButton = nullptr;
    eng::Sprite* m_pBurnInBlock = nullptr;
    C_Button* m_pBatteryButton = nullptr;
    eng::Sprite* m_pBatteryBlock = nullptr;
    std::array<eng::Node*, 6> m_pPotionMarker{};
    std::array<eng::Node*, 3> m_pSkillMarker{};
    eng::Node* m_pSpeedMarker = nullptr;
    eng::Node* m_pAutoMarker = nullptr;
    eng::Node* m_pPauseMarker = nullptr;
    eng::WeakHandle<Custom_Pop> m_pTutorialPopup;
    int m_nPendingTutorial = 0;  // the step whose box waits for the entry fade, 0 for none
    // Stores the speed, shows it and moves the time scale and the boost clock with it.
    void applySpeed(float stored, float shown);
    void openTutorial(int step);
    static void hideMarker(eng::Node* marker);
    // A fresh run of the stage through a fade of `seconds`: restart pops and pushes, retry
    // replaces.
    void startAgain(float seconds, bool replace);
};
