// C_MON_WEEK_DRAGON_MINI: the hits it takes and its death, which pays nothing.
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/monsters/C_MON_WEEK_DRAGON_MINI.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

// Runs setIdle as an action instead of calling it, so the caller can finish its hit first; the
// state changes when the sprite's actions next step.
void C_MON_WEEK_DRAGON_MINI::idleSoon() {
    m_pSprite->runAction(eng::Sequence::create(eng::CallFunc::create([this] { setIdle(); })));
}

void C_MON_WEEK_DRAGON_MINI::knockBack(float d, float rate, float low, float high, bool window) {
    const eng::Vec2 p = m_pSprite->getPosition();
    // The window is open at both ends and tests the starting point only: in (300, 700) a minion at
    // 300 stays put, while one at 650 pushed 100 to the right ends at 750.
    if (window && !(p.x > low && p.x < high)) {
        setIdle();
        return;
    }
    C_UNIT* target = getTargetUnit();
    const float dx = target ? away(target, d) : d;
    m_pSprite->runAction(
        eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(p.x + dx, p.y)), rate),
                              eng::CallFunc::create([this] { setIdle(); })));
}

void C_MON_WEEK_DRAGON_MINI::reactToBlow(C_UNIT* target) {
    if (m_nHitReaction != 0 && m_nHitReaction != 1) return;
    // Only the pose changes here; the state stays what it was until setIdle runs, so each path
    // below has to lead there. Reactions other than 0 and 1 have already returned without a
    // flinch.
    changeAni(C_UNITSTATE::HIT);
    if (!target || !target->getSprite()) {
        idleSoon();
        return;
    }
    // Cancels the current move and any setIdle still waiting from an earlier hit, so two
    // knock-backs do not run together.
    m_pSprite->stopAllActions();
    face(target->getSprite()->getPositionX());
    if (m_nHitReaction == 1)
        m_pSprite->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { setIdle(); })));
    else
        knockBack(m_isRanged ? 5 : 20, 3, 200, 800, kind().reachWindows);
}

void C_MON_WEEK_DRAGON_MINI::reactToSkill(int kind, float power, eng::Sprite* sprite) {
    const Kind k = this->kind();
    const bool w = k.reachWindows;
    // For kind 2 power is the length of the stun in seconds, and no target is needed.
    if (kind == 2) {
        setStun1(power);
        return;
    }
    C_UNIT* target = getTargetUnit();
    if (!target) return;
    const eng::Vec2 p = m_pSprite->getPosition();
    const bool inWindow = !w || (p.x > 300 && p.x < 700);
    // Moving to its own position for 0.2 s holds the minion still before Idle.
    auto pause = [this, p] {
        m_pSprite->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, p),
                                                   eng::CallFunc::create([this] { setIdle(); })));
    };
    auto pull = [this, p](float toX, float d, float seconds) {
        // Towards toX, the reverse of knockBack: from 500 with toX at 600 and d at 10 it goes to
        // 510.
        const float dx = toX > p.x ? d : -d;
        m_pSprite->runAction(eng::Sequence::create(
            eng::EaseOut::create(eng::MoveTo::create(seconds, eng::Vec2(p.x + dx, p.y)), 2.0f),
            eng::CallFunc::create([this] { setIdle(); })));
    };
    switch (kind) {
        case 0: knockBack(100, 2, 300, 700, w); break;
        case 13: knockBack(k.kind13Push, 2, 300, 700, w); break;
        case 1: knockBack(15, 2, 300, 700, w); break;
        case 3: case 4: case 5: knockBack(30, 2, 300, 700, w); break;
        case 6: case 7: case 8:
            if (inWindow) pause(); else setIdle();
            break;
        case 9: case 10: idleSoon(); break;
        case 11:
            if (!sprite) idleSoon();
            else if (inWindow) pull(sprite->getPositionX(), 10, 0.1f);
            else setIdle();
            break;
        case 12: knockBack(10, 2, 300, 700, w); break;
        case 14:
            if (inWindow && target->getSprite()) pull(target->getSprite()->getPositionX(), 20, 0.2f);
            else setIdle();
            // Draws 0 to 4 out of 100, about one hit in twenty, take the instant-kill loss as
            // well, whether or not the pull took place.
            if (eng::crand() % 100 <= 4) {
                const double loss = instantKillLoss();
                m_dHp -= loss;
                sound("sounds/mon_hit_critical.mp3");
                showOutrightNumber(loss);
                if (m_dHp <= 0) {
                    // The pull has queued a setIdle at its end; stopping the actions keeps it from
                    // firing on a dying minion.
                    m_pSprite->stopAllActions();
                    m_dHp = 0;
                    updateSmallHpBar();
                    setDie();
                }
            }
            break;
        case 15: case 17: knockBack(5, 2, 300, 700, w); break;
        case 16:
            knockBack(5, 2, 300, 700, w);
            setBuff(static_cast<C_UNITSTATE::E_BUFF>(22), 10, 5);
            break;
        case 20: case 21: knockBack(5, 2, 0, 0, false); break;
        case 22: knockBack(200, 2, 0, 0, false); break;
        default: break;
    }
}

void C_MON_WEEK_DRAGON_MINI::reactToSkillBullet(C_UNIT* target) {
    changeAni(C_UNITSTATE::HIT);
    m_pSprite->stopAllActions();
    if (target->getSprite()) face(target->getSprite()->getPositionX());
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const Kind k = kind();
    // Rooms count as 960 wide: left 1 and right 3 with the default margins give 210 to 2680. With
    // no data manager both ends are 0, the window is empty and the minion goes straight to Idle.
    const float low = dm ? 960.0f * dm->getInGameWaveLeftNum() - k.bulletLow : 0;
    const float high = dm ? 960.0f * dm->getInGameWaveRightNum() - k.bulletHigh : 0;
    knockBack(k.bulletPush, 2, low, high, true);
}

// --- Death

bool C_MON_WEEK_DRAGON_MINI::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    flash();
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    collapse();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm && dm->getInGameWaveNum() == 4 && C_UNITMGR::init()->getMonCount() == 0) C_MONSTER_LOOT::slowDown(true);
    return true;
}

bool C_MON_WEEK_DRAGON_MINI::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setDeadMonEa(1);
    changeState(C_UNITSTATE::DEAD);
    // Undoes the slow-down that setDie starts when wave 4 has no monsters left; it is called
    // whether or not this death slowed the game.
    C_MONSTER_LOOT::restoreSpeed();
    return true;
}
