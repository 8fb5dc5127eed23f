#pragma once
// The detail of the selected material: name, icon, stock, descriptions and unit price, with a
// sell button that opens the material sale over it and a close. It reports 0 when closed and
// 203 once the sale went through; its opener deletes it.
#include "screens/equipment/C_MATERIAL_BOARD.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

class PopupGroceryItem : public Custom_Pop, public C_POPUP_OWNER {
public:
    static PopupGroceryItem* create();
    bool onInit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    void setItemInfo();
    // The sale's result: the sale closes first, then its tag is reported from here.
    void popCallback_Ok(eng::Ref* popup) override;

    const C_MATERIAL_BOARD& getBoard() const { return m_board; }

private:
    C_MATERIAL_BOARD m_board;
};
