/*
 * Plays the strike of a stage boss, chosen by monster id and hit type. setSkill lays the area and
 * a hidden warning; when the area's sequence reaches collison, strikeByTable picks the row, which
 * may show an impact through effect, strike once or hand over to splitHits. Split hits return
 * through setAttackAdd, which may shift the box before striking again. The box carries these
 * timers as well as the removal, so it has to stay in place until the last hit.
 */
#include "battle/effects/C_MON_SKILL_02.h"

#include <vector>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"

void C_MON_SKILL_02::setSkill(float damage, eng::Sprite*) {
    m_dDamage = damage;
    collison();
}

void C_MON_SKILL_02::setSkill(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position,
                              float delay, int hitMode, bool isRect, float width, float height, float diameter,
                              bool facingRight) {
    m_isFacingRight = facingRight;
    const eng::Vec2 target =
        layArea(layer, monsterId, hitType, damage, position, delay, hitMode, isRect, width, height, diameter, false);
    // Must follow layArea, which stores the layer the warning is attached to. target.y is the
    // box's centre in hit modes 0 and 1, so a box 60 high at y 90 has its centre at 120 and the
    // warning at 90.
    makeAlert(eng::Vec2(target.x, target.y - 30), delay, false);
}

void C_MON_SKILL_02::setDelete() { deleteThroughRegistry(); }

void C_MON_SKILL_02::collison() {
    // Removal ends everything 2.5 s from now, so a row's later hits must fit inside that time. The
    // longest row, id 36 with type 1, needs 19 x 0.1 = 1.9 s.
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([this] { setDelete(); })));
    if (m_pAlertSkeleton) m_pAlertSkeleton->setVisible(false);
    // The hit mode is not checked here: for modes other than 0 and 1 layArea has set the damage to
    // 0, so the strikes carry none.
    strikeByTable();
    C_SOUND_MGR::getInstance()->playEffect("sounds/boom1.mp3");
    vibrate(0.1f);
    shake(0.3f, 1.5f, 2.0f);
}

void C_MON_SKILL_02::effect(const std::string& path, const std::string& animation, bool loop, float sx, float sy,
                            float dx, float y, bool top, bool mirrors) {
    // x is read from the box at this moment, so a row that moves the box must do so before calling
    // effect; y is given by the row and ignores the box's height.
    makeEffect(path, eng::Vec2(m_pSprite->getPositionX() + dx, y), top);
    m_pSkeleton->setAnimation(0, animation, loop);
    m_pSkeleton->setScale(sx, sy);
    // Comes after setScale, which would otherwise overwrite the mirrored x scale.
    if (mirrors && m_isFacingRight) m_pSkeleton->setScaleX(-sx);
}

void C_MON_SKILL_02::splitHits(int n, std::initializer_list<float> waits) {
    // The stored damage itself is divided, so each later strike uses the share and a second call
    // would divide it again. With n = 3, 300 becomes 100 per hit.
    m_dDamage /= n;
    strike();
    std::vector<eng::FiniteTimeAction*> steps;
    // Each wait counts from the hit before it, not from the first strike: 0.075, 0.15, 0.225, 0.3
    // puts the later hits at 0.075, 0.225, 0.45 and 0.75 s. The number of hits is one more than
    // the number of waits and is not taken from n.
    for (float w : waits) {
        steps.push_back(eng::DelayTime::create(w));
        steps.push_back(eng::CallFunc::create([this] { setAttackAdd(); }));
    }
    if (!steps.empty()) m_pSprite->runAction(eng::Sequence::createWithVector(steps));
}

void C_MON_SKILL_02::logBoxX() { eng::log("skill img position x = %.0f", m_pSprite->getPositionX()); }

