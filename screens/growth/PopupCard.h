#pragma once
// The battle-card collection: four tier tabs (common, rare, epic, legendary), each a scrolling
// grid of its cards' cells in rows of five, in which cards are raised once their copies allow.
// The gold, diamond and energy boxes and the tabs' badges (a card of the tier ready to raise)
// are refreshed every tenth of a second. It guides the two card steps of the tutorial quests.
#include <array>

#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Layer; class Scale9Sprite; class SkeletonNode; namespace ui { class ScrollView; } }
class C_Button;
class C_Card_Slot;

class PopupCard : public C_PLAIN_POP {
public:
    static constexpr int kTiers = 4;

    static PopupCard* create();
    bool onInit() override;
    // The four grids and the tutorial guidance.
    using Custom_Pop::initList;
    void initList();
    // Shows tier `i`: its tab lit, its grid shown, the others dimmed and hidden.
    void setTab(int i) override;
    void initTab(int) {}
    void setUpdate() override {}
    // The amounts and the tabs' badges.
    void updateText(float dt);
    // Tutorial boxes 9, 10, 12 and 11 for t = 0..3, each once.
    void setTutorial(int t);
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }
    // The exit and back buttons: the hub shown again, the screen closed.
    void close();

    // Cells per tier, content heights of the tiers' grids, and where cell `index` of a grid of
    // `height` with cells `cellHeight` high stands.
    static int cardCount(int tier);
    static float gridHeight(int tier);
    static eng::Vec2 cellPosition(int index, float height, float cellHeight);

    int getCurrentTab() const { return m_nTab; }
    C_Button* getTabButton(int i) const { return m_pTab[i]; }
    eng::ui::ScrollView* getScrollView(int i) const { return m_pScroll[i]; }
    C_Card_Slot* getCell(int tier, int index) const;
    eng::SkeletonNode* getTutorialMark() const { return m_pMark; }
    C_Button* getTutorialButton() const { return m_pTutorialButton; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_currency; }

private:
    void addTutorialMark(const eng::Vec2& at);

    C_CURRENCY_BAR m_currency;
    std::array<C_Button*, kTiers> m_pTab{};
    std::array<eng::Label*, kTiers> m_pTabLabel{};
    std::array<eng::ui::ScrollView*, kTiers> m_pScroll{};
    std::array<std::array<C_Card_Slot*, 15>, kTiers> m_cells{};
    eng::Layer* m_pFrameLayer = nullptr;
    eng::Scale9Sprite* m_pFrame = nullptr;
    eng::SkeletonNode* m_pMark = nullptr;
    C_Button* m_pTutorialButton = nullptr;
    int m_nTab = 0;
};
