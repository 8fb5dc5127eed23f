#pragma once
// The ranked arena: the opponent is the stored copy of another player the server handed out.
#include "scenes/arena/C_ARENA_SCENE.h"

class PVP_SCENE : public C_ARENA_SCENE {
public:
    // A new scene holding a new arena layer (null layer when its set-up fails).
    static eng::Scene* scene();
    static const Row kRow;
    const Row& row() const override { return kRow; }
    eng::Scene* freshScene() const override { return scene(); }
};
