#pragma once
// The tower lobby (popup 34): a scrolling tower of 25 floors on the left (1F at the bottom, in
// view at opening), each opening the stage entry (popup 45) for its stage, and the panel on the
// right, whose enter button does nothing yet.
#include "screens/boss/C_ENTRY_LOBBY.h"

namespace eng { namespace ui { class ScrollView; } }

class PopupTower : public C_ENTRY_LOBBY {
public:
    static constexpr int kFloors = 25;

    static PopupTower* create();
    bool onInit() override;
    // Builds the floor tower.
    void initList(NAMEINFO::E_HELP_TYPE) override;
    void pressFloor(int floor);

    eng::ui::ScrollView* getFloorList() const { return m_pFloorList; }
    C_Button* getFloor(int i) const { return i >= 0 && i < kFloors ? m_pFloors[i] : nullptr; }
    eng::Label* getFloorLabel(int i) const { return i >= 0 && i < kFloors ? m_pFloorLabels[i] : nullptr; }

private:
    eng::ui::ScrollView* m_pFloorList = nullptr;
    C_Button* m_pFloors[kFloors] = {};
    eng::Label* m_pFloorLabels[kFloors] = {};
};
