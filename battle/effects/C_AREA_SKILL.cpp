/*
 * Plays a many-hit area skill from a table of numbers, the Look. setSkill places the hit boxes,
 * then lists timed steps for the effect and the blows and starts them as one timetable; collison
 * is the repeated blow and setEffect the delayed effect. Deletion is booked at the cast.
 */
#include "battle/effects/C_AREA_SKILL.h"

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_AREA_SKILL::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing, int targetMode,
                            int) {
    keepCast(layer, type, damage, facing, targetMode);
    m_fCoolTime = 5.0f;
    const float up = m_look.boxUp + (m_look.upByHalfFrame ? frameHeight() / 2 : 0);
    makeFrameBox(eng::Vec2(p.x + ahead(m_look.boxAhead), p.y + up), m_look.boxScale, true);
    if (m_look.secondBoxAhead != 0) {
        // makeFrameBox leaves its newest box in m_pSprite, so the main box is put back afterwards;
        // the effect and the travel are measured from it.
        eng::Sprite* main = m_pSprite;
        m_pSprite1 = makeFrameBox(eng::Vec2(p.x + ahead(m_look.secondBoxAhead), p.y + up), m_look.boxScale, true);
        m_pSprite = main;
    }
    std::vector<Step> steps;
    if (m_look.effectAt < 0)
        showEffect();
    else
        steps.push_back({m_look.effectAt, [this] { setEffect(); }});
    repeat(steps, m_look.firstHit, m_look.every, m_look.hits, [this] { collison(); });
    runTimetable(steps, 0, 0.2f);
    deleteAfter(4.5f);
    shake(m_look.shakeTime, m_look.shakeX, m_look.shakeY);
    if (m_look.travel != 0) {
        // The storm and its box head for the same point; the box comes down to it.
        const eng::Vec2 to(m_pSprite->getPositionX() + ahead(m_look.travel), 135);
        // The 4 s move and the 0.2 s fade end at 4.2 s, before the deletion at 4.5 s. The skeleton
        // is skipped when there is none yet, as an effect set for later is not built by now.
        for (eng::Node* n : {static_cast<eng::Node*>(m_pSprite), static_cast<eng::Node*>(m_pSkeleton)})
            if (n)
                n->runAction(eng::Sequence::create(eng::DelayTime::create(0),
                                                   eng::EaseOut::create(eng::MoveTo::create(4.0f, to), 1),
                                                   eng::FadeOut::create(0.2f)));
    }
}

// Needs the main box, and reads its x at the moment of the call, so a delayed effect starts from
// where the box is then.
void C_AREA_SKILL::showEffect() {
    makeEffect(m_look.path, m_look.animation, m_look.scale,
               eng::Vec2(m_pSprite->getPositionX() + ahead(m_look.effectAhead), m_look.effectY));
}

void C_AREA_SKILL::setEffect() {
    if (m_look.effectStrikes) strike(m_look.hitFlag);
    showEffect();
}

void C_AREA_SKILL::collison() {
    strike(m_look.hitFlag);
    if (m_pSprite1) strikeWith(m_pSprite1, m_look.hitFlag);
    vibrate(0.05f);
}

void C_AREA_SKILL::stopAnimation() {
    if (m_pSkeleton) m_pSkeleton->setVisible(false);
}
