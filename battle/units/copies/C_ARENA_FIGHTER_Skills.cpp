// C_ARENA_FIGHTER: the poses, the sixteen skill scripts and the opponents' own skill choice.
#include <climits>
#include <vector>

#include "battle/units/C_FIGHTER_PARTS.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_UNIT_HANDLE.h"
#include "battle/units/copies/C_ARENA_FIGHTER.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Does nothing when there is no sound manager, so the scripts below can ask for a sound without
// checking first.
void play(const char* file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}
constexpr const char* kSkillSet = "images/skill/skill_set/skill_set";
constexpr const char* kDragon = "images/skill/skill_dragon/skill_dragon";
}  // namespace

// Pose and shout alone: no MP is taken, no strike is laid and m_casts stays as it is. The overload
// with a skill number does the real cast.
bool C_ARENA_FIGHTER::setSkillAttack() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    // The opponents enter while walking in: their move goes on.
    if (!m_traits.opponent && m_pSprite) m_pSprite->stopAllActions();
    if (m_pSkeleton) m_pSkeleton->setAnimation(0, "skill_attack_01", false);
    play(femaleVoice() ? "sounds/clear_voice_girl.mp3" : "sounds/clear_voice.mp3");
    return true;
}

// Casts one skill in a fixed order: the state rules may refuse it, the running actions stop, the
// cast is counted, the MP is charged and castScript lays out the strikes. The last two parameters
// are unnamed and ignored, so the slot level that setAutoSkill passes changes nothing here; the
// damage comes from m_dAtkMagic.
bool C_ARENA_FIGHTER::setSkillAttack(eng::Node* layer, int skill, float, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    if (m_pSprite) m_pSprite->stopAllActions();
    ++m_casts[skill];
    // MP is taken only when it covers the cost, and the script runs either way. A caller that
    // wants an unaffordable skill held back checks the MP first, as setAutoSkill does.
    if (skill >= 0 && skill <= 15 && m_dMp - m_dSkillMp[skill] >= 0) {
        m_dMp -= m_dSkillMp[skill];
        // The bar counts in percent: 300 MP left of 400 shows 75. A maximum of 0 leaves the bar
        // alone instead of dividing by it.
        if (m_pMpBar && m_dMaxMp > 0) m_pMpBar->setPercentage(static_cast<float>(m_dMp * 100 / m_dMaxMp));
    }
    // The player's side strikes the enemy side (mode 0); the opponents strike the hero side (1).
    castScript(layer, skill, m_traits.opponent ? 1 : 0);
    return true;
}

// Makes the effect at its first use and keeps it in the slot, which is a reference to the caller's
// member. Later calls just restart the animation: time scale, place, depth and layer are taken
// from the first call. Returns null when the skeleton can't be made, and the slot then stays empty
// for another try.
eng::SkeletonNode* C_ARENA_FIGHTER::effectOnce(eng::SkeletonNode*& slot, const char* animation, float timeScale,
                                               eng::Vec2 at, int z, eng::Node* layer) {
    if (slot) {
        slot->setAnimation(0, animation, false);
        return slot;
    }
    slot = eng::SkeletonNode::createWithFiles(std::string(kSkillSet) + ".json", std::string(kSkillSet) + ".atlas", 1.0f);
    if (!slot) return nullptr;
    slot->setAnimation(0, animation, false);
    slot->setTimeScale(timeScale);
    // setScale sets both axes, so the mirroring for opponents has to follow it: width -0.2, height
    // 0.2.
    slot->setScale(0.2f);
    if (m_traits.opponent) slot->setScaleX(-0.2f);
    slot->setPosition(at);
    if (layer) layer->addChild(slot, z);
    return slot;
}

