#pragma once
// The lobby's ranking screen: the top 100 by level and by combat power on two tabs, the currency
// boxes, and the life of the cached lists. The lists belong to the game-server client: the
// screen asks only for those it does not hold, looks once a second and fills its rows the first
// time a list is there. A second after opening it drops the level list (and the arena list) so
// the next opening asks again; the combat-power list stays for the whole run.
#include "screens/ranking/C_RANKING_POP.h"
#include "ui/C_CURRENCY_BAR.h"

namespace eng { class Label; class Node; class Sprite; }
class C_Button;

class PopupRankingAll : public C_RANKING_POP {
public:
    static constexpr int kLists = 2;
    static constexpr int kRows = 100;
    static constexpr float kInnerHeight = 2200;

    static PopupRankingAll* create();
    // Sends the missing requests, builds the screen and starts the pollers and the countdown.
    bool onInit() override;
    // The help list's form stays reachable beside this screen's own.
    using Custom_Pop::initList;
    // The two scroll views, header strips and placeholder rows.
    void initList();
    // Shows one list (0 level, 1 combat power) and marks its tab button.
    void setTab(int tab) override;

    void updateRankListAttackPower(float);
    // Watches the arena list, which this screen has no rows for.
    void updateRankListPvp(float);

    int getTab() const { return m_nTab; }
    eng::Sprite* getHeader(int i) const { return m_pHeader[i == 1 ? 1 : 0]; }
    const C_CURRENCY_BAR& getCurrency() const { return m_currency; }
    eng::Node* getTabButton(int i) const;

private:
    int m_nTab = 0;
    eng::Sprite* m_pBackground = nullptr;
    eng::Node* m_pListBox = nullptr;
    eng::Sprite* m_pHeader[kLists] = {};
    C_Button* m_pTab[3] = {};
    eng::Label* m_pTabCaption[3] = {};
    C_CURRENCY_BAR m_currency;
};
