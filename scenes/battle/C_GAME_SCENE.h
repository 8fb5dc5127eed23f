#pragma once
// The timing-bar battle: a warrior and an archer stand on a scrolling floor of the tower while
// three waves of monsters and a boss walk in from the right. Each skill fired from the four
// buttons is graded by where the sliding marker stands on the timing bar at the press (x1, 1.5,
// 2 or 3, shown over the bar and handed to the warrior's skill). A clear brings a rescued
// character in, then the reward show (the battle's gold doubled and a diamond) and the next
// floor; a defeat still banks the gold. Either way the scene leaves 2 s after banking.
#include <array>

#include "battle/units/C_UNIT_HANDLE.h"
#include "engine/core/Scene.h"
#include "scenes/battle/C_BATTLE_LAYER.h"

namespace eng {
class Action;
class Label;
class LayerColor;
class ProgressTimer;
class Sprite;
}  // namespace eng

class C_GAME_SCENE : public C_BATTLE_LAYER {
public:
    static eng::Scene* scene();
    bool init() override;
    void onExit() override;
    // The display refresh of every drawn frame: currencies, gems, keys, gauges, skill buttons.
    void draw(eng::DrawContext& ctx) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // --- Construction: layers and floor, top bar, the two heroes and the fairy, gauges, buttons.
    void setBG();
    void setTopUI();
    void setHero();
    void setHpMpBar();
    void setBtn();
    void setInAnimation();

    // --- The battle.
    void gameStart();
    void update1(float dt);
    void deleteDeadUnit(float);
    void driveHero(float);
    // Fires the skill of button k (0..3), graded by the timing bar.
    void skillBtn(int k);
    void progressOver(int n, eng::Node* node);
    // The grade of the marker's place (1, 1.5, 2 or 3; 1 without a bar), shown over the bar.
    double checkTiming();
    void viewTimingPoint(double m);
    void setBar();
    void setTimeBarMove();
    void setTimeBarMove1();
    void setTimeBarMove2();
    void setWave1();
    void setWave2();
    void setWave3();
    void setWaveBoss();
    void setWaveLabel(const std::string& text);
    void setWaveBossLabel(const std::string& text);
    void setMon();
    void setBoss();
    void setBgMove(eng::Node* layer, float speed);
    static void setOriginalColor(eng::Node* node);
    void checkFailed(float);
    void checkClear(float);

    // --- The end: the rescue, the reward show, the banking and the way out.
    void rescueStart();
    void setClearStory1();
    void getStageReward();
    void setClearParticle();
    void addGameReward();
    void setClearPop();
    void setFailedPop();
    void setOutAnimation();
    // Stops the battle, releases the registries and goes back to the scene below.
    void menuCloseCallback();
    void btnModeChange();
    // Kept empty: the pause button has no action.
    void setPause() {}

    // The grade of a marker at x on a bar centred at c.
    static double gradeAt(float x, float c);
    // How many monsters wave w (1..3) of floor s holds, with the two random draws given.
    static int waveCount(int stage, int wave, int draw1, int draw2);
    // The monster number of wave w on floor s, and the kingdom monster id it makes (1..30).
    static int waveNumber(int stage, int wave) { return 3 * (((stage - 1) % 100) / 3) + wave; }
    static int monsterId(int number) { return ((number - 1) % 30 + 30) % 30 + 1; }

    int getWaveNum() const { return m_nWave; }
    int getButtonMode() const { return m_nBtnType; }
    bool isBattleRunning() const { return m_bBattle; }
    int getSkillSlot(int k) const { return k >= 0 && k < 4 ? m_nSkill[static_cast<size_t>(k)] : -1; }
    bool isCooling(int k) const { return k >= 0 && k < 4 && m_bCool[static_cast<size_t>(k)]; }
    double getTimingMultiplier() const { return m_dTiming; }
    C_UNIT* getHero() const { return m_pHero.get(); }
    C_UNIT* getCompanion() const { return m_pCompanion.get(); }
    C_UNIT* getRescued() const { return m_pRescued.get(); }
    eng::Sprite* getMarker() const { return m_pMarker; }
    eng::Sprite* getTimingBar() const { return m_pBar; }
    eng::Sprite* getSkillButton(int k) const { return k >= 0 && k < 4 ? m_pBtn[static_cast<size_t>(k)] : nullptr; }
    eng::Node* getUILayer() const { return m_pUiLayer; }
    eng::Node* getUnitLayer() const { return m_pUnitLayer; }
    // 0 running, 1 cleared, 2 lost.
    int getOutcome() const { return m_nOutcome; }
    bool isBanked() const { return m_bBanked; }

    static constexpr int kMapMonster = 12;
    // The 270-high frame: the heroes and the rescued one walk a line under the skill buttons
    // (y 125), the monsters 10 lower; the timing bar lies across the floor below their feet with
    // the marker riding 10 above it. The walls and their strips are drawn down by the backdrop
    // drop so that they rise from the floor behind the fighters.
    static constexpr float kHeroLine = 45;
    static constexpr float kMonsterLine = kHeroLine - 10;
    static constexpr float kBarLine = 12;
    static constexpr float kMarkerLift = 10;
    static constexpr float kBackdropDrop = 180;

private:
    int m_nWave = 0;
    int m_nBtnType = 0;
    bool m_bBattle = false;
    std::array<bool, 4> m_bChosen{};
    std::array<int, 4> m_nSkill{};
    float m_fW = 0, m_fH = 0;
    eng::Node* m_pFarLayer = nullptr;
    eng::Node* m_pObjectLayer = nullptr;
    eng::Node* m_pNearLayer = nullptr;
    eng::Node* m_pUnitLayer = nullptr;
    eng::Node* m_pEffectLayer = nullptr;
    eng::Node* m_pGroundLayer = nullptr;
    eng::Node* m_pBattleLayer = nullptr;
    eng::Node* m_pUiLayer = nullptr;
    eng::LayerColor* m_pDimLayer = nullptr;
    // Weak: the registry sweeps and frees them while the scene still reads them every frame.
    C_UNIT_HANDLE m_pHero;
    C_UNIT_HANDLE m_pCompanion;
    C_UNIT_HANDLE m_pRescued;
    eng::Label* m_pGoldLabel = nullptr;
    eng::Label* m_pDiaLabel = nullptr;
    // The room each count has in its top-bar frame (right of the icon), in the frame's points.
    eng::Rect m_goldRoom, m_diaRoom;
    std::array<eng::Label*, 5> m_pGemLabel{};
    std::array<eng::Label*, 3> m_pKeyLabel{};
    eng::Label* m_pWaveCounter = nullptr;
    std::array<eng::Sprite*, 4> m_pBtn{};
    std::array<eng::Sprite*, 4> m_pShade{};
    std::array<eng::Label*, 4> m_pCoolLabel{};
    eng::ProgressTimer* m_pHpBar = nullptr;
    eng::ProgressTimer* m_pMpBar = nullptr;
    eng::Label* m_pHpLabel = nullptr;
    eng::Label* m_pMpLabel = nullptr;
    eng::Sprite* m_pMarker = nullptr;
    eng::Sprite* m_pBar = nullptr;
    double m_dTiming = 1.0;
    std::array<bool, 4> m_bCool{};
    std::array<float, 4> m_fCool{};
    // Play time is counted a whole second at a time.
    float m_fPlaySeconds = 0;
    int m_nOutcome = 0;
    bool m_bBanked = false;
    bool m_bReleased = false;
};
