// C_MON_TEST_BOSS: the skill patterns of every boss and semi-boss id. A pattern is laid out at
// once from the positions of the moment (the boss's and the hero's); its delayed areas, moves
// and shots run on their own clocks and outlive the SkillAttack state.
#include <climits>
#include <cmath>
#include <vector>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_TEST_BOSS.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
constexpr float kPi = 3.14159265f;

// Falls back to wave 1 without a data manager, which makes the (wave - 1) * 960 offsets below come
// out as 0.
int waveNum() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getInGameWaveNum() : 1;
}
}  // namespace

// The wait is an action on the boss sprite, so stopAllActions on that sprite cancels the callback.
// Shots that a pattern queues this way are therefore lost when the boss dies or when a jump with
// stop set begins.
void C_MON_TEST_BOSS::later(float delay, std::function<void()> fn) {
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create(std::move(fn))));
}

// Lays a w by h rectangle whose strength is k times the magic attack. The values are fixed at the
// call, even when the delay is long. The flipped request counts only while the boss faces right.
void C_MON_TEST_BOSS::area(float x, float y, float w, float h, float delay, double k, bool flipped) {
    C_MON_SKILLMGR::init()->createSkill(m_pBgLayer, m_nSkillSlot, eng::Vec2(x, y), static_cast<float>(m_dAtkMagic * k),
                                        delay, 0, true, w, h, 0, m_nUnitNum, flipped && isFacingRight());
}

// The round counterpart of area: the rectangle sizes are passed as 0 and d gives the size.
void C_MON_TEST_BOSS::circle(float x, float y, float d, float delay, double k, bool flipped) {
    C_MON_SKILLMGR::init()->createSkill(m_pBgLayer, m_nSkillSlot, eng::Vec2(x, y), static_cast<float>(m_dAtkMagic * k),
                                        delay, 0, false, 0, 0, d, m_nUnitNum, flipped && isFacingRight());
}

// p is an absolute position. With stop set, whatever is queued on the sprite is dropped first, so
// such a jump has to come before any later or moveAfter call of the same pattern.
void C_MON_TEST_BOSS::jumpTo(eng::Vec2 p, float delay, float seconds, float height, bool stop) {
    if (stop) m_pSprite->stopAllActions();
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::JumpTo::create(seconds, p, height, 1)));
}

void C_MON_TEST_BOSS::moveAfter(eng::Vec2 p, float delay, float seconds, bool eased) {
    eng::ActionInterval* move = eng::MoveTo::create(seconds, p);
    if (eased) move = eng::EaseIn::create(move, 1.0f);
    m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(delay), move));
}

// The destination is captured now and not looked up again, so a hero who moves during the delay is
// not followed.
void C_MON_TEST_BOSS::blinkAfter(eng::Vec2 p, float delay) {
    later(delay, [this, p] { setTeleportation(p); });
}

// The arguments are ignored; the pattern depends on the unit number, the skill slot and the
// target. If the state change is refused, no pattern is laid and false is returned.
bool C_MON_TEST_BOSS::setSkillAttack(eng::Node*, int, float) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    changeState(C_UNITSTATE::SKILL_ATTACK);
    sound("sounds/skill_03.mp3");
    m_nAttackStep = 0;
    m_isParring = false;
    C_UNIT* target = getTargetUnit();
    // A target without a sprite is handed on as null. The pattern methods rely on this: they test
    // only the pointer and then use the sprite directly.
    layPattern(target && target->getSprite() ? target : nullptr);
    specialEffect();
    return true;
}

void C_MON_TEST_BOSS::specialEffect() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm || dm->getSelectMapNum() != 5 || dm->getSelectStageNum() != 5) return;
    // The skeleton is built on first use and kept. Later skill attacks move it to the boss and
    // replay the animation instead of adding another node.
    if (!m_pSkillEffect) {
        m_pSkillEffect = eng::SkeletonNode::createWithFiles("monster/stage_22/22_dragon_knight_skill_01.json",
                                                            "monster/stage_22/22_dragon_knight_skill_01.atlas", 1.0f);
        m_pSkillEffect->setTimeScale(1);
        if (m_pBgLayer) m_pBgLayer->addChild(m_pSkillEffect, INT_MAX - 1);
    }
    m_pSkillEffect->setPosition(m_pSprite->getPositionX(), 80);
    m_pSkillEffect->setScale(0.1f);
    m_pSkillEffect->setAnimation(0, "skill_attack_01", false);
}

