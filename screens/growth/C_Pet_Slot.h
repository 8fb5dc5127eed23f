#pragma once
// One pet in a pet list (the pet screen's five, the preparation screen's sixteen): its portrait,
// level and attack, the marks of the pet that goes with the hero, and a buy button while it is
// not owned or a level-up button once it is. A touch on the cell previews the pet on the pet
// screen's panel. Buying goes through a confirmation whose buy button reports 200 + pet to
// PopupPet::popCallback_Ok, which needs no pet screen; a cell built before the pet is owned
// checks every second and turns into the owned form once the purchase went through.
#include "screens/growth/C_Growth_Slot.h"

namespace eng { class Label; class Sprite; class SkeletonNode; namespace ui { class ImageView; } }
class C_Button;
class Custom_Pop;

class C_Pet_Slot : public C_Growth_Slot {
public:
    static constexpr int kPurchaseTag = 200;

    static C_Pet_Slot* create();

    // Builds the cell of pet n and, while the pet is not owned, starts the ownership check.
    void setSlot(int n);
    // The background, whose size lays out the list.
    eng::ui::ImageView* getSlot() const { return m_pBack; }
    int getSlotNum() const { return m_nNum; }
    // Shows or hides the equipped mark and the selection highlight together.
    void setEquip(bool on);
    // Owned: bright portrait and the level-up button. Not owned: dim portrait and the buy button.
    void setBtn();
    // The two level-up effects, once.
    void setLevelupEffect();
    // The one-second ownership check: once the pet is owned, the burst (unless battery saving),
    // the effects, the owned form and the level, then the check stops.
    void updateTime(float dt);

    // Pet n's diamond price: column 8 of its row, a whole number.
    static int price(int n);
    // Pet n bought (price spent, floored at 0; owned; level 0 -> 1), or one level up for its
    // mana-stone cost (the caller checked the stones); either way the file is written once,
    // after the level, so an end in between never keeps the spend without the pet or level.
    static void buy(int n);
    static void levelUp(int n);

    // The purchase confirmation of pet n on the main scene layer, its result going to
    // PopupPet::popCallback_Ok. Null when the factory builds no box.
    static Custom_Pop* confirmPurchase(int n);

    C_Button* getTouchButton() const { return m_pTouch; }
    C_Button* getPortraitButton() const { return m_pPortrait; }
    C_Button* getUpgradeButton() const { return m_pUpgrade; }
    C_Button* getBuyButton() const { return m_pBuy; }
    eng::Sprite* getEquipMark() const { return m_pEquip; }
    eng::Sprite* getSelectSprite() const { return m_pHighlight; }
    eng::Label* getLevelLabel() const { return m_pLevel; }
    eng::Label* getAttackLabel() const { return m_pAttack; }
    eng::Label* getCostLabel() const { return m_pCost; }
    eng::Label* getPriceLabel() const { return m_pPrice; }
    eng::SkeletonNode* getEffect1() const { return m_pEffect1; }
    eng::SkeletonNode* getEffect2() const { return m_pEffect2; }

private:
    eng::Node* goldEffectHost() const override;
    int goldEffectIndex() const override { return m_nNum; }
    void onPreview();
    void onLevelUp();
    void onBuy();
    void onPortraitSelect();
    void refreshLevel();

    int m_nNum = 0;
    const char* m_attackFormat = "ATK : %.0f";
    C_Button* m_pTouch = nullptr;
    eng::ui::ImageView* m_pBack = nullptr;
    eng::Sprite* m_pFrame = nullptr;
    C_Button* m_pPortrait = nullptr;
    eng::Sprite* m_pEquip = nullptr;
    eng::Sprite* m_pHighlight = nullptr;
    eng::Label* m_pLevel = nullptr;
    eng::Label* m_pAttack = nullptr;
    C_Button* m_pUpgrade = nullptr;
    eng::Label* m_pCost = nullptr;
    C_Button* m_pBuy = nullptr;
    eng::Label* m_pPrice = nullptr;
    eng::SkeletonNode* m_pEffect1 = nullptr;
    eng::SkeletonNode* m_pEffect2 = nullptr;
};
