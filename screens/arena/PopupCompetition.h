#pragma once
// The arena hub, opened by the game server's opponent reply: the opponent's copy on the first
// tab with the start bar (a ranked battle for a ticket, another opponent for 50 diamonds, the
// ticket refill countdown), the endless and mirror arena rows on the second, the three towers on
// the third; the last two tabs only say they are not open. The copy is taken once, at opening.
#include "screens/arena/C_PVP_OPPONENT_POP.h"

namespace eng { class Label; class Node; class Sprite; namespace ui { class ScrollView; } }
class C_ENTRY_CELL;

class PopupCompetition : public C_PVP_OPPONENT_POP {
public:
    static constexpr int kTabs = 5;
    static constexpr int kTutorial = 8;
    static constexpr int kChangeCost = 50;
    // Seconds from the stored reset time to the tickets' refill.
    static constexpr int kRefillDelay = 57600;

    PopupCompetition();
    static PopupCompetition* create();
    bool onInit() override;
    // The tab's tutorial step, then only that tab's list; the start bar on tab 0 only.
    void setTab(int tab) override;
    void setTutorial(int tab);

    // The help list's form stays reachable beside this screen's own.
    using Custom_Pop::initList;
    void initList();
    void initTab();
    // The copy, the ticket maximum, the costume and the equipment board.
    void initOneAndOnePVP();
    void setPvpStart();
    // The refill countdown's first state; updateResetTime is its tick.
    void setResetTime();
    void updateResetTime(float);
    // An endless battle came back: both arena rows recount their entries.
    void update(float) override;

    int getTab() const { return m_nTab; }
    int getCountdown() const { return m_nCountdown; }
    eng::ui::ScrollView* getList(int i) const { return i >= 0 && i < kTabs ? m_pList[i] : nullptr; }
    C_ENTRY_CELL* getCell(int i) const { return i >= 0 && i < 5 ? m_pCell[i] : nullptr; }
    eng::Node* getTabButton(int i) const;
    eng::Sprite* getStartBar() const { return m_pStartBar; }
    eng::Node* getStartButton() const;
    eng::Node* getChangeButton() const;
    eng::Label* getCountdownLabel() const { return m_pCountdown; }

private:
    // The plate's top under the tabs, and its foot on each tab: over the start bar on tab 0.
    float plateTop() const;
    static float plateFoot(int tab);
    void refreshArenaCounts();
    // The reset date asked for, the tickets full, the label at its end.
    void countdownOver(bool refill);

    int m_nTab = 0;
    int m_nCountdown = 0;
    eng::Node* m_pBackground = nullptr;
    eng::Node* m_pBase = nullptr;
    eng::ui::ScrollView* m_pList[kTabs] = {};
    C_Button* m_pTab[kTabs] = {};
    C_ENTRY_CELL* m_pCell[5] = {};
    eng::Sprite* m_pStartBar = nullptr;
    C_Button* m_pStart = nullptr;
    C_Button* m_pChange = nullptr;
    eng::Label* m_pCountdown = nullptr;
};
