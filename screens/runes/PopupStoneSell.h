#pragma once
// The older sale confirmation of the selected rune, in the square box with two stat columns:
// sell reports 203 to the opener, cancel and the cross only close the box, and taps beside the
// buttons do nothing.
#include "engine/ui/Widget.h"
#include "screens/runes/C_RUNE_SQUARE.h"
#include "ui/Custom_Pop.h"

class PopupStoneSell : public Custom_Pop {
public:
    // Null while no rune is selected.
    static PopupStoneSell* create();
    bool onInit() override;
    void setItemInfo(C_RUNE_SQUARE& box, C_STONE& rune);
    // Bound to the sell button: reports its tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A confirming child's 1 makes this box report 203; other answers close the child.
    void popCallback_Sell(eng::Ref* child);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    const C_RUNE_SQUARE& getBox() const { return m_box; }
    C_Button* getSellButton() const { return m_buttons.confirm; }
    C_Button* getCancelButton() const { return m_buttons.cancel; }
    C_Button* getCloseButton() const { return m_pClose; }

private:
    void closeSelf();

    C_RUNE_SQUARE m_box;
    C_RUNE_SQUARE::Buttons m_buttons;
    C_Button* m_pClose = nullptr;
};
