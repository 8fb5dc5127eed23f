#pragma once
// The frame the artifact and battle-set screens share: the tabbed window of the older growth
// windows (its picture, the list base over everything else on it, five lists and the row of five
// tabs) without its gold and diamond header, since each of these screens has bars of its own,
// and the lists filled with level rows.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "screens/growth/C_TAB_WINDOW.h"
#include "ui/C_SCREEN_PARTS.h"

namespace eng { class Label; class Node; class Sprite; }
class C_Button;

class C_ARTIFACT_FRAME {
public:
    static constexpr int kTabs = C_TAB_WINDOW::kTabs;

    // The window picture at (window width / 2, window height / 2 + 24) on `popup` and the list
    // base at (W / 2, H / 2 - 22) on it, above its other children; then the five lists on the
    // base (its size less (8, 20), at (0, 10)). Names start with `prefix`.
    void build(eng::Node* popup, const std::string& prefix);
    // The same in the window-high frame, the list base from the tabs' foot down to `plateFoot`
    // above the frame's foot.
    void buildTall(eng::Node* popup, const std::string& prefix, float plateFoot);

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

    // Gives list `tab` the inner height and `count` rows made by `make` (called with each index);
    // row i hangs (r + 2) i + r / 2 below the top, r being the row's height.
    template <class Cell, class Make>
    void fill(int tab, int count, float innerHeight, const std::string& prefix, Make make) {
        eng::ui::ScrollView* list = getList(tab);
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
    // The five tabs ("equip_tab_on.png" for the first, lists 1..4 hidden) with `captions`, of
    // which the first `active` take touches; a touch on tab i calls `onTab(i)` and puts list i at
    // its top.
    void buildTabs(const std::array<std::string, kTabs>& captions, int active, std::function<void(int)> onTab);
    // Tabs below `count`: the images of `tab` lit and the others off, only its list shown.
    void showTab(int tab, int count) { m_window.showTab(tab, count); }

    eng::Node* getBackground() const { return m_window.getBackground(); }
    eng::Node* getBase() const { return m_window.getPanel(); }
    C_Button* getTab(int i) const { return i >= 0 && i < kTabs ? m_window.getTab(i) : nullptr; }
    eng::Label* getTabCaption(int i) const { return i >= 0 && i < kTabs ? m_window.getTabLabel(i) : nullptr; }
    eng::ui::ScrollView* getList(int i) const { return i >= 0 && i < kTabs ? m_window.getList(i) : nullptr; }

private:
    C_TAB_WINDOW m_window;
};
