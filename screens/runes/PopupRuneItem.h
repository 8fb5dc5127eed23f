#pragma once
// The detail of one rune of the rune screen, opened from its grid and socket cells: the rune on
// its panel and, when it is not worn and another rune of its colour is, the worn one beside it
// with a mark per stat row. Equip, unequip and a confirmed sale are reported to the opener (201,
// 202, 203), which closes the detail and acts; the sale lock is written at once. A reset box's
// confirmation (204) re-rolls the rune's values for diamonds here and plays the reset animation.
#include "engine/ui/Widget.h"
#include "screens/runes/C_RUNE_PANEL.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

class C_STONE;

class PopupRuneItem : public Custom_Pop, public C_POPUP_OWNER {
public:
    // Null while no rune is selected (there would be nothing to show).
    static PopupRuneItem* create();
    bool onInit() override;
    // Bound to the equip and unequip buttons: reports the button's tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The sale confirmation's 203 goes up to the opener; a reset box's 204 resets the rune.
    void popCallback_Ok(eng::Ref* popup) override;

    void setStoneInfoTop(C_RUNE_PANEL& panel, C_STONE& rune);
    void setStoneInfo(C_RUNE_PANEL& panel, C_STONE& rune);
    // The marks of the shown rune's rows against the worn rune of its colour.
    void setCompare();
    void setSellLock();
    // The panels keep the values they were built with (after a reset too).
    void refreshStoneInfo() {}

    // What the popup shows, for tests.
    const C_RUNE_PANEL& getPanel() const { return m_panel; }
    const C_RUNE_PANEL& getWornPanel() const { return m_worn; }
    bool hasWornPanel() const { return m_worn.getPanel() != nullptr; }
    C_Button* getEquipButton() const { return m_pEquip; }
    C_Button* getUnequipButton() const { return m_pUnequip; }
    C_Button* getSellButton() const { return m_pSell; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    C_Button* getLockButton() const { return m_pLock; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getCatcher() const { return m_pCatcher; }
    eng::Label* getInfoLabel() const { return m_pInfo; }

protected:
    // The drawn-rune detail: centred, no worn panel, one confirm button, every exit closes it.
    virtual bool isDrawnDetail() const { return false; }
    // The shown rune and the worn rune of its colour, looked up again each time: the rune
    // records are reloaded under the popup whenever the hero's stats are worked out.
    C_STONE* rune() const;
    C_STONE* worn() const;

private:
    void leave();
    void buildButtons();
    void openSale();
    // Code 204: the reset for the table's diamonds, or the shortfall message.
    void resetOption();

    int m_nStone = 0;
    C_RUNE_PANEL m_panel;
    C_RUNE_PANEL m_worn;
    C_Button* m_pCatcher = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pEquip = nullptr;
    C_Button* m_pUnequip = nullptr;
    C_Button* m_pSell = nullptr;
    C_Button* m_pConfirm = nullptr;
    C_Button* m_pLock = nullptr;
    eng::Label* m_pInfo = nullptr;
};
