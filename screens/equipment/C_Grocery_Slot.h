#pragma once
// A material cell of the material tab: the material's icon and the stock it shows.
#include "engine/ui/Layout.h"

namespace eng { class Sprite; namespace ui { class ImageView; } }

class C_Grocery_Slot : public eng::ui::Layout {
public:
    static C_Grocery_Slot* create();
    bool init() override;
    void setSlot(int material);
    void setBgLayer(eng::Node* layer) { m_pBgLayer = layer; }
    eng::Node* getBgLayer() const { return m_pBgLayer; }
    // The cell's widget (its height lays out the column).
    eng::ui::ImageView* getSlot() const { return m_pFrame; }
    int getMaterial() const { return m_nMaterial; }

private:
    int m_nMaterial = 0;
    eng::Node* m_pBgLayer = nullptr;
    eng::ui::ImageView* m_pFrame = nullptr;
};
