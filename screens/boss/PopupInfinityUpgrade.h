#pragma once
// The endless stage's upgrade list (popup 50): a frame with its title and close button and the
// three upgrade rows stacked 2 apart in a scroll list inside a black box. Its result handler answers the rows' purchase confirmations.
#include "ui/Custom_Pop.h"

namespace eng { class Node; namespace ui { class ScrollView; } }
class C_Infinity_Slot;

class PopupInfinityUpgrade : public Custom_Pop {
public:
    static constexpr int kKinds = 3;
    static PopupInfinityUpgrade* create();
    bool onInit() override;
    // A purchase confirmation's answer: the box goes; tags 300..309 buy a level of kind
    // tag - 300 when it can still rise and the diamonds cover the price. The level is raised
    // before the flag is written, so the spent diamonds, the level and the flag reach the file
    // together.
    static void popCallback_Ok(eng::Ref* child);

    C_Infinity_Slot* getCell(int kind) const { return kind >= 0 && kind < kKinds ? m_pCells[kind] : nullptr; }
    eng::ui::ScrollView* getList() const { return m_pList; }

private:
    eng::Node* m_pBg = nullptr;
    eng::ui::ScrollView* m_pList = nullptr;
    C_Infinity_Slot* m_pCells[kKinds] = {};
};
