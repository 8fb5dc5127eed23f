#pragma once
// The older detail of the selected rune in the square box with two stat columns: the rune worn
// in its colour stacked above it (when the shown one is not worn) with a mark per row, a lock
// check box (written at once) and a confirm button, which is its only way out while nobody
// listens to its cross.
#include "engine/ui/Widget.h"
#include "screens/runes/C_RUNE_SQUARE.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

class PopupStoneGachaItem : public Custom_Pop, public C_POPUP_OWNER {
public:
    // Null while no rune is selected.
    static PopupStoneGachaItem* create();
    bool onInit() override;
    // Bound to no button: reports the sender's tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A child's 203 goes up to the opener; other results only close the child.
    void popCallback_Ok(eng::Ref* popup) override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    void setStoneInfoTop(C_RUNE_SQUARE& box, C_STONE& rune);
    void setStoneInfo(C_RUNE_SQUARE& box, C_STONE& rune);
    void setCompare();
    void setSellLock();

    const C_RUNE_SQUARE& getBox() const { return m_box; }
    const C_RUNE_SQUARE& getWornBox() const { return m_worn; }
    bool hasWornBox() const { return m_worn.getBox() != nullptr; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    C_Button* getCloseButton() const { return m_pClose; }
    C_Button* getLockButton() const { return m_pLock; }

private:
    C_STONE* rune() const;
    C_STONE* worn() const;

    int m_nStone = 0;
    C_RUNE_SQUARE m_box;
    C_RUNE_SQUARE m_worn;
    C_Button* m_pClose = nullptr;
    C_Button* m_pConfirm = nullptr;
    C_Button* m_pLock = nullptr;
};
