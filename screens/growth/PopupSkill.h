#pragma once
// The older skill list: the warrior's skills 0 to 15 as rows (raise a level for gold, put a skill
// into the default preset), under the frame the preparation screen also has: a title, gold and
// diamond bars and five tabs, of which only the first has rows and takes touches. Nothing in
// the live game opens it.
#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class PopupSkill : public Custom_Pop {
public:
    static constexpr int kTabs = 5;
    static constexpr int kRows = 16;
    static constexpr float kListHeight = 780;

    static PopupSkill* create();
    bool onInit() override;
    // Among the active tabs: `tab`'s button on and its list shown, the others off and hidden.
    void setTab(int tab) override;
    void initList();
    // The five tab buttons; the first `count` take touches.
    void initTab(int count);
    void updateText(float dt);
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    const std::string& getScreenName() const { return m_strName; }
    int getTabCount() const { return m_nTabCount; }
    C_Button* getTabButton(int i) const { return m_tabButton[i]; }
    eng::ui::ScrollView* getList(int i) const { return m_list[i]; }
    eng::Label* getGoldLabel() const { return m_pGoldLabel; }
    eng::Label* getDiaLabel() const { return m_pDiaLabel; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getGoldPlus() const { return m_pGoldPlus; }
    C_Button* getDiaPlus() const { return m_pDiaPlus; }

private:
    C_Button* makeBar(const char* bar, const char* icon, float dx, float labelDx, eng::Label*& label);

    std::string m_strName;
    std::array<int, kTabs> m_tabNum{{0, 1, 2, 3, 4}};
    int m_nTabCount = 0;
    eng::Sprite* m_pBackground = nullptr;
    eng::Sprite* m_pPanel = nullptr;
    std::array<eng::Label*, kTabs> m_tabLabel{};
    eng::Label* m_pGoldLabel = nullptr;
    eng::Label* m_pDiaLabel = nullptr;
    std::array<C_Button*, kTabs> m_tabButton{};
    std::array<eng::ui::ScrollView*, kTabs> m_list{};
    C_Button* m_pExit = nullptr;
    C_Button* m_pGoldPlus = nullptr;
    C_Button* m_pDiaPlus = nullptr;
};
