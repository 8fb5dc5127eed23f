#pragma once
// The older detail of one inventory item, from the older smithy's cells: its name in the colour
// of its grade, its cell, stats in two columns and price, and four actions: add it to the
// compose cells (tag 11), enhance it to the goal of the auto-enhance settings, sell it, and the
// lock. Reports go to the owner of the opening cell; children's results run the enhancement
// follow-up it shares with the equipment item detail.
#include <array>

#include "engine/ui/Widget.h"
#include "screens/equipment/C_ENHANCE_FOLLOWUP.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Scale9Sprite; }
class C_Button;
class C_ITEM;
class C_Inventory_Slot;

class PopupItem : public Custom_Pop, public C_POPUP_OWNER {
public:
    // Null while no inventory item is selected.
    static PopupItem* create();
    bool onInit() override;
    // Bound to the compose button.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The auto-enhance settings' and the sale confirmation's results.
    void popCallback_Ok(eng::Ref* popup) override;
    void popCallback_Enhance(eng::Ref*) {}
    void setItemInfo();
    void refreshItemInfo();
    void setSellLock();
    void setUpgrade() { m_enhance.setUpgrade(); }
    void setAutoItemUpgrade() { m_enhance.setAutoItemUpgrade(); }
    void setUpgradeAtOnceResult() { m_enhance.setUpgradeAtOnceResult(); }

    // Whether the item may join the compose cells now (not in them, at most three there, not
    // worn, and the first cell's item, if any, of the same part).
    bool composeAllowed() const;

    eng::Scale9Sprite* getBoard() const { return m_pBoard; }
    eng::Label* getNameLabel() const { return m_pName; }
    C_Inventory_Slot* getCell() const { return m_pCell; }
    C_Button* getComposeButton() const { return m_pCompose; }
    C_Button* getEnhanceButton() const { return m_pEnhance; }
    C_Button* getSellButton() const { return m_pSell; }
    C_Button* getLockCheck() const { return m_pLockCheck; }
    C_Button* getExitButton() const { return m_pExit; }
    eng::Label* getValueLabel(int i) const { return m_value[i]; }
    eng::Label* getOptionLabel(int i) const { return m_optionValue[i]; }

private:
    C_ITEM* item() const;
    void setControls(bool on);
    void setComposeState();
    void showOutcome(bool succeeded);

    int m_nItem = 0;
    C_ENHANCE_FOLLOWUP m_enhance;
    eng::Scale9Sprite* m_pBoard = nullptr;
    eng::Label* m_pName = nullptr;
    C_Inventory_Slot* m_pCell = nullptr;
    std::array<eng::Label*, 4> m_value{}, m_optionValue{}, m_basicName{}, m_optionName{};
    eng::Label* m_pLockCaption = nullptr;
    C_Button* m_pCompose = nullptr;
    C_Button* m_pEnhance = nullptr;
    C_Button* m_pSell = nullptr;
    C_Button* m_pLockCheck = nullptr;
    C_Button* m_pExit = nullptr;
};
