/*
 * Creates monster skill effects by monster id and takes them off the field again. createSkill
 * picks the class, lets setSkill lay the area and start its timetable, then lists the effect. The
 * effect later asks for its own removal through deleteSkill, while deleteAll clears whatever is
 * still listed; both use removeEffect, so the two ways of ending detach the same nodes.
 */
#include "battle/effects/C_MON_SKILLMGR.h"

#include "battle/effects/C_MON_SKILL.h"
#include "battle/effects/C_MON_SKILL_01.h"
#include "battle/effects/C_MON_SKILL_02.h"
#include "battle/effects/C_MON_WEEK_DRAGON_SKILL_01.h"
#include "battle/units/C_BATTLE_NODES.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

// Every id makes an effect: the stage bosses their own strike kind, the week dragon its warned
// one, every other id the plain area.
C_MON_SKILL* C_MON_SKILLMGR::newSkill(int monsterId) {
    switch (monsterId) {
        // These ids match the rows of C_MON_SKILL_02::strikeByTable; an id added here without a
        // row there gets that table's plain single strike.
        case 12: case 24: case 35: case 36: case 48: case 60: case 71: case 72: case 84: case 96: case 107:
        case 108: case 119: case 120: case 132:
            return new C_MON_SKILL_02();
        case 400: return new C_MON_WEEK_DRAGON_SKILL_01();
        default: return new C_MON_SKILL_01();
    }
}

C_MON_SKILL* C_MON_SKILLMGR::createSkill(eng::Node* layer, int hitType, eng::Vec2 position, float damage, float delay,
                                         int hitMode, bool isRect, float width, float height, float diameter,
                                         int monsterId, bool facingRight) {
    C_MON_SKILL* skill = newSkill(monsterId);
    skill->setSkill(layer, monsterId, hitType, static_cast<double>(damage), position, delay, hitMode, isRect, width,
                    height, diameter, facingRight);
    // Listing after setSkill is early enough: even with delay 0 the strike is a one second move
    // away, so removal cannot be asked for before this.
    appendSkill(skill);
    return skill;
}

C_MON_SKILL* C_MON_SKILLMGR::createSkill() {
    C_MON_SKILL* skill = new C_MON_SKILL_01();
    skill->setSkill(10.0f);
    appendSkill(skill);
    return skill;
}

namespace {
void removeEffect(C_MON_SKILL* skill) {
    // The skeletons and the hit box hang on the battle layer, not under the effect, so each is
    // detached by itself. The effect is retired last because the getters read it.
    C_BATTLE_NODES::detach(skill->getSkeleton(), false, true);
    C_BATTLE_NODES::detach(skill->getSkeleton1(), false, true);
    // The alert skeleton goes with its effect: nothing shows it once the effect is gone.
    C_BATTLE_NODES::detach(skill->getAlertSkeleton(), false, true);
    C_BATTLE_NODES::detach(skill->getSprite(), false, true);
    C_BATTLE_NODES::detach(skill, false, true);
    C_BATTLE_NODES::retire(skill);
}
}  // namespace

// Usually reached from a callback in the hit box's own action, so the box is detached while that
// action is running.
void C_MON_SKILLMGR::deleteSkill(C_MON_SKILL* skill) { m_skills.remove(skill, removeEffect); }

void C_MON_SKILLMGR::deleteAll() { m_skills.clear(removeEffect); }

void C_MON_SKILLMGR::stopAllSkill() { m_skills.stopAll(); }

void C_MON_SKILLMGR::pauseAll() { m_skills.pauseAll(); }

void C_MON_SKILLMGR::resumeAll() { m_skills.resumeAll(); }

bool C_MON_SKILLMGR::update1(float dt) {
    m_skills.update1(dt);
    return true;
}
