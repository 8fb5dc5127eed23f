#pragma once
// What every screen showing the stored arena opponent shares: the opponent's copy panel, the
// ranked start for a ticket, another opponent for diamonds behind a confirmation box, and the
// opponent's item cells dropped whenever the screen goes.
#include <functional>

#include "screens/arena/C_PLAYER_COPY_PANEL.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; }

class C_PVP_OPPONENT_POP : public C_PLAIN_POP {
public:
    // Drops the opponent's item cells and an open confirmation box, then closes.
    void closePopup() override;
    // The opponent's items on the equipment board.
    void setEquipment() override { m_panel.setEquipment(this); }
    // Only the change-opponent box's yes spends diamonds and asks for a new opponent.
    void popCallback_Ok(eng::Ref* sender) override;

    void setPotion() { m_panel.setPotion(); }
    void setSkill() { m_panel.setSkill(); }
    void setPet() { m_panel.setPet(); }
    void setUiMiddle2() { m_panel.setUiMiddle2(); }
    void setStat() { m_panel.setStat(); }

    // Spends a ticket on a ranked battle; with none left it only says so.
    void pressStart();
    // Asks before spending the change cost; short of diamonds it only says so.
    void pressChange();

    int getTicketMax() const { return m_nTicketMax; }
    const C_PLAYER_COPY_PANEL& getPanel() const { return m_panel; }
    eng::Label* getTicketLabel() const { return m_pTicket; }
    Custom_Pop* getConfirmation() const { return m_pConfirm; }

protected:
    explicit C_PVP_OPPONENT_POP(int changeCost) : m_nChangeCost(changeCost) {}
    // "( left / max )" on the ticket label.
    void showTickets();

    C_PLAYER_COPY_PANEL m_panel;
    int m_nTicketMax = 10;
    eng::Label* m_pTicket = nullptr;

private:
    // Closes this screen, then hands the main layer to the server request that follows it.
    void closeThen(const std::function<void(eng::Node*)>& ask);

    const int m_nChangeCost;
    Custom_Pop* m_pConfirm = nullptr;
};
