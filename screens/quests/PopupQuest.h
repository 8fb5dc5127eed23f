#pragma once
// An older framed form of the quest screen: five tabs of which the story and daily lists are
// filled, a bar with diamonds, soul stones and enhance rolls, a help button and a claim-all
// button that does nothing. No screen opens it (it has no popup value); the command channel's
// `popup PopupQuest` does.
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class PopupQuest : public C_PLAIN_POP {
public:
    static PopupQuest* create();
    bool onInit() override;
    // Writes the save and detaches the cells, then closes.
    void closePopup() override;
    void setTab(int tab) override;
    using Custom_Pop::initList;
    void initList();
    void initTab();
    void setTutorial(int step);
    void getStoryQuestRewardAll() {}
    // Refreshes the bar every frame and dims the exit while a reward effect runs.
    void draw(eng::DrawContext& ctx) override;
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }

    C_Button* getTabButton(int i) const { return m_pTab[i]; }
    C_Button* getExitButton() const { return m_pExit; }
    eng::ui::ScrollView* getScrollView(int i) const { return m_pScroll[i]; }
    eng::Label* getDiamondLabel() const { return m_pDiaLabel; }
    eng::Node* getFrame() const { return m_pFrame; }
    eng::Node* getBase() const { return m_pBase; }
    C_Button* getClaimAllButton() const { return m_pClaimAll; }

private:
    const char* m_strName = "pop_quest";
    int m_nTabNum[5] = {0, 1, 2, 3, 4};
    int m_nTabCount = 5;
    eng::Sprite* m_pDiaIcon = nullptr;
    eng::Sprite* m_pSoulIcon = nullptr;
    eng::Sprite* m_pEnhanceIcon = nullptr;
    eng::Label* m_pDiaLabel = nullptr;
    eng::Label* m_pSoulLabel = nullptr;
    eng::Label* m_pEnhanceLabel = nullptr;
    eng::Node* m_pFrame = nullptr;
    eng::Node* m_pBase = nullptr;
    eng::Label* m_pTabLabel[5] = {};
    C_Button* m_pTab[5] = {};
    C_Button* m_pExit = nullptr;
    eng::ui::ScrollView* m_pScroll[5] = {};
    C_Button* m_pClaimAll = nullptr;
    eng::Label* m_pClaimAllLabel = nullptr;
};
