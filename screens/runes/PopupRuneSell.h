#pragma once
// The confirmation before a rune is sold: the selected rune on its panel with its rows and price,
// a sell button that reports 203 to the opener, and a cancel button that only closes the box.
// A tap anywhere else, or the cross, reports 0 (the opener only closes it).
#include "engine/ui/Widget.h"
#include "screens/runes/C_RUNE_PANEL.h"
#include "ui/Custom_Pop.h"

class C_STONE;

class PopupRuneSell : public Custom_Pop {
public:
    // Null while no rune is selected.
    static PopupRuneSell* create();
    bool onInit() override;
    void setStoneInfo(C_RUNE_PANEL& panel, C_STONE& rune);
    // Bound to the sell button: reports its tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A confirming child's 1 makes this box report 203; other answers close the child.
    void popCallback_Sell(eng::Ref* child);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    const C_RUNE_PANEL& getPanel() const { return m_panel; }
    C_Button* getSellButton() const { return m_pSell; }
    C_Button* getCancelButton() const { return m_pCancel; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getCatcher() const { return m_pCatcher; }

private:
    void closeSelf();

    C_RUNE_PANEL m_panel;
    C_Button* m_pCatcher = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pSell = nullptr;
    C_Button* m_pCancel = nullptr;
};
