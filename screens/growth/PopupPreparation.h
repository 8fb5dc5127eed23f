#pragma once
// The battle preparation screen: the current hero readied before a battle on five tabs, the six
// battle potions to carry (within a carry-weight capacity), the warrior's skill rows, pets,
// costumes and paid costumes, under a gold bar, a diamond bar and a gauge of the carried potion
// weight. Closing only hides it: it stays on the popup stack. Nothing in the live game opens it.
#include <array>
#include <string>
#include <vector>

#include "screens/growth/C_TAB_WINDOW.h"
#include "ui/C_PLAIN_POP.h"
#include "ui/C_POPUP_OWNER.h"

namespace eng { class Label; class ProgressTimer; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_Costume_Purchase_Slot;
class C_Costume_Slot;
class C_Potion_Slot;
class C_Skill_Slot;

class PopupPreparation : public C_PLAIN_POP, public C_POPUP_OWNER {
public:
    static constexpr int kTabs = 5;
    static constexpr int kPotions = 6;
    static constexpr int kSkillRows = 16;
    static constexpr int kPets = 16;
    static constexpr int kCostumes = 21;
    static constexpr int kPaidCostumes = 16;
    // The help topic of the "?" button.
    static constexpr int kHelpTopic = 7;

    static PopupPreparation* create();
    bool onInit() override;
    // The five lists and their cells (once, from onInit).
    using Custom_Pop::initList;
    void initList();
    // The five tab buttons (once, after initList).
    void initTab(int);
    // Shows tab `tab`: its tutorial box the first time, its button lit and its list shown.
    void setTab(int tab) override;
    // Tutorial box 9, 10, 12 or 11 for tabs 0..3 until it was shown; tab 4 has none.
    void setTutorial(int tab);
    // Every 0.1 s: gold, diamonds, the weight label and gauge.
    void updateText(float dt);
    // The skill rows and costume cells brought in line with the store.
    void setUpdate() override;
    // A child's result: logged, the child deleted, a paid-costume purchase completed.
    void popCallback_Ok(eng::Ref* sender) override;

    // The carried weight as a share of the capacity in percent; 0 at a capacity of 0 or less.
    static float weightPercent(double carried, double capacity);
    // The tutorial box of each tab (0 for none).
    static int tutorialKind(int tab);
    // The inner height of each tab's list.
    static float listHeight(int tab);

    const std::string& getScreenName() const { return m_strName; }
    int getTabCount() const { return m_nTabCount; }
    C_Button* getTabButton(int i) const { return m_window.getTab(i); }
    eng::ui::ScrollView* getList(int i) const { return m_window.getList(i); }
    eng::Label* getGoldLabel() const { return m_window.getGoldLabel(); }
    eng::Label* getDiaLabel() const { return m_window.getDiaLabel(); }
    eng::Label* getWeightLabel() const { return m_pWeightLabel; }
    eng::ProgressTimer* getWeightGauge() const { return m_pGauge; }
    C_Button* getExitButton() const { return m_window.getExit(); }
    C_Button* getHelpButton() const { return m_pHelp; }
    C_Button* getGoldPlus() const { return m_window.getGoldPlus(); }
    C_Button* getDiaPlus() const { return m_window.getDiaPlus(); }
    C_Button* getWeightButton() const { return m_pWeightButton; }
    C_Button* getResetButton() const { return m_pResetButton; }
    eng::Node* getBackground() const { return m_window.getBackground(); }
    eng::Node* getPanel() const { return m_window.getPanel(); }
    eng::Sprite* getWeightBar() const { return m_pWeightBack; }
    C_Potion_Slot* getPotionCell(int i) const { return m_potion[i]; }
    C_Skill_Slot* getSkillCell(int i) const { return m_skill[i]; }
    const std::vector<C_Costume_Slot*>& getCostumeCells() const { return m_costume; }
    const std::vector<C_Costume_Purchase_Slot*>& getPaidCostumeCells() const { return m_purchase; }

private:
    void buildWeightBar();
    void refreshWeight();
    void showWeightInfo();
    void resetPotions();
    // The exit: hidden in place, the covered layer takes touches again, the stats marked changed.
    void close();
    // Adds `cell` as row `i` of list `tab`, stacked from the top with 2-px gaps.
    template <class Cell> Cell* addRow(int tab, Cell* cell, int i, const char* name);

    std::string m_strName;
    // Background, panel, title, cross, gold and diamond bars, tabs and lists.
    C_TAB_WINDOW m_window;
    eng::ProgressTimer* m_pGauge = nullptr;
    eng::Label* m_pWeightLabel = nullptr;
    eng::Sprite* m_pWeightBack = nullptr;
    std::array<C_Potion_Slot*, kPotions> m_potion{};
    std::array<C_Skill_Slot*, kSkillRows> m_skill{};
    std::vector<C_Costume_Slot*> m_costume;
    std::vector<C_Costume_Purchase_Slot*> m_purchase;
    std::array<int, kTabs> m_tabNum{{0, 1, 2, 3, 4}};
    int m_nTabCount = 0;
    C_Button* m_pHelp = nullptr;
    C_Button* m_pWeightButton = nullptr;
    C_Button* m_pResetButton = nullptr;
};
