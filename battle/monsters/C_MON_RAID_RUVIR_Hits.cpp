// C_MON_RAID_RUVIR: the hits it takes (nothing but skill projectiles while a hand is left) and
// its death, which takes the field with it and pays coins, diamonds, experience, items and the
// boss's materials.
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/monsters/C_MON_RAID_RUVIR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

bool C_MON_RAID_RUVIR::setHit(double damage, C_UNIT* attacker, int n) {
    // A hit is turned away here, before the base class can count damage or react to it, unless
    // both hands are gone.
    if (m_nBodyState != NO_HANDS) return false;
    return C_MON_WEEK_DRAGON::setHit(damage, attacker, n);
}

bool C_MON_RAID_RUVIR::setTouchHit(double damage) {
    return m_nBodyState == NO_HANDS && C_MON_WEEK_DRAGON::setTouchHit(damage);
}

bool C_MON_RAID_RUVIR::setPoisonHit(double damage) {
    return m_nBodyState == NO_HANDS && C_MON_WEEK_DRAGON::setPoisonHit(damage);
}

void C_MON_RAID_RUVIR::hitFlash() {
    if (!m_pHitEffect) return;
    m_pHitEffect->setVisible(true);
    const std::string animation = heroHitAnimation();
    // With no animation named, the effect is shown but its track is left as it is.
    if (!animation.empty()) m_pHitEffect->setAnimation(0, animation, false);
}

bool C_MON_RAID_RUVIR::setSkillHit(double damage, int kind, float power, int, eng::Sprite*) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT) || m_nBodyState != NO_HANDS) return false;
    // On true the hit is finished here; stun and the return to Idle would otherwise be laid over
    // what takeSkillDamage did.
    if (takeSkillDamage(damage, false)) return true;
    // Must precede the setIdle action below, which runs on the same sprite and would be cancelled
    // with the others.
    m_pSprite->stopAllActions();
    if (kind == 2)
        setStun1(power);
    else
        m_pSprite->runAction(eng::CallFunc::create([this] { setIdle(); }));
    hitFlash();
    return true;
}

// --- Death

bool C_MON_RAID_RUVIR::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    flash();
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    m_isDie = true;
    // Stays visible for one second, then fades over the next.
    if (m_pSkeleton)
        m_pSkeleton->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::FadeOut::create(1.0f)));
    releaseTarget();
    // The field goes first, each with its own drops.
    C_UNITMGR::init()->setMonAllDie();
    dropCoins();
    // Column 24 is a chance per thousand: 250 means one boss in four throws diamonds, their number
    // drawn from columns 22 and 23.
    if (m_isBoss && eng::crand() % 1000 < statInt(m_nLevel, 24))
        throwDiamonds(C_MONSTER_LOOT::between(statInt(m_nLevel, 22), statInt(m_nLevel, 23)), "03_Lobby_diamond.png",
                      126);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm) {
        C_STONE_MGR* runes = C_STONE_MGR::getInstance();
        // Each option point adds one percent: 100 experience with 20 points gives 120, and a boss
        // doubles that to 240.
        double exp = statDouble(m_nLevel, 15) * (1 + 0.01 * (runes ? runes->getEquipmentOptionStatPoint(25) : 0));
        if (m_isBoss) exp *= 2;
        dm->setInGameExp(exp);
    }
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    // Room is checked once, before the thirty drops, which then follow over 1.45 seconds as
    // actions of the sprite.
    if (dm && items && items->getItemCountMax() < dm->getInventoryMax(dm->getCharacterType()))
        for (int i = 0; i < 30; ++i)
            m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(0.05f * i),
                                                       eng::CallFunc::create([this] { createItem(); })));
    if (m_isBoss) grantBossMaterials(true);
    // Paired with restoreSpeed in setDead, so a path that skips setDead has to restore the speed
    // itself.
    C_MONSTER_LOOT::slowDown(m_isBoss);
    return true;
}

bool C_MON_RAID_RUVIR::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    // Counted after the state check, so a refused call adds no kill.
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setDeadMonEa(1);
    changeState(C_UNITSTATE::DEAD);
    C_MONSTER_LOOT::restoreSpeed();
    return true;
}
