#pragma once
// The hero skills alive on the field (warrior, archer, card and parry skills). It builds them
// by skill number, keeps them in a vector whose removed entries stay null until deleteAll,
// pauses, stops and clears them for the battle scenes, and holds the layer that skills shake
// on impact. The skills run on their own timetables; nothing updates them per frame.
#include "battle/units/C_EFFECT_REGISTRY.h"

#include "engine/core/Math.h"

namespace eng { class Node; class Sprite; }
class C_SKILL;

class C_SKILLMGR : public C_EFFECT_REGISTRY<C_SKILLMGR, C_SKILL> {
    friend class C_EFFECT_REGISTRY<C_SKILLMGR, C_SKILL>;

public:
    // Warrior numbers 0..17, cards 20..22 and the parry counter 100; null for any other (and
    // for a class not built yet).
    C_SKILL* createSkill(eng::Node* layer, int number, eng::Vec2 position, float damage, float f, int a, int b, int c);
    // Archer numbers 0..17.
    C_SKILL* createArcherSkill(eng::Node* layer, int number, eng::Vec2 position, float damage, float f, int a, int b,
                               int c);
    // Nothing calls these two.
    C_SKILL* createSkill();
    C_SKILL* createSkill(eng::Sprite* sprite, int n, float v);

    // Detaches the skill's nodes, nulls its entry; a skill not listed is left alone.
    void deleteSkill(C_SKILL* skill);
    void deleteAll();
    // Freezes and hides every hit box; the skills stay listed.
    void stopAllSkill();
    void pauseAll();
    void resumeAll();
    bool update1(float dt);

private:
    C_SKILLMGR() = default;
    static C_SKILL* newWarriorSkill(int number);
    static C_SKILL* newArcherSkill(int number);
};
