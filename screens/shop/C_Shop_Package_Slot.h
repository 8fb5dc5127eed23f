#pragma once
// A levelled package offer (levels 5, 10, 15 ... by index): picture with a "hot" badge and its
// level, texts, the purchases left, and a button that opens the package's preview list once the
// inventory has room for the twelve places a package may take.
#include "screens/shop/C_Shop_Offer_Slot.h"

class C_Shop_Package_Slot : public C_Shop_Offer_Slot {
public:
    static C_Shop_Package_Slot* create();
    void setSlot(int index);
    // The purchases-left line again from the store.
    void setExplain();
    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    eng::Label* getRemainLabel() const { return m_pRemainLabel; }
    static constexpr int kPlacesNeeded = 12;

protected:
    void onAction() override;

private:
    eng::Label* m_pLevelLabel = nullptr;
    eng::Label* m_pRemainLabel = nullptr;
};
