#pragma once
// What an equipment craft made: the selected item's name, cell, stats and price on the item
// panel, and a confirm button (grey and untouchable for a worn item). The catcher, the cross and
// the confirm button close it; it changes nothing. It carries the enhancement and lock
// operations of the item details, which none of its controls reaches.
#include "engine/ui/Widget.h"
#include "screens/equipment/C_ENHANCE_FOLLOWUP.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

class C_Button;
class C_ITEM;

class PopupCraftItemResult : public Custom_Pop, public C_POPUP_OWNER {
public:
    // Null while no item is selected.
    static PopupCraftItemResult* create();
    bool onInit() override;
    // A sellable item reports the sender's tag; a locked one shows "TEXT_POP_ITEM_35". Bound to no control.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // Only logs the child's tag.
    void popCallback_Ok(eng::Ref* popup) override;
    void popCallback_Enhance(eng::Ref*) {}

    void setItemInfo(eng::Node* panel, C_ITEM* item);
    // Carried operations.
    void setUpgrade() { m_enhance.setUpgrade(); }
    void setAutoItemUpgrade() { m_enhance.setAutoItemUpgrade(); }
    void setUpgradeAtOnceResult() { m_enhance.setUpgradeAtOnceResult(); }
    void setSellLock();
    void refreshItemInfo();

    const C_ITEM_PANEL& getItemPanel() const { return m_panel; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getCatcher() const { return m_pCatcher; }

private:
    C_ITEM* item() const;
    void closeSelf();

    int m_nItem = 0;
    C_ITEM_PANEL m_panel;
    C_Button* m_pConfirm = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pCatcher = nullptr;
    C_ENHANCE_FOLLOWUP m_enhance;
};
