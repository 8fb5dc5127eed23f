#pragma once
// The second hub's ranking window: five tabs, of which the level and ranked-arena lists are
// open, the player's own standing under them, and how long the cached lists still live (600 s
// from the last stamp). Like the lobby's ranking screen it asks only for the lists the
// game-server client does not hold and fills its rows the first time they are there.
#include "screens/ranking/C_RANKING_POP.h"

namespace eng { class Label; class Node; class Sprite; }
class C_Button;

class PopupRanking : public C_RANKING_POP {
public:
    static constexpr int kTabs = 5;
    static constexpr int kRows = 100;
    static constexpr int kCacheLife = 600;
    static constexpr int kTutorial = 22;

    static PopupRanking* create();
    bool onInit() override;
    // The help list's form stays reachable beside this screen's own.
    using Custom_Pop::initList;
    void initList();
    void initTab();
    // The player's own strips, one per tab; the level and arena strips filled.
    void initMyInfo();
    // The countdown from the stored rank reset time (600 s offline).
    void setRankResetTime();
    // The first-time help, then the tab's list, header and own strip.
    void setTab(int tab) override;
    void setTutorial(int tab);
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }

    void updateRankListPvp(float);

    int getTab() const { return m_nTab; }
    eng::ui::ScrollView* getView(int i) const { return i >= 0 && i < kTabs ? m_pViews[i] : nullptr; }
    eng::Sprite* getStrip(int i) const { return i >= 0 && i < kTabs ? m_pStrip[i] : nullptr; }
    eng::Node* getTabButton(int i) const;

private:
    void pressTab(int tab);

    int m_nTab = 0;
    eng::Sprite* m_pBackground = nullptr;
    eng::Node* m_pBase = nullptr;
    eng::ui::ScrollView* m_pViews[kTabs] = {};
    eng::Sprite* m_pHeader[kTabs] = {};
    eng::Sprite* m_pStrip[kTabs] = {};
    C_Button* m_pTab[kTabs] = {};
};
