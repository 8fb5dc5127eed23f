// C_MON_RAID_RUVIR: the idle logic and its pattern choice, the attacks and bullets, and the skill
// areas of its patterns (the Ruvir's own nine and the table of the other rows).
#include <climits>
#include <cmath>
#include <vector>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_RAID_RUVIR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

// Cuts the field into strips 100 wide and turns the hero's strip into a blow number. A hero at x
// 650 gives k = 5, so pattern 5 on the right; at x 250 k is 1, so pattern 1 on the left. Where the
// strip has no blow on that side, one of the side's three is drawn.
int C_MON_RAID_RUVIR::choosePattern(int body, float ruvirX, float heroX) {
    const int x = static_cast<int>(heroX);
    const int k = x / 100 - 1;
    // Drawn before the switch, so even a body without hands uses up one random number. A draw of
    // 0, one in four, picks the hand's skill instead of a blow.
    const int r = eng::crand() & 3;
    auto left = [&] { return r == 0 ? 7 : (x >= 500 || k < 1) ? 1 + eng::crand() % 3 : k; };
    auto right = [&] { return r == 0 ? 8 : x >= 800 ? 4 + eng::crand() % 3 : k >= 4 ? k : 4 + eng::crand() % 3; };
    switch (body) {
        // With both hands the hero's side decides; at exactly the same x the left hand strikes.
        case BOTH_HANDS: return ruvirX < heroX ? right() : left();
        case RIGHT_HAND_GONE: return left();
        case LEFT_HAND_GONE: return right();
        case NO_HANDS: return 9;
        // A sealed body has no pattern; updateIdleState does not ask for one before BOTH_HANDS.
        default: return 0;
    }
}

// Does nothing until the Idle time has run out and there is a target with a sprite. It returns
// true on every path, acting or not.
bool C_MON_RAID_RUVIR::updateIdleState(float dt) {
    m_fStateTimer -= dt;
    C_UNIT* target = getTargetUnit();
    if (m_fStateTimer >= 0 || !target || !target->getSprite()) return true;
    if (m_isRanged) {
        // The reach table is filled for patterns 0 to 2; a pattern number outside that range uses
        // the first reach.
        if (reaches(target, m_fPatternReach[m_nSkillPattern >= 0 && m_nSkillPattern < 3 ? m_nSkillPattern : 0])) {
            m_pSprite->stopAllActions();
            // A skill timer below zero means ready. The next wait is 2.0 to 9.9 seconds, and it is
            // set whether or not setSkillAttack accepts the cast.
            if (m_fSkillTimer < 0) {
                m_fSkillTimer = 2 + static_cast<float>(eng::crand() % 80) * 0.1f;
                setSkillAttack(m_pBgLayer, 1, 0);
            } else {
                setTarget(target);
            }
        } else if (!target->isDie() && reaches(target, m_fRange)) {
            setTarget(target);
        }
        return true;
    }
    if (target->isDie()) {
        // Heads for the target's x but keeps the height of the Ruvir's own home position.
        const eng::Vec2 to(target->getSprite()->getPositionX(), m_homePos.y);
        if (rowInt(m_nUnitNum, 10) != 0)
            setRun(to);
        else
            setWalk(to);
        return true;
    }
    // Three things must hold: the skill wait is over, no blow combo is under way, and the seal is
    // broken. While sealed the body never casts from here.
    if (m_fSkillTimer < 0 && m_nAttackCombo == 0 && m_nBodyState >= BOTH_HANDS) {
        // The pattern and the state length must be stored before setSkillAttack, since entering
        // the state plays the animation by m_nSkillPattern and the areas are laid by it.
        m_nSkillPattern = choosePattern(m_nBodyState, m_pSprite->getPositionX(), target->getSprite()->getPositionX());
        if (m_nBodyState == NO_HANDS) showBossBar();
        // The hand skills get the longer state; their last area comes 1.2 seconds after the cast,
        // that of pattern 9 after 0.6.
        m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = m_nSkillPattern == 7 || m_nSkillPattern == 8 ? 3.0f : 2.0f;
        setSkillAttack(m_pBgLayer, m_nSkillPattern, 0);
        // Waits 2.0 to 4.9 seconds, also after a cast that was refused, so a refusal is not tried
        // again on the next frame.
        m_fSkillTimer = 2 + static_cast<float>(eng::crand() % 30) * 0.1f;
    }
    return true;
}

