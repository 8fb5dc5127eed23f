#pragma once
// The battle of one kingdom stage (the stage the store has selected): the warrior and up to four
// selected pets stand left of a side-scrolling picture of the stage's map (the castle on every
// twentieth stage, with the boss music), under the "ready" and "start" banners. This part builds
// the scene: layers, background, music, banners, hero, pets and the wave label; its teardown
// frees the map pictures and marks the store's battle flags.
#include "engine/core/Scene.h"

class C_UNIT;
namespace eng {
class Label;
class Sprite;
}  // namespace eng

class KINGDOM_SCENE : public eng::Layer {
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
    void setStart();
    // The warrior and the selected pets (the argument is not read).
    void setHero(int);

    // The picture of a stage: "bg/bg_castle.jpg" on every twentieth, else its map's.
    static std::string backgroundFile(int stage, int map);

    C_UNIT* getHero() const { return m_pHero; }
    C_UNIT* getPet(int i) const { return i >= 0 && i < kPetPlaces ? m_pPets[i] : nullptr; }
    int getPetNumber(int i) const { return i >= 0 && i < kPetPlaces ? m_nPetNum[i] : -1; }
    int getPetCount() const { return m_nPetCount; }
    eng::Sprite* getBackground(int i) const { return i == 0 || i == 1 ? m_pBg[i] : nullptr; }
    eng::Node* getUILayer() const { return m_pUILayer; }
    eng::Node* getUnitLayer() const { return m_pUnitLayer; }
    eng::Label* getWaveLabel() const { return m_pWaveLabel; }
    int getPotionCount(int i) const { return i >= 0 && i < 6 ? m_nPotionEa[i] : 0; }

    // Four pet places: more selected pets than that are left out.
    static constexpr int kPetPlaces = 4;

private:
    bool m_bPause = false;
    int m_nWave = 0;
    int m_nPetNum[kPetPlaces] = {};
    int m_nPetCount = 0;
    bool m_bWaveStart = false;
    float m_fAutoSkillTime = 0;
    eng::Layer* m_pBgLayer = nullptr;
    eng::Layer* m_pBgLayer2 = nullptr;
    eng::Layer* m_pUnitLayer = nullptr;
    eng::Layer* m_pSkillLayer = nullptr;
    eng::Layer* m_pBattleLayer = nullptr;
    eng::LayerColor* m_pUILayer = nullptr;
    eng::Sprite* m_pBg[2] = {};
    C_UNIT* m_pHero = nullptr;
    C_UNIT* m_pPets[kPetPlaces + 1] = {};
    bool m_bSkillCool[3] = {};
    eng::Label* m_pWaveLabel = nullptr;
    int m_nPotionEa[6] = {};
    double m_dPotionValue[6] = {};
    int m_nVipTime = 0;
    int m_nPotionState[6] = {};
    eng::Size m_winSize, m_visibleSize;
    eng::Vec2 m_visibleOrigin;
};
