#pragma once
// The detail of one inventory item, opened from the equipment screen's cells: the item on its
// panel, and beside it the piece worn on the same part with a mark per stat row (higher, lower,
// equal); check boxes switch either panel to the values before enhancement. Equip, unequip and
// a confirmed sale are reported to the opener (21, 22, 14), which closes the detail and acts;
// enhancement runs in the enhancement screen and its overlay, the lock at once.
#include "screens/equipment/C_ENHANCE_FOLLOWUP.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "engine/ui/Widget.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace eng { class SkeletonNode; }

class PopupEquipItem : public Custom_Pop, public C_POPUP_OWNER {
public:
    // Null while no inventory item is selected (there would be nothing to show).
    static PopupEquipItem* create();
    bool onInit() override;
    // Bound to the equip and unequip buttons: reports the button's tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The enhancement screen's and the sale confirmation's results.
    void popCallback_Ok(eng::Ref* popup) override;

    void setItemInfoTop(C_ITEM_PANEL& panel, C_ITEM& item);
    void setItemInfo(C_ITEM_PANEL& panel, C_ITEM& item);
    // The marks of the selected item's rows against the worn piece, row by row.
    void setCompare();
    void setBackupValueTop();
    void setBackupValue();
    // The selected item's current values (after an enhancement); base values and marks stay.
    void refreshItemInfo();
    void setSellLock();
    void setUpgrade() { m_enhance.setUpgrade(); }
    void setAutoItemUpgrade() { m_enhance.setAutoItemUpgrade(); }
    void setUpgradeAtOnceResult() { m_enhance.setUpgradeAtOnceResult(); }

    // What the popup shows, for tests.
    const C_ITEM_PANEL& getSelectedPanel() const { return m_selected; }
    const C_ITEM_PANEL& getEquippedPanel() const { return m_equipped; }
    bool hasEquippedPanel() const { return m_equipped.getPanel() != nullptr; }
    C_Button* getEquipButton() const { return m_pEquip; }
    C_Button* getUnequipButton() const { return m_pUnequip; }
    C_Button* getEnhanceButton() const { return m_pEnhance; }
    C_Button* getSellButton() const { return m_pSell; }
    C_Button* getLockButton() const { return m_pLock; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getCatcher() const { return m_pCatcher; }
    C_Button* getSelectedBaseCheck() const { return m_pSelectedBaseCheck; }
    C_Button* getEquippedBaseCheck() const { return m_pEquippedBaseCheck; }
    eng::SkeletonNode* getTutorialMark() const { return m_pMark; }
    bool lastEnhanceSucceeded() const { return m_enhance.lastSucceeded(); }

private:
    C_ITEM* item() const;
    C_ITEM* worn() const;
    void setControls(bool on);
    void openEnhancement();
    void openSale();
    C_Button* baseCheck(C_ITEM_PANEL& panel, std::function<void()> onTouch);

    int m_nItem = 0;
    bool m_bEquippedShowsBase = false;
    bool m_bSelectedShowsBase = false;
    C_ITEM_PANEL m_selected;
    C_ITEM_PANEL m_equipped;
    C_ENHANCE_FOLLOWUP m_enhance;
    C_Button* m_pCatcher = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pEquip = nullptr;
    C_Button* m_pUnequip = nullptr;
    C_Button* m_pEnhance = nullptr;
    C_Button* m_pSell = nullptr;
    C_Button* m_pLock = nullptr;
    C_Button* m_pSelectedBaseCheck = nullptr;
    C_Button* m_pEquippedBaseCheck = nullptr;
    eng::SkeletonNode* m_pMark = nullptr;
};
