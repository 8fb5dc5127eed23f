#pragma once
// The older framed mailbox with three tabs: notices, gift mail and membership rewards, and
// badges of diamonds, upgrade stones and VIP potions. Nothing opens it (it has no popup value).
#include "screens/mail/C_MAILBOX_POP.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class PopupPost1 : public C_MAILBOX_POP {
public:
    static PopupPost1* create();
    bool onInit() override;
    void setTab(int tab) override;
    using Custom_Pop::initList;
    void initList();
    void initTab();
    void setTutorial(int t);
    // Rewrites the three badges every frame.
    void draw(eng::DrawContext& ctx) override;
    void initPresentData() {}
    void initListView() {}
    void getPresent(eng::Ref*) {}

    int getCurrentTab() const { return m_nTab; }
    C_Button* getTabButton(int i) const { return m_pTabButton[i]; }
    eng::Label* getBadgeLabel(int i) const { return m_pBadgeLabel[i]; }

private:
    void refreshBadges();

    int m_nTabNum[3] = {0, 1, 2};
    int m_nTab = 0;
    int m_nTabCount = 3;
    eng::Sprite* m_pBackground = nullptr;
    eng::Node* m_pListBase = nullptr;
    eng::Label* m_pTabLabel[3] = {};
    C_Button* m_pTabButton[3] = {};
    eng::Sprite* m_pBadgeIcon[3] = {};
    eng::Label* m_pBadgeLabel[3] = {};
};
