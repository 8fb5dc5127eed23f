/*
 * Turns skill and potion numbers into effects for a fighter built on C_TRIAL_FIGHTER. A numbered
 * cast passes the state check, takes its MP and hands C_SKILLMGR one or more shots, each with a
 * place, a share of the magic attack and a delay; the skeletons laid over the layer are only
 * pictures. Potions 2 to 5 write a boosted stat and a timer, and update1 counts the timers down
 * and restores the base values. The two meet in m_dAtkMagic, so casts made during a power boost
 * hit harder.
 */
#include "battle/units/prototype/C_HERO_01.h"

#include <climits>
#include <cstdlib>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// The speed potion may not bring the swing interval to 0 or below.
constexpr float kLeastInterval = 0.05f;

bool batterySaving() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm && dm->getIsBatterySaving();
}

// Seconds a timed potion lasts: column 8 of its "potion" row.
float potionSeconds(int row) {
    // A missing manager, a missing cell or text that is no number gives 0 seconds. The boost is
    // then taken back by the next update1.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const char* v = dm ? dm->getXmlGameData("potion", row, 8) : nullptr;
    return v ? static_cast<float>(std::atof(v)) : 0.0f;
}
}  // namespace

C_HERO_01::C_HERO_01() : C_TRIAL_FIGHTER(Traits()) {}

bool C_HERO_01::update1(float dt) {
    setRevival(dt);
    // Each boost runs down; at 0 its stat is put back to the base every frame.
    auto run = [dt](float& timer, bool& flag, auto reset) {
        // The frame that uses up a timer still keeps the boost: 0.01 left and a dt of 0.016 give
        // -0.006, and the next frame sets 0 and resets. Since the reset repeats while no boost
        // runs, a lasting change must go into the base field; a value written straight to m_fAcc
        // is lost within a frame.
        if (timer > 0) {
            timer -= dt;
        } else {
            timer = 0;
            flag = false;
            reset();
        }
    };
    run(m_fAccUpCoolTime, m_isAccUp, [this] { m_fAcc = m_fAccBase; });
    run(m_fCrtUpCoolTime, m_isCrtUp, [this] { m_fCrt = m_fCrtBase; });
    // The swing interval has no base field here; without a boost it is held at 1.0.
    run(m_fSpeedUpCoolTime, m_isSpeedUp, [this] { setAttackSpeed(1.0f); });
    run(m_fPowerUpCoolTime, m_isPowerUp, [this] {
        m_dAtkSmall = m_dAtkSmallBase;
        m_dAtkLarge = m_dAtkLargeBase;
        m_dAtkMagic = m_dAtkMagicBase;
    });
    return C_UNIT::update1(dt);
}

bool C_HERO_01::setSkillAttack() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    // This form plays only the movement and the voice; shots and MP belong to the numbered form
    // below.
    play("skill_attack_01", false);
    sound(girlVoice() ? "sounds/clear_voice_girl.mp3" : "sounds/clear_voice.mp3");
    return true;
}

void C_HERO_01::playSetEffect(int slot, const char* animation) {
    if (!m_pBgLayer) return;
    // A reference into the array, so the skeleton made on the first cast is kept and later casts
    // only restart its animation. A failed load leaves the slot null and is tried again next time.
    eng::SkeletonNode*& e = m_pSetEffect[slot];
    if (!e) {
        e = eng::SkeletonNode::createWithFiles("images/skill/skill_set/skill_set.json",
                                               "images/skill/skill_set/skill_set.atlas", 1.0f);
        if (!e) return;
        e->setScale(0.2f);
        const eng::Size l = m_pBgLayer->getContentSize();
        const bool reaper = slot == 3;
        e->setTimeScale(reaper ? 1.0f : 1.5f);
        e->setPosition(l.width / 2 - 110, reaper ? l.height / 2 - 20 : 80);
        // Slot 3 is drawn one level above the other slots.
        m_pBgLayer->addChild(e, reaper ? INT_MAX : INT_MAX - 1);
    }
    e->setAnimation(0, animation, false);
}

void C_HERO_01::flyDragon() {
    if (!m_pBgLayer) return;
    // The dragon is built once and reused for later flights.
    if (!m_pDragon) {
        m_pDragon = eng::SkeletonNode::createWithFiles("images/skill/skill_dragon/skill_dragon.json",
                                                       "images/skill/skill_dragon/skill_dragon.atlas", 1.0f);
        if (!m_pDragon) return;
        m_pDragon->setTimeScale(1.0f);
        m_pDragon->setScale(0.3f);
        m_pBgLayer->addChild(m_pDragon, INT_MAX);
    }
    const eng::Size l = m_pBgLayer->getContentSize();
    m_pDragon->setAnimation(0, "animation2", false);
    // Each flight has to reset place and opacity, since the last one ended faded out and up to the
    // right.
    m_pDragon->setPosition(l.width / 2 - 50, l.height / 2 + 100);
    m_pDragon->setOpacity(0);
    // The flight lasts 2.4 s: 1.0 s of approach, faded in after the first 0.2, then the flame, 1.0
    // s of hovering and 0.4 s of leaving. Skill 15 delays its first shot by 1.0 s to match the
    // flame, so change both together.
    m_pDragon->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(1.0f, eng::Vec2(l.width / 2, l.height / 2 + 80)), 2.0f),
                           eng::FadeIn::create(0.2f)),
        eng::CallFunc::create([this] { skillDragonEffect(); }), eng::DelayTime::create(1.0f),
        eng::Spawn::create(eng::MoveTo::create(0.4f, eng::Vec2(l.width / 2 + 50, l.height / 2 + 230)),
                           eng::FadeOut::create(0.4f))));
}

