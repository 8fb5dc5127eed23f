#pragma once
// The process-wide registries a battle fills, handled together: the end of a battle (or of a
// hub's town fight) empties all of them at once, in the order that leaves no skill, shot or
// pickup pointing at a unit that is gone.
namespace eng { class Node; }

class C_BATTLE_REGISTRIES {
public:
    // Deletes every hero skill, monster skill, projectile, pickup and battle unit.
    static void deleteAll();
    // Deletes every entry of every registry (the raid and world-boss effects too, both unit
    // lists) that holds a node under `root`: a scene that leaves for good takes its battle with
    // it, whatever road it left by, while a fight built over or after it keeps its own.
    static void deleteUnder(const eng::Node* root);
};
