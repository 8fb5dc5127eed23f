/*
 * Builds a box and an effect around the caster and strikes once from the timetable, with the
 * removal on a separate timer.
 */
#include "battle/effects/C_SKILL_05_2.h"

#include "engine/visuals/Sprite.h"

void C_SKILL_05_2::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                            int targetMode, int) {
    keepCast(layer, type, damage, facing, targetMode);
    m_fCoolTime = 5.0f;
    makeCentredBox(eng::Vec2(p.x, p.y + 55), 440, 110);
    makeEffect("character_skill/warrior/05/dark_age_01", "dark_age_01", 0.45f, eng::Vec2(m_pSprite->getPositionX(), 90));
    resetShakeLayer();
    runTimetable({{1.1f, [this] { collison(); }}}, 0, 0.2f);
    // Counted from the cast, so the skill outlives its blow by 1.9 s.
    deleteAfter(3.0f);
}

void C_SKILL_05_2::collison() {
    strike(0);
    shake(1, 5, 3);
    vibrate(0.05f);
}
