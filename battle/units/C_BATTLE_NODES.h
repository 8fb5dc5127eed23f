#pragma once
// How the battle registries take nodes off the field. A projectile, pickup or skill often
// removes itself (or another) from inside a registry pass or from one of its own action
// callbacks; the node is detached and stopped at once, but freed only when the frame's
// autorelease pool drains, after every running pass.
namespace eng { class Node; }

class C_BATTLE_NODES {
public:
    // Detaches a visual: optionally hides it, removes its children (with or without clean-up),
    // stops its actions and removes it from its parent. Null is ignored.
    static void detach(eng::Node* node, bool hide, bool childCleanup);
    // Hands an object the registry owned (one reference) to the autorelease pool.
    static void retire(eng::Node* owned);
};
