#pragma once
// The town's launcher at the upper right: a bar of six shortcuts (character, inventory, runes,
// pet, draw, adventure) and the full menu of 24 entries behind its open button, each opening its
// screen over the main-scene layer (the collection book and the nickname box over the town
// itself), the shop on the page the hub's shop button picks, the dungeon list from level 20, and
// a "coming soon" toast for raids, towers and arenas.
#include <array>

namespace eng {
class Layer;
class Node;
class Scale9Sprite;
}  // namespace eng
class C_Button;

class C_TOWN_QUICK_MENU {
public:
    static constexpr int kBarCount = 6;
    static constexpr int kMenuCount = 24;

    // Builds the layer with the bar shown and the menu hidden over `host`.
    void build(eng::Layer* host);
    void open();
    void close();
    bool isOpen() const;
    // The badges of the menu and the bar, once a second: new equipment, runes, stat points,
    // skills, pet enhancement, quest rewards, cards, collection and energy for an adventure.
    void checkRedDot1();
    // The draw entry's badge (menu and bar): a free draw or a key waits.
    void checkRedDot2(bool drawWaiting);
    // What entry k of the menu does (the bar's entries are the menu's 0, 3, 4, 7, 12 and 18).
    void onMenuEntry(int k);

    eng::Layer* layer = nullptr;
    eng::Scale9Sprite* bar = nullptr;
    eng::Scale9Sprite* menu = nullptr;
    C_Button* openButton = nullptr;
    C_Button* closeButton = nullptr;
    std::array<C_Button*, kBarCount> barButtons{};
    std::array<C_Button*, kMenuCount> menuButtons{};

private:
    eng::Node* m_pHost = nullptr;
};
