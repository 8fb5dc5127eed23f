/*
 * Runs a stage object that answers a hero within range by calling monsters instead of hitting.
 * idleTurn takes the target, landAttack spends one of the limited calls, and the two reactions
 * change its position, defence or HP when skills strike.
 */
#include "battle/monsters/C_SUMMON_UNIT.h"

#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"

C_SUMMON_UNIT::C_SUMMON_UNIT() {
    m_fStateTime[C_UNITSTATE::IDLE] = 5.0f;
    m_fStateTime[C_UNITSTATE::ATTACK] = 2.0f;
}

void C_SUMMON_UNIT::idleTurn(C_UNIT* target) {
    if (!target->isDie() && reaches(target, m_fRange)) setTarget(target);
}

void C_SUMMON_UNIT::landAttack(C_UNIT*) {
    // The crowd is checked once per call, before the roll, so at 19 alive a roll of three still
    // goes through. A call refused here costs nothing from m_nSummonCount.
    if (C_UNITMGR::init()->getMonCount() >= kCrowd || m_nSummonCount <= 0) return;
    --m_nSummonCount;
    const int n = 1 + eng::crand() % 3;
    for (int i = 0; i < n; ++i) summonMob(kSummonedMonster);
}

void C_SUMMON_UNIT::reactToSkill(int type, float stunTime, eng::Sprite* skillSprite) {
    if (!slideFromSkill(type, stunTime, skillSprite, false, true)) return;
    if (type == 16) setBuff(C_UNITSTATE::BUFF_DEF_DOWN, 10, 5);
    // Rolls 0 to 4 pass, five in a hundred.
    if (type != 14 || eng::crand() % 100 > 4) return;
    const double loss = instantKillLoss();
    m_dHp -= loss;
    showOutrightNumber(loss);
    sound("sounds/mon_hit_critical.mp3");
    if (m_dHp > 0) return;
    m_pSprite->stopAllActions();
    m_dHp = 0;
    if (m_pHpBar) m_pHpBar->setPercentage(0);
    updateSmallHpBar();
    setDie();
}

void C_SUMMON_UNIT::reactToSkillBullet(C_UNIT* target) {
    changeAni(C_UNITSTATE::HIT);
    m_pSprite->stopAllActions();
    slideTo(eng::Vec2(m_pSprite->getPositionX() + away(target, 10), 90), 0.2f);
}
