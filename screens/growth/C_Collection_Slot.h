#pragma once
// One area's row of the collection book: the area's name and collected bonus total, its four
// collectable entries and the completion entry, each with the bonus it gives (dimmed until
// collected), and a button to the area's stage list. A tap on an entry explains it in a bubble;
// in the developer mode it also grants the entry and announces it. The row shows the store as
// it was when built.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;
class Custom_Pop;

class C_Collection_Slot : public eng::ui::Layout {
public:
    static constexpr int kEntries = 5;

    static C_Collection_Slot* create();
    bool init() override { return true; }
    ~C_Collection_Slot() override;

    // The screen that made the row (kept; the row does not use it).
    void setLayer(eng::Node* layer) { m_layer = layer; }
    // Builds the row of area index + 1 (index 0..21: the store keeps 22 areas; the book lists 0..11).
    void setSlot(int index);
    // The row background, whose size spaces the rows.
    eng::ui::ImageView* getSlot() const { return m_pBack; }
    void updateData() {}

    // Entry k (1..5): the bubble, and in the developer mode the grant with its notice.
    void onEntry(int k);
    // The area's stage list over the main scene layer, once the area before it is far enough;
    // the stage list when it opened, else null (a toast says why).
    Custom_Pop* openStages();

    int getIndex() const { return m_nIndex; }
    int getArea() const { return m_nIndex + 1; }
    eng::Label* getTitleLabel() const { return m_pTitle; }
    eng::Label* getTotalLabel() const { return m_pTotal; }
    C_Button* getEntryButton(int k) const { return k >= 1 && k <= kEntries ? m_pEntry[k - 1] : nullptr; }
    eng::Sprite* getEntryIcon(int k) const { return k >= 1 && k < kEntries ? m_pIcon[k - 1] : nullptr; }
    eng::Label* getEntryValue(int k) const { return k >= 1 && k <= kEntries ? m_pValue[k - 1] : nullptr; }
    eng::Label* getCompletionMark() const { return m_pMark; }
    C_Button* getStageButton() const { return m_pStage; }

    // How an entry's bonus reads in area `area`: whole numbers for the flat stats (areas 1, 2, 3
    // and 10), percentages with two decimals for the others.
    static std::string valueText(int area, float value);

private:
    eng::WeakHandle<eng::Node> m_layer;
    int m_nIndex = 0;
    eng::ui::ImageView* m_pBack = nullptr;
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pTotal = nullptr;
    std::array<C_Button*, kEntries> m_pEntry{};
    std::array<eng::Sprite*, kEntries - 1> m_pIcon{};
    std::array<eng::Label*, kEntries> m_pValue{};
    eng::Label* m_pMark = nullptr;
    C_Button* m_pStage = nullptr;
};
