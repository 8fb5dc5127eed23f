#pragma once
// The mailbox: tab 0 the operator's notices, tab 1 the gift mail with a receive-all button. On
// opening it asks the server for the notice, gift and membership lists and builds its rows once
// this opening's notice and gift replies are both in (or 5 s after opening, when one never
// comes). Claims are granted by the server client, which also removes the claimed rows.
#include <json/json.h>

#include <vector>

#include "screens/mail/C_MAIL_LISTS.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Layer; class Sprite; class Scale9Sprite; class SkeletonNode;
                namespace ui { class ScrollView; } }
class C_Button;
class C_CURRENCY_BAR;
class C_Post_Slot;
class C_Membership_Slot;

class PopupPost : public C_PLAIN_POP {
public:
    static PopupPost* create();
    bool onInit() override;
    // Empties the lists and both cell managers, then closes.
    void closePopup() override;
    void setTab(int tab) override;
    // Creates the two scroll views.
    void initList();
    // Builds the notice and gift rows from the client's reply slots (once per opening).
    void setList(int);
    // Rewrites the currency amounts (every 0.1 s).
    void updateText(float dt);
    // The reply watch (every 0.5 s).
    void update(float dt) override;
    // The notice box's result: closes it.
    void popCallback_Ok(eng::Ref* sender) override;
    void removeListView();
    int initTab(int t) { return t; }
    void setTutorial(int t);

    // A tab button's touch: select the tab, show its list from the top, and the receive-all
    // button on the gift tab only.
    void touchTab(int tab);

    int getCurrentTab() const { return m_nTab; }
    bool isListBuilt() const { return m_bBuilt; }
    eng::ui::ScrollView* getScrollView(int i) const { return m_pScroll[i]; }
    C_Button* getTabButton(int i) const { return m_pTabButton[i]; }
    C_Button* getReceiveAllButton() const { return m_pReceiveAll; }
    C_CURRENCY_BAR* getCurrencyBar() const { return m_pCurrency; }
    eng::Scale9Sprite* getListBox() const { return m_pListBox; }
    const std::vector<C_Post_Slot*>& getGiftCells() const { return m_giftCells; }
    eng::SkeletonNode* getGuideMark() const { return m_pGuideMark; }

private:

    eng::Layer* m_pListLayer = nullptr;
    eng::Sprite* m_pBackground = nullptr;
    eng::Scale9Sprite* m_pListBox = nullptr;
    C_CURRENCY_BAR* m_pCurrency = nullptr;
    C_Button* m_pTabButton[2] = {};
    eng::Label* m_pTabLabel[2] = {};
    C_Button* m_pReceiveAll = nullptr;
    eng::ui::ScrollView* m_pScroll[2] = {};
    eng::SkeletonNode* m_pGuideMark = nullptr;
    int m_nTabNum[5] = {0, 1, 2, 3, 4};
    int m_nTabCount = 2;
    int m_nTab = 0;
    Json::Value m_noticeReply, m_notices;
    Json::Value m_giftReply, m_gifts;
    std::vector<C_Post_Slot*> m_giftCells;
    Json::Value m_membershipReply, m_memberships;
    std::vector<C_Membership_Slot*> m_membershipCells;
    C_MAIL_LISTS::ReplyWatch m_watch;
    bool m_bBuilt = false;
};
