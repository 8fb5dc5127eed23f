#pragma once
// The older skill list: the warrior's skills 0 to 15 as rows (raise a level for gold, put a skill
// into the default preset), under the frame the preparation screen also has: a title, gold and
// diamond bars and five tabs, of which only the first has rows and takes touches. Nothing in
// the live game opens it.
#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "screens/growth/C_TAB_WINDOW.h"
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
    using Custom_Pop::initList;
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
    C_Button* getTabButton(int i) const { return m_window.getTab(i); }
    eng::ui::ScrollView* getList(int i) const { return m_window.getList(i); }
    eng::Label* getGoldLabel() const { return m_window.getGoldLabel(); }
    eng::Label* getDiaLabel() const { return m_window.getDiaLabel(); }
    C_Button* getExitButton() const { return m_window.getExit(); }
    C_Button* getGoldPlus() const { return m_window.getGoldPlus(); }
    C_Button* getDiaPlus() const { return m_window.getDiaPlus(); }
    eng::Node* getBackground() const { return m_window.getBackground(); }
    eng::Node* getPanel() const { return m_window.getPanel(); }

private:
    std::string m_strName;
    std::array<int, kTabs> m_tabNum{{0, 1, 2, 3, 4}};
    int m_nTabCount = 0;
    // Background, panel, title, cross, gold and diamond bars, tabs and lists.
    C_TAB_WINDOW m_window;
};
