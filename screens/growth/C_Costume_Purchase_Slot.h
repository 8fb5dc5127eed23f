#pragma once
// A paid costume (a transformation bought with diamonds) in the preparation screen's last tab:
// its icon wears it, an upgrade button raises its level for gold (its level raises a stat
// bonus), a preview button shows it, and a buy button asks to buy it while it is not owned.
// A cell built before the costume is owned checks every second and turns into the owned form
// once the purchase went through. Made through C_COSTUME_MGR, which moves the wear badges.
#include <string>

#include "screens/growth/C_Growth_Slot.h"

namespace eng { class Label; class Sprite; class SkeletonNode; namespace ui { class ImageView; } }
class C_Button;

class C_Costume_Purchase_Slot : public C_Growth_Slot {
public:
    static C_Costume_Purchase_Slot* create();

    // Builds the cell of paid costume 0..15 and, while it is not owned, starts the check.
    void setSlot(int costume);
    // Owned: icon and upgrade button usable, buy button hidden. Not owned: the icon dimmed and
    // inert, the upgrade button hidden, the buy button shown.
    void setBtn();
    // The one-second ownership check: on the first tick that finds the costume owned, the
    // level-up effect, the owned form and fresh labels, then the check stops.
    void updateTime(float dt);
    void setLevelupEffect();
    int getSlotNum() const { return m_nNum; }
    // The wear badge.
    eng::Sprite* getSelectSprite() const { return m_pBadge; }
    eng::ui::ImageView* getSlot() const { return m_pRoot; }
    // The effect line's format, chosen by the effect stat's name in the current language.
    static std::string effectFormat(const std::string& statName);
    // The effect line: the stat's name and the value in that format.
    static std::string effectText(const std::string& statName, double value);

    C_Button* getIconButton() const { return m_pIcon; }
    C_Button* getUpgradeButton() const { return m_pUpgrade; }
    C_Button* getBuyButton() const { return m_pBuy; }
    C_Button* getPreviewButton() const { return m_pPreview; }
    eng::Label* getLevelLabel() const { return m_pLevel; }
    eng::Label* getEffectLabel() const { return m_pEffect; }
    eng::Label* getCostLabel() const { return m_pCost; }
    eng::Label* getPriceLabel() const { return m_pPrice; }
    eng::SkeletonNode* getLevelUpEffect() const { return m_pLevelUp; }

private:
    eng::Node* goldEffectHost() const override;
    int goldEffectIndex() const override { return m_nNum; }
    void onWear();
    void onUpgrade();
    void onPreview();
    void onBuy();
    void refreshLabels();

    int m_nNum = 0;
    std::string m_statName;
    eng::ui::ImageView* m_pRoot = nullptr;
    C_Button* m_pIcon = nullptr;
    eng::Sprite* m_pBadge = nullptr;
    eng::Label* m_pLevel = nullptr;
    eng::Label* m_pEffect = nullptr;
    C_Button* m_pUpgrade = nullptr;
    eng::Label* m_pCost = nullptr;
    C_Button* m_pPreview = nullptr;
    C_Button* m_pBuy = nullptr;
    eng::Label* m_pPrice = nullptr;
    eng::SkeletonNode* m_pLevelUp = nullptr;
};
