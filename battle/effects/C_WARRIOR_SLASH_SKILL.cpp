#include "battle/effects/C_WARRIOR_SLASH_SKILL.h"

#include "battle/effects/C_BULLET.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_WARRIOR_SLASH_SKILL::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                                     int targetMode, int) {
    keepCast(layer, type, damage, facing, targetMode);
    m_fCoolTime = 5.0f;
    makeFrameBox(p, 1, true);
    runTimetable({{0.5f, [this] { collison(); }}}, 0, 0.2f);
}

void C_WARRIOR_SLASH_SKILL::collison() {
    const float bx = m_pSprite->getPositionX();
    // The slash runs along the ground of the one who cast it: cast from the story's line (90), its
    // effect shows at 90 and its damage area runs at 120; a caster standing higher (the arenas'
    // fighters cast from 180, over their ground of 260) lays both as much higher, where an area
    // at 120 would pass beneath every foe.
    const float lift = m_pSprite->getPositionY() - kStoryCastY;
    auto* effect = makeEffect(m_look.path, m_look.animation, m_nFacing == 1 ? m_look.scaleRight : m_look.scaleLeft,
                              eng::Vec2(bx - ahead(m_look.behind), 90 + lift));
    if (m_look.sweeps)
        effect->runAction(eng::Sequence::create(
            eng::EaseOut::create(eng::MoveTo::create(0.5f, eng::Vec2(bx + ahead(200), 90 + lift)), 1),
            eng::FadeOut::create(0.2f)));
    C_BULLET* area = place(2, m_look.kind, eng::Vec2(bx - ahead(50), 120 + lift), 1);
    if (area)
        area->getSprite()->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1f),
            eng::EaseOut::create(eng::MoveTo::create(m_look.runTime, eng::Vec2(bx + ahead(m_look.runTo), 120 + lift)), 1),
            eng::FadeOut::create(0.2f)));
    deleteAfter(2.5f);
    vibrate(0.1f);
    shake(0.75f, 3, 3);
}
