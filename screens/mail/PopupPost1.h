#pragma once
// The older framed mailbox with three tabs: notices, gift mail and membership rewards, and
// badges of diamonds, upgrade stones and VIP potions. Nothing opens it (it has no popup value).
#include <json/json.h>

#include <vector>

#include "screens/mail/C_MAIL_LISTS.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_Post_Slot;
class C_Membership_Slot;

class PopupPost1 : public C_PLAIN_POP {
public:
    static PopupPost1* create();
    bool onInit() override;
    void closePopup() override;
    void setTab(int tab) override;
    void initList();
    void setList(int);
    void initTab();
    void setTutorial(int t);
    void update(float dt) override;
    // Rewrites the three badges every frame.
    void draw(eng::DrawContext& ctx) override;
    void popCallback_Ok(eng::Ref* sender) override;
    void removeListView();
    void initPresentData() {}
    void initListView() {}
    void getPresent(eng::Ref*) {}

    int getCurrentTab() const { return m_nTab; }
    eng::ui::ScrollView* getScrollView(int i) const { return m_pScroll[i]; }
    C_Button* getTabButton(int i) const { return m_pTabButton[i]; }
    eng::Label* getBadgeLabel(int i) const { return m_pBadgeLabel[i]; }
    const std::vector<C_Post_Slot*>& getGiftCells() const { return m_giftCells; }
    const std::vector<C_Membership_Slot*>& getMembershipCells() const { return m_membershipCells; }

private:
    void refreshBadges();

    int m_nTabNum[3] = {0, 1, 2};
    int m_nTab = 0;
    int m_nTabCount = 3;
    eng::Sprite* m_pBackground = nullptr;
    eng::Sprite* m_pListBase = nullptr;
    eng::Label* m_pTabLabel[3] = {};
    C_Button* m_pTabButton[3] = {};
    eng::ui::ScrollView* m_pScroll[3] = {};
    eng::Sprite* m_pBadgeIcon[3] = {};
    eng::Label* m_pBadgeLabel[3] = {};
    Json::Value m_noticeReply, m_notices;
    Json::Value m_giftReply, m_gifts;
    std::vector<C_Post_Slot*> m_giftCells;
    Json::Value m_membershipReply, m_memberships;
    std::vector<C_Membership_Slot*> m_membershipCells;
    C_MAIL_LISTS::ReplyWatch m_watch;
    bool m_bBuilt = false;
};