void C_HERO_01::skillDragonEffect() {
    sound("sounds/dragon_01.mp3");
    // The roar comes before this test, so battery saving drops only the particles.
    if (batterySaving() || !m_pBgLayer) return;
    if (auto* p = eng::ParticleSystem::create("images/effects/particle_flame03.plist")) {
        const eng::Size l = m_pBgLayer->getContentSize();
        p->setScale(0.75f);
        p->setRotation(-5);
        p->setDuration(1.0f);
        // No pointer to the flame is kept; it removes itself after it has burnt out.
        p->setAutoRemoveOnFinish(true);
        p->setPosition(l.width / 2 - 60, l.height / 2 + 95);
        m_pBgLayer->addChild(p, INT_MAX - 1);
    }
}

bool C_HERO_01::setSkillAttack(eng::Node* layer, int skill, float, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Swing mode scales the magic attack by its gauge; otherwise the factor is 1. D is the power
    // that most skills below split among their shots.
    const double s = dm && dm->getSwingModeOn() ? dm->getSwingGagePoint() : 1.0;
    const double D = s * m_dAtkMagic;
    // The range test comes first because skill indexes m_dSkillMp. The cost is taken only when MP
    // covers it, so MP does not go below 0: 30 MP pays a cost of 30 down to 0.
    if (skill >= 0 && skill < 16 && m_dMp - m_dSkillMp[skill] >= 0) {
        m_dMp -= m_dSkillMp[skill];
        if (m_pMpBar && m_dMaxMp > 0) m_pMpBar->setPercentage(static_cast<float>(m_dMp * 100 / m_dMaxMp));
    }
    // An unknown number reports success once the state check has passed, but casts nothing.
    if (skill < 0 || skill > 15) return true;
    const float x = m_pSprite->getPositionX();
    C_SKILLMGR* skills = C_SKILLMGR::init();
    auto cast = [&](float at, double attack, float delay, float y = 120) {
        skills->createSkill(layer, skill, eng::Vec2(at, y), static_cast<float>(attack), delay, 1, 0, 0);
    };
    // Sends n equal shots to one place, the i-th after first + i * step seconds. Skill 0 with D =
    // 90 gives three shots of 30 at 0, 0.25 and 0.5 s.
    auto casts = [&](int n, float at, double attack, float step, float first = 0) {
        for (int i = 0; i < n; ++i) cast(at, attack, first + step * static_cast<float>(i));
    };
    // Skill 3 does not enter the skill state, so the hero's current state goes on during the cast.
    if (skill != 3) changeState(C_UNITSTATE::SKILL_ATTACK);
    switch (skill) {
        case 0: sound("sounds/skill_01.mp3"); casts(3, x + 100, D / 3, 0.25f); break;
        case 1: sound("sounds/skill_02.mp3"); casts(5, x + 100, D / 5, 0.2f); break;
        case 2:
            sound("sounds/skill_03.mp3");
            // The shots walk forward as well as follow in time: x + 140, x + 170 and x + 200.
            for (int i = 0; i < 3; ++i) cast(x + 140 + 30 * static_cast<float>(i), D / 3, 0.25f * static_cast<float>(i));
            break;
        // Uses the plain magic attack, without the swing factor.
        case 3: sound("sounds/skill_04.mp3"); cast(x + 100, m_dAtkMagic, 0); break;
        case 4: playSetEffect(0, "skill_1_attack"); cast(x - 50, D, 0); break;
        case 5: sound("sounds/skill_13_darkspear.mp3"); casts(10, x + 120, D * 0.1, 0.1f); break;
        case 6: sound("sounds/skill_07_copy.mp3"); cast(x, D, 0); break;
        case 7:
            sound("sounds/skill_08_gigalight.mp3");
            for (int i = 0; i < 5; ++i) cast(x + 140 + 10 * static_cast<float>(i), D * 0.2, 0.2f * static_cast<float>(i));
            break;
        // Each of the three shots carries the full D, unlike the skills that divide it.
        case 8: sound("sounds/skill_09_storm.mp3"); casts(3, x + 100, D, 0.2f); break;
        case 9: sound("sounds/skill_10_berserk.mp3"); cast(x, D, 0); break;
        case 10: playSetEffect(1, "skill_2_attack"); cast(x - 50, D, 0); break;
        case 11: sound("sounds/skill_12_infinity.mp3"); casts(15, x + 130, D / 15, 0.15f); break;
        case 12: {
            sound("sounds/skill_13_darkspear.mp3");
            playSetEffect(2, "skill_3_attack");
            C_UNIT* t = getTargetUnit();
            const bool aimed = t && t->getSprite();
            // The target's place is read once, so all five shots fall where it stood at the cast,
            // from height 250 instead of 120. Without a target they go 100 ahead of the hero.
            const float at = aimed ? t->getSprite()->getPositionX() : x + 100;
            for (int i = 0; i < 5; ++i) cast(at, aimed ? D / 5 : m_dAtkMagic / 5, 0.1f * static_cast<float>(i), 250);
            break;
        }
        case 13:
            sound("sounds/skill_14_grimreaper.mp3");
            playSetEffect(3, "skill_4_attack");
            // Waits 0.5 s before the first shot; the last follows at 0.9 s.
            casts(5, x + 150, D * 0.2, 0.1f, 0.5f);
            break;
        // Twenty shots of a twentieth each add up to D; the last comes 3.8 s after the cast.
        case 14: sound("sounds/skill_15_firewall.mp3"); casts(20, x + 100, D * 0.05, 0.2f); break;
        case 15:
            sound("sounds/skill_16_dragon.mp3");
            flyDragon();
            casts(5, x + 160, D * 0.2, 0.2f, 1.0f);
            break;
        default: break;
    }
    return true;
}

