/*
 * Spreads one cast over three strikes: setEffect() deals the first as it shows the sword, and
 * collison() is scheduled twice for the others. The removal at 4.5 s comes well after the last of
 * them.
 */
#include "battle/effects/C_SKILL_CARD_SWORD_METEO.h"

#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_SKILL_CARD_SWORD_METEO::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                                        int targetMode, int spare) {
    keepCast(layer, type, scaledDamage(damage, targetMode, 5, spare, false), facing, targetMode);
    m_fCoolTime = 5.0f;
    makeFrameBox(targetMode == 0 || targetMode == 1 ? eng::Vec2(p.x, p.y + frameHeight() / 2 - 10) : eng::Vec2(), 6,
                 true);
    runTimetable({{0.3f, [this] { setEffect(); }}, {0.6f, [this] { collison(); }}, {0.7f, [this] { collison(); }}}, 0,
                 0.2f);
    deleteAfter(4.5f);
    shakeLater(0.5f, 0.5f, 1.5f, 1.5f);
}

void C_SKILL_CARD_SWORD_METEO::setEffect() {
    countStrike();
    // This first strike goes straight to the unit manager, so countStrike() is called by hand
    // before it.
    C_UNITMGR::init()->skillAtkCollisionMon(m_pSprite, m_dDamage, 20, 1.0f, 0);
    // Set before makeEffect() so that the sword is not mirrored; the value stays 1 for the later
    // strikes.
    m_nFacing = 1;
    makeEffect("effect/card_effect/sword_meteor", "sword_meteor", 0.3f, eng::Vec2(m_pSprite->getPositionX(), 90));
}

void C_SKILL_CARD_SWORD_METEO::collison() {
    cardStrike(20);
    boom();
    vibrate(0.05f);
}