// Two clocks run side by side: runAttackTimers tells when the blow lands, m_fStateTimer when the
// state ends. A ranged row fires a bullet at the first, a melee row strikes the heroes within its
// attack area.
bool C_MON_RAID_RUVIR::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (runAttackTimers(dt)) {
        if (getTargetUnit()) {
            if (m_isRanged)
                setBulletAttack(m_nUnitNum);
            else
                C_UNITMGR::init()->groupAttackCollisionHero(this, rollDamage(), 0, m_fAttackArea);
        } else {
            // The target went away before the blow landed, so the attack is dropped without
            // damage.
            changeState(C_UNITSTATE::IDLE);
        }
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        setIdle();
    }
    return true;
}

bool C_MON_RAID_RUVIR::updateDashAttackState(float dt) {
    // Ranged rows keep the base class's dash attack; the rest mirrors updateAttackState without
    // the bullet.
    if (m_isRanged) return C_MON_WEEK_DRAGON::updateDashAttackState(dt);
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (runAttackTimers(dt)) {
        if (getTargetUnit())
            C_UNITMGR::init()->groupAttackCollisionHero(this, rollDamage(), 0, m_fAttackArea);
        else
            changeState(C_UNITSTATE::IDLE);
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        setIdle();
    }
    return true;
}

// Needs a target even for unit 60, whose bullet flies straight and takes no aim from it.
void C_MON_RAID_RUVIR::setBulletAttack(int unitNumber) {
    C_UNIT* target = getTargetUnit();
    if (!target || !target->getSprite()) return;
    C_BULLETMGR* bullets = C_BULLETMGR::init();
    // A positive x scale means the skeleton faces left, so `ahead` stands for left and its offsets
    // are negative.
    const bool ahead = !(m_pSkeleton && m_pSkeleton->getScaleX() < 0);  // facing left
    const eng::Vec2 p = m_pSprite->getPosition();
    if (unitNumber == 60) {
        C_BULLET* b = bullets->createBullet(1, static_cast<float>(m_dAtkSmall), m_nProp, unitNumber);
        if (!b || !b->getSprite()) return;
        b->getSprite()->setPosition(p.x + (ahead ? -45 : 45), 130);
        if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
        // Covers 800 in five seconds, a steady 160 per second along the ground, wherever the
        // target moves.
        b->getSprite()->runAction(eng::Sequence::create(eng::DelayTime::create(0),
                                                        eng::MoveBy::create(5.0f, eng::Vec2(ahead ? -800 : 800, 0))));
        if (!ahead) b->getSprite()->setRotation(180);
        return;
    }
    C_BULLET* b = bullets->createBullet(unitNumber == 108 ? 3 : 4, static_cast<float>(m_dAtkSmall), m_nProp, unitNumber);
    if (!b || !b->getSprite()) return;
    const eng::Vec2 at(p.x + (ahead ? -40 : 40), p.y + m_pSprite->getContentSize().height * 0.5f);
    b->getSprite()->setPosition(at);
    if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
    const eng::Vec2 aim = target->getSprite()->getPosition();
    // The angle of the line from the target back to the bullet, in degrees. With the target
    // straight to the left it is 0, and the added 180 turns the flight towards the target;
    // setRadian is given degrees here.
    const float a = static_cast<float>(std::atan2(at.y - aim.y, at.x - aim.x) * 57.29577951308232);
    b->setRadian(a + 180);
    b->getSprite()->setRotation(-a);
    b->setSpeed(100);
}

// --- Skills

bool C_MON_RAID_RUVIR::setSkillAttack(eng::Node* layer, int pattern, float) {
    // Refuses before anything is touched: on false no area is laid, no sound is played and the
    // combo is kept.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    changeState(C_UNITSTATE::SKILL_ATTACK);
    sound("sounds/skill_03.mp3");
    // With the combo at zero, the Idle that follows lasts 0.2 to 1.0 seconds rather than 0.001.
    m_nAttackCombo = 0;
    m_isParring = false;
    // Unit 3 has its areas in layRuvirAreas and no entry in rowAreas, so the call after this one
    // adds nothing for it.
    if (m_nUnitNum == 3 && pattern >= 1 && pattern <= 9) layRuvirAreas(layer, pattern);
    layRowAreas(layer);
    C_DATA_MANAGER* dm = store();
    if (dm && dm->getSelectMapNum() == 5 && dm->getSelectStageNum() == 5 && layer) {
        // Looked up by name so that each cast moves and replays one node instead of adding
        // another. The cast to SkeletonNode below relies on no other kind of child bearing that
        // name.
        eng::Node* effect = layer->getChildByName("ruvir_stage_skill");
        if (!effect) {
            auto* sk = eng::SkeletonNode::createWithFiles("monster/stage_22/22_dragon_knight_skill_01.json",
                                                          "monster/stage_22/22_dragon_knight_skill_01.atlas", 1.0f);
            sk->setTimeScale(1);
            sk->setName("ruvir_stage_skill");
            layer->addChild(sk, INT_MAX - 1);
            effect = sk;
        }
        effect->setPosition(m_pSprite->getPositionX(), 80);
        effect->setScale(0.1f);
        static_cast<eng::SkeletonNode*>(effect)->setAnimation(0, "skill_attack_01", false);
    }
    return true;
}

