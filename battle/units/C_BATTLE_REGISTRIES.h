#pragma once
// The process-wide registries a battle fills, handled together: the end of a battle (or of a
// hub's town fight) empties all of them at once, in the order that leaves no skill, shot or
// pickup pointing at a unit that is gone.
class C_BATTLE_REGISTRIES {
public:
    // Deletes every hero skill, monster skill, projectile, pickup and battle unit.
    static void deleteAll();
};
