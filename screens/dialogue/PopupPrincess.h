#pragma once
// The princess screen's frame: five tabs over five lists and the gold and diamond boxes. The
// lists, the title and the tab captions are left empty.
#include <array>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class PopupPrincess : public C_PLAIN_POP {
public:
    static constexpr int kTabs = 5;

    static PopupPrincess* create();
    bool onInit() override;
    void setTab(int tab) override;
    using Custom_Pop::initList;
    void initList();
    void initTab();
    // Rewrites the gold and diamond amounts.
    void updateText(float dt);

    C_Button* getTab(int i) const { return m_pTab[i]; }
    eng::ui::ScrollView* getList(int i) const { return m_pList[i]; }
    eng::Label* getGoldLabel() const { return m_pGoldLabel; }
    eng::Label* getDiaLabel() const { return m_pDiaLabel; }
    C_Button* getGoldPlus() const { return m_pGoldPlus; }

private:
    eng::Sprite* m_pFrame = nullptr;
    eng::Node* m_pPanel = nullptr;
    std::array<C_Button*, kTabs> m_pTab{};
    std::array<eng::ui::ScrollView*, kTabs> m_pList{};
    eng::Label* m_pGoldLabel = nullptr;
    eng::Label* m_pDiaLabel = nullptr;
    C_Button* m_pGoldPlus = nullptr;
};
