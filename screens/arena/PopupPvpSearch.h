#pragma once
// The one-page opponent screen: the stored opponent's copy with its costume and equipment, the
// tickets left with their refill countdown, a start that acts as the finger comes down, and
// another opponent for 10 diamonds (whose reply opens the arena hub).
#include "screens/arena/C_PVP_OPPONENT_POP.h"

namespace eng { class Label; class Node; namespace ui { class ScrollView; } }

class PopupPvpSearch : public C_PVP_OPPONENT_POP {
public:
    static constexpr int kChangeCost = 10;
    static constexpr int kRefillDelay = 57600;

    PopupPvpSearch();
    static PopupPvpSearch* create();
    bool onInit() override;
    void setResetTime();
    void updateResetTime(float);

    int getCountdown() const { return m_nCountdown; }
    eng::Node* getBackground() const { return m_pBackground; }
    // The plate's list the opponent scrolls in.
    eng::ui::ScrollView* getList() const { return m_pList; }
    eng::Node* getStartButton() const;
    eng::Node* getChangeButton() const;
    eng::Label* getCountdownLabel() const { return m_pCountdown; }

private:
    void refill();

    int m_nCountdown = 0;
    eng::Node* m_pBackground = nullptr;
    eng::ui::ScrollView* m_pList = nullptr;
    C_Button* m_pStart = nullptr;
    C_Button* m_pChange = nullptr;
    eng::Label* m_pCountdown = nullptr;
    eng::Label* m_pCost = nullptr;
};
