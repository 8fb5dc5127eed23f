#pragma once
// One row of the live damage board of the raid and world-boss fights: a dark strip with the
// place ("1." .. "5.", "-" for the sixth place), the player's name, the damage and a red bar
// (orange for the player's own row) that measures the damage against the board's top damage.
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Node; class ProgressTimer; class Sprite; }

class C_Damage_Slot : public eng::ui::Layout {
public:
    static constexpr int kHeroPlace = 5;

    static C_Damage_Slot* create();
    bool init() override { return true; }
    ~C_Damage_Slot() override;

    // Fills and builds the row; the bar starts against a top of 1.
    void setSlot(int slotNum, const std::string& name, double damage, eng::Node* layer, bool heroDamage);
    // The bar against `top` (empty while the top is not above 0) and the place text.
    void updateData(double top);
    // The damage and its label; the bar follows at the next updateData.
    void setDamage(double d);
    double getDamage() const { return m_dDamage; }
    bool isHeroDamage() const { return m_bHeroDamage; }
    eng::Sprite* getSlot() const { return m_pSlot; }
    void setSlotNum(int n) { m_nSlotNum = n; }
    int getSlotNum() const { return m_nSlotNum; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }
    // Places the strip by the window size (nothing calls it).
    void resetPosition();

    const std::string& getUserName() const { return m_strUserName; }
    eng::Label* getRankLabel() const { return m_pRank; }
    eng::Label* getNameLabel() const { return m_pName; }
    eng::Label* getDamageLabel() const { return m_pDamage; }
    eng::ProgressTimer* getBar() const { return m_pBar; }
    eng::Sprite* getBarSprite() const { return m_pBarSprite; }

private:
    bool m_bHeroDamage = false;
    eng::Node* m_pLayer = nullptr;
    eng::Sprite* m_pSlot = nullptr;
    int m_nSlotNum = 0;
    double m_dDamage = 0;
    eng::Sprite* m_pBarSprite = nullptr;
    eng::ProgressTimer* m_pBar = nullptr;
    eng::Label* m_pRank = nullptr;
    eng::Label* m_pName = nullptr;
    eng::Label* m_pColon = nullptr;
    eng::Label* m_pDamage = nullptr;
    std::string m_strUserName;

    // The name and the damage narrowed to their sides of the colon.
    void fitTexts();
};
