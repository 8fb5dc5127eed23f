#pragma once
// The first-run tutorial battle. This stand-in only keeps the boot road whole until the battle
// itself is built in this file: it ends by itself after a few seconds (or on a tap) the way the
// battle ends, with the tutorial marked done and the loading scene next.
#include "engine/core/Scene.h"

class INTRO_BATTLE_SCENE : public eng::Layer {
public:
    static constexpr float kStandInSeconds = 3.0f;

    // A new engine scene holding the tutorial battle.
    static eng::Scene* scene();
    bool init() override;
    // The end of the tutorial: marks it done and replaces the scene with the loading scene.
    void setPopScene();

    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override { setPopScene(); }

private:
    bool m_bEnded = false;
};
