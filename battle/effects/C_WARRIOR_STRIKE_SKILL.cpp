/*
 * Lays a box ahead of the caster and runs a timetable on it: one effect step, then one collison()
 * for each hit time listed for the facing.
 */
#include "battle/effects/C_WARRIOR_STRIKE_SKILL.h"

#include <climits>

#include "engine/visuals/Sprite.h"

void C_WARRIOR_STRIKE_SKILL::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                                      int targetMode, int) {
    // Comes first because ahead() takes no facing of its own and needs the stored one.
    keepCast(layer, type, damage, facing, targetMode);
    m_fPower = 5.0f;
    makeForwardBox(eng::Vec2(p.x + ahead(10), p.y + 40), m_look.width, m_look.height);
    if (m_look.onTop && layer) layer->reorderChild(m_pSprite, INT_MAX);
    const bool right = facing == 1;
    std::vector<Step> steps{{right ? m_look.effectRight : m_look.effectLeft, [this] { setEffect(); }}};
    for (float at : right ? m_look.hitsRight : m_look.hitsLeft) steps.push_back({at, [this] { collison(); }});
    runTimetable(steps, m_look.linger, 0.5f);
}

void C_WARRIOR_STRIKE_SKILL::setEffect() {
    makeEffect(m_look.path, m_look.animation, m_look.scale,
               eng::Vec2(m_pSprite->getPositionX() + ahead(m_look.effectAhead), 90));
}

// Runs once per blow, so a look with three hit times strikes, buzzes and shakes three times.
void C_WARRIOR_STRIKE_SKILL::collison() {
    strike(0);
    deleteAfter(2.5f);
    vibrate(0.1f);
    shake(0.75f, 2.5f, 2.5f);
    releaseSlowMotion();
}