void C_HERO_01::setPotion(int kind) {
    // Indexed by potion kind, so the order must match the cases of the switch below.
    static const char* const kParticles[6] = {
        "images/effects/particle/particle_red.plist",   "images/effects/particle/particle_blue.plist",
        "images/effects/particle/particle_orange.plist", "images/effects/particle/particle_white.plist",
        "images/effects/particle/particle_green.plist", "images/effects/particle/particle_magic.plist"};
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    auto e = [dm](int n) { return dm ? dm->getPotionEffectValue(n) : 0.0; };
    // The range test keeps an unknown kind from reading past the table.
    if (kind >= 0 && kind <= 5 && !batterySaving())
        if (auto* p = eng::ParticleSystem::create(kParticles[kind])) {
            const eng::Size box = m_pSprite->getContentSize();
            p->setScale(0.4f);
            p->setDuration(0.3f);
            p->setAutoRemoveOnFinish(true);
            p->setPosition(box.width / 2, box.height / 2 + 50);
            m_pSprite->addChild(p, INT_MAX);
        }
    C_UNITMGR* units = C_UNITMGR::getInstance();
    switch (kind) {
        case 0:
            // Heals go through the unit manager instead of changing this hero's HP or MP here.
            if (units) units->skillHpHealCollisionHero(e(0));
            break;
        case 1:
            if (units) units->skillMpHealCollisionHero(e(1));
            break;
        case 2:
            // The row is the potion kind plus 1, here and in the three cases below.
            m_fAccUpCoolTime = potionSeconds(3);
            m_isAccUp = true;
            // Counted from the base, so a second potion restarts the timer and does not stack: a
            // base of 50 and an effect of 20 give 170 each time.
            m_fAcc = static_cast<float>(e(2) + 100 + m_fAccBase);
            break;
        case 3:
            m_fCrtUpCoolTime = potionSeconds(4);
            m_isCrtUp = true;
            m_fCrt = static_cast<float>(e(3) + 100 + m_fCrtBase);
            break;
        case 4: {
            m_fSpeedUpCoolTime = potionSeconds(5);
            // An effect of 20 gives 1 - 120 * 0.005 = 0.4. From 90 upwards the result would reach
            // 0.05 or less, and the limit below holds it there.
            float interval = static_cast<float>(1 - (e(4) + 100) * 0.005);
            if (interval < kLeastInterval) interval = kLeastInterval;
            setAttackSpeed(interval);
            m_isSpeedUp = true;
            break;
        }
        case 5: {
            m_fPowerUpCoolTime = potionSeconds(6);
            m_isPowerUp = true;
            // An effect of 20 gives a factor of 2.2, so a base blow of 20 becomes 44. All three
            // attack values must be raised here because update1 resets all three.
            const double m = 1 + (e(5) + 100) * 0.01;
            m_dAtkSmall = m_dAtkSmallBase * m;
            m_dAtkLarge = m_dAtkLargeBase * m;
            m_dAtkMagic = m_dAtkMagicBase * m;
            break;
        }
        default: break;
    }
    sound("sounds/potion.mp3");
}

bool C_HERO_01::setDie() {
    // A refused death returns before the cry, so the voice is heard only when dying really begins.
    if (!beginHeroDeath()) return false;
    sound(girlVoice() ? "sounds/character_die_girl.mp3" : "sounds/character_die.mp3");
    return true;
}

bool C_HERO_01::setDead() {
    return enterDead(true);
}
