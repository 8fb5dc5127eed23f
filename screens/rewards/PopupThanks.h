#pragma once
// The thanks gifts: the player's purchase points and 13 reward tiers, each claimed once when its
// threshold is reached. A claim asks the server to mail the gift; a confirmed tier turns to
// taken within a frame.
#include <array>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Node; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_ThanksPoint_Slot;

class PopupThanks : public C_PLAIN_POP {
public:
    static constexpr int kTiers = 13;
    static constexpr float kInnerHeight = 637;

    static PopupThanks* create();
    bool onInit() override;
    // Writes the save, then closes.
    void closePopup() override;
    void setTab(int tab) override;
    using Custom_Pop::initList;
    void initList();
    void initTab();
    void setTutorial(int tab);
    // Turns every confirmed tier's button to taken (every frame).
    void draw(eng::DrawContext& ctx) override;
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }

    eng::ui::ScrollView* getList() const { return m_pList[0]; }
    C_ThanksPoint_Slot* getTier(int i) const { return m_tiers[i]; }
    eng::Label* getPointsLine() const { return m_pPoints; }
    eng::Sprite* getPanel() const { return m_pPanel; }
    eng::Node* getPlate() const { return m_pBase; }

private:
    const char* m_strName = "pop_thanks";
    int m_nTabCount = 1;
    eng::Sprite* m_pPanel = nullptr;
    eng::Node* m_pBase = nullptr;
    C_Button* m_pClose = nullptr;
    C_Button* m_pTab[5] = {};
    eng::Label* m_pTabLabel[5] = {};
    eng::ui::ScrollView* m_pList[5] = {};
    std::array<C_ThanksPoint_Slot*, kTiers> m_tiers{};
    eng::Label* m_pPoints = nullptr;
};