namespace {
// One area of the Ruvir's own patterns. A box uses w and h, a circle r; k multiplies the magic
// attack and delay is in seconds after the cast.
struct Area {
    bool circle;
    float dx;  // from the Ruvir's x, screen directions
    float w, h, r;
    float k;
    float delay;
};
}  // namespace

void C_MON_RAID_RUVIR::layRuvirAreas(eng::Node* layer, int pattern) {
    std::vector<Area> areas;
    // Indexed by pattern; entry 0 just keeps the numbering in line. Signs give the side: pattern 1
    // strikes 260 to the left of the body, pattern 4 strikes 90 to the right.
    static const float blows[7] = {0, -260, -190, -70, 90, 170, 270};
    if (pattern <= 6) areas.push_back({false, blows[pattern], 140, 140, 0, 4, 0});
    if (pattern == 7 || pattern == 8) {
        const float side = pattern == 7 ? -1.0f : 1.0f;
        areas.push_back({false, side * (pattern == 7 ? 190 : 170), 140, 140, 0, 4, 0});
        // After the first heavy box, five smaller ones run back towards the body: pattern 7 lays
        // them at -150 after 0.8 seconds, -110 after 0.9, and so on to the body itself after 1.2.
        const float near[5] = {150, 110, 70, 30, 0};
        for (int i = 0; i < 5; ++i) areas.push_back({false, side * near[i], 80, 80, 0, 2, 0.8f + 0.1f * i});
    }
    if (pattern == 9)
        for (int i = 0; i < 7; ++i) areas.push_back({true, 0, 0, 0, 100.0f + 50 * i, 1, 0.1f * i});
    C_MON_SKILLMGR* skills = C_MON_SKILLMGR::init();
    const float x = m_pSprite->getPositionX();
    for (const Area& a : areas)
        skills->createSkill(layer, m_nSkillPattern, eng::Vec2(x + a.dx, pattern == 9 ? -30.0f : 90.0f),
                            static_cast<float>(m_dAtkMagic * a.k), a.delay, 0, !a.circle, a.w, a.h, a.r, m_nUnitNum,
                            false);
}

