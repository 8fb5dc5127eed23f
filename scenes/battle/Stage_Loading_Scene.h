#pragma once
// The short screen between a stage entry and the stage battle: a loading animation and one
// random tip for a second, then the save is written and read back, this screen leaves the
// stack and the stage scene is pushed over the hub with a fade. Everything the stage needs is
// already in the game-state store.
#include "engine/core/Scene.h"

class Stage_Loading_Scene : public eng::Layer {
public:
    static constexpr float kHandOverDelay = 1.0f;
    static constexpr float kFadeSeconds = 1.0f;

    // A new engine scene holding a new, initialised Stage_Loading_Scene layer.
    static eng::Scene* scene();
    static Stage_Loading_Scene* create();
    bool init() override;
    void draw(eng::DrawContext&) override {}
    // The hand-over, run once by the delayed action init starts.
    void gotoGame();

    // No touch listener is registered: taps on this screen reach nothing.
    bool onTouchBegan(eng::Touch*, eng::Event*) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The tip number drawn by init (1..10).
    int getTipNumber() const { return m_nTipNumber; }

private:
    eng::Size m_visibleSize;
    eng::Size m_winSize;
    int m_nTipNumber = 0;
};