// Turns a skill number into a series of delayed createSkill calls. Offsets are multiplied by s, so
// one script serves both directions: with the caster at x = 300, "x + s * 100" is 400 for the
// player's side and 200 for an opponent. In most cases M is split over the strikes, so changing a
// strike count means changing the divisor too.
void C_ARENA_FIGHTER::castScript(eng::Node* layer, int skill, int targetMode) {
    C_SKILLMGR* skills = C_SKILLMGR::init();
    const float s = m_traits.opponent ? -1.0f : 1.0f;
    const int facing = m_traits.opponent ? 0 : 1;
    const float x = m_pSprite->getPositionX();
    C_UNIT* target = getTargetUnit();
    // tx means something only while aimed is true; without a target it is 0, and the aimed skills
    // fall back to a distance from the caster.
    const bool aimed = target && target->getSprite();
    const float tx = aimed ? target->getSprite()->getPositionX() : 0;
    const double M = m_dAtkMagic;
    const eng::Size lsize = layer ? layer->getContentSize() : m_winSize;
    // The layer's middle, a window place: on the field as it has slid.
    const float middle = C_UNITMGR::init()->fieldX(lsize.width * 0.5f);
    // Cast at y = 120 the skills' boxes pass above or below fighters standing on the arenas'
    // ground (y = 260), out of everybody's reach: they rise with the line the caster stands on.
    const float lift = C_FIGHTER_PARTS::scriptLift(m_pSprite->getPositionY());
    // Every strike goes through here, so the lift, the facing and the target mode are the same for
    // a whole script. The y given is the height before the lift.
    auto cast = [&](float at, double damage, float delay, float y = 120) {
        skills->createSkill(layer, skill, eng::Vec2(at, y + lift), static_cast<float>(damage), delay, facing,
                            targetMode, 0);
    };
    // Skill 3 is the one script that doesn't call this, so it goes off without the skill pose.
    auto pose = [&] { changeState(C_UNITSTATE::SKILL_ATTACK); };
    switch (skill) {
        case 0:
            play("sounds/skill_01.mp3");
            pose();
            for (float d : {0.0f, 0.25f, 0.5f}) cast(x + s * 100, M / 3, d);
            break;
        // Five strikes of M / 5 at 0, 0.2, 0.4, 0.6 and 0.8 s: one M in all.
        case 1:
            play("sounds/skill_02.mp3");
            pose();
            for (int i = 0; i < 5; ++i) cast(x + s * 100, M / 5, 0.2f * i);
            break;
        case 2:
            play("sounds/skill_03.mp3");
            pose();
            // The dark strike's box reaches from 10 past its cast point to 190 past it: cast 100
            // short of each point, the box's middle stands on it, so the strikes aimed 30 past
            // the target fall on the target (laid from the point, the box began 40 beyond it).
            for (int i = 0; i < 3; ++i)
                cast((aimed ? tx + s * 30 : x + s * (140 + 30 * i)) - s * 100, M / 3, 0.25f * i);
            break;
        // One cast carrying the whole M. setAutoSkill treats this skill as a heal and weighs it
        // against the missing HP before choosing it.
        case 3:
            play("sounds/skill_04.mp3");
            cast(x + s * 100, M, 0);
            break;
        // Both the picture and the strike lie 50 behind the caster: at x = 300 that is 250 for the
        // player's side and 350 for an opponent. The effect node is made anew here and isn't kept
        // in m_pSkillEffect.
        case 4: {
            pose();
            eng::SkeletonNode* a1 = eng::SkeletonNode::createWithFiles(std::string(kSkillSet) + ".json",
                                                                       std::string(kSkillSet) + ".atlas", 1.0f);
            if (a1) {
                a1->setAnimation(0, "skill_1_attack", false);
                a1->setTimeScale(1.5f);
                a1->setScale(0.2f);
                if (m_traits.opponent) a1->setScaleX(-0.2f);
                a1->setPosition(x - s * 50, 80);
                if (layer) layer->addChild(a1, INT_MAX - 1);
            }
            cast(x - s * 50, M, 0);
            break;
        }
        // Ten strikes of a tenth of M, the last at 0.9 s. The target's place is read once, so a
        // target that walks off isn't followed.
        case 5:
            play("sounds/skill_13_darkspear.mp3");
            pose();
            for (int i = 0; i < 10; ++i) cast(aimed ? tx : x + s * 120, M * 0.1, 0.1f * i);
            break;
        case 6:
            // The copy skill places its area only for a facing of 0 or 1: the caster's own.
            play("sounds/skill_07_copy.mp3");
            pose();
            cast(x, M, 0);
            break;
        // With a target all five strikes fall 30 past it; without one they walk outwards from 140
        // to 180 ahead of the caster.
        case 7:
            play("sounds/skill_08_gigalight.mp3");
            pose();
            for (int i = 0; i < 5; ++i) cast(aimed ? tx + s * 30 : x + s * (140 + 10 * i), M * 0.2, 0.2f * i);
            break;
        // Each of the three strikes carries the full M, so the script adds up to 3 M, unlike the
        // split ones.
        case 8:
            play("sounds/skill_09_storm.mp3");
            pose();
            for (float d : {0.0f, 0.2f, 0.4f}) cast(x + s * 100, M, d);
            break;
        case 9:
            play("sounds/skill_10_berserk.mp3");
            pose();
            cast(x, M, 0);
            break;
        case 10:
            pose();
            effectOnce(m_pSkillEffect[0], "skill_2_attack", 1.5f, eng::Vec2(x - s * 50, 80), INT_MAX - 1, layer);
            cast(x, M, 0);
            break;
        // Fifteen strikes of M / 15, the last one at 2.1 s.
        case 11:
            pose();
            play("sounds/skill_12_infinity.mp3");
            for (int i = 0; i < 15; ++i) cast(x + s * 130, M / 15, 0.15f * i);
            break;
        // The strikes start from y 250 instead of the usual 120, before the lift is added.
        case 12:
            pose();
            play("sounds/skill_13_darkspear.mp3");
            effectOnce(m_pSkillEffect[1], "skill_3_attack", 1.5f, eng::Vec2(x - s * 50, 80), INT_MAX - 1, layer);
            for (int i = 0; i < 5; ++i) cast(aimed ? tx : x + s * 100, M / 5, 0.1f * i, 250);
            break;
        // The strikes wait 0.5 s for the effect to play, then fall every 0.1 s until 0.9 s.
        case 13:
            pose();
            play("sounds/skill_14_grimreaper.mp3");
            effectOnce(m_pSkillEffect[2], "skill_4_attack", 1.0f, eng::Vec2(x - s * 50, lsize.height * 0.5f - 20),
                       INT_MAX, layer);
            for (int i = 0; i < 5; ++i) cast(x + s * 150, M * 0.2, 0.5f + 0.1f * i);
            // Twenty strikes of 0.05 M keep the place ahead of the caster burning for 3.8 s.
            break;
        case 14:
            pose();
            play("sounds/skill_15_firewall.mp3");
            for (int i = 0; i < 20; ++i) cast(x + s * 100, M * 0.05, 0.2f * i);
            break;
        case 15: {
            pose();
            play("sounds/skill_16_dragon.mp3");
            // A reference to the slot, so the skeleton made below is kept for the next cast.
            eng::SkeletonNode*& dragon = m_pSkillEffect[3];
            if (dragon) {
                dragon->setAnimation(0, "animation2", false);
                dragon->setPosition(middle - 50, lsize.height * 0.5f + 100);
            } else {
                dragon = eng::SkeletonNode::createWithFiles(std::string(kDragon) + ".json",
                                                            std::string(kDragon) + ".atlas", 1.0f);
                if (dragon) {
                    dragon->setAnimation(0, "animation2", false);
                    dragon->setScale(0.3f);
                    if (m_traits.opponent) dragon->setScaleX(-0.3f);
                    dragon->setPosition(x - s * 50, lsize.height * 0.5f + 100);
                    if (layer) layer->addChild(dragon, INT_MAX);
                }
            }
            if (dragon) {
                // A dragon still flying from an earlier cast would be moved by two sequences at
                // once, so the old one is stopped. Opacity 0 gives the fade-in its starting point.
                dragon->stopAllActions();
                dragon->setOpacity(0);
                // The first Spawn lasts as long as its longer part, 1.0 s, though the fade is done
                // after 0.2 s. Then come the burst, a wait of 1.0 s and a retreat of 0.4 s: 2.4 s
                // in all.
                dragon->runAction(eng::Sequence::create(
                    eng::Spawn::create(
                        eng::EaseIn::create(eng::MoveTo::create(1.0f, eng::Vec2(middle, lsize.height * 0.5f + 80)),
                                            2.0f),
                        eng::FadeIn::create(0.2f)),
                    // The dragon flies on the layer: a fighter the registry has let go meanwhile
                    // gets no call.
                    eng::CallFunc::create([self = C_UNIT_HANDLE(this)] {
                        if (auto* f = static_cast<C_ARENA_FIGHTER*>(self.get())) f->skillDragonEffect();
                    }),
                    eng::DelayTime::create(1.0f),
                    eng::Spawn::create(eng::MoveTo::create(0.4f, eng::Vec2(x + s * 110, lsize.height * 0.5f + 230)),
                                       eng::FadeOut::create(0.4f))));
            }
            // The first strike's delay of 1.0 s matches the dragon's arrival in the middle. Change
            // the flight time and this delay together.
            for (int i = 0; i < 5; ++i) cast(x + s * 160, M * 0.2, 1.0f + 0.2f * i);
            break;
        }
        default: break;
    }
}

