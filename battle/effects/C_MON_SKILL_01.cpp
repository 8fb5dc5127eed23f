/*
 * Lays the plain area through layArea and, when its sequence reaches collison, strikes at most
 * once, shakes the screen and schedules its own removal.
 */
#include "battle/effects/C_MON_SKILL_01.h"

#include "engine/actions/Actions.h"
#include "engine/visuals/Sprite.h"

void C_MON_SKILL_01::setSkill(float damage, eng::Sprite*) {
    m_dDamage = damage;
    collison();
}

void C_MON_SKILL_01::setSkill(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position,
                              float delay, int hitMode, bool isRect, float width, float height, float diameter,
                              bool facingRight) {
    layArea(layer, monsterId, hitType, damage, position, delay, hitMode, isRect, width, height, diameter, true);
}

void C_MON_SKILL_01::collison() {
    // Other hit modes deal no blow but still shake the screen and remove themselves.
    if (m_nHitMode == 0 || m_nHitMode == 1) strike();
    if (m_pSprite) {
        // This runs beside the sequence that called collison, so removal comes 2.5 s after the
        // strike, not after the fade.
        m_pSprite->runAction(
            eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([this] { setDelete(); })));
        m_pSprite->setVisible(false);
    }
    vibrate(0.1f);
    shake(0.75f, 3.5f, 2.0f);
}

void C_MON_SKILL_01::setDelete() { deleteThroughRegistry(); }
