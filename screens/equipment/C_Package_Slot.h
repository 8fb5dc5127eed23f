#pragma once
// The cell of one equipment item of a package preview: the part icon on a grade frame with its
// level, enhance level, star grade and the worn, selected, new and locked marks. A tap marks the
// item seen at once in the save file and opens the package item detail (popup type 0) for it.
// C_Stone_Slot is the same cell with other marks and a wider choice of details.
#include <string>

#include "engine/ui/Layout.h"
#include "ui/C_CELL_MARKS.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;
class C_ITEM;
class Custom_Pop;

class C_Package_Slot : public eng::ui::Layout, public C_CELL_MARKS {
public:
    static C_Package_Slot* create();
    bool init() override { return true; }
    void update(float) override {}

    // Builds the cell for the item; the flag plays the equip effect afterwards.
    void setSlot(C_ITEM* item, bool playEffect);
    // The equip sound, and the level-up particles unless battery saving is on.
    virtual void setEquipEffect();
    // What a tap does (taps act while touch is on and an owner layer is stored).
    void setDescriptionPopup();

    void setBtnTouch(bool on);
    bool getBtnTouch() const { return m_bTouch; }
    void setBgLayer(eng::Node* layer) { m_bgLayer.reset(layer); }
    eng::Node* getBgLayer() const { return m_bgLayer.get(); }
    void setPopupType(int t) { m_nPopupType = t; }
    int getPopupType() const { return m_nPopupType; }
    eng::ui::ImageView* getSlot() const { return m_pFrame; }
    int getItemUniqueNum() const { return m_nUniqueNum; }
    // The detail the last tap opened (null once it has closed).
    Custom_Pop* getPopup() const;

    // Shows "+n" with the inventory item's enhance level; unchanged text without the item.
    void setEnhanceLevel();
    void setLevelupEffect() {}
    void setGoldEffect() {}

    // --- What the cell shows, for screens and tests.
    C_Button* getGradeButton() const { return m_pGradeButton; }
    eng::Sprite* getIcon() const { return m_pIcon; }
    const std::string& getIconFrame() const { return m_strIcon; }
    const std::string& getGradeFrame() const { return m_strGradeFrame; }
    eng::Sprite* getStar() const { return m_pStar; }
    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    eng::Label* getEnhanceLabel() const { return m_pEnhanceLabel; }
    eng::Node* getEffect() const { return m_effect.get(); }

    // Frames by grade 0..7 ("item_line_e.png" .. "item_line_sss.png"); higher grades take the
    // highest, lower ones the lowest.
    static std::string gradeFrame(int grade);

protected:
    // The marks that differ between this cell and C_Stone_Slot.
    struct MarkLook {
        const char* equip;
        bool equipOnTop;  // above every other child instead of after the selection mark
        const char* fresh;
        const char* lock;
        float lockDy;
    };
    virtual MarkLook markLook() const;
    // The tap's seen flag reaches the save file at once here; C_Stone_Slot keeps it in memory.
    virtual bool savesSeenAtOnce() const { return true; }
    // Opens the detail of the popup type; null when the type opens nothing.
    virtual Custom_Pop* openDetail();
    void setEffectNode(eng::Node* n) { m_effect.reset(n); }

private:
    bool m_bTouch = false;
    int m_nUniqueNum = 0;
    eng::ui::ImageView* m_pFrame = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Sprite* m_pStar = nullptr;
    eng::Label* m_pEnhanceLabel = nullptr;
    eng::Label* m_pLevelLabel = nullptr;
    C_Button* m_pGradeButton = nullptr;
    eng::WeakHandle<eng::Node> m_bgLayer;  // weak: listed cells may outlive the screen
    eng::WeakHandle<Custom_Pop> m_popup;
    int m_nPopupType = 0;
    std::string m_strIcon;
    std::string m_strGradeFrame;
    eng::WeakHandle<eng::Node> m_effect;
};
