/*
 * Builds the raid bosses' effects by type and keeps them listed until they are removed.
 * createSkill starts an effect before listing it, and the remaining calls pass on to the shared
 * list. Stopping and clearing everything use list calls that also end the half speed, while
 * pausing, resuming and single removal use the plain ones.
 */
#include "battle/effects/C_RAID_SKILLMGR.h"

#include "battle/effects/C_RAID_SKILL.h"
#include "battle/effects/C_RAID_SKILL_01.h"
#include "battle/effects/C_RAID_SKILL_02.h"
#include "battle/effects/C_RAID_SKILL_03.h"
#include "battle/effects/C_RAID_SKILL_04.h"
#include "battle/effects/C_RAID_SKILL_05.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

C_RAID_SKILL* C_RAID_SKILLMGR::newSkill(int type) {
    switch (type) {
        case 1: return new C_RAID_SKILL_01();
        case 2: return new C_RAID_SKILL_02();
        case 3: return new C_RAID_SKILL_03();
        case 4: return new C_RAID_SKILL_04();
        case 5: return new C_RAID_SKILL_05();
        default: return nullptr;
    }
}

C_RAID_SKILL* C_RAID_SKILLMGR::createSkill(eng::Node* layer, int type, eng::Vec2 position, float damage, float delay,
                                           int spare) {
    C_RAID_SKILL* skill = newSkill(type);
    // Checked before setSkill, so an unknown type such as 6 starts nothing and the caller has to
    // expect null.
    if (!skill) return nullptr;
    skill->setSkill(layer, type, static_cast<double>(damage), position, delay, spare);
    appendSkill(skill);
    return skill;
}

C_RAID_SKILL* C_RAID_SKILLMGR::createSkill() {
    C_RAID_SKILL* skill = newSkill(1);
    skill->setSkill(10.0f);
    appendSkill(skill);
    return skill;
}

void C_RAID_SKILLMGR::deleteSkill(C_RAID_SKILL* skill) {
    // Plain removal is for one effect; the time scale is only put back by the bulk calls, which
    // can catch a body still on its way.
    m_skills.remove(skill, C_FALLING_EFFECT::removeFromField);
}

void C_RAID_SKILLMGR::deleteAll() {
    m_skills.clearEndingHalfSpeed(C_FALLING_EFFECT::removeFromField);
}

void C_RAID_SKILLMGR::stopAllSkill() { m_skills.stopAllEndingHalfSpeed(); }

void C_RAID_SKILLMGR::pauseAll() { m_skills.pauseAll(); }

void C_RAID_SKILLMGR::resumeAll() { m_skills.resumeAll(); }

bool C_RAID_SKILLMGR::update1(float dt) {
    m_skills.update1(dt);
    return true;
}
