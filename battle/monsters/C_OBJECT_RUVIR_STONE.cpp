/*
 * Runs the stone's summons, its reactions to hits and its two-part death. While idle it releases a
 * monster whenever the summon clock has run out, then rearms that clock from its table row. On
 * destruction onDeathStart drops the card first, and setDead later wakes the boss before the
 * common Dead step.
 */
#include "battle/monsters/C_OBJECT_RUVIR_STONE.h"

#include "battle/effects/C_GOODS_MGR.h"
#include "battle/monsters/C_MON_WEEK_DRAGON_MINI.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

void C_OBJECT_RUVIR_STONE::releaseFromIdle() {
    // A summon time of 0 or more means the wait is still running, so a release needs a value below
    // zero.
    if (!m_isSummoner || getSummonTime() >= 0) return;
    setSummonTime(static_cast<float>(darkInt(m_nUnitNum, 22)));
    C_UNITMGR* units = C_UNITMGR::init();
    const float x = m_pSprite->getPositionX();
    // With no live hero the summon keeps to the stone's own x.
    C_UNIT* hero = units->getHero();
    const float heroX = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : x;
    const float offset = static_cast<float>(C_MON_WEEK_DRAGON_MINI::summonOffset(eng::crand()));
    units->createMon(m_pBgLayer, eng::Vec2(x + offset, 90), eng::Vec2(heroX, 90), darkInt(m_nUnitNum, 25), m_nLevel,
                     0, 70, 0, eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0);
}

void C_OBJECT_RUVIR_STONE::reactToSkillBullet(C_UNIT*) {
    changeAni(C_UNITSTATE::HIT);
    // A move still running would pull against the new one to y 90, so it is stopped first.
    m_pSprite->stopAllActions();
    m_pSprite->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(m_pSprite->getPositionX(), 90)), 2.0f),
        eng::CallFunc::create([this] { setIdle(); })));
}

void C_OBJECT_RUVIR_STONE::settleWithoutTarget() {
    m_pSprite->runAction(eng::Sequence::create(eng::CallFunc::create([this] { setIdle(); })));
}

void C_OBJECT_RUVIR_STONE::onDeathStart() {
    C_GOODS_MGR::init()->createGoods(eng::Vec2(m_pSprite->getPositionX(), 107));
}

bool C_OBJECT_RUVIR_STONE::setDead() {
    // Asked before the boss is touched: a refused change to DEAD must not release it.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    // The seal breaks: the Ruvir gets both hands and plays its release.
    if (C_UNIT* boss = C_UNITMGR::init()->getMonBoss()) {
        boss->setState(1);
        boss->setWalk(eng::Vec2(0, 0));
    }
    return C_STAGE_OBJECT::setDead();
}