// Called by the dragon's sequence on arrival. The sound plays in any case; battery saving drops
// the flame for the player's side but not for an opponent.
void C_ARENA_FIGHTER::skillDragonEffect() {
    play("sounds/dragon_01.mp3");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!m_traits.opponent && dm && dm->getIsBatterySaving()) return;
    if (!m_pBgLayer) return;
    const eng::Size l = m_pBgLayer->getContentSize();
    auto* p = eng::ParticleSystem::create(m_traits.opponent ? "images/effects/particle_flame_pvp.plist"
                                                            : "images/effects/particle_flame03.plist");
    if (!p) return;
    p->setScale(0.75f);
    p->setRotation(m_traits.opponent ? 3.0f : -5.0f);
    p->setDuration(1.0f);
    // The emitter stops after its 1.0 s and then removes itself from the layer, so no pointer to
    // it is kept.
    p->setAutoRemoveOnFinish(true);
    p->setPosition(l.width * 0.5f + (m_traits.opponent ? 60 : -60), l.height * 0.5f + 95);
    m_pBgLayer->addChild(p, INT_MAX - 1);
}

// Runs the timers on every call, then makes at most one cast. The choice is drawn anew when
// m_fSkillChoiceTime runs out, and an attempt that fails on state, cool time, MP or a gate waits
// for the next draw.
void C_ARENA_FIGHTER::setAutoSkill(float dt) {
    for (int k = 0; k < 3; ++k) {
        const int sk = m_nSlotSkill[k];
        if (!m_isSlotCooling[k] || sk < 0) continue;
        // The flag belongs to the slot but the time to the skill, and the time runs down only
        // while the slot's flag is set.
        m_fSkillCoolTime[sk] -= dt;
        if (m_fSkillCoolTime[sk] <= 0) m_isSlotCooling[k] = false;
    }
    m_fSkillChoiceTime -= dt;
    m_fSharedGateTime -= dt;
    if (m_fSkillChoiceTime > 0) return;
    // The pause is the base plus some tenths of a second: a remainder of 7 adds 0.7 s. choiceSteps
    // must not be 0, because it is the divisor.
    m_fSkillChoiceTime = m_traits.choiceBase + static_cast<float>(eng::crand() % m_traits.choiceSteps) * 0.1f;
    const int e = eng::crand() % 3;
    if (!isAttack() || getIsStun()) return;
    int slot = -1;
    // Starts at a random slot and wraps round, so a draw of 2 tries the slots 2, 0, 1. A negative
    // skill number marks an empty slot.
    for (int i = 0; i < 3; ++i) {
        const int k = (e + i) % 3;
        const int sk = m_nSlotSkill[k];
        if (sk >= 0 && m_fSkillCoolTime[sk] <= 0 && !m_isSlotCooling[k]) {
            slot = k;
            break;
        }
    }
    if (slot < 0) return;
    const int skill = m_nSlotSkill[slot];
    // The attempt ends here even if another slot holds a cheaper skill that is ready.
    if (m_dMp - m_dSkillMp[skill] < 0) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Starts the slot's cool time. Without a data manager the time is 0, and the next call clears
    // the flag again.
    auto arm = [&] {
        m_isSlotCooling[slot] = true;
        m_fSkillCoolTime[skill] = dm ? static_cast<float>(dm->getPvpSkillCooltimeValue(0, skill)) : 0;
    };
    eng::Node* layer = m_pBgLayer;
    // Skills 4 and 10 share one gate of 6 s: after either is cast, both are held back. The return
    // comes before arm(), so a skill stopped here doesn't lose its cool time.
    if (m_traits.sharedGate && (skill == 4 || skill == 10)) {
        if (!(m_fSharedGateTime < 0)) return;
        arm();
        setSkillAttack(layer, skill, 1.0f, m_nSlotLevel[slot]);
        m_fSharedGateTime = 6.0f;
        return;
    }
    // The heal is held back while part of it would be wasted. An effect value of 50 with a magic
    // attack of 1000 gives 500, so with 400 HP missing the skill waits.
    if (skill == 3) {
        const double amount =
            (dm ? dm->getPvpSkillEffectValue(0, 3, m_nSlotLevel[slot]) : 0) * static_cast<double>(0.01f) * m_dAtkMagic;
        if (amount > m_dMaxHp - m_dHp) return;
    }
    arm();
    setSkillAttack(layer, skill, 1.0f, m_nSlotLevel[slot]);
}
