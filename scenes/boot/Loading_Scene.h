#pragma once
// The short black screen between the title (or the first-run tutorial battle) and the lobby: it
// reloads the save into every manager, runs the once-only item-number migration, shows a random
// tip over two looping animations and after 2.5 s hands over to the lobby, or to the tutorial
// battle while that has never been played to its end.
#include "engine/core/Scene.h"

class Loading_Scene : public eng::Layer {
public:
    static constexpr float kHandOverDelay = 2.5f;

    // A new engine scene holding a new, initialised Loading_Scene layer.
    static eng::Scene* scene();
    static Loading_Scene* create();
    bool init() override;
    // The hand-over, run once by the delayed action init starts.
    void gotoGame();

    // Taps and the back key do nothing here; no listener is registered for them.
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }

    // The tip number drawn by init (1..10).
    int getTipNumber() const { return m_nTipNumber; }

private:
    eng::Size m_visibleSize;
    eng::Vec2 m_visibleOrigin;
    eng::Size m_winSize;
    int m_nTipNumber = 0;
};
