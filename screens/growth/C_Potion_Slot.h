#pragma once
// One battle potion in the preparation screen's potion tab: its icon, name, description, level,
// effect and the number the hero carries into battle. Plus and minus carry one more or one
// fewer (held, they repeat), within the hero's carry-weight capacity; the upgrade button raises
// the potion's level for gold, up to the hero's level. Refusals are timed boxes on the owner
// layer; the screen's own refresh redraws the weight gauge.
#include <string>

#include "screens/growth/C_Growth_Slot.h"

namespace eng { class Label; class SkeletonNode; class Sprite; namespace ui { class ImageView; } }
class C_Button;

class C_Potion_Slot : public C_Growth_Slot {
public:
    // A held button waits this long before its first repeat, then repeats at this interval.
    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kRepeatInterval = 0.01f;

    static C_Potion_Slot* create();

    // Builds the cell of potion 0..5 (NAMEINFO::E_POTION) and wires its buttons.
    void setSlot(int potion);
    // The row picture, whose height stacks the cells.
    eng::ui::ImageView* getSlot() const { return m_pRoot; }
    // The count label from the store.
    void setStringPotionEa();
    void setLevelupEffect();
    // The repeating steps of a held plus or minus; each stops itself when refused.
    void autoAddPotion(float dt);
    void autoMinPotion(float dt);

    int getPotion() const { return m_nPotion; }
    C_Button* getIconButton() const { return m_pIcon; }
    C_Button* getPlusButton() const { return m_pPlus; }
    C_Button* getMinusButton() const { return m_pMinus; }
    C_Button* getUpgradeButton() const { return m_pUpgrade; }
    eng::Label* getLevelLabel() const { return m_pLevel; }
    eng::Label* getEffectLabel() const { return m_pEffect; }
    eng::Label* getCostLabel() const { return m_pCost; }
    eng::Label* getCountLabel() const { return m_pCount; }
    eng::SkeletonNode* getLevelUpEffect() const { return m_pLevelUp; }
    // The effect line of potion `potion` at its current level.
    static std::string effectText(int potion);

private:
    eng::Node* goldEffectHost() const override;
    int goldEffectIndex() const override { return m_nPotion; }
    // One step; false (with its box shown) when refused.
    bool addStep();
    bool minStep();
    void onUpgrade();
    void refreshLevelLabels();

    int m_nPotion = 0;
    eng::ui::ImageView* m_pRoot = nullptr;
    C_Button* m_pIcon = nullptr;
    eng::Sprite* m_pNameBar = nullptr;
    eng::Label* m_pLevel = nullptr;
    eng::Label* m_pEffect = nullptr;
    C_Button* m_pUpgrade = nullptr;
    eng::Label* m_pCost = nullptr;
    eng::Label* m_pCount = nullptr;
    C_Button* m_pPlus = nullptr;
    C_Button* m_pMinus = nullptr;
    eng::SkeletonNode* m_pLevelUp = nullptr;
};
