#pragma once
// One kingdom of the kingdom list: its icon and level, the gold it pays each interval, the
// countdown and bar to the next payment (the store's timers: the cell only shows them and flies
// a coin when one ends), and the upgrade button priced in gold.
#include "screens/growth/C_Growth_Slot.h"

namespace eng { class Label; class ProgressTimer; class Sprite; }
class C_Button;

class C_Kingdom_Slot : public C_Growth_Slot {
public:
    static C_Kingdom_Slot* create();
    ~C_Kingdom_Slot() override;
    bool init() override;
    // Builds the cell of kingdom `k` (0..19) and starts its per-frame refresh.
    void setSlot(int k);
    // The cell's picture; its size is the cell's.
    eng::Sprite* getSlot() const { return m_pRoot; }
    // The countdown and the bar; a coin flies once when the interval is all but over.
    void update(float dt) override;
    // One level for its cost in gold, or the "not enough gold" box.
    void upgrade();
    // "LEVEL UP!" rising over the icon.
    void setLevelupEvvect();

    int getKingdom() const { return m_nKingdom; }
    eng::Label* getLevelLabel() const { return m_pLevel; }
    eng::Label* getCountdownLabel() const { return m_pCountdown; }
    eng::Label* getCostLabel() const { return m_pCost; }
    eng::Label* getIncomeLabel() const { return m_pIncome; }
    C_Button* getUpgradeButton() const { return m_pUpgrade; }
    eng::ProgressTimer* getBar() const { return m_pBar; }

protected:
    eng::Node* goldEffectHost() const override;
    int goldEffectIndex() const override { return m_nKingdom; }

private:
    void refreshTexts();

    eng::Sprite* m_pRoot = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pLevel = nullptr;
    eng::ProgressTimer* m_pBar = nullptr;
    eng::Label* m_pCountdown = nullptr;
    eng::Label* m_pCost = nullptr;
    eng::Label* m_pIncome = nullptr;
    C_Button* m_pUpgrade = nullptr;
    float m_fInterval = 0;
    int m_nKingdom = 0;
};
