#pragma once
// The one-page opponent screen: the stored opponent's copy with its costume and equipment, the
// tickets left with their refill countdown, a start that acts as the finger comes down, and
// another opponent for 10 diamonds (whose reply opens the arena hub).
#include "screens/arena/C_PLAYER_COPY_PANEL.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }

class PopupPvpSearch : public C_PLAIN_POP {
public:
    static constexpr int kChangeCost = 10;
    static constexpr int kRefillDelay = 57600;

    static PopupPvpSearch* create();
    bool onInit() override;
    void closePopup() override;
    void setEquipment() override { m_panel.setEquipment(this); }
    void popCallback_Ok(eng::Ref* sender) override;
    void setResetTime();
    void updateResetTime(float);

    void setPotion() { m_panel.setPotion(); }
    void setSkill() { m_panel.setSkill(); }
    void setPet() { m_panel.setPet(); }
    void setUiMiddle2() { m_panel.setUiMiddle2(); }
    void setStat() { m_panel.setStat(); }

    void pressStart();
    void pressChange();

    int getCountdown() const { return m_nCountdown; }
    const C_PLAYER_COPY_PANEL& getPanel() const { return m_panel; }
    eng::Sprite* getBackground() const { return m_pBackground; }
    eng::Node* getStartButton() const;
    eng::Node* getChangeButton() const;
    eng::Label* getTicketLabel() const { return m_pTicket; }
    eng::Label* getCountdownLabel() const { return m_pCountdown; }
    Custom_Pop* getConfirmation() const { return m_pConfirm; }

private:
    void refill();
    void showTickets();

    C_PLAYER_COPY_PANEL m_panel;
    int m_nTicketMax = 10;
    int m_nCountdown = 0;
    eng::Sprite* m_pBackground = nullptr;
    C_Button* m_pStart = nullptr;
    C_Button* m_pChange = nullptr;
    eng::Label* m_pTicket = nullptr;
    eng::Label* m_pCountdown = nullptr;
    eng::Label* m_pCost = nullptr;
    Custom_Pop* m_pConfirm = nullptr;
};
