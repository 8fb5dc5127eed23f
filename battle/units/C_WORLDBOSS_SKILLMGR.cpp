/*
 * Creates the world boss's effects by number and hands them to the inherited registry, which
 * updates, pauses and ends them as a group. Each creation runs the same way: newSkill picks the
 * class, setSkill fills it in, appendSkill registers it. An unknown number ends the chain with
 * null before anything is registered.
 */
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"

#include "battle/effects/C_WORLDBOSS_SKILL.h"
#include "battle/effects/C_WORLDBOSS_SKILL_01.h"
#include "battle/effects/C_WORLDBOSS_SKILL_02.h"
#include "battle/effects/C_WORLDBOSS_SKILL_03.h"
#include "battle/effects/C_WORLDBOSS_SKILL_04.h"
#include "battle/effects/C_WORLDBOSS_SKILL_05.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

C_WORLDBOSS_SKILL* C_WORLDBOSS_SKILLMGR::newSkill(int number) {
    switch (number) {
        case 1: return new C_WORLDBOSS_SKILL_01();
        case 2: return new C_WORLDBOSS_SKILL_02();
        case 3: return new C_WORLDBOSS_SKILL_03();
        case 4: return new C_WORLDBOSS_SKILL_04();
        case 5: return new C_WORLDBOSS_SKILL_05();
        default: return nullptr;
    }
}

C_WORLDBOSS_SKILL* C_WORLDBOSS_SKILLMGR::createSkill(eng::Node* layer, int number, eng::Vec2 position, float damage,
                                                     float f, int a) {
    C_WORLDBOSS_SKILL* skill = newSkill(number);
    if (!skill) return nullptr;
    // Set up before it is registered, so the registry's updates only meet a finished effect.
    skill->setSkill(layer, number, static_cast<double>(damage), position, f, a);
    appendSkill(skill);
    return skill;
}

C_WORLDBOSS_SKILL* C_WORLDBOSS_SKILLMGR::createSkill() {
    C_WORLDBOSS_SKILL* skill = newSkill(1);
    if (!skill) return nullptr;
    skill->setSkill(10.0f);
    appendSkill(skill);
    return skill;
}

void C_WORLDBOSS_SKILLMGR::deleteSkill(C_WORLDBOSS_SKILL* skill) {
    // The removed entry stays in the list as null, so the positions of the others do not shift;
    // removeFromField takes the effect off the field.
    m_skills.remove(skill, C_FALLING_EFFECT::removeFromField);
}

void C_WORLDBOSS_SKILLMGR::deleteAll() {
    m_skills.clearEndingHalfSpeed(C_FALLING_EFFECT::removeFromField);
}

void C_WORLDBOSS_SKILLMGR::stopAllSkill() { m_skills.stopAllEndingHalfSpeed(); }

void C_WORLDBOSS_SKILLMGR::pauseAll() { m_skills.pauseAll(); }

void C_WORLDBOSS_SKILLMGR::resumeAll() { m_skills.resumeAll(); }

bool C_WORLDBOSS_SKILLMGR::update1(float dt) {
    m_skills.update1(dt);
    return true;
}
