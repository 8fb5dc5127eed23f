#pragma once
// The kingdom list: the 20 kingdoms as cells in a scroll view (the first at the top), under the
// gold and diamond boxes. Built by class (no factory value names it); exit hides it in place.
#include <array>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; namespace ui { class ScrollView; } }
class C_Kingdom_Slot;

class PopupKingdomCopy : public Custom_Pop {
public:
    static constexpr int kKingdoms = 20;
    static constexpr float kListHeight = 988;

    static PopupKingdomCopy* create();
    bool onInit() override;
    // The two amounts, every second.
    void updateText(float);
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    C_Kingdom_Slot* getCell(int k) const { return m_cells[k]; }
    eng::ui::ScrollView* getList() const { return m_pList; }
    eng::Label* getGoldLabel() const { return m_pGold; }
    eng::Label* getDiamondLabel() const { return m_pDia; }

private:
    eng::Label* m_pGold = nullptr;
    eng::Label* m_pDia = nullptr;
    eng::ui::ScrollView* m_pList = nullptr;
    std::array<C_Kingdom_Slot*, kKingdoms> m_cells{};
};
