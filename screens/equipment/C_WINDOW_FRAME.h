#pragma once
// The frame of the older windowed popups (the older craft popup, the smithy): the window picture
// stretched to the popup's size in the screen's centre, and one title row along its top with the
// title, the amount boxes, the help button and the cross. Each popup wires what its cross and its
// boxes' "+" buttons do.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class C_WINDOW_FRAME {
public:
    // "popup_bg.png" stretched to `size`, centred on `popup`; the title, the help button (opens
    // help page `helpPage` over the main scene layer) and the cross in the title row.
    void build(eng::Node* popup, const eng::Size& size, const std::string& titleKey, int helpPage,
               std::function<void()> onExit);
    // The title row's centre below the frame's top: a box, a tab or a "+" of 20 to 26 points fits.
    static constexpr float kTitleRow = 15;

    struct AmountBox {
        eng::Sprite* box = nullptr;
        eng::Sprite* icon = nullptr;
        eng::Label* label = nullptr;
        C_Button* plus = nullptr;  // null for a box without one
    };
    struct BoxLook {
        const char* box;
        float x;            // the box's centre from the frame's left edge, in the title row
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

    eng::Node* getFrame() const { return m_pFrame; }
    C_Button* getHelp() const { return m_pHelp; }
    C_Button* getExit() const { return m_pExit; }

private:
    eng::Node* m_pFrame = nullptr;
    C_Button* m_pHelp = nullptr;
    C_Button* m_pExit = nullptr;
};