// Unit numbers run in groups of twelve: remainder 11 is a semi-boss (11, 23, up to 143) and
// remainder 0 a boss (12, 24, up to 144). Numbers above 144 share a single area in front of the
// boss, and other numbers lay nothing.
void C_MON_TEST_BOSS::layPattern(C_UNIT* target) {
    const int id = m_nUnitNum;
    if (id > 144) {
        area(m_pSprite->getPositionX() + ahead(m_fAttackArea + 10), 90, 150, 100, 0, 4, false);
        return;
    }
    if (id % 12 == 11) return laySemiBossPattern(target);
    // The slot is limited to 0 to 2 because layBossPattern builds its case number from it.
    if (id % 12 == 0 && m_nSkillSlot >= 0 && m_nSkillSlot <= 2) layBossPattern(target);
}

void C_MON_TEST_BOSS::laySemiBossPattern(C_UNIT* target) {
    const float bx = m_pSprite->getPositionX(), A = m_fAttackArea;
    const bool left = !isFacingRight();
    // Without a target hx is a mere 0, so a case may use it only after testing target.
    const float hx = target ? target->getSprite()->getPositionX() : 0;
    switch (m_nUnitNum) {
        case 11:
            // Lands 30 units to the right of the hero when facing left and 30 to the left when
            // facing right, so a boss that faces him stops just short. The area below is still
            // measured from the place where the jump began.
            if (target) jumpTo(eng::Vec2(left ? hx + 30 : hx - 30, 90), 0, 1, 40, true);
            return area(bx + ahead(A + 100), 90, 180, 180, 0, 4, false);
        case 23:
            if (target) moveAfter(eng::Vec2(left ? hx + 40 : hx - 40, 90), 0.1f, 0.3f, true);
            for (float t : {0.0f, 0.3f, 0.6f}) area(bx + ahead(A + 50), 90, 150, 120, t, 4, false);
            return;
        case 35: {
            if (!target) return;
            // The three areas sweep through the hero, away from the boss. With the boss at 300 and
            // the hero at 500 the step is 60, giving 440, 500 and 560, each 0.1 seconds after the
            // one before.
            const float step = hx > bx ? 60.0f : -60.0f;
            for (int k = 0; k < 3; ++k) area(hx - step + step * k, 90, 80, 120, 0.1f * k, 4, false);
            return;
        }
        case 47: return area(bx + ahead(A + 30), 90, 240, 100, 0, 4, false);
        case 59:
            area(bx, 90, 150, 300, 0, 4, false);
            return summonGuards();
        case 71:
            for (int k = 0; k < 3; ++k) area(bx + ahead(60 + 80 * k), 90, 80, 100, 0.1f * k, 4, false);
            return;
        case 83:
            // The move waits one second, while the eight circles have delays from 0 to 0.7, so the
            // boss sets off after the last of them is due. The circles lie 25 apart at a size of
            // 150 and overlap heavily, each at single strength.
            if (target) moveAfter(eng::Vec2(bx + ahead(250), 90), 1, 1, false);
            for (int k = 0; k < 8; ++k) circle(bx + ahead(60 + 25 * k), 90, 150, 0.1f * k, 1, false);
            return;
        case 95:
            if (target) moveAfter(eng::Vec2(bx + ahead(220), 90), 1, 1, false);
            for (int k = 0; k < 8; ++k) area(bx + ahead(A + 30 * k), 90, 200, 110, 0.1f * k, 1, false);
            return;
        case 107:
            for (int k = 0; k < 3; ++k) circle(bx + ahead(A + 40 + 100 * k), 90, 140, 0.5f * k, 4, false);
            return;
        case 119:
            for (int k = 0; k < 3; ++k) area(bx + ahead(40 + 100 * k), 90, 120, 180, 0.1f * k, 2, true);
            return;
        case 131:
            // Seven areas on one spot, 0.05 seconds apart, make a burst spread over 0.3 seconds.
            for (int k = 0; k < 7; ++k) area(bx + ahead(A + 40), 90, 120, 80, 0.05f * k, 2, false);
            return;
        case 143: return circle(bx, 50, 350, 0, 4, false);
        default: return;
    }
}

