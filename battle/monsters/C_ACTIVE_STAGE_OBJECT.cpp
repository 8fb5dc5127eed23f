/*
 * Adds three abilities to the stage objects: releasing monsters on a timer, buffing the monsters
 * around them and reacting to the hero's skills. Most skill reactions become a short slide that
 * ends in setIdle(), which brings the object back to its idle behaviour.
 */
#include "battle/monsters/C_ACTIVE_STAGE_OBJECT.h"

#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

void C_ACTIVE_STAGE_OBJECT::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber,
                                    int level, int third, int typeCode, int bossFlag, eng::Rect hitBox, float f1,
                                    float scale, bool flag, float f3, float) {
    // The scale is passed twice, the second time in place of the last float, which is ignored
    // here.
    C_STAGE_OBJECT::setUnit(layer, position, position2, unitNumber, level, third, typeCode, bossFlag, hitBox, f1,
                            scale, flag, f3, scale);
}

void C_ACTIVE_STAGE_OBJECT::releaseFromIdle() {
    if (!m_isSummoner || getSummonTime() >= 0) return;
    // The timer is reloaded before the summon, so a summonMob() that finds no hero still uses up
    // the turn.
    setSummonTime(static_cast<float>(darkInt(m_nUnitNum, 22)));
    summonMob(darkInt(m_nUnitNum, 25));
}

void C_ACTIVE_STAGE_OBJECT::summonMob(int id) {
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* hero = units->getHero();
    if (!hero || !hero->getSprite()) return;
    // The roll of 0 to 4 gives five places 30 px apart: an object at x 300 releases at 360, 330,
    // 300, 270 or 240.
    const float x = m_pSprite->getPositionX() + 60 - 30 * static_cast<float>(eng::crand() % 5);
    units->createMon(m_pBgLayer, eng::Vec2(x, 90), eng::Vec2(hero->getSprite()->getPositionX(), 90), id, m_nLevel, 0,
                     70, 0, eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0);
}

void C_ACTIVE_STAGE_OBJECT::pulseAura() {
    C_UNITMGR* units = C_UNITMGR::init();
    units->setBuffCollisionMonRange(C_UNITSTATE::BUFF_ATK_UP, 10, 5, m_pSprite, 100);
    units->setBuffCollisionMonRange(C_UNITSTATE::BUFF_MAGIC_ATK_UP, 10, 5, m_pSprite, 100);
    // Pulses come faster than the buffs run out, so a monster that stays near never loses them.
    m_fStateTimer = 1.0f;
}

void C_ACTIVE_STAGE_OBJECT::slideTo(eng::Vec2 to, float seconds) {
    m_pSprite->runAction(eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(seconds, to), 2.0f),
                                               eng::CallFunc::create([this] { setIdle(); })));
}

bool C_ACTIVE_STAGE_OBJECT::slideFromSkill(int type, float stunTime, eng::Sprite* skillSprite, bool far,
                                           bool keepHeight) {
    // The stun needs no target, so it is handled before the target check; all other types, even
    // those that only go idle, return false without one.
    if (type == 2) {
        setStun1(stunTime);
        return true;
    }
    C_UNIT* target = getTargetUnit();
    if (!target || !target->getSprite()) return false;
    const eng::Vec2 p = m_pSprite->getPosition();
    // The distance counts only for far objects: type 13 pushes those 200 px and the others 1 px.
    const auto pushed = [&](float farDistance) { return far ? farDistance : 1.0f; };
    const auto slideAway = [&](float d, float y) { slideTo(eng::Vec2(p.x + away(target, d), y), 0.2f); };
    switch (type) {
        case 0:
        case 1: slideAway(pushed(100), 90); break;
        case 3:
        case 4:
        case 5: slideAway(pushed(30), 90); break;
        case 6:
        case 7:
        case 8: slideTo(eng::Vec2(p.x, 90), 0.2f); break;
        case 9:
        case 10: setIdle(); break;
        case 11:
            if (skillSprite) {
                const float d = pushed(10);
                // Moves toward the skill's sprite: with far set, an object at 300 and a sprite at
                // 250 give 290.
                slideTo(eng::Vec2(p.x > skillSprite->getPositionX() ? p.x - d : p.x + d, 90), 0.1f);
            } else {
                setIdle();
            }
            break;
        case 12: slideAway(pushed(10), 90); break;
        case 13: slideAway(pushed(200), 90); break;
        // The negative distance turns the push into a pull toward the target.
        case 14: slideAway(-pushed(20), 90); break;
        case 15:
        case 16:
        case 17: slideAway(5, keepHeight ? p.y : 90); break;
        case 20:
        case 21: slideAway(5, 90); break;
        case 22: slideAway(pushed(200), 90); break;
        default: return false;
    }
    return true;
}
