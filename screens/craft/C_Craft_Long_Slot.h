#pragma once
// The row of one craft recipe in the craft screens: its grade frame and picture, name,
// description and note, and a craft button whose picture says whether the stock and the
// diamonds cover the recipe now (it takes touches either way). The button stores the recipe and
// opens the recipe detail, whose result goes to the row's owner.
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;
class Custom_Pop;

class C_Craft_Long_Slot : public eng::ui::Layout {
public:
    static C_Craft_Long_Slot* create();
    bool init() override { return true; }

    // The screen whose handler hears the detail's result (set before setSlot).
    void setLayer(eng::Node* owner) { m_owner.reset(owner); }
    eng::Node* getLayer() const { return m_owner.get(); }
    // Builds the row of recipe n + 1.
    void setSlot(int n);
    // The row's picture, by whose size owners space the rows.
    eng::ui::ImageView* getSlot() const { return m_pRoot; }
    // Decides the button's picture again from the stock and the diamonds.
    void setUpdate();

    int getIndex() const { return m_nIndex; }
    C_Button* getButton() const { return m_pButton; }
    eng::Sprite* getGradeFrame() const { return m_pGrade; }
    eng::Sprite* getIcon() const { return m_pIcon; }
    eng::Label* getNameLabel() const { return m_pName; }
    eng::Label* getDescriptionLabel() const { return m_pDescription; }
    eng::Label* getNoteLabel() const { return m_pNote; }
    // The button's picture now: "06_inventory_btn_sell.png" (can craft) or "..._equip_off.png".
    const std::string& getButtonImage() const { return m_strButtonImage; }
    // The detail the last touch opened (null once it has closed).
    Custom_Pop* getPopup() const;

    // The grade frame of row n: five rows a frame, rows 15..24 share the fourth, 25 and up the first.
    static const char* gradeFrameOf(int n);
    // Whether recipe r can be crafted now (materials covered and the diamonds at its price).
    static bool canCraft(int recipe);

private:
    void openDetail();

    int m_nIndex = 0;
    eng::WeakHandle<eng::Node> m_owner;  // weak: the row may outlive its screen in a list
    eng::ui::ImageView* m_pRoot = nullptr;
    eng::Sprite* m_pGrade = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pName = nullptr;
    eng::Label* m_pDescription = nullptr;
    eng::Label* m_pNote = nullptr;
    C_Button* m_pButton = nullptr;
    std::string m_strButtonImage;
    eng::WeakHandle<Custom_Pop> m_popup;
};
