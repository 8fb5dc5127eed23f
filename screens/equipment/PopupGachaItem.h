#pragma once
// The read-only detail of a drawn item (the inventory item selected by its cell): its name,
// cell, stats and price, and the lock against selling, saved at once. Every other control
// closes it; nothing is reported. PopupInGameItem shows an item of the battle's finds the same
// way.
#include "engine/ui/Widget.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "ui/Custom_Pop.h"

class PopupGachaItem : public Custom_Pop {
public:
    // Null while the selected item is not in the inventory.
    static PopupGachaItem* create();
    bool onInit() override;
    // Not bound to any control: reports the touched button's tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    void setItemInfo(C_ITEM_PANEL& panel, C_ITEM& item);
    void setSellLock();

    const C_ITEM_PANEL& getPanel() const { return m_panel; }
    C_Button* getLockButton() const { return m_pLock; }
    C_Button* getCloseButton() const { return m_pClose; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getCatcher() const { return m_pCatcher; }

protected:
    // The item shown: the selected inventory item here, a find of the battle in the subclass.
    virtual C_ITEM* shownItem() const;

private:
    void closeSelf();

    C_ITEM_PANEL m_panel;
    C_Button* m_pLock = nullptr;
    C_Button* m_pClose = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pCatcher = nullptr;
};
