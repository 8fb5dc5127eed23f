#pragma once
// A square cell of a craft recipe: its picture on an empty place, its star mark and the stock
// of the material of its number. No screen lists it; a touch (while touches are on and a
// background layer is given) opens the detail of its popup type, with the cell's number taken
// as the item to show.
#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;
class Custom_Pop;

class C_Craft_Slot : public eng::ui::Layout {
public:
    static C_Craft_Slot* create();
    bool init() override { return true; }
    void update(float) override {}

    // Builds the cell of number n (picture and stars from "craft" row n + 1).
    void setSlot(int n);
    eng::ui::ImageView* getSlot() const { return m_pRoot; }
    void setBtnTouch(bool on);
    bool getBtnTouch() const { return m_bTouch; }
    // The layer details open on; an owner there hears the results of types 0 and 1.
    void setBgLayer(eng::Node* layer) { m_bgLayer.reset(layer); }
    eng::Node* getBgLayer() const { return m_bgLayer.get(); }
    void setPopupType(int t) { m_nPopupType = t; }
    int getPopupType() const { return m_nPopupType; }
    int getItemUniqueNum() const { return m_nNum; }
    Custom_Pop* getPopup() const;
    // Shows the count and writes it again from the stock of material n.
    void setCountEA();
    // Selects item n (a new one loses its mark, written at once) and opens the popup type's detail.
    void setDescriptionPopup();

    C_Button* getButton() const { return m_pButton; }
    eng::Label* getCountLabel() const { return m_pCount; }
    eng::Sprite* getStarMark() const { return m_pStar; }

private:
    int m_nNum = 0;
    int m_nPopupType = 0;
    bool m_bTouch = false;
    eng::WeakHandle<eng::Node> m_bgLayer;
    eng::ui::ImageView* m_pRoot = nullptr;
    C_Button* m_pButton = nullptr;
    eng::Label* m_pCount = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Sprite* m_pStar = nullptr;
    eng::WeakHandle<Custom_Pop> m_popup;
};
