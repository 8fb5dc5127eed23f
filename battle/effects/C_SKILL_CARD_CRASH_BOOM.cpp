/*
 * Runs an explosion by timers set at the cast: the picture comes at 0.5 s, the strike at 0.8 s and
 * the removal at 3 s. The box made in setSkill() gives the picture its place.
 */
#include "battle/effects/C_SKILL_CARD_CRASH_BOOM.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_SKILL_CARD_CRASH_BOOM::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                                       int targetMode, int spare) {
    keepCast(layer, type, scaledDamage(damage, targetMode, 5, spare), facing, targetMode);
    m_fCoolTime = 5.0f;
    // With another target mode the box lands at the origin, and setEffect() then shows no picture.
    makeFrameBox(targetMode == 0 || targetMode == 1 ? eng::Vec2(p.x, p.y + frameHeight() / 2) : eng::Vec2(), 8, true);
    runTimetable({{0.5f, [this] { setEffect(); }}, {0.8f, [this] { collison(); }}}, 0, 0.2f);
    deleteAfter(3.0f);
    shakeLater(0.75f, 0.5f, 1, 1);
}

void C_SKILL_CARD_CRASH_BOOM::setEffect() {
    if (m_nTargetMode != 0 && m_nTargetMode != 1) return;
    m_nFacing = 1;  // never mirrored
    makeEffect("effect/card_effect/crash_boom", "crash_boom", 0.09f, eng::Vec2(m_pSprite->getPositionX(), 130));
}

void C_SKILL_CARD_CRASH_BOOM::collison() {
    cardStrike(21);
    boom();
    vibrate(0.05f);
}
