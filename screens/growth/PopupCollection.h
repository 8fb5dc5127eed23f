#pragma once
// The collection book: one row per story area with its five entries, their bonuses and a way to
// the area's stage list, beside a summary of the twelve bonus totals and the entries collected
// out of 60. It shows the collection as it was when opened (reopen to see a change); only the
// developer mode's entry taps change anything. Closing it puts the hub's collection mark out.
#include <array>

#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Scale9Sprite; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_Collection_Slot;

class PopupCollection : public C_PLAIN_POP {
public:
    static constexpr int kAreas = 12;
    static constexpr int kTabs = 1;
    // The inner height of the list: twelve rows of 54 with 4 between them.
    static constexpr float kListHeight = 696;

    static PopupCollection* create();
    bool onInit() override;
    // The rows of every tab (the book has one).
    using Custom_Pop::initList;
    void initList();
    // Lights tab `t` and shows its list; the others dimmed and hidden.
    void setTab(int t) override;
    void setUpdate() override {}
    void updateText(float) {}
    void setTutorial(int) {}
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }
    // Exit and back: the hub shown again, the book closed, the hub's collection mark put out.
    void close();

    // Where row `index` stands in a list `width` wide, its rows `rowHeight` high.
    static eng::Vec2 rowPosition(int index, float width, float rowHeight);

    C_Collection_Slot* getRow(int index) const { return index >= 0 && index < kAreas ? m_rows[index] : nullptr; }
    eng::Label* getSummaryTitle() const { return m_pSummaryTitle; }
    eng::Label* getSummaryText(int area) const { return area >= 1 && area <= kAreas ? m_pSummary[area - 1] : nullptr; }
    C_Button* getTabButton(int t) const { return t >= 0 && t < kTabs ? m_pTab[t] : nullptr; }
    eng::ui::ScrollView* getScrollView(int t) const { return t >= 0 && t < kTabs ? m_pScroll[t] : nullptr; }
    eng::Scale9Sprite* getListFrame() const { return m_pFrame; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_currency; }

private:
    C_CURRENCY_BAR m_currency;
    eng::Sprite* m_pPanel = nullptr;
    eng::Scale9Sprite* m_pFrame = nullptr;
    eng::Label* m_pSummaryTitle = nullptr;
    std::array<eng::Label*, kAreas> m_pSummary{};
    std::array<C_Button*, kTabs> m_pTab{};
    std::array<eng::Label*, kTabs> m_pTabLabel{};
    std::array<eng::ui::ScrollView*, kTabs> m_pScroll{};
    std::array<C_Collection_Slot*, kAreas> m_rows{};
};
