#pragma once
// One topic row of the help list: a background strip with the topic's picture at the left, its
// title and its description, taken from a row of "help_text" (column 2 the picture frame or
// "default", column 3 its scale, column 4 the topic number of the texts). The row takes no touch.
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Node; namespace ui { class ImageView; } }
class C_Button;

class C_Help_Slot : public eng::ui::Layout {
public:
    static C_Help_Slot* create();
    bool init() override { return true; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }
    void setSlot(int row);
    eng::ui::ImageView* getSlot() const { return m_pImage; }
    int getRow() const { return m_nRow; }
    // The frame column 2 names ("default" when it names none, or is empty).
    const std::string& getPictureName() const { return m_strPicture; }
    C_Button* getPicture() const { return m_pPicture; }
    eng::Label* getTitleLabel() const { return m_pTitle; }
    eng::Label* getDescLabel() const { return m_pDesc; }

private:
    int m_nRow = 0;
    eng::Node* m_pLayer = nullptr;
    eng::ui::ImageView* m_pImage = nullptr;
    C_Button* m_pPicture = nullptr;
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pDesc = nullptr;
    std::string m_strPicture;
};
