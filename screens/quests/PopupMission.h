#pragma once
// The hub's quest screen: the story quest lines and the day's five daily quests in two tabbed
// lists, the gold, diamond and energy boxes with their shop shortcuts, and one button that claims
// every finished quest of the shown tab at once. Opening it counts a step of guide quest 29.
#include <array>
#include <functional>

#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Layer; class Sprite; class Scale9Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_Quest_Story_Slot;
class C_Quest_Daily_Slot;

class PopupMission : public C_PLAIN_POP {
public:
    static constexpr int kStoryCells = 19;
    static constexpr int kDailyCells = 5;

    static PopupMission* create();
    bool onInit() override;
    // Detaches the cells before the popup goes (also when it is closed from outside).
    void closePopup() override;
    void setTab(int tab) override;
    void setUpdate() override {}
    using Custom_Pop::initList;
    void initList();
    // Rewrites the currency amounts (every 0.1 s).
    void updateText(float dt);
    // Claims every finished quest of the shown tab.
    void getStoryQuestRewardAll();
    // The exit and back buttons: cells detached, the hub shown again, the popup closed, the save
    // written.
    void close();
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }
    void setTutorial(int step);
    // The quest screens' claim-all button at the bottom left, with its caption.
    static C_Button* addClaimAllButton(eng::Node* screen, std::function<void()> onPress, eng::Label** caption);

    int getCurrentTab() const { return m_nTab; }
    C_Button* getTabButton(int i) const { return m_pTab[i]; }
    C_Button* getClaimAllButton() const { return m_pClaimAll; }
    eng::ui::ScrollView* getScrollView(int i) const { return m_pScroll[i]; }
    C_Quest_Story_Slot* getStoryCell(int q) const { return m_story[q]; }
    C_Quest_Daily_Slot* getDailyCell(int i) const { return m_daily[i]; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_currency; }

private:
    // Claim-all of one tab: the quests claimed, and their rewards summed per paid currency.
    bool claimAllStory(double totals[6]);
    bool claimAllDaily(double totals[6]);

    const char* m_strName = "pop_quest";
    eng::Layer* m_pListLayer = nullptr;
    eng::Sprite* m_pBackground = nullptr;
    eng::Scale9Sprite* m_pListFrame = nullptr;
    C_CURRENCY_BAR m_currency;
    C_Button* m_pTab[3] = {};
    eng::Label* m_pTabLabel[3] = {};
    eng::ui::ScrollView* m_pScroll[3] = {};
    C_Button* m_pClaimAll = nullptr;
    eng::Label* m_pClaimAllLabel = nullptr;
    std::array<C_Quest_Story_Slot*, kStoryCells> m_story{};
    std::array<C_Quest_Daily_Slot*, kDailyCells> m_daily{};
    int m_nTabCount = 3;
    int m_nTab = 0;
    bool m_bCellsGone = false;
};
