#pragma once
// The frame of the older windowed popups (the older equipment popup, the older craft popup, the
// smithy): the window picture a little above the screen's centre, its title, the help button and
// the cross, and the amount boxes along its top. Each popup wires what its cross and its boxes'
// "+" buttons do.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class C_WINDOW_FRAME {
public:
    // "popup_bg.png" at (W/2, H/2 + 24) on `popup`, the title 22 below its top, the help button
    // (opens help page `helpPage` over the main scene layer) and the cross 26 below the top.
    void build(eng::Node* popup, const std::string& titleKey, int helpPage, std::function<void()> onExit);

    struct AmountBox {
        eng::Sprite* box = nullptr;
        eng::Sprite* icon = nullptr;
        eng::Label* label = nullptr;
        C_Button* plus = nullptr;  // null for a box without one
    };
    struct BoxLook {
        const char* box;
        float dx;           // the box's centre from the frame's centre, 45 below the top
        const char* icon;
        float iconX = 4;
        float iconScale = 1;
        float labelDx = 0;  // the amount from the box's centre
        bool labelRight = false;  // the amount's right edge there instead of its centre
        float plusInset = -1;     // the "+" this far left of the box's right edge; none when negative
    };
    AmountBox addAmountBox(const BoxLook& look);

    // A vertical list inside `panel`: `inset` narrower and shorter than it, its corner at
    // `origin`, the given inner height and a white scroll bar 4 wide, 2 from the corner.
    static eng::ui::ScrollView* listIn(eng::Node* panel, const eng::Size& inset, const eng::Vec2& origin, float innerHeight,
                                       const char* name);
    // The item panel "equip_item_bg.png" centred at `at` on `parent`, with its list (8 narrower
    // and 20 shorter, at (0, 10)).
    static eng::ui::ScrollView* panelList(eng::Node* parent, const eng::Vec2& at, float innerHeight, const char* name);

    eng::Sprite* getFrame() const { return m_pFrame; }
    C_Button* getHelp() const { return m_pHelp; }
    C_Button* getExit() const { return m_pExit; }

private:
    eng::Sprite* m_pFrame = nullptr;
    C_Button* m_pHelp = nullptr;
    C_Button* m_pExit = nullptr;
};
