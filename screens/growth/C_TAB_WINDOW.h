#pragma once
// The frame of the older hero-growth windows (the skill list and the battle preparation screen):
// the window picture a little above the screen's centre with its title and cross, the base
// panel, a gold bar and a diamond bar with their "+" buttons, and five tab buttons over five
// vertical lists inside the panel. The gold "+" marks the stats changed, which is all the older
// hub screen it once called did; the diamond "+" does nothing. Each window wires its cross.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class C_TAB_WINDOW {
public:
    static constexpr int kTabs = 5;

    // "popup_bg.png" at (W/2, H/2 + 24) on `popup` with `title` 22 below its top, the cross 26
    // below the top running `onExit`, the panel and the two amount bars (amounts shown; the gold
    // coin at `goldIconScale`). Nodes are named "<prefix>_background", "_exit", "_panel",
    // "_gold", "_dia", the "+" buttons "<prefix>_gold_plus" and "<prefix>_dia_plus".
    void build(eng::Node* popup, const std::string& prefix, const std::string& title, float goldIconScale,
               std::function<void()> onExit, const eng::Size& frame = {});
    // Only the window picture and the panel on it ("<prefix>_background", "<prefix>_panel"), for
    // windows with a header of their own; build starts with it. A `frame` size stretches the
    // picture to it at the window's middle (rows wider than the picture's plate, or a strip
    // under the lists, need the room).
    void buildFrame(eng::Node* popup, const std::string& prefix, const eng::Size& frame = {});
    // The same with the window picture stretched to the window's height at its middle and the
    // panel from the tabs' foot down to `plateFoot` above the picture's foot: a window whose
    // lists need more than a row's height, with a strip of that height under them.
    void buildTallFrame(eng::Node* popup, const std::string& prefix, float plateFoot);
    // The panel reaches down to the window's foot, its top kept (for a window with nothing under
    // its lists); before buildLists.
    void panelToFoot();
    // The panel as a plate from under the tabs down to `foot` above the window's bottom, as wide
    // as the window less its borders; before buildLists.
    void panelUnderTabs(float foot);
    static constexpr float kBorder = 10;
    // The five lists ("<prefix>_list_N"), each (panel − 8) x (panel − 20) at (0, 10) in the
    // panel; list t gets the inner height `heights[t]` unless that is 0.
    void buildLists(const std::array<float, kTabs>& heights);
    // The five tabs ("<prefix>_tab_N") with `labels` in font slot 3, `fontDrop` points smaller:
    // tab 0 lit, lists 1..4 hidden; the first `active` tabs take touches once all are built. A
    // release on tab i runs `onTab(i)`, then scrolls list i to its top.
    void buildTabs(const std::array<std::string, kTabs>& labels, float fontDrop, int active,
                   std::function<void(int)> onTab);
    // Among the first `count` tabs: `tab` lit with its list shown, the others dimmed and hidden.
    void showTab(int tab, int count);
    // Gold and diamonds, "%.0f" with a comma every three digits.
    void refreshAmounts();

    eng::Node* getBackground() const { return m_pBackground; }
    eng::Node* getPanel() const { return m_pPanel; }
    C_Button* getExit() const { return m_pExit; }
    C_Button* getTab(int i) const { return m_tab[i]; }
    eng::Label* getTabLabel(int i) const { return m_tabLabel[i]; }
    eng::ui::ScrollView* getList(int i) const { return m_list[i]; }
    eng::Label* getGoldLabel() const { return m_pGoldLabel; }
    eng::Label* getDiaLabel() const { return m_pDiaLabel; }
    C_Button* getGoldPlus() const { return m_pGoldPlus; }
    C_Button* getDiaPlus() const { return m_pDiaPlus; }

private:
    void replacePanel(float top, float foot, float width);
    C_Button* makeBar(const char* bar, const char* icon, float iconScale, float dx, float labelDx, eng::Label*& label,
                      const std::string& name);

    std::string m_prefix;
    eng::Node* m_pBackground = nullptr;
    eng::Node* m_pPanel = nullptr;
    C_Button* m_pExit = nullptr;
    std::array<C_Button*, kTabs> m_tab{};
    std::array<eng::Label*, kTabs> m_tabLabel{};
    std::array<eng::ui::ScrollView*, kTabs> m_list{};
    eng::Label* m_pGoldLabel = nullptr;
    eng::Label* m_pDiaLabel = nullptr;
    C_Button* m_pGoldPlus = nullptr;
    C_Button* m_pDiaPlus = nullptr;
};
