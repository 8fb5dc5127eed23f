/*
 * Waits half a second after the cast, then sends a slash picture and a damage area along the same
 * stretch. Both have the same start x, distance, time and easing, so a change to one needs the
 * same change to the other.
 */
#include "battle/effects/C_SKILL_PARRING.h"

#include "battle/effects/C_BULLET.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_SKILL_PARRING::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                               int targetMode, int spare) {
    keepCast(layer, type, scaledDamage(damage, facing, 0, spare), facing, targetMode);
    m_fCoolTime = 5.0f;
    makeFrameBox(p, 1, true);
    if (facing != 0 && facing != 1) m_pSprite->setPosition(0, 0);
    runTimetable({{0.5f, [this] { collison(); }}}, 0, 0.2f);
}

void C_SKILL_PARRING::collison() {
    const float bx = m_pSprite->getPositionX();
    // Facing right with the box at x = 300, the slash runs from 220 to 450. An easing rate of 1
    // leaves the speed even.
    auto* slash = makeEffect("character_skill/warrior/02/fire_slash_01", "fire_slash_01", 0.5f,
                             eng::Vec2(bx - ahead(80), 90));
    slash->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::MoveTo::create(0.5f, eng::Vec2(bx + ahead(150), 90)), 1), eng::FadeOut::create(0.2f)));
    if (C_BULLET* area = place(2, 99, eng::Vec2(bx - ahead(80), 120), 1))
        area->getSprite()->runAction(eng::Sequence::create(
            eng::EaseOut::create(eng::MoveTo::create(0.5f, eng::Vec2(bx + ahead(150), 120)), 1),
            eng::FadeOut::create(0.2f)));
    // Counted from the strike, so the removal comes about 3 s after the cast.
    deleteAfter(2.5f);
    vibrate(0.1f);
    shake(0.75f, 3, 3);
}
