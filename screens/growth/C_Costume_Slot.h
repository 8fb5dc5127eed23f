#pragma once
// A warrior skin in the preparation screen's costume tab (skins 1 to 21): its picture and name,
// a mark while it is worn and a select button that puts it on, or takes it off when it is worn.
// A skin counts as owned when the paid-costume flag of its number is set. Made through
// C_COSTUME_MGR, which moves the marks.
#include "screens/growth/C_Growth_Slot.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;

class C_Costume_Slot : public C_Growth_Slot {
public:
    static C_Costume_Slot* create();

    // Builds the cell of skin index + 1.
    void setSlot(int index);
    // The select button shows and takes touches only while the skin is owned.
    void setBtn();
    int getSlotNum() const { return m_nNum; }
    // The worn mark.
    eng::Sprite* getSelectSprite() const { return m_pMark; }
    // The picture, whose height stacks the cells.
    eng::ui::ImageView* getSlot() const { return m_pRoot; }
    C_Button* getSelectButton() const { return m_pSelect; }

private:
    eng::Node* goldEffectHost() const override;
    int goldEffectIndex() const override { return m_nNum - 1; }
    void onSelect();

    int m_nNum = 0;
    eng::ui::ImageView* m_pRoot = nullptr;
    C_Button* m_pSelect = nullptr;
    eng::Sprite* m_pMark = nullptr;
};