// Places the areas, moves and shots of one boss skill. As in the semi-boss patterns, positions are
// read once at the start, so areas aimed at the hero mark where he stood then.
void C_MON_TEST_BOSS::layBossPattern(C_UNIT* target) {
    const float bx = m_pSprite->getPositionX(), A = m_fAttackArea;
    const bool left = !isFacingRight();
    const float hx = target ? target->getSprite()->getPositionX() : 0;
    const int slot = m_nSkillSlot;
    // The unit number and the slot form one key: 121 is unit 12 with slot 1, and 1442 is unit 144
    // with slot 2. A slot above 9 would run into another unit's numbers.
    switch (m_nUnitNum * 10 + slot) {
        case 120:
            for (int k = 0; k < 3; ++k) area(bx + ahead(A + 40 + 40 * k), 90, 110, 110, 0.5f * k, 4, false);
            return;
        case 121:
            if (!target) return;
            jumpTo(eng::Vec2(left ? hx + 40 : hx - 40, 90), 0.5f, 0.5f, 50, true);
            // These areas start from the landing point, not from bx. Facing left with the hero at
            // 400, the jump ends at 440 and the areas lie A + 30 ahead of that.
            for (float t : {0.0f, 0.3f, 0.6f}) area(hx + (left ? 40 : -40) + ahead(A + 30), 90, 140, 150, t, 4, false);
            return;
        case 122:
            // Three areas, each larger, farther out and 0.1 seconds later than the one before,
            // read as a spreading wave.
            area(bx + ahead(A + 10), 90, 90, 90, 0, 4, false);
            area(bx + ahead(A + 40), 90, 100, 100, 0.1f, 4, false);
            return area(bx + ahead(A + 70), 90, 130, 130, 0.2f, 4, false);
        case 240:
            later(1, [this] { setBulletAttack(24); });
            return area(bx, 90, 280, 150, 0, 4, false);
        case 241: return area(bx + ahead(50), 90, 80, 80, 0, 4, true);
        case 242: return area(bx + ahead(A + 40), 90, 200, 150, 0, 4, false);
        case 360: return circle(bx, 30, 240, 0, 4, false);
        case 361: return area(bx + ahead(A + 40), 90, 230, 80, 0, 4, true);
        case 362: return circle(bx, 90, 140, 0, 4, true);
        case 480:
            for (float t : {1.0f, 1.2f, 1.4f}) later(t, [this] { setBulletAttack(48); });
            return;
        case 481:
            if (!target) return;
            // The delay of 0.1 and the flight of 0.9 bring the boss down on the hero's earlier
            // position after one second.
            jumpTo(eng::Vec2(hx, 90), 0.1f, 0.9f, 80, true);
            return area(hx, 90, 300, 120, 0.1f, 4, false);
        case 482:
            if (!target) return;
            blinkAfter(eng::Vec2(left ? hx + 50 : hx - 50, 90), 0.5f);
            return circle(hx + ahead(10), 70, 170, 0, 2, true);
        case 600:
            if (target) moveAfter(eng::Vec2(left ? bx + 40 : bx - 40, 90), 0.1f, 0.1f, true);
            // Eight shots, from 1.0 to 1.7 seconds after the start.
            for (int k = 0; k < 8; ++k) later(1 + 0.1f * k, [this] { setBulletAttack(60); });
            return;
        case 601:
            if (!target) return;
            blinkAfter(eng::Vec2(left ? hx + 20 : hx - 20, 90), 0.5f);
            return area(hx, 90, 220, 80, 0, 4, false);
        case 602:
            if (target) {
                C_BULLET* b = C_BULLETMGR::init()->createBullet(1051, static_cast<float>(m_dAtkSmall), m_nProp,
                                                                m_nUnitNum);
                if (b && b->getSprite()) {
                    // The shot starts at 1100 times the wave number and drifts 1100 to the left in
                    // ten seconds: in wave 2 it goes from 2200 to 1100.
                    b->getSprite()->setPosition(waveNum() * 1100.0f, 240);
                    if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
                    b->getSprite()->runAction(eng::MoveBy::create(10, eng::Vec2(-1100, 0)));
                }
            }
            return area(bx, 190, 140, 140, 0, 4, false);
        case 720:
            if (target) area(hx, 90, 120, 180, 0, 2, false);
            return;
        case 721: return area(bx + ahead(A + 70), 90, 320, 90, 0, 4, false);
        case 722: return area(bx, 90, 340, 160, 0, 4, false);
        case 840:
            if (!target) return;
            blinkAfter(eng::Vec2(hx, 90), 0.1f);
            for (float t : {0.0f, 0.2f}) area(hx, 90, 400, 240, t, 2, false);
            return;
        case 841:
            for (int k = 0; k < 5; ++k) area(bx + ahead(A + 30 + 100 * k), 90, 200, 200, 0.5f * k, 2, false);
            return;
        case 842: return area(bx + ahead(A + 50), 90, 260, 200, 0, 4, false);
        case 960:
            if (target) area(hx, 90, 200, 100, 0, 2, true);
            return;
        case 961:
            if (!target) return;
            rockFall();
            return area(bx + ahead(80), 90, 200, 300, 0, 4, false);
        case 962:
            if (!target) return;
            rockFall();
            return circle(bx, 10, 350, 0, 4, false);
        case 1080: return area(bx, 90, 340, 120, 0, 4, true);
        case 1081:
            // Each shot of setSkillBulletAttack advances this counter to move its aim. It has to
            // restart here, or a second volley would carry on where the last one ended.
            m_nVolleyCount = 0;
            for (int k = 0; k < 11; ++k) later(0.15f * k, [this] { setSkillBulletAttack(108, 1); });
            return;
        case 1082:
            if (target) area(hx, 90, 200, 250, 0, 4, true);
            return;
        case 1200: return area(bx + ahead(A + 70), 90, 240, 200, 0, 4, false);
        case 1201:
            if (target) circle(hx, -10, 300, 0, 4, true);
            return;
        case 1202: {
            if (!target) return;
            std::vector<int> r(20);
            // Slots are drawn with repeats, so some spots may be struck twice and others not at
            // all. They cover bx - 500 to bx + 450 in steps of 50; a roll of 3 gives bx - 350.
            for (int& v : r) v = eng::crand() % 20;
            for (int k = 0; k < 20; ++k) area(bx - 500 + 50 * r[k], 90, 60, 100, 0.1f * k, 1, false);
            return;
        }
        case 1320:
            if (!target) return;
            moveAfter(eng::Vec2(bx + ahead(430), 90), 1.01f, 1, true);
            for (int k = 0; k < 8; ++k) area(bx + ahead(10 + 60 * k), 90, 80, 100, 0.1f * k, 1, false);
            return;
        case 1321: return circle(bx + ahead(A + 50), 50, 210, 0, 4, false);
        case 1322:
            if (!target) return;
            jumpTo(eng::Vec2(hx, 90), 0.1f, 0.9f, 100, true);
            return area(hx, 90, 360, 120, 0, 4, false);
        case 1440:
            stepAway(target);
            for (int k = 0; k < 5; ++k) later(0.5f * k, [this] { setSkillBulletAttack(144, 0); });
            area(bx + ahead(A + 40), 90, 150, 120, 0, 3, false);
            // Four more areas follow on the spot of the first, 0.075 seconds apart and slightly
            // lower, so standing there means up to five hits.
            for (int k = 1; k <= 4; ++k) area(bx + ahead(A + 40), 90, 150, 100, 0.075f * k, 3, false);
            return;
        case 1441:
            for (int k = 0; k < 15; ++k) later(0.3f * k, [this] { setSkillBulletAttack(144, 1); });
            return area(bx, 90, 440, 400, 0, 5, false);
        case 1442:
            stepAway(target);
            for (int k = 0; k < 5; ++k) later(0.5f * k, [this] { setSkillBulletAttack(144, 2); });
            // setSkillAttack started this sound just before laying the pattern; it is cut off so
            // that the dragon sound replaces it.
            C_SOUND_MGR::getInstance()->stopEffect(std::string("sounds/skill_03.mp3"));
            sound("sounds/dragon_01.mp3");
            for (int k = 0; k < 8; ++k) area(bx + ahead(A + 10 + 40 * k), 90, 60, 100, 0.1f * k, 2, false);
            return;
        default: return;
    }
}

