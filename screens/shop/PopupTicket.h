#pragma once
// The gold ticket: the player's diamonds, VIP potions and enhance rolls, the three reward boxes,
// the days left and the claims so far. Opened with the reward pending, it claims it box by box
// (1,000 diamonds at 1.0 s, 5 VIP potions at 1.5 s, 1,000 enhance rolls at 2.0 s) with the back
// key and both buttons locked until the last box has paid.
#include <array>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupTicket : public Custom_Pop {
public:
    static PopupTicket* create();
    bool onInit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // The highlight of box n (0..2) lands (n + 1) x 0.5 s + 0.5 s after opening, then pays.
    void setSlotAnimation(int n);
    // What box n pays, with its sound, sparks and text.
    void setSlotEffect(int n);
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    void popCallback_Ok(eng::Ref* child);

    C_Button* getCloseButton() const { return m_pClose; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    eng::Sprite* getHighlight(int n) const { return m_highlights[static_cast<size_t>(n)]; }
    eng::Label* getAmountLabel(int n) const { return m_amounts[static_cast<size_t>(n)]; }
    eng::Label* getDaysLabel() const { return m_pDaysLabel; }

private:
    void refreshAmounts();
    void setButtonsLocked(bool locked);

    eng::Sprite* m_pBackground = nullptr;
    C_Button* m_pClose = nullptr;
    C_Button* m_pConfirm = nullptr;
    std::array<eng::Sprite*, 3> m_boxes{};
    std::array<eng::Sprite*, 3> m_highlights{};
    // Diamonds, VIP potions, enhance rolls.
    std::array<eng::Label*, 3> m_amounts{};
    eng::Label* m_pDaysLabel = nullptr;
};
