#pragma once
// The mirror arena: the opponent is a copy of the player's own hero, pets and potions.
#include "scenes/arena/C_ARENA_SCENE.h"

class MIRROR_SCENE : public C_ARENA_SCENE {
public:
    // A new scene holding a new arena layer (null layer when its set-up fails).
    static eng::Scene* scene();
    static const Row kRow;
    const Row& row() const override { return kRow; }
    eng::Scene* freshScene() const override { return scene(); }
};