// Calls three to six monsters of id 51 and one of id 52. The limit is tested once beforehand, so a
// count of 14 may grow to 21. Without a hero there is no home position to give them, and nobody is
// called.
void C_MON_TEST_BOSS::summonGuards() {
    C_UNITMGR* units = C_UNITMGR::init();
    if (units->getMonCount() > 14) return;
    C_UNIT* hero = units->getHero();
    if (!hero || !hero->getSprite()) return;
    const float bx = m_pSprite->getPositionX();
    const eng::Vec2 home(hero->getSprite()->getPositionX(), 90);
    auto call = [&](int id) {
        // The five possible places run from bx + 75 down to bx - 45 in steps of 30, so guards can
        // share a place.
        units->createMon(m_pBgLayer, eng::Vec2(bx + 75 - (eng::crand() % 5) * 30, 90), home, id, m_nLevel, 0, 70, 0,
                         eng::Rect(0, 0, 80, 60), 1, 1, false, 0, 0);
    };
    const int n = 3 + eng::crand() % 4;
    for (int i = 0; i < n; ++i) call(51);
    // The result is dropped, but the draw still advances the random sequence; removing it would
    // shift the rolls that follow.
    eng::crand();
    call(52);
}

// Drops twenty rocks over the current wave, each with a dust animation below it. It needs no
// target, and the strength passed is a fixed 2000 instead of one of the boss's attack values.
void C_MON_TEST_BOSS::rockFall() {
    const int wave = waveNum();
    float x[20];
    // A roll of 3 in wave 2 gives 150 + 50 + 960 = 1160. The places are drawn first so that rock
    // and dust can share the same x.
    for (float& v : x) v = static_cast<float>((eng::crand() % 20) * 50 + 50 + (wave - 1) * 960);
    for (int k = 0; k < 20; ++k) {
        C_BULLET* b = C_BULLETMGR::init()->createBullet(108, 2000, 0, 0);
        if (b && b->getSprite()) {
            b->getSprite()->setPosition(x[k], 340);
            if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
            // Rocks start 0.1 seconds apart and fall from 340 to 60 in two seconds, so the last
            // one arrives after about 3.9 seconds.
            b->getSprite()->runAction(eng::Sequence::create(
                eng::DelayTime::create(0.1f * k),
                eng::EaseIn::create(eng::MoveBy::create(2, eng::Vec2(0, -280)), 3.0f)));
        }
        auto* dust = eng::SkeletonNode::createWithFiles("monster/object/8stage_object_dust.json",
                                                        "monster/object/8stage_object_dust.atlas", 1.0f);
        dust->setAnimation(0, "8stage_object_dust", true);
        dust->setTimeScale(1);
        dust->setScale(0.5f);
        dust->setPosition(x[k], 90);
        dust->runAction(eng::Sequence::create(eng::DelayTime::create(2), eng::RemoveSelf::create()));
        if (m_pBgLayer) m_pBgLayer->addChild(dust, INT_MAX);
    }
}

