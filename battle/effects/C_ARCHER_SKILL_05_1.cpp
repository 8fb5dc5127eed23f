/*
 * Places one box around the cast position, shows the effect, and lets a single timetable run the
 * strikes and the removal.
 */
#include "battle/effects/C_ARCHER_SKILL_05_1.h"

#include "engine/visuals/Sprite.h"

void C_ARCHER_SKILL_05_1::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                                   int targetMode, int) {
    keepCast(layer, type, damage, facing, targetMode);
    m_fCoolTime = 5.0f;
    makeCentredBox(eng::Vec2(p.x, p.y + 25), 440, 110);
    makeEffect("character_skill/archer/05/05_archer_skill_02", "05_archer_skill_02", 0.1f,
               eng::Vec2(m_pSprite->getPositionX(), 80));
    resetShakeLayer();
    // The removal comes 1.7 + 2.0 = 3.7 s after the last strike.
    runTimetable({{1.1f, [this] { collison(); }},
                  {2.1f, [this] { collison(); }},
                  {3.1f, [this] { collison(); }},
                  {3.1f + 1.7f + 2.0f, [this] { setDelete(); }}});
}

// Runs once for each of the three timetable entries, striking with the same box each time.
void C_ARCHER_SKILL_05_1::collison() {
    strike(0);
    shake(1, 5, 3);
    vibrate(0.05f);
}
