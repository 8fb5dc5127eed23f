/*
 * Uses the base class's quick sweep and its path from behind, and adds a flame burst through the
 * extraImpact() hook.
 */
#include "battle/effects/C_SKILL_15.h"

#include "battle/units/C_UNITMGR.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

C_STRIKE_SKILL::Look C_SKILL_15::look() const {
    Look k = quickSweep();
    k.scale = 2;
    k.effectRow = 5;
    k.bonus = true;
    k.power1 = k.power0 = 1;
    k.side = Side::ByMode;
    return k;
}

void C_SKILL_15::path(eng::Vec2 p, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const {
    sweepFromBehind(p, h, byHero, start, end);
}

void C_SKILL_15::extraImpact() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The flame is decoration, so battery saving can skip it without changing the strike.
    if (!m_pLayer || (dm && dm->getIsBatterySaving())) return;
    const bool byHero = m_nTargetMode == 1;
    C_UNITMGR* units = C_UNITMGR::init();
    // Target modes other than 1 look at the getPvp() unit alone; when it is null no flame is made.
    C_UNIT* from = byHero ? units->getHero() : units->getPvp();
    if (!from || !from->getSprite()) return;
    eng::ParticleSystem* flame = eng::ParticleSystem::create("images/effects/particle_flame_02.plist");
    flame->setScale(1.5f);
    flame->setDuration(0.1f);
    flame->setAutoRemoveOnFinish(true);
    // Measured from where the unit stands now: a hero at x = 300 gets the flame at 420, an
    // opponent there at 180.
    flame->setPosition(from->getSprite()->getPositionX() + (byHero ? 120.0f : -120.0f), 120);
    m_pLayer->addChild(flame);
}