namespace {
// One row of the other units' areas: `from` F forward beyond the attack area, S forward without
// it (negative: backward), X the body's own x.
struct RowArea {
    int unit;
    int pattern;  // -1: any
    char from;
    float n;
    bool circle;
    float w, h;  // or the radius of a circle in w
    float k;
    // Each delay lays one more area with the same place, size and factor.
    std::vector<float> delays;
};

// Built once and shared. All rows that match unit and pattern are laid, so a skill may span
// several rows. Units 108 and 144 leave one pattern out here because layRowAreas lays it in code.
const std::vector<RowArea>& rowAreas() {
    static const std::vector<RowArea> rows = {
        {11, -1, 'F', 30, false, 130, 130, 4, {0}},
        {12, 0, 'F', 30, false, 100, 100, 4, {0}},
        {12, 0, 'F', 80, false, 100, 100, 4, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
        {12, 1, 'F', 30, false, 140, 150, 4, {0, 0.3f, 0.6f}},
        {12, 2, 'F', 10, false, 90, 90, 4, {0}},
        {12, 2, 'F', 40, false, 100, 100, 4, {0.1f}},
        {12, 2, 'F', 70, false, 130, 130, 4, {0.2f}},
        {23, -1, 'F', 20, false, 130, 120, 2, {0, 0.3f, 0.6f}},
        {24, 0, 'F', 40, false, 140, 150, 4, {0}},
        {24, 1, 'S', 50, false, 60, 100, 4, {0}},
        {24, 1, 'S', 100, false, 60, 100, 4, {0.15f}},
        {24, 1, 'S', 150, false, 60, 100, 4, {0.3f}},
        {24, 2, 'F', 40, false, 210, 180, 4, {0}},
        {35, -1, 'F', 40, false, 100, 120, 2, {0}},
        {35, -1, 'F', 40, false, 120, 120, 2, {0.1f}},
        {35, -1, 'F', 40, false, 140, 120, 2, {0.2f}},
        {36, 0, 'F', 20, false, 200, 180, 4, {0}},
        {36, 1, 'F', 50, true, 160, 0, 4, {0}},
        {36, 2, 'F', 40, true, 180, 0, 1, {0, 0.075f, 0.15f, 0.225f, 0.3f}},
        {47, -1, 'F', 20, false, 140, 100, 4, {0}},
        {48, 0, 'F', 40, false, 120, 200, 4, {0}},
        {48, 1, 'F', 10, false, 100, 200, 4, {0}},
        {48, 2, 'F', 40, true, 140, 0, 4, {0}},  // as unit 107
        {59, -1, 'X', 0, false, 150, 300, 4, {0}},
        {60, 0, 'F', 10, false, 100, 80, 1, {0, 0.05f, 0.1f, 0.15f}},
        {60, 1, 'F', 15, false, 160, 80, 4, {0}},
        {60, 2, 'F', 30, false, 140, 140, 4, {0}},
        {71, -1, 'F', 40, false, 210, 70, 4, {0}},
        {72, 0, 'F', 10, false, 80, 80, 2, {0}},
        {72, 0, 'F', 70, false, 80, 80, 2, {0.1f}},
        {72, 0, 'F', 130, false, 80, 80, 2, {0.2f}},
        {72, 0, 'F', 190, false, 80, 80, 2, {0.3f}},
        {72, 0, 'F', 250, false, 80, 80, 2, {0.4f}},
        {72, 1, 'F', 70, false, 320, 80, 4, {0}},
        {72, 2, 'X', 0, false, 340, 160, 4, {0}},
        {83, -1, 'F', 30, false, 180, 110, 1, {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f}},
        {84, 0, 'F', 30, false, 400, 250, 2, {0, 0.2f}},
        {84, 1, 'F', 30, false, 200, 300, 4, {0}},
        {84, 2, 'F', 50, false, 220, 200, 4, {0}},
        {95, -1, 'F', 30, false, 200, 110, 1, {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f}},
        {96, 0, 'F', 40, false, 100, 100, 2, {0}},
        {96, 0, 'F', 60, false, 100, 100, 2, {0.1f}},
        {96, 0, 'F', 20, false, 100, 100, 2, {0.2f}},
        {96, 1, 'F', 30, false, 140, 300, 4, {0}},
        {96, 2, 'X', 0, true, 300, 0, 4, {0}},
        {107, -1, 'F', 40, true, 140, 0, 4, {0}},
        {108, 0, 'X', 0, false, 340, 120, 4, {0}},
        {108, 2, 'F', 100, false, 200, 300, 4, {0}},
        {119, -1, 'F', 10, false, 40, 160, 2, {0}},
        {119, -1, 'F', 35, false, 40, 160, 2, {0.1f}},
        {119, -1, 'F', 60, false, 40, 160, 2, {0.2f}},
        {119, -1, 'F', 85, false, 40, 160, 2, {0.3f}},
        {120, 0, 'F', 70, false, 240, 200, 4, {0}},
        {120, 1, 'X', 0, true, 320, 0, 4, {0}},
        {120, 2, 'X', 0, false, 380, 100, 4, {0, 0.4f, 0.8f}},
        {131, -1, 'F', 80, false, 100, 70, 2, {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f}},
        {132, 0, 'F', 30, false, 280, 250, 4, {0}},
        {132, 1, 'F', 60, true, 200, 0, 4, {0}},
        {132, 2, 'X', 0, true, 300, 0, 4, {0}},
        {143, -1, 'X', 0, true, 340, 0, 4, {0}},
        {144, 0, 'F', 70, false, 160, 120, 3, {0}},
        {144, 0, 'F', 70, false, 160, 100, 3, {0.075f, 0.15f, 0.225f, 0.3f}},
        {144, 1, 'X', 0, false, 440, 400, 5, {0}},
    };
    return rows;
}
}  // namespace

// Special cases first, then the table, then the extras of units 59 and 60. The pattern comes from
// m_nSkillPattern, so it has to be current when setSkillAttack is called.
void C_MON_RAID_RUVIR::layRowAreas(eng::Node* layer) {
    C_MON_SKILLMGR* skills = C_MON_SKILLMGR::init();
    const float x = m_pSprite->getPositionX();
    const float forward = m_pSkeleton && m_pSkeleton->getScaleX() > 0 ? -1.0f : 1.0f;
    const int unit = m_nUnitNum, p = m_nSkillPattern;
    auto lay = [&](char from, float n, bool circle, float w, float h, float k, float delay) {
        // Facing left from x 400 with an attack area of 50, 'F' 30 lands at 400 - 80 = 320, while
        // 'S' 30 lands at 370.
        const float at = from == 'X' ? x : from == 'S' ? x + forward * n : x + forward * (n + m_fAttackArea);
        skills->createSkill(layer, p, eng::Vec2(at, 90), static_cast<float>(m_dAtkMagic * k), delay, 0, !circle,
                            circle ? 0 : w, circle ? 0 : h, circle ? w : 0, unit, false);
    };
    // Moves the body forward shortly after the cast. The areas were placed from the x read above,
    // so they do not travel with it.
    auto lunge = [&](float n, float d) {
        if (!getTargetUnit()) return;
        m_pSprite->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1f),
            eng::EaseIn::create(eng::MoveBy::create(d, eng::Vec2(forward * n, 0)), 1.0f)));
    };
    // Units from 145 on share one plain box and skip the table.
    if (unit >= 145) {
        lay('F', 10, false, 150, 100, 4, 0);
        return;
    }
    if (unit == 11 || (unit == 12 && p == 1)) lunge(30, 0.5f);
    if (unit == 23) lunge(20, 0.3f);
    if (unit == 144 && p == 2) {
        // setSkillAttack has just started this sound; it is cut off so that the other one replaces
        // it.
        C_SOUND_MGR::getInstance()->stopEffect(std::string("sounds/skill_03.mp3"));
        sound("sounds/dragon_01.mp3");
        // Eight boxes run forward from 10 to 290 beyond the attack area, the last after 0.7
        // seconds.
        for (int i = 0; i < 8; ++i) lay('F', 10.0f + 40 * i, false, 60, 100, 2, 0.1f * i);
        return;
    }
    if (unit == 108 && p == 1) {
        // A sweep through the body: it starts 200 behind, passes the body's x at the sixth box and
        // ends 200 ahead after half a second.
        for (int i = 0; i < 11; ++i) lay('S', -200.0f + 40 * i, false, 60, 140, 4, 0.05f * i);
        return;
    }
    for (const RowArea& a : rowAreas())
        if (a.unit == unit && (a.pattern < 0 || a.pattern == p))
            for (float delay : a.delays) lay(a.from, a.n, a.circle, a.w, a.h, a.k, delay);
    if (unit == 59) summonDolls(layer);
    // Four bullets on top of the areas, at 1.0, 1.1, 1.2 and 1.3 seconds. They hang on the
    // sprite's actions, so a stopAllActions in between cancels the rest, and each looks up the
    // target again when it fires.
    if (unit == 60 && p == 0) {
        std::vector<eng::FiniteTimeAction*> steps;
        steps.push_back(eng::DelayTime::create(1.0f));
        for (int i = 0; i < 4; ++i) {
            if (i > 0) steps.push_back(eng::DelayTime::create(0.1f));
            steps.push_back(eng::CallFunc::create([this] { setBulletAttack(m_nUnitNum); }));
        }
        m_pSprite->runAction(eng::Sequence::createWithVector(steps));
    }
}

void C_MON_RAID_RUVIR::summonDolls(eng::Node* layer) {
    C_UNITMGR* units = C_UNITMGR::init();
    // Checked once, before the whole group: with 14 monsters on the field up to seven more still
    // come.
    if (units->getMonCount() > 14) return;
    const float x = m_pSprite->getPositionX();
    // With no live hero the summons keep to the Ruvir's own x.
    C_UNIT* hero = units->getHero();
    const float heroX = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : x;
    const int n = 3 + eng::crand() % 4;
    // Runs to n inclusive: three to six of unit 51, then a single unit 52, each between 45 left
    // and 75 right of the body.
    for (int i = 0; i <= n; ++i) {
        const float at = x + 75 - static_cast<float>(eng::crand() % 5) * 30;
        units->createMon(layer, eng::Vec2(at, 90), eng::Vec2(heroX, 90), i < n ? 51 : 52, m_nLevel, 0, 70, 0,
                         eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0);
    }
}
