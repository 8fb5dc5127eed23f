/*
 * Runs a long cast whose box is moved onto the caster before each blow. The timetable first
 * switches on the wings, then calls collison repeatedly and finally removes the skill; the caster
 * is looked up anew at each step, so no unit pointer is held between blows.
 */
#include "battle/effects/C_SKILL_05.h"

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/visuals/Sprite.h"

void C_SKILL_05::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing, int targetMode,
                          int) {
    keepCast(layer, type, damage, facing, targetMode);
    m_fCoolTime = 5.0f;
    makeFrameBox(eng::Vec2(p.x, p.y + 170), 6.5f, false);
    makeEffect("character_skill/warrior/05/sword_wing_start", "sword_wing_start", 0.25f,
               eng::Vec2(m_pSprite->getPositionX(), 120));
    resetShakeLayer();
    std::vector<Step> steps{{1.5f, [this] { setSwordWingEffectOn(); }}};
    repeat(steps, 1.75f, 0.25f, 32, [this] { collison(); });
    // The last blow falls at 1.75 + 31 x 0.25 = 9.5 s, so the removal comes at 12.7 s.
    steps.push_back({9.5f + 0.2f + 3.0f, [this] { setDelete(); }});
    // The fade after the last blow is part of the wait before the removal.
    runTimetable(steps);
}

C_UNIT* C_SKILL_05::caster() {
    C_UNITMGR* units = C_UNITMGR::init();
    if (m_nTargetMode == 0) return units->getHero();
    if (m_nTargetMode == 1) return units->getArenaOpponent();
    if (m_nTargetMode == 2) return units->getLobbyHero();
    return nullptr;
}

void C_SKILL_05::setSwordWingEffectOn() {
    if (C_UNIT* hero = caster()) hero->setSwordWing();
}

void C_SKILL_05::collison() {
    // Without a caster or its sprite the box stays where it was and still strikes.
    if (C_UNIT* hero = caster())
        if (hero->getSprite()) m_pSprite->setPosition(hero->getSprite()->getPosition());
    strike(0);
    vibrate(0.05f);
}
