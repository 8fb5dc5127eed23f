#pragma once
// What the world map and the six-map selector share: the world picture at the window's centre
// (released from the caches when the screen goes), the title plate with the exit and back
// buttons that close the screen and show the lobby layer again, the currency bar refreshed
// every frame, the area screen a map opens on top, the world map's tutorial box and the result
// handlers.
#include "engine/ui/Widget.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/Custom_Pop.h"

namespace eng { class Sprite; }

class C_WORLD_MAP_FRAME : public Custom_Pop {
public:
    static constexpr const char* kBackground = "bg/world_map/15_world.png";

    // Follows purchases made in the shop the "+" buttons open.
    void draw(eng::DrawContext& ctx) override;
    void updateTime(float) {}
    // Drops the background picture from the caches.
    void onExit() override;
    // Opens the world map's tutorial box once (no control calls it).
    void setTutorial1();
    void popCallback_Ok(eng::Ref* sender);
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    const C_CURRENCY_BAR& getCurrencyBar() const { return m_bar; }

protected:
    // The picture at scale 2.45 on `parent`.
    eng::Sprite* addBackground(eng::Node* parent);
    // The title row, the currency bar, the one-second tick and the pop-in.
    void addFrame();
    // Map i's area screen (126 + i) over this screen, the map remembered.
    void openMap(int i);
    void close();

    C_CURRENCY_BAR m_bar;
};
