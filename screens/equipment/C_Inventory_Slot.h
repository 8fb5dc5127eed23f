#pragma once
// The square cell of one equipment item, rune or material wherever the game lists them: the
// equipment screen's grid and worn row, the tops of the item popups, results, draws, packages,
// arena items and the rune screens. It is filled once in one of four forms; a tap (where the
// owner allows taps) marks the record seen and opens the detail popup its popup type names
// (C_DETAIL_ROUTE), whose result goes to the owner's handler where the type says so. The cell
// keeps only the record's unique number and finds the record again through the managers.
#include <string>

#include "engine/ui/Layout.h"
#include "ui/C_CELL_MARKS.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;
class C_GROCERY;
class C_ITEM;
class C_STONE;
class Custom_Pop;

class C_Inventory_Slot : public eng::ui::Layout, public C_CELL_MARKS {
public:
    static C_Inventory_Slot* create();
    bool init() override { return true; }
    void update(float) override {}

    // --- The four forms (exactly one per cell). The flag plays effect kind 0 on filling.
    void setSlot(C_ITEM* item, bool playEffect);
    // Popup type 11 (the drawn-rune detail) unless the owner sets another.
    void setSlot(C_STONE* rune, bool playEffect);
    // The worn rune in its socket: the icon and the new mark only; popup type 11.
    void setEquipStoneSlot(C_STONE* rune, bool playEffect);
    // Icon and count, no button: popup type 12, taps open nothing.
    void setSlot(C_GROCERY* material, bool playEffect);

    // The square under everything; owners size and place the cell by it.
    eng::ui::ImageView* getSlot() const { return m_pFrame; }
    int getItemUniqueNum() const { return m_nUniqueNum; }
    void setBtnTouch(bool on);
    bool getBtnTouch() const { return m_bTouch; }
    // The screen whose handler hears the detail's result; taps are ignored while it is null.
    void setBgLayer(eng::Node* layer) { m_bgLayer.reset(layer); }
    eng::Node* getBgLayer() const { return m_bgLayer.get(); }
    void setPopupType(int t) { m_nPopupType = t; }
    int getPopupType() const { return m_nPopupType; }

    // --- Marks: C_CELL_MARKS (a form without the mark ignores its setter).
    // Shows "+n" with the item's enhance level as it is now (after an enhancement).
    void setEnhanceLevel();
    // True when this item cell shows `item`'s picture, grade, level and enhancement as they are
    // now: a grid may keep the cell, move it and set its marks (setMarksOf) instead of making it.
    bool showsItem(const C_ITEM& item) const;
    // The worn, selected, new and locked marks as the item's state has them.
    void setMarksOf(const C_ITEM& item);
    // The same for a rune cell (setSlot with a rune): a rune grid keeps the cells still showing
    // their rune when it is laid out again.
    bool showsStone(const C_STONE& rune) const;
    void setMarksOf(const C_STONE& rune);
    // The one-shot equip effect: 0 the equip burst, 1 the second burst; any other kind nothing.
    void setEquipEffect(int kind);
    // What a tap does; draw animations call it to open a cell's detail themselves.
    void setDescriptionPopup();
    // The detail the last tap opened (null once it has closed).
    Custom_Pop* getPopup() const;
    void setLevelupEffect() {}
    void setGoldEffect() {}
    void setResetStone(bool) {}
    void testUpdate(float);

    // --- What the cell shows, for screens and tests.
    C_Button* getGradeButton() const { return m_pGradeButton; }
    eng::Sprite* getIcon() const { return m_pIcon; }
    const std::string& getIconFrame() const { return m_strIcon; }
    const std::string& getGradeFrame() const { return m_strGradeFrame; }
    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    eng::Label* getEnhanceLabel() const { return m_pEnhanceLabel; }
    eng::Label* getCountLabel() const { return m_pCountLabel; }
    // The running equip effect (null once it has gone).
    eng::Node* getEquipEffect() const;

    // The grade frames: items 0 the plain square, 1..3 their frame, 4 and up the highest; runes
    // one step higher for the same grade (grade 0 is the first frame), 3 and up the highest.
    static std::string itemGradeFrame(int grade);
    static std::string runeGradeFrame(int grade);
    // What a list shows where no record is: the square at opacity 100 and, for a place past the
    // inventory size, the lock over it (named "place_lock").
    static eng::Sprite* makeEmptyPlace(const std::string& frame, bool locked);

private:
    void makeFrame(const std::string& image);
    void makeGradeButton(const std::string& image);
    eng::Sprite* addIcon(const std::string& frame, float scale, eng::Node* on);
    eng::Sprite* makeMark(const char* frame, bool visible);
    void finishButton(bool playEffect);

    bool m_bTouch = false;
    int m_nUniqueNum = 0;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pEnhanceLabel = nullptr;
    eng::Label* m_pLevelLabel = nullptr;
    eng::Label* m_pCountLabel = nullptr;
    C_Button* m_pGradeButton = nullptr;
    eng::WeakHandle<eng::Node> m_bgLayer;  // weak: listed cells may outlive the screen
    eng::WeakHandle<Custom_Pop> m_popup;
    int m_nPopupType = 0;
    eng::ui::ImageView* m_pFrame = nullptr;
    std::string m_strIcon;
    std::string m_strGradeFrame;
    eng::WeakHandle<eng::Node> m_effect;
};
