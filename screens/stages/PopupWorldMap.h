#pragma once
// The first screen of the story road: the two story maps with the stars earned in each. A tap
// on a map opens that map's area screen on top of this one; the second map stays locked until
// stage 20 of the sixth area is cleared. The lobby's adventure button opens it over the hub.
#include <array>

#include "screens/stages/C_WORLD_MAP_FRAME.h"

namespace eng { class Label; class Layer; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class PopupWorldMap : public C_WORLD_MAP_FRAME {
public:
    // Highest clear of the sixth area that opens the second map (the area screen checks it too).
    static constexpr int kSecondMapUnlock = 20;

    static PopupWorldMap* create();
    bool onInit() override;
    // The two maps, the lock of the second, their handlers, the guide mark, the info buttons and
    // the background effects.
    using Custom_Pop::initList;
    void initList();
    void setMapDetailDesc();

    // What tests and the command channel look at.
    C_Button* getMapButton(int i) const { return m_mapButton[i]; }
    eng::Sprite* getLock(int i) const { return m_lock[i]; }
    eng::Label* getStarLabel(int i) const { return m_starLabel[i]; }

private:

    eng::Layer* m_pMapLayer = nullptr;
    eng::Sprite* m_pBackground = nullptr;
    eng::ui::ScrollView* m_pList = nullptr;
    std::array<C_Button*, 2> m_mapButton{};
    std::array<eng::Sprite*, 2> m_picture{}, m_plate{}, m_starIcon{}, m_lock{};
    std::array<eng::Label*, 2> m_name{}, m_starLabel{};
    std::array<C_Button*, 2> m_info{};
};