void C_MON_SKILL_02::strikeByTable() {
    const int id = m_nMonsterId, t = m_nHitType;
    const float side = m_isFacingRight ? -1.0f : 1.0f;  // the near side of the caster
    // A row that returns without striking deals no damage, as with id 60 and type 0, yet collison
    // still plays the sound and shakes the screen.
    switch (id) {
        case 12:
            if (t != 0) return strike();
            effect("monster/stage_01/skill/01_10_skill_01", "01_10_skill_01", true, 0.1f, 0.1f, 0, 150, false, false);
            splitHits(6, {0.1f, 0.1f, 0.1f, 0.1f});
            // The impact animation loops, so it is hidden by hand at 0.6 s, after the last hit at
            // 0.4 s; otherwise it would show until removal.
            m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(0.6f),
                                                       eng::CallFunc::create([this] { setViewClose(); })));
            return;
        case 24:
            if (t != 1) return strike();
            // The impact sits 40 to the side opposite the box's travel: with the box at x 300 it
            // appears at 260 when facing right and at 340 otherwise.
            effect("monster/stage_02/skill/02_10_skill_02", "02_10_skill_02", false, 0.1f, 0.1f, 40 * side, 90,
                   false, true);
            logBoxX();
            return splitHits(3, {0.1f, 0.1f});
        case 35:
            effect("monster/stage_03/skill/skill_attack_03", "skill_attack_03", false, 0.15f, 0.15f, 0, 90, false,
                   false);
            return splitHits(3, {0.1f, 0.1f});
        case 36:
            if (t == 2) return splitHits(5, {0.075f, 0.15f, 0.225f, 0.3f});
            if (t != 1) return strike();
            effect("monster/stage_03/skill/03_10_skill_02", "03_10_skill_02_start", false, 0.15f, 0.15f, 145 * side,
                   60, false, true);
            // Queued after effect has set the start animation, so the idle loop takes over once
            // the start has played.
            m_pSkeleton->addAnimation(0, "03_10_skill_02_idle", true);
            return splitHits(20, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f,
                                  0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
        case 48:
            if (t == 2) return splitHits(5, {0.075f, 0.15f, 0.225f, 0.3f});
            if (t == 1) {
                effect("monster/stage_04/skill/04_10_skill_02", "04_10_skill_02", false, 0.2f, 0.2f, 0, 90, false,
                       false);
                return strike();
            }
            if (t == 0) strike();
            return;
        case 60:
            if (t == 1 || t == 2) strike();
            return;
        case 71:
            return strike();
        case 72:
            if (t == 1 || t == 2) return strike();
            if (t != 0) return;
            // The box jumps to the hero's x before effect and strike, so both use the new place.
            // Without a hero or its sprite the box stays where it was laid.
            if (C_UNIT* hero = C_UNITMGR::init()->getHero())
                if (hero->getSprite()) m_pSprite->setPosition(hero->getSprite()->getPositionX(), 90);
            effect("monster/stage_06/skill/06_10_skill_01", "06_10_skill_01", false, 0.5f, 0.5f, 0, 90, true, false);
            return strike();
        case 84:
            if (t == 0 || t == 2) return strike();
            if (t != 1) return;
            effect("monster/stage_07/skill/07_10_skill_02", "07_10_skill_02", false, 0.15f, 0.15f, 0, 90, true, false);
            return strike();
        case 96:
            if (t == 1 || t == 2) return strike();
            if (t != 0) return;
            effect("monster/stage_08/skill/08_10_skill_01", "08_10_skill_01", false, 0.1f, 0.1f, 0, 90, true, true);
            return strike();
        case 107:
            if (t != 0) return strike();
            effect("monster/stage_09/skill/09_5stage_skill_01", "09_5stage_skill_01", false, 0.5f, 0.5f, 0, 150, true,
                   false);
            return strike();
        case 108:
            if (t == 0)
                effect("monster/stage_09/skill/09_10_skill_01", "09_10_skill_01", false, 0.4f, 0.4f, 0, 90, true, true);
            else if (t == 2)
                effect("monster/stage_09/skill/09_10_skill_03", "09_10_skill_03", false, 0.15f, 0.15f, 0, 90, true,
                       true);
            else
                return;
            return strike();
        case 119:
            effect("monster/stage_10/skill/10_05_skill_01", "10_05_skill_01", false, 0.08f, 0.06f, 0, 90, true, true);
            return strike();
        case 120:
            if (t == 0) return strike();
            if (t == 1)
                effect("monster/stage_10/skill/10_10_skill_02", "10_10_skill_02", false, 0.25f, 0.25f, 0, 90, true,
                       true);
            else if (t == 2)
                effect("monster/stage_10/skill/10_10_skill_03", "10_10_skill_03", false, 0.1f, 0.1f, 0, 90, true, true);
            else
                return;
            return strike();
        case 132:
            if (t == 0 || t == 1) return strike();
            if (t != 2) return;
            effect("monster/stage_11/skill/11_10_skill_03", "11_10_skill_03", false, 0.4f, 0.4f, 0, 90, true, true);
            return strike();
        default:
            return strike();
    }
}

void C_MON_SKILL_02::setAttackAdd() {
    // Facing right moves the box right. In the id 36, type 2 row four further hits carry it 280 in
    // all: from x 300 through 370, 440 and 510 to 580.
    const float step = m_isFacingRight ? 70.0f : -70.0f;
    if (m_nMonsterId == 36 && m_nHitType == 2) {
        m_pSprite->setPositionX(m_pSprite->getPositionX() + step);
        logBoxX();
    } else if (m_nMonsterId == 24 && m_nHitType == 1) {
        const eng::Size& size = m_pSprite->getContentSize();
        // The box grows about its centre, 20 up and 20 down per hit, so a height of 100 becomes
        // 140 and then 180 over the two further hits.
        m_pSprite->setTextureRect(eng::Rect(0, 0, size.width, size.height + 40));
        m_pSprite->setPositionX(m_pSprite->getPositionX() + step);
        logBoxX();
    }
    // The box is moved before this strike, so the hit tests the new place; other split rows strike
    // again where the box stands.
    strike();
}

void C_MON_SKILL_02::setViewClose() {
    if (m_pSkeleton) m_pSkeleton->setVisible(false);
}
