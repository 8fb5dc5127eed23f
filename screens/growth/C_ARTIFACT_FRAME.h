#pragma once
// The frame the artifact and battle-set screens share: the window picture a little above the
// window's centre, the list base over everything else on it, the amount bars along its top, five
// lists of level rows on the base and the row of five tabs above them.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "ui/C_SCREEN_PARTS.h"

namespace eng { class Label; class Node; class Sprite; }
class C_Button;

class C_ARTIFACT_FRAME {
public:
    static constexpr int kTabs = 5;

    // "popup_bg.png" at (window width / 2, window height / 2 + 24) on `popup`, and the list base
    // "popup_base_a.png" at (W / 2, H / 2 - 22) on it, above its other children.
    void build(eng::Node* popup, const std::string& prefix);

    struct Bar {
        eng::Sprite* bar = nullptr;
        eng::Sprite* icon = nullptr;
        eng::Label* amount = nullptr;  // null for a bar without one
    };
    struct BarLook {
        const char* bar;
        eng::Vec2 at;  // on the window picture
        const char* icon;
        float iconX = 4;
        float iconScale = 1;
        float amountDx = -1;  // the amount this far right of the bar's centre; none when negative
        bool amountRight = false;  // the amount's right edge there instead of its centre
    };
    // A bar with its icon above its other children and its amount in white at the third font size.
    Bar addBar(const BarLook& look, const char* name);

    // Five lists on the base, its size less (8, 20), at (0, 10), all but the first hidden.
    void buildLists(const std::string& prefix);
    // Gives list `tab` the inner height and `count` rows made by `make` (called with each index);
    // row i hangs (r + 2) i + r / 2 below the top, r being the row's height.
    template <class Cell, class Make>
    void fill(int tab, int count, float innerHeight, const std::string& prefix, Make make) {
        eng::ui::ScrollView* list = m_lists[tab];
        const float width = list->getContentSize().width;
        list->setInnerContainerSize(eng::Size(width, innerHeight));
        for (int i = 0; i < count; ++i) {
            Cell* cell = make(i);
            if (!cell) continue;
            cell->setName(prefix + std::to_string(i));
            const float r = cell->getSlot() ? cell->getSlot()->getContentSize().height : 0;
            cell->setPosition(C_SCREEN_PARTS::rowPosition(width, innerHeight, r, i));
            list->addChild(cell);
        }
    }
    // Five tab buttons ("equip_tab_on.png" for the first) at (W / 2 - 93 + i x width, H - 78),
    // without the press zoom; a touch on tab i calls `onTab(i)`.
    void buildTabs(const std::string& prefix, std::function<void(int)> onTab);
    // Tabs below `count`: the images of `tab` lit and the others off, only its list shown.
    void showTab(int tab, int count);

    eng::Sprite* getBackground() const { return m_pBackground; }
    eng::Sprite* getBase() const { return m_pBase; }
    C_Button* getTab(int i) const { return i >= 0 && i < kTabs ? m_tabs[i] : nullptr; }
    eng::ui::ScrollView* getList(int i) const { return i >= 0 && i < kTabs ? m_lists[i] : nullptr; }

private:
    eng::Sprite* m_pBackground = nullptr;
    eng::Sprite* m_pBase = nullptr;
    std::array<C_Button*, kTabs> m_tabs{};
    std::array<eng::ui::ScrollView*, kTabs> m_lists{};
};
