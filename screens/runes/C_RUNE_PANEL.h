#pragma once
// The framed panel on which the rune detail, the drawn-rune detail and the sale confirmation show
// one rune: a grey 220 x 220 box with its inner box and strip, the rune's name, its cell, a row
// per basic and per option stat with a value above 0 (rows keep their slot's line), optional
// empty marks for the comparison with the worn rune, and the bar of its sale price. The marks,
// and the sale lock every rune detail toggles, live here too.
#include <array>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; class Scale9Sprite; }
class C_Button;
class C_Inventory_Slot;
class C_STONE;

class C_RUNE_PANEL {
public:
    struct Look {
        float cellScale = 1.25f;
        bool narrowLongName = true;  // a name of 24 bytes or more drawn 0.1 narrower
        bool marks = false;          // an empty mark after every row, for the comparison
    };
    struct Row {
        eng::Label* name = nullptr;
        eng::Label* value = nullptr;
        eng::Label* mark = nullptr;
    };
    // The mark labels of a panel's four basic and four option slots (null where no row is).
    struct Marks {
        std::array<eng::Label*, 4> basic{};
        std::array<eng::Label*, 4> option{};
    };

    // Box, inner box, strip, name and cell (touch off), centred at `at` on `parent`.
    void build(eng::Node* parent, const eng::Vec2& at, const C_STONE& rune, const Look& look);
    // The stat rows: basic rows from h/2 + 62 down by 10, option rows from h/2 + 10 down by 13.
    void addRows(const C_STONE& rune);
    // The price bar at (w/2 + 65, 42); the value stands `valueDy` off the bar's middle.
    void addPriceBar(double price, float valueDy);
    // The exit cross at (w - 12, h - 11), scale 0.8.
    C_Button* addExit();

    eng::Scale9Sprite* getPanel() const { return m_pPanel; }
    eng::Size size() const;
    eng::Label* getName() const { return m_pName; }
    C_Inventory_Slot* getCell() const { return m_pCell; }
    const Row& basicRow(int slot) const { return m_basic[slot]; }
    const Row& optionRow(int slot) const { return m_option[slot]; }
    eng::Label* getPrice() const { return m_pPrice; }
    Marks marks() const;

    // The marks of `shown` against the worn rune of its colour: basic slots by position (the
    // kinds are not compared), options by kind over the worn rune's four option slots, the last
    // match deciding; "▲" blue where shown is higher, "▼" red where lower, "-" grey where equal.
    // An option kind the worn rune lacks leaves its mark empty.
    static void compare(const Marks& marks, const C_STONE& shown, const C_STONE& worn);
    // The sale lock flips and is saved at once, the button shows its image, the cell its lock
    // mark, a 1-s box on `host` says which, and the store's rune-lock flag goes up so the rune
    // screen rebuilds its cells when the detail closes.
    static void toggleSaleLock(C_STONE& rune, C_Button* button, C_Inventory_Slot* cell, eng::Node* host,
                               const char* lockedImage, const char* unlockedImage);

private:
    Row addRow(int kind, bool option, double value, float y);

    Look m_look;
    eng::Scale9Sprite* m_pPanel = nullptr;
    eng::Label* m_pName = nullptr;
    C_Inventory_Slot* m_pCell = nullptr;
    std::array<Row, 4> m_basic{};
    std::array<Row, 4> m_option{};
    eng::Label* m_pPrice = nullptr;
};
