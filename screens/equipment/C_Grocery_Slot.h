#pragma once
// The list cell of one material kind: a square with the material's icon and the stock owned
// ("x 999", "x 1.5K"). A tap opens the material detail (86) for the kind, whose result goes to
// the owner's handler (the craft screen grants the gold of a sale and rebuilds its list).
#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;
class Custom_Pop;

class C_Grocery_Slot : public eng::ui::Layout {
public:
    static C_Grocery_Slot* create();
    bool init() override { return true; }
    void update(float) override {}

    // Builds the cell for material kind 0..24.
    void setSlot(int material);
    // The square under everything; owners place the cell by it.
    eng::ui::ImageView* getSlot() const { return m_pFrame; }
    int getItemUniqueNum() const { return m_nMaterial; }
    int getMaterial() const { return m_nMaterial; }
    void setBtnTouch(bool on);
    bool getBtnTouch() const { return m_bTouch; }
    // The owner whose handler hears the detail's result; taps are ignored while it is null.
    void setBgLayer(eng::Node* layer) { m_owner.reset(layer); }
    eng::Node* getBgLayer() const { return m_owner.get(); }
    // Stored for the owner; the cell does not read it.
    void setPopupType(int t) { m_nPopupType = t; }
    int getPopupType() const { return m_nPopupType; }
    // Shows the count and rewrites it from the current stock.
    void setCountEA();
    // What a tap does: selects the material and opens its detail for the owner.
    void setDescriptionPopup();
    Custom_Pop* getPopup() const;

    C_Button* getButton() const { return m_pButton; }
    eng::Sprite* getIcon() const { return m_pIcon; }
    eng::Label* getCountLabel() const { return m_pCount; }

    // The count as the cell prints it: "x " and the short number form.
    static std::string countText(double stock);

private:
    int m_nMaterial = 0;
    int m_nPopupType = 0;
    eng::WeakHandle<eng::Node> m_owner;  // weak: listed cells may outlive the screen
    eng::ui::ImageView* m_pFrame = nullptr;
    C_Button* m_pButton = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pCount = nullptr;
    bool m_bTouch = false;
    eng::WeakHandle<Custom_Pop> m_popup;
};
