#pragma once
// One of the warrior's skins on the character screen's skins tab: its picture and name, a mark
// while the warrior wears it and a select button that puts it on, or takes it off when it is
// worn. The store records the worn skin; the skin manager moves the mark across the hero's
// cells; two flags tell the hub and the screen's preview to redraw. The archer's skin cell is
// the same cell with the archer's values (C_Skin_Archer_Slot).
#include "screens/growth/C_Growth_Slot.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;

class C_Skin_Warrior_Slot : public C_Growth_Slot {
public:
    struct Values {
        int hero;
        const char* pictureFormat;  // "%02d" of the skin number
        const char* nameFormat;
        bool archer;                // which of the manager's lists moves the mark
    };

    static C_Skin_Warrior_Slot* create();
    C_Skin_Warrior_Slot();

    // Builds the cell of skin index + 1 and shows its select button as the mode and ownership
    // allow.
    void setSlot(int index);
    // The select button shows and takes touches in the developers' game mode, or once the skin
    // is owned; otherwise it is hidden and takes none.
    void setBtn();
    int getSlotNum() const { return m_nNum; }
    // The worn mark.
    eng::Sprite* getSelectSprite() const { return m_pWorn; }
    // The picture, whose size lays the cells out.
    eng::ui::ImageView* getSlot() const { return m_pPicture; }
    // Only the rising "LEVEL UP!" on the select button: the cell has no level-up skeleton.
    void setLevelupEffect();

    C_Button* getSelectButton() const { return m_pSelect; }
    eng::Label* getNameLabel() const { return m_pName; }

protected:
    explicit C_Skin_Warrior_Slot(const Values& values);

private:
    eng::Node* goldEffectHost() const override;
    int goldEffectIndex() const override { return m_nNum - 1; }
    void onSelect();

    const Values& m_values;
    int m_nNum = 0;
    eng::ui::ImageView* m_pPicture = nullptr;
    C_Button* m_pSelect = nullptr;
    eng::Sprite* m_pWorn = nullptr;
    eng::Label* m_pName = nullptr;
};
