#pragma once
// The option reset's confirmation: the selected rune in the square box with its current values,
// the diamond cost of its grade ("stone_reset_price", row grade + 1, column 2) and a note.
// Confirm reports 204 to the opener, which charges and re-rolls; cancel and the cross only close.
#include "engine/ui/Widget.h"
#include "screens/runes/C_RUNE_SQUARE.h"
#include "ui/Custom_Pop.h"

class PopupStoneReset : public Custom_Pop {
public:
    // Null while no rune is selected.
    static PopupStoneReset* create();
    bool onInit() override;
    void setItemInfo();
    // Bound to the confirm button: reports its tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A confirming child's 1 makes this box report 204; other answers close the child.
    void popCallback_Sell(eng::Ref* child);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The diamonds a reset of a rune of `grade` costs, as the table holds it (0 for no row).
    static double resetCost(int grade);

    const C_RUNE_SQUARE& getBox() const { return m_box; }
    C_Button* getConfirmButton() const { return m_buttons.confirm; }
    eng::Label* getConfirmCaption() const { return m_buttons.confirmCaption; }
    C_Button* getCancelButton() const { return m_buttons.cancel; }
    C_Button* getCloseButton() const { return m_pClose; }
    eng::Label* getCost() const { return m_pCost; }

private:
    void closeSelf();

    C_RUNE_SQUARE m_box;
    C_RUNE_SQUARE::Buttons m_buttons;
    C_Button* m_pClose = nullptr;
    eng::Label* m_pCost = nullptr;
};
