#pragma once
// The older square box ("06_inventory_item_popup_square.png") in which the older sale box, the
// option reset and the older drawn-rune detail show a rune: the name centred in its grade's
// colour, the cell, two stat columns (basic names "TEXT_POP_STONE_BASIC_%d" on the left, option
// names "TEXT_POP_STONE_OPTION_%d" on the right, four lines whose places stay put) and a bar.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "screens/runes/C_RUNE_PANEL.h"

namespace eng { class Label; class Node; class Sprite; }
class C_Button;
class C_Inventory_Slot;
class C_STONE;

class C_RUNE_SQUARE {
public:
    // How the values print (C_RUNE_TEXTS), what the name shows, and the panel's pieces.
    struct Look {
        using Format = const char* (*)(int kind);
        Look() = default;
        Look(Format basic, Format option) : basicFormat(basic), optionFormat(option) {}
        Format basicFormat = nullptr;
        Format optionFormat = nullptr;
        int nameNumber = 0;          // the number in the name key
        bool narrowLongName = false;  // a name of 24 bytes or more drawn 0.1 narrower
        float cellScale = 1.3f;
        eng::Vec2 cellAt;            // from the box's centre
        bool marks = false;          // empty comparison marks after the rows
    };
    // The box at `at` on `parent` with the name and the cell (touch off).
    void build(eng::Node* parent, const eng::Vec2& at, const C_STONE& rune, const Look& look);
    // The column heads and the four lines, from bh/2 + 32 down by 9.
    void addColumns(const C_STONE& rune);
    // A bar centred at `at` in the box: an icon 12 from its left edge, the caption `captionKey`
    // to its left, the amount "%.0f" with separators in `colour`; the amount's label.
    eng::Label* addBar(const eng::Vec2& at, const char* icon, const std::string& captionKey, double amount,
                       const eng::Color3B& colour);

    // The cross at (bw - 12, bh - 14).
    C_Button* addClose();
    // The older boxes' two buttons "06_inventory_popup_square_01.png" at (bw/2 -+ 30, 17): the
    // confirming one with `tag` and the caption `confirmKey`, and the cancel with TEXT_POP_ITEM_8.
    struct Buttons {
        C_Button* confirm = nullptr;
        C_Button* cancel = nullptr;
        eng::Label* confirmCaption = nullptr;
    };
    Buttons addConfirmAndCancel(const char* confirmKey, int tag);

    eng::Sprite* getBox() const { return m_pBox; }
    eng::Size size() const;
    eng::Label* getName() const { return m_pName; }
    C_Inventory_Slot* getCell() const { return m_pCell; }
    eng::Label* basicValue(int slot) const { return m_basicValue[slot]; }
    eng::Label* optionValue(int slot) const { return m_optionValue[slot]; }
    const C_RUNE_PANEL::Marks& marks() const { return m_marks; }

private:
    Look m_look;
    eng::Sprite* m_pBox = nullptr;
    eng::Label* m_pName = nullptr;
    C_Inventory_Slot* m_pCell = nullptr;
    std::array<eng::Label*, 4> m_basicValue{};
    std::array<eng::Label*, 4> m_optionValue{};
    C_RUNE_PANEL::Marks m_marks;
};
