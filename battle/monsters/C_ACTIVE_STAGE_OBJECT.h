#pragma once
// What the four active stage objects (type codes 104, 106, 107 and 109) add to the stage
// objects: the scenes' second float is their scale factor; a summoner row releases stage
// monsters beside them from Idle and spends its timer even when no hero is there to meet them;
// the aura objects (104, 106) strengthen the monsters around them; the walking and summoning
// objects (109, 107) slide back from the hero's skills.
#include "battle/monsters/C_STAGE_OBJECT.h"

class C_ACTIVE_STAGE_OBJECT : public C_STAGE_OBJECT {
public:
    // Layer, position, home point, unit number (1 from the scenes), level, -, type code, boss
    // flag, -, -, scale factor (1.0 from the scenes; 0 or below keeps the class's own size), -.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float f1, float scale, bool flag, float f3,
                 float f4) override;

protected:
    void releaseFromIdle() override;
    // One stage monster `id` at the object's level, somewhere from 60 px right to 60 px left of
    // it on the ground, heading for the hero; nothing without a live hero.
    void summonMob(int id);
    // Attack and magic attack +10 % for 5 s on every monster within 100 px, itself included;
    // the next pulse a second later.
    void pulseAura();
    // How a hero skill moves the object: `far` gives the walking object's long slides, else
    // the summoner's 1-px ones; `keepHeight` keeps the summoner's height on skills 15 to 17.
    // True when a reaction started (skill 2's stun and an Idle at once count).
    bool slideFromSkill(int type, float stunTime, eng::Sprite* skillSprite, bool far, bool keepHeight);
    // A slide to `to` (ease-out 2), then Idle.
    void slideTo(eng::Vec2 to, float seconds);
};
