#pragma once
// The layer of a scene that holds a battle (every fight, the town and the hub with its town
// mode). The battle lists are process-wide and keep raw hold of their entries' nodes: when the
// scene leaves the stack for good, by whatever road (its own home, a plain pop, a replace, a
// fade), everything in them drawn under it goes first, so nothing listed outlives its nodes.
#include "engine/core/Scene.h"

class C_BATTLE_LAYER : public eng::Layer {
public:
    void cleanup() override;
};
