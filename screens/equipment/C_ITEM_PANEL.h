#pragma once
// The framed panel on which the item popups show one item: a grey 220 x 220 box with its inner
// box and strip, the item's name, its cell, the four basic and four option rows with their values
// (and, where a popup wants them, hidden base values and empty marks), and a bar with the sale
// price or the enhancement cost. The detail, the read-only details, the enhancement screen and
// the sale confirmation all build theirs here; each popup adds its own buttons.
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; class Scale9Sprite; class Sprite; }
class C_Button;
class C_ITEM;
class C_Inventory_Slot;
class Custom_Pop;

class C_ITEM_PANEL {
public:
    struct Look {
        float cellScale = 1.25f;
        bool narrowLongName = true;   // a name of 24 bytes or more drawn 0.1 narrower
        bool narrowStatNames = true;  // stat names 0.15 narrower than their size's scale
        bool secondValues = false;    // a hidden second value (the base value) under each value
        bool marks = false;           // an empty mark after each row (comparison or change)
    };
    enum class Bar { PRICE, COST };

    // The empty panel: the grey box with its inner box and its strip `stripDy` above the middle,
    // on `parent` centred at `at` (the rune popups frame their runes the same way, strip at 25).
    static eng::Scale9Sprite* buildFrame(eng::Node* parent, const eng::Vec2& at, float stripDy = 30);
    // The detail's square box ("06_inventory_item_popup_square.png") stretched to the width its
    // two stat columns, the cash bar and the three buttons need (they run about 110 either side
    // of the middle; the bare image is 130 wide), its height kept. Centred at `at` on `parent`.
    static eng::Scale9Sprite* detailSquare(eng::Node* parent, const eng::Vec2& at);
    static constexpr float kDetailSquareWidth = 250;
    // Builds the panel on `parent` at `at` (its centre) for `item`.
    void build(eng::Node* parent, const eng::Vec2& at, const C_ITEM& item, const Look& look);
    // The rows of the item's shown stats (a stat of value 0 leaves its row out).
    void addRows(const C_ITEM& item);
    // The bar at (w/2 + 65, 42): the item's price in gold, or the enhancement cost in rolls.
    void addBar(Bar kind, double amount, float valueDy = -0.5f);
    // The exit cross at (w - 12, h - 11), scale 0.8.
    C_Button* addExit();
    // Shows the base values (true) or the current ones; rows without labels are skipped.
    void showBase(bool base);
    // Writes the item's current values into the value labels (the base labels stay).
    void refreshValues(const C_ITEM& item);
    void setCost(double cost);

    // One row of the panel: its labels (null when the row is not shown).
    struct Row {
        eng::Label* name = nullptr;
        eng::Label* value = nullptr;
        eng::Label* base = nullptr;
        eng::Label* mark = nullptr;
    };
    const Row& basicRow(int i) const { return m_basic[i]; }
    const Row& optionRow(int i) const { return m_option[i]; }
    eng::Scale9Sprite* getPanel() const { return m_pPanel; }
    eng::Label* getName() const { return m_pName; }
    C_Inventory_Slot* getCell() const { return m_pCell; }
    eng::Label* getBarValue() const { return m_pBarValue; }
    eng::Size size() const;

    // The lock of the item against selling, as every detail toggles it: the flag flips, the item
    // is saved at once for the current hero, the button shows its image, the cell its lock mark,
    // a 1-s box says what happened on `host` and the lock-changed flag is raised.
    static void toggleSaleLock(C_ITEM& item, C_Button* button, C_Inventory_Slot* cell, eng::Node* host,
                               const char* lockedImage, const char* unlockedImage);
    // The bar of an amount ("00_popup_cash_bar.png") centred at `at` on `parent`: its icon
    // `iconX` from its left edge, the caption's right edge 4 left of the bar, and the empty value
    // label it returns (right edge at w/2 + 32).
    struct BarLook {
        const char* icon = "03_Lobby_gold.png";
        float iconScale = 0.5f;
        float iconX = 12;
        std::string captionKey;
        float captionDy = 0;
        eng::Color3B valueColour{255, 210, 86};
        float valueDy = -0.5f;
    };
    static eng::Label* cashBar(eng::Node* parent, const eng::Vec2& at, const BarLook& look);
    // The exit cross at (w - 12, h - 11) of a panel, scale 0.8.
    static C_Button* exitCross(eng::Node* panel);
    // An empty comparison mark in the system font at the rows' size, filled by setMark.
    static eng::Label* emptyMark(const eng::Color3B& colour, const eng::Vec2& anchor, const eng::Vec2& at);
    // "▲" blue where `shown` is above `other`, "▼" red where below, "-" grey where equal.
    static void setMark(eng::Label* mark, double shown, double other);
    // The popups' 1-s text box of a key, 200 x 40 at the centre of `host`.
    static void textBox(eng::Node* host, const std::string& key);
    // A label in the language font at a size entry, outlined black, with the entry's x scale
    // less `narrowBy`.
    static eng::Label* label(const std::string& text, int entry, const eng::Color3B& colour, float narrowBy = 0);
    // A button with a white outlined caption (size entry 3) at its centre; `caption` receives
    // the caption's label when given.
    static C_Button* captioned(const char* image, const std::string& captionKey, eng::Label** caption = nullptr);

private:
    // Where and how one row is drawn.
    struct RowLook {
        float y, nameX;
        eng::Color3B nameColour, valueColour;
        bool unscaledValues;  // the basic rows' values drop their size's x scale
        eng::Color3B markColour;
        eng::Vec2 markAnchor;
    };
    Row addRow(const RowLook& look, int kind, const char* format, double value, double base);

    Look m_look;
    eng::Scale9Sprite* m_pPanel = nullptr;
    eng::Label* m_pName = nullptr;
    C_Inventory_Slot* m_pCell = nullptr;
    std::array<Row, 4> m_basic{};
    std::array<Row, 4> m_option{};
    eng::Label* m_pBarValue = nullptr;
};
