#pragma once
// The mailbox: tab 0 the operator's notices, tab 1 the gift mail with a receive-all button. On
// opening it asks the server for the notice, gift and membership lists and builds its rows once
// this opening's notice and gift replies are both in (or 5 s after opening, when one never
// comes). Claims are granted by the server client, which also removes the claimed rows.
#include "screens/mail/C_MAILBOX_POP.h"
#include "ui/C_CURRENCY_BAR.h"

namespace eng { class Label; class Layer; class Sprite; class Scale9Sprite; class SkeletonNode;
                namespace ui { class ScrollView; } }
class C_Button;
class PopupPost : public C_MAILBOX_POP {
public:
    static PopupPost* create();
    bool onInit() override;
    void setTab(int tab) override;
    // Creates the two scroll views.
    using Custom_Pop::initList;
    void initList();
    // Rewrites the currency amounts (every 0.1 s).
    void updateText(float dt);
    int initTab(int t) { return t; }
    void setTutorial(int t);

    // A tab button's touch: select the tab, show its list from the top, and the receive-all
    // button on the gift tab only.
    void touchTab(int tab);

    int getCurrentTab() const { return m_nTab; }
    C_Button* getTabButton(int i) const { return m_pTabButton[i]; }
    C_Button* getReceiveAllButton() const { return m_pReceiveAll; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_currency; }
    eng::Scale9Sprite* getListBox() const { return m_pListBox; }
    eng::SkeletonNode* getGuideMark() const { return m_pGuideMark; }

private:

    eng::Layer* m_pListLayer = nullptr;
    eng::Sprite* m_pBackground = nullptr;
    eng::Scale9Sprite* m_pListBox = nullptr;
    C_CURRENCY_BAR m_currency;
    C_Button* m_pTabButton[2] = {};
    eng::Label* m_pTabLabel[2] = {};
    C_Button* m_pReceiveAll = nullptr;
    eng::SkeletonNode* m_pGuideMark = nullptr;
    int m_nTabNum[5] = {0, 1, 2, 3, 4};
    int m_nTabCount = 2;
    int m_nTab = 0;
};
