/*
 * Casts one strike from a box around the cast position, without making an effect of its own, and
 * can end the hawk eye of the hero that cast it.
 */
#include "battle/effects/C_ARCHER_SKILL_05_2.h"

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/visuals/Sprite.h"

void C_ARCHER_SKILL_05_2::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                                   int targetMode, int) {
    keepCast(layer, type, damage, facing, targetMode);
    m_fCoolTime = 5.0f;
    makeCentredBox(eng::Vec2(p.x, p.y + 55), 80, 110);
    resetShakeLayer();
    runTimetable({{0.5f, [this] { collison(); }}, {9.8f, [this] { setHawkEyeOff(); }}}, 0, 0.2f);
    deleteAfter(6.0f);
}

void C_ARCHER_SKILL_05_2::collison() {
    strike(0);
    shake(1, 5, 3);
    vibrate(0.05f);
}

void C_ARCHER_SKILL_05_2::setHawkEyeOff() {
    C_UNITMGR* units = C_UNITMGR::init();
    // Mode 2 means the lobby's hero and mode 0 the battle's; in another mode, or with no such
    // hero, nothing happens.
    C_UNIT* hero = m_nTargetMode == 2 ? units->getLobbyHero() : m_nTargetMode == 0 ? units->getHero() : nullptr;
    if (hero) hero->setHawkEyeOff();
}