// Moves the boss 50 units away from the hero ahead of a pattern, but only when it stands clear of
// the wave's edges. With left and right wave number both 1, x must lie between 10 and 910.
void C_MON_TEST_BOSS::stepAway(C_UNIT* target) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    const eng::Vec2 p = m_pSprite->getPosition();
    if (p.x <= dm->getInGameWaveLeftNum() * 960 - 950 || p.x >= dm->getInGameWaveRightNum() * 960 - 50) return;
    C_UNIT* hero = target ? target : C_UNITMGR::init()->getHero();
    // Without a hero sprite hx equals the boss's own x, and the comparison below then sends it to
    // the left.
    const float hx = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : p.x;
    m_pSprite->runAction(eng::MoveTo::create(0.2f, eng::Vec2(p.x > hx ? p.x + 50 : p.x - 50, p.y)));
}

// Handles unit 108 with slot 1 and unit 144 with any slot; other calls do nothing. It usually runs
// from a delayed callback, so the target is looked up afresh and may be gone by then.
void C_MON_TEST_BOSS::setSkillBulletAttack(int id, int slot) {
    const float magic4 = static_cast<float>(m_dAtkMagic * 4);
    if (id == 108 && slot == 1) {
        C_UNIT* target = getTargetUnit();
        if (!target || !target->getSprite()) return;
        const eng::Vec2 me = m_pSprite->getPosition();
        const float hy = target->getSprite()->getPositionY();
        C_BULLET* b = C_BULLETMGR::init()->createBullet(1081, magic4, m_nProp, 1081);
        if (!b || !b->getSprite()) return;
        eng::Sprite* s = b->getSprite();
        s->setPosition(me.x, me.y + 500);
        if (m_pBgLayer) m_pBgLayer->addChild(s, INT_MAX);
        const int n = m_nVolleyCount;
        // The aim walks 100 units per shot from 500 behind the boss to 500 ahead: facing right,
        // shot 0 aims at me.x - 500 and shot 10 at me.x + 500. Of the target only the height is
        // used.
        const float aimX = isFacingRight() ? me.x - 500 + 100 * n : me.x + 500 - 100 * n;
        // The angle, in degrees, points from the aim back to the shot, hence the 180 added for the
        // flight. Shot 5 has its aim straight below: a is 90, the flight 270 and the rotation 0.
        const float a = std::atan2(s->getPositionY() - hy, s->getPositionX() - aimX) * 180.0f / kPi;
        b->setRadian(a + 180);
        s->setRotation(90 - a);
        b->setSpeed(700);
        // Reached only when a shot was really created, so a failed one leaves no gap in the sweep.
        ++m_nVolleyCount;
        return;
    }
    if (id != 144) return;
    C_BULLET* b = C_BULLETMGR::init()->createBullet(112, magic4, 0, 0);
    if (!b || !b->getSprite()) return;
    // Appears at height 190 on one of twenty places, 0 to 950 from the left end of the wave.
    b->getSprite()->setPosition(static_cast<float>((eng::crand() % 20) * 50 + (waveNum() - 1) * 960), 190);
    if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
}
