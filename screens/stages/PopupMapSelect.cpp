/*
 * Builds six map buttons over the shared world frame and sends a tap to selectMap, which either
 * shows the lock toast or opens the map. The loop number i ties together a button's place,
 * picture, name and star count. The one-second timer is the frame's own updateTime.
 */
#include "screens/stages/PopupMapSelect.h"

#include <climits>

#include "engine/visuals/Label.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Sprite.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

using namespace C_STAGE_PARTS;

namespace {
// Offsets of the six buttons from the window's centre.
const eng::Vec2 kPlaces[PopupMapSelect::kMaps] = {{-145, -30}, {-85, 35}, {-30, -50}, {35, 35}, {105, -50}, {155, 35}};
}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::array<std::string, PopupMapSelect::kMaps>& PopupMapSelect::mapNames() {
    static const std::array<std::string, kMaps> names = {"죽음의숲", "잊혀진왕국", "마계", "천계", "이계", "사계"};
    return names;
}

PopupMapSelect* PopupMapSelect::create() { return eng::createWithInit<PopupMapSelect>(); }

bool PopupMapSelect::onInit() {
    setName("PopupMapSelect");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    // Nothing behind the screen shows through.
    eng::LayerColor* black = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height);
    black->setName("black");
    addChild(black, INT_MIN);
    // PopupStageList::updateTime takes this flag as the sign to refresh its stars and path.
    dm->setIsBattle1(true);
    addBackground(this);
    addFrame();
    for (int i = 0; i < kMaps; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Picture numbers start at 1 while i starts at 0: the first button uses
        // 15_world_stage_01.png.
        C_Button* b = frameButton(numbered("15_world_stage_%02d.png", i + 1));
        b->setName(numbered("map_button_%d", i));
        b->setPosition(eng::Vec2(win.width / 2 + kPlaces[i].x, win.height / 2 + kPlaces[i].y));
        addChild(b);
        const eng::Size s = b->getContentSize();
        const float w = s.width, h = s.height;
        m_name[k] = addLabel(b, mapNames()[k], 2, eng::Vec2(w / 2, h / 2 - 19.5f));
        m_name[k]->setName("name");
        addSprite(b, "15_world_star.png", eng::Vec2(w / 2 - 7, h / 2 - 30));
        m_starLabel[k] = label(numbered("x%d", dm->getMapTotalStar(i)), 1);
        m_starLabel[k]->setName("star_count");
        m_starLabel[k]->setTextColor(eng::Color4B(255, 255, 200, 255));
        m_starLabel[k]->enableOutline(eng::Color4B::BLACK, 1);
        // Anchored at its left edge, so that the count grows to the right, away from the star.
        m_starLabel[k]->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_starLabel[k]->setAlignment(eng::TextHAlignment::LEFT);
        m_starLabel[k]->setPosition(w / 2 - 1, h / 2 - 30.5f);
        b->addChild(m_starLabel[k]);
        onEnded(b, [this, i] { selectMap(i); });
        m_mapButton[k] = b;
    }
    schedule(&C_WORLD_MAP_FRAME::updateTime, 1.0f);
    dm->setPopupAnimation(static_cast<eng::Layer*>(this));
    return true;
}

void PopupMapSelect::selectMap(int i) {
    // A number outside 0 to 5 is ignored. For map 1, 119 clears still give the toast and 120 open
    // it.
    if (i < 0 || i >= kMaps) return;
    // The lock holds in every game mode, and the button keeps its look.
    if (i == 1 && C_DATA_MANAGER::init()->getStageClearLatestNum(0) < kSecondMapUnlock) return toast(text("TEXT_MAP_UNLOCK_01"));
    openMap(i);
}
