#pragma once
// The day-dungeon battle. This stand-in keeps the day-dungeon entry whole until the battle is
// built in this file: it sets the day-dungeon position and leaves the stack again after a few
// seconds (or on a tap) the way a finished battle does.
#include "engine/core/Scene.h"

class DAY_DUNGEON_SCENE : public eng::Layer {
public:
    static constexpr float kStandInSeconds = 3.0f;

    // A new engine scene holding the day-dungeon battle of the selected dungeon.
    static eng::Scene* scene();
    bool init() override;
    // Back to the screens under the battle, which redraw their progress from the return flag.
    void setPopScene();

    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override { setPopScene(); }

private:
    bool m_bEnded = false;
};
