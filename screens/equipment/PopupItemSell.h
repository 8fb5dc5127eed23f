#pragma once
// The sale confirmation of the selected inventory item: the item, its stats and its price, left
// of the centre for a worn piece and right of it otherwise. Sell reports tag 14 to the opener
// (which closes this popup and has the equipment screen sell); every other control closes it
// without a word.
#include "engine/ui/Widget.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "ui/Custom_Pop.h"

class PopupItemSell : public Custom_Pop {
public:
    // Null while no inventory item is selected.
    static PopupItemSell* create();
    bool onInit() override;
    // Bound to the sell button: reports its tag (14).
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    void setItemInfo(C_ITEM_PANEL& panel, C_ITEM& item);
    // A further confirmation's answer (nothing opens one): tag 1 reports 14, anything else closes it.
    void popCallback_Sell(eng::Ref* sender);

    const C_ITEM_PANEL& getPanel() const { return m_panel; }
    C_Button* getSellButton() const { return m_pSell; }
    C_Button* getCancelButton() const { return m_pCancel; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getCatcher() const { return m_pCatcher; }

private:
    void closeSelf();

    C_ITEM_PANEL m_panel;
    C_Button* m_pSell = nullptr;
    C_Button* m_pCancel = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pCatcher = nullptr;
};
