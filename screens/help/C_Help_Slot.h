#pragma once
// One topic row of the help list: a background strip with the topic's title and description,
// taken from a row of "help_text" (column 4 is the topic number of the texts).
#include "engine/ui/Layout.h"

namespace eng { class Label; class Node; namespace ui { class ImageView; } }

class C_Help_Slot : public eng::ui::Layout {
public:
    static C_Help_Slot* create();
    bool init() override { return true; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }
    void setSlot(int row);
    eng::ui::ImageView* getSlot() const { return m_pImage; }
    int getRow() const { return m_nRow; }
    eng::Label* getTitleLabel() const { return m_pTitle; }
    eng::Label* getDescLabel() const { return m_pDesc; }

private:
    int m_nRow = 0;
    eng::Node* m_pLayer = nullptr;
    eng::ui::ImageView* m_pImage = nullptr;
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pDesc = nullptr;
};
