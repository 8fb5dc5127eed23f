#pragma once
// The battle of one kingdom stage (the stage the store has selected): the warrior and up to four
// selected pets stand left of a side-scrolling picture of the stage's map (the castle on every
// twentieth stage, with the boss music), under the "ready" and "start" banners. Ten waves of the
// map's monsters come in, then a boss (the dragon on the castle stages). The top bar, the ability
// panel, the skill and potion bars, the boosts, the pause and the reward show are the automatic
// fights'; this scene gives its own stage title, speed ladder and auto-restart, its waves, its
// results (progress, princess, retry and next stage for energy) and its ways out.
#include <string>

#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"

class C_UNIT;
class C_Button;
class Custom_Pop;
namespace eng {
class Label;
class Sprite;
}  // namespace eng

class KINGDOM_SCENE : public C_AUTO_BATTLE_SCENE {
public:
    static eng::Scene* scene();
    bool init() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }

    // The music of the selected stage: the boss theme on every twentieth stage.
    static void setBgSound();
    // The layers and the two background pictures, side by side.
    void setBG();
    // The "ready" and "start" banners sliding through.
    void setStart() override;
    // The warrior and the selected pets (the argument is not read).
    void setHero(int) override;

    // The picture of a stage: "bg/bg_castle.jpg" on every twentieth, else its map's.
    static std::string backgroundFile(int stage, int map);

    // --- The battle: the entrance ends in the start; waves every 0.1 s while no monster lives.
    void gameStart() override;
    void update1(float dt) override;
    void update2(float) override;
    void setWave1();
    void setWaveBoss(float) override;
    void checkClear(float) override;
    // Every way out: the fights' teardown, then the kingdom's own saves.
    void gameOver(eng::Ref*) override;

    // --- The results: clear (progress, flag, banner, princess) and the result popups.
    void setClearPop() override;
    void checkPrincessGetText();
    void showResult(bool cleared) override;
    // Restart (0), leave and refresh the hub (1), resume (2), retry (3), leave (4), next stage (5),
    // the princess dialogue's confirm (2000 and up).
    void popCallback_Ok(eng::Ref* sender) override;

    // --- The top bar's kingdom part: stage title and number, speed ladder, auto-restart box.
    void setTopTitle() override;
    void onSpeedButton();
    void onAutoRestartBox();
    void onPauseButton() override;
    void vipBoostChanged(bool started) override;
    int pauseRequest() const override { return 2; }

    // The monsters of a wave (1 .. column 3 of the stage row; 0 or no number counts as 1) and
    // a wave monster's level for `stage` around `level`, kept to 1..3500.
    static int waveSize(int stage);
    static int stageLevel(int stage);
    static int jitteredLevel(int stage, int level);

    C_UNIT* getPet(int i) const { return i >= 0 && i < kPetPlaces ? m_pPets[static_cast<size_t>(i)].get() : nullptr; }
    int getPetNumber(int i) const { return i >= 0 && i < kPetPlaces ? m_nPetIndex[i] : -1; }
    int getPetCount() const { return m_nPetCount; }
    eng::Sprite* getBackground(int i) const { return i == 0 || i == 1 ? m_pBg[i] : nullptr; }
    eng::Node* getUILayer() const { return m_pUiLayer; }
    int getPotionCount(int i) const { return potions().count(i); }
    float getSpeedShown() const { return m_fSpeedShown; }
    eng::Label* getSpeedLabel() const { return m_pSpeedLabel; }
    C_Button* getAutoRestartBox() const { return m_pAutoRestartBox; }
    bool isWaveStarted() const { return m_bFightRunning; }

    // Four pet places: more selected pets than that are left out.
    static constexpr int kPetPlaces = 4;
    static constexpr int kLastStage = 440;
    static constexpr int kEnergyCost = 10;
    static constexpr int kPrincessTag = 2000;
    static constexpr int kRestartTag = 0;
    static constexpr int kLeaveTag = 4;
    static constexpr int kNextTag = 5;

    // The automatic fights' row for the kingdom (its result and pause texts are its own).
    int bossNum() const override { return 0; }
    int bossDifficulty() const override { return 0; }
    const Row& row() const override;
    eng::Scene* freshScene() const override { return scene(); }
    int entriesLeft() const override { return 0; }
    void spendEntry() override {}

private:
    // The stored game speed becomes the time scale and the battle's normal speed.
    static void applySpeed(float speed);
    // The multiplier the speed button shows for a stored speed.
    static float shownSpeed(float speed);
    void refreshSpeedLabel();
    // A toast of the scene's own: 200 x 40 in the middle, size 8, held `hold` seconds.
    void say(const std::string& text, float hold);
    // 10 energy spent (daily quest 7 counted when asked), the teardown, a fresh battle pushed.
    void spendAndRestart(Custom_Pop* popup, bool countQuest, int nextStage);
    void leave(Custom_Pop* popup, bool refreshHub);

    int m_nPetCount = 0;
    eng::Sprite* m_pBg[2] = {};
    C_Button* m_pSpeedButton = nullptr;
    eng::Label* m_pSpeedLabel = nullptr;
    float m_fSpeedShown = 1.0f;
    C_Button* m_pAutoRestartBox = nullptr;
    eng::WeakHandle<Custom_Pop> m_pPrincessPopup;
    eng::Size m_winSize, m_visibleSize;
    eng::Vec2 m_visibleOrigin;
};
