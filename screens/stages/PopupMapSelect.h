#pragma once
// The six-map selector (popup 124): the six story maps side by side over the world picture, each
// with its fixed name and the stars earned in it; a tap opens that map's area screen on top.
// The second map opens at 120 clears of the first area; the others open at once.
#include <array>
#include <string>

#include "screens/stages/C_WORLD_MAP_FRAME.h"

namespace eng { class Label; }
class C_Button;

class PopupMapSelect : public C_WORLD_MAP_FRAME {
public:
    static constexpr int kMaps = 6;
    // Clears of the first area (store index 0) that open the second map.
    static constexpr int kSecondMapUnlock = 120;

    static PopupMapSelect* create();
    bool onInit() override;
    // A tap on map i: the second map's lock toast, else its area screen.
    void selectMap(int i);

    C_Button* getMapButton(int i) const { return i >= 0 && i < kMaps ? m_mapButton[static_cast<size_t>(i)] : nullptr; }
    eng::Label* getNameLabel(int i) const { return i >= 0 && i < kMaps ? m_name[static_cast<size_t>(i)] : nullptr; }
    eng::Label* getStarLabel(int i) const { return i >= 0 && i < kMaps ? m_starLabel[static_cast<size_t>(i)] : nullptr; }
    // The names stand as they are in every language.
    static const std::array<std::string, kMaps>& mapNames();

private:
    std::array<C_Button*, kMaps> m_mapButton{};
    std::array<eng::Label*, kMaps> m_name{}, m_starLabel{};
};
