/*
 * Strikes once around the caster, later ends the caster's shield and then removes itself, all from
 * one timetable started at the cast.
 */
#include "battle/effects/C_SKILL_05_1.h"

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/visuals/Sprite.h"

void C_SKILL_05_1::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                            int targetMode, int) {
    keepCast(layer, type, damage, facing, targetMode);
    m_fCoolTime = 5.0f;
    // The box reaches from p.y - 30 to p.y + 80.
    makeCentredBox(eng::Vec2(p.x, p.y + 25), 440, 110);
    makeEffect("character_skill/warrior/05/angel_shield", "angel_shield", 0.4f, eng::Vec2(m_pSprite->getPositionX(), 80));
    resetShakeLayer();
    runTimetable({{1.1f, [this] { collison(); }},
                  {5.0f, [this] { setAngelShieldOff(); }},
                  {7.0f, [this] { setDelete(); }}});
}

void C_SKILL_05_1::collison() {
    strike(0);
    shake(1, 5, 3);
    vibrate(0.05f);
}

void C_SKILL_05_1::setAngelShieldOff() {
    C_UNITMGR* units = C_UNITMGR::init();
    // The hero is looked up when the shield ends, not at the cast; modes other than 0 and 2 yield
    // none.
    C_UNIT* hero = m_nTargetMode == 0 ? units->getHero() : m_nTargetMode == 2 ? units->getLobbyHero() : nullptr;
    if (hero) hero->setAngelShieldOff();
}
