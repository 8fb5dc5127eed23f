/*
 * Heals one side the moment it is cast. The setup turns a skill percentage into an HP amount and
 * calls the strike step directly, which heals through the unit manager and hangs a glow on the
 * units of that side. The target mode picks both the value table and the side; the position and
 * the delay go unused.
 */
#include "battle/effects/C_SKILL_09.h"

#include <climits>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_SKILL_09::setSkill(eng::Node* layer, int type, double damage, eng::Vec2, float, int extra, int mode,
                          int level) {
    m_pLayer = layer;
    m_nType = type;
    m_nSpare = extra;
    m_nTargetMode = mode;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    double value = 0;
    if (dm && mode == 1) value = dm->getSkillEffectValue(0, 3);
    if (dm && mode == 0) value = dm->getPvpSkillEffectValue(0, 3, level);
    // The table value is a percentage of the attack: 20 with an attack of 500 heals 100. It stays
    // 0 without a data manager.
    m_dDamage = value * damage * 0.01;
    m_fCoolTime = 6;
    // Must stay last, as it reads the amount and the mode stored above.
    collison();
}

void C_SKILL_09::glow(C_UNIT* u, float sx) {
    eng::Sprite* box = u ? u->getSprite() : nullptr;
    if (!box) return;
    const eng::Size s = box->getContentSize();
    auto* red = eng::SkeletonNode::createWithFiles("images/skill/skill_04/skeleton.json",
                                                   "images/skill/skill_04/skeleton.atlas", 1.0f);
    red->setTimeScale(1);
    // A negative sx mirrors the glow for the opponents, who face the other way.
    red->setScale(sx, 0.2f);
    red->setPosition(s.width / 2, 20 + s.height / 2);
    red->setAnimation(0, "red", false);
    box->addChild(red);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The red light is already attached here, so battery saving drops just the particles.
    if (dm && dm->getIsBatterySaving()) return;
    eng::ParticleSystem* sparkles = eng::ParticleSystem::create("images/effects/particle_heal_red.plist");
    sparkles->setScale(0.5f);
    sparkles->setDuration(1.0f);
    sparkles->setSpeed(0.1f);
    sparkles->setAutoRemoveOnFinish(true);
    sparkles->setPosition(s.width / 2, s.height / 2);
    box->addChild(sparkles);
}

void C_SKILL_09::collison() {
    C_UNITMGR* units = C_UNITMGR::init();
    countStrike();
    if (m_nTargetMode == 1) {
        units->skillHpHealCollisionHero(m_dDamage);
        glow(units->getHero(), 0.2f);
    } else if (m_nTargetMode == 0) {
        units->skillHpHealCollisionMon(m_dDamage);
        for (C_UNIT* u : {units->getPvp(), units->getPvpInfinity(), units->getMirror()}) glow(u, -0.2f);
    }
}
