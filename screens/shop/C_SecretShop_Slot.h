#pragma once
// One offer of the secret shop: the material's picture, name, description and amount, an
// optional discount, and a buy button for its diamond price that turns into "sold out" once
// the offer's bought flag is set (checked every 0.5 s while it is unbought).
#include "engine/core/Ref.h"
#include "screens/shop/C_Shop_Slot_Frame.h"

namespace eng { class Label; class SkeletonNode; }

class C_SecretShop_Slot : public C_Shop_Slot_Frame {
public:
    static C_SecretShop_Slot* create();
    // Builds the cell for offer `index` (0..5) of the store's list.
    void setSlot(int index);
    // The bought or the buyable look from the offer's bought flag.
    void setBtn();
    // Sold out once the flag is set: the sparks, the look, and the check stops.
    void updateTime(float dt);

    int getIndex() const { return m_nIndex; }
    C_Button* getBuyButton() const { return m_pBuyButton; }
    C_Button* getSoldOutButton() const { return m_pSoldOutButton; }
    eng::Label* getNameLabel() const { return m_pNameLabel; }
    eng::Label* getDiscountLabel() const { return m_pDiscountLabel; }
    eng::Label* getAmountLabel() const { return m_pAmountLabel; }
    eng::Label* getPriceLabel() const { return m_pPriceLabel; }

private:
    void onBuy();

    int m_nIndex = 0;
    eng::Label* m_pNameLabel = nullptr;
    eng::Label* m_pDescLabel = nullptr;
    eng::Label* m_pAmountLabel = nullptr;
    eng::Label* m_pDiscountLabel = nullptr;
    eng::Label* m_pPriceLabel = nullptr;
    C_Button* m_pBuyButton = nullptr;
    C_Button* m_pSoldOutButton = nullptr;
    eng::SkeletonNode* m_pLevelUp = nullptr;
};
