// C_MON_RAID_RUVIR: set-up from the tables, the state poses by the hands left, and the boss bar.
#include "battle/monsters/C_MON_RAID_RUVIR.h"

#include <climits>

#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
constexpr const char* kTable = "monster_list_raid";
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

C_MON_RAID_RUVIR::C_MON_RAID_RUVIR() { m_fSkeletonScale = 1.0f; }

// Reads one column of the unit's row. With no data manager it gives 0, so a flag column reads as
// false and a time as zero.
int C_MON_RAID_RUVIR::rowInt(int id, int column) { return store() ? store()->getXmlGameInt(kTable, id, column) : 0; }

float C_MON_RAID_RUVIR::rowFloat(int id, int column) {
    return store() ? static_cast<float>(store()->getXmlGameDouble(kTable, id, column)) : 0.0f;
}

// The row's values come first because later steps derive from them: the blow times need
// m_fAttackSpeed, the skeleton needs its scale. The boss factors are applied after readStats and
// rollGoldValue and before settleStats; keep that sequence when adding a stat.
void C_MON_RAID_RUVIR::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level,
                               int, int typeCode, int bossFlag, eng::Rect, float, float, bool, float, float) {
    C_DATA_MANAGER* dm = store();
    const int id = unitNumber;
    m_nUnitNum = id;
    m_nLevel = level;
    m_isDash = m_isDashFlag = rowInt(id, 27) != 0;
    m_fAttackSpeed = rowFloat(id, 31);
    // One column feeds both the length of the Dash state and, through changeAni, the speed of the
    // dash animation, so the two stay in step.
    m_fDashTime = m_fStateTime[C_UNITSTATE::DASH] = rowFloat(id, 32);
    m_fDashDistance = rowFloat(id, 33);
    m_fPatternReach[0] = 150;
    m_fPatternReach[1] = m_fPatternReach[2] = 160;
    // Lengths of the three combo blows: an attack speed of 1.2 gives 0.9, 0.9 and 1.5 seconds.
    // changeAni plays a blow at 1 / length, so these set its pace too.
    m_fAttackTime[0] = m_fAttackTime[1] = m_fAttackSpeed * 0.75f;
    m_fAttackTime[2] = m_fAttackSpeed * 1.25f;
    m_nProp = rowInt(id, 7);
    m_fSkillTimer = static_cast<float>(rowInt(id, 22));
    readStats();
    rollGoldValue();
    m_dCoinCount = 50 + eng::crand() % 6;
    m_fWalkSpeed = rowFloat(id, 11);
    m_fRunSpeed = rowFloat(id, 12);
    m_isDie = false;
    m_isRanged = rowInt(id, 17) != 0;
    m_fRange = static_cast<float>(rowInt(id, 18));
    m_nUnitType = typeCode;
    makeHitBox(rowFloat(id, 19), rowFloat(id, 20), position, false);
    m_homePos = position2;
    m_pBgLayer = layer;
    // Besides the reach of the melee blows, this half width is added to the 'F' offsets in
    // layRowAreas, so a change here moves skill areas as well.
    m_fAttackArea = rowFloat(id, 37) * 0.5f;
    m_fSkeletonScale = rowFloat(id, 6);
    m_fBodyHeight = rowFloat(id, 16);
    const eng::Size box = m_pSprite->getContentSize();
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    eng::SkeletonData* data = spine ? spine->getSkeletonData_Raid(id) : nullptr;
    if (!data) eng::log("ruvir: no raid skeleton data cached for unit %d; it fights unseen", id);
    m_pSkeleton = eng::SkeletonNode::createWithData(data);
    m_pSkeleton->setAnimation(0, "enter1", true);
    m_pSkeleton->setTimeScale(1);
    m_pSkeleton->setScale(m_fSkeletonScale);
    m_pSkeleton->setPosition(box.width * 0.5f, 0);
    m_pSprite->addChild(m_pSkeleton);
    if (bossFlag != 0) m_isBoss = true;
    if (m_isBoss) {
        // Current and base HP grow by the same factor, which leaves their ratio unchanged.
        m_dHp *= 10;
        m_dHpBase *= 10;
        m_dAtkSmall *= 3;
        m_dAtkLarge *= 3;
        m_dAtkMagic *= 3;
        m_dGold *= 3;
    }
    if (m_isRanged) {
        m_pRangedAttackEffect = makeEffect("effect/bullet_attack_01", 1, 0.3f, INT_MAX,
                                           eng::Vec2(box.width * 0.5f, 10 + m_fBodyHeight * 0.5f), m_pSprite);
        m_pRangedAttackEffect->setVisible(false);
    }
    if (dm && dm->getSelectMapNum() == 5) {
        const int stage = dm->getSelectStageNum();
        // These four seconds hold for ranged rows only: the melee branch of updateIdleState writes
        // 2 or 3 seconds over them before each cast.
        if (stage == 10 || stage == 20 || stage == 30) m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = 4.0f;
    }
    buildBossBar();
    // The bar waits for both hands to go.
    if (m_pBossFrame) m_pBossFrame->setVisible(false);
    // Frame, bars and trails are hidden together because showBossBar and isBossBarShown judge the
    // whole bar by the frame's visibility alone.
    for (int i = 0; i < 5; ++i) {
        if (m_pBossBars[i]) m_pBossBars[i]->setVisible(false);
        if (m_pBossTrails[i]) m_pBossTrails[i]->setVisible(false);
    }
    if (layer) layer->addChild(m_pSprite, INT_MIN + 100);
    makeEntranceAndHitEffects(0.25f);
    settleStats();
    makeEdgeArrow();
    setTargetUnit(C_UNITMGR::init()->getNearHero());
}

float C_MON_RAID_RUVIR::knockBackFrom() const { return m_pSprite->getPositionX(); }

bool C_MON_RAID_RUVIR::isBossBarShown() const { return m_pBossFrame && m_pBossFrame->isVisible(); }

// Called at each skill cast without hands; from the second call on the visible frame ends it at
// once.
void C_MON_RAID_RUVIR::showBossBar() {
    if (!m_pBossFrame || m_pBossFrame->isVisible()) return;
    m_pBossFrame->setVisible(true);
    for (int i = 0; i < 5; ++i) {
        if (m_pBossBars[i]) m_pBossBars[i]->setVisible(true);
        if (m_pBossTrails[i]) m_pBossTrails[i]->setVisible(true);
    }
}

// The Idle length is drawn anew each time, before the base call enters the state: a draw of 4
// outside a combo gives 0.2 + 0.4 = 0.6 seconds.
bool C_MON_RAID_RUVIR::changeState(E_STATE s) {
    if (s == C_UNITSTATE::IDLE)
        m_fStateTime[C_UNITSTATE::IDLE] =
            m_nAttackCombo != 0 ? 0.001f : 0.2f + static_cast<float>(eng::crand() % 9) * 0.1f;
    // Going through changeAni again would clear track 0 and start the walk or run animation over.
    if (s == m_eState && (s == C_UNITSTATE::WALK || s == C_UNITSTATE::RUN)) return C_UNIT::changeState(s);
    changeAni(s);
    return C_UNIT::changeState(s);
}

namespace {
// The blow or skill of a pattern in a body state; null where that body has none.
const char* patternAnimation(int body, int pattern, bool skill) {
    // The index is the pattern number: 1 to 3 are left blows from far to near, 4 to 6 right blows
    // from near to far, 7 and 8 the hand skills. The distances in layRuvirAreas follow the same
    // numbering, so change both together.
    static const char* const both[10] = {nullptr,          "left_attack_03",     "left_attack_02",
                                         "left_attack_01", "right_attack_01",    "right_attack_02",
                                         "right_attack_03", "left_skill_attack", "right_skill_attack",
                                         nullptr};
    static const char* const noRight[10] = {nullptr,
                                            "right_hand_die_left_attack_03",
                                            "right_hand_die_left_attack_02",
                                            "right_hand_die_left_attack_01",
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            "right_hand_die_left_skill_attack",
                                            nullptr,
                                            nullptr};
    static const char* const noLeft[10] = {nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           "left_hand_die_right_attack_01",
                                           "left_hand_die_right_attack_02",
                                           "left_hand_die_right_attack_03",
                                           nullptr,
                                           "left_hand_die_right_skill_attack",
                                           nullptr};
    if (pattern < 0 || pattern > 9) return nullptr;
    // Patterns 7 and up exist only as skills; a plain attack gets no animation for them.
    if (!skill && pattern >= 7) return nullptr;
    switch (body) {
        case C_MON_RAID_RUVIR::BOTH_HANDS: return both[pattern];
        case C_MON_RAID_RUVIR::RIGHT_HAND_GONE: return noRight[pattern];
        case C_MON_RAID_RUVIR::LEFT_HAND_GONE: return noLeft[pattern];
        case C_MON_RAID_RUVIR::NO_HANDS: return skill && pattern == 9 ? "skill_attack_03" : nullptr;
        default: return nullptr;
    }
}
}  // namespace

// Hand 1 is the left, hand 2 the right. From BOTH_HANDS, hand 2 gives RIGHT_HAND_GONE, and hand 1
// after that gives NO_HANDS. The tests read `body`, not `next`, so one call takes one hand at
// most, and naming a hand already gone changes nothing.
int C_MON_RAID_RUVIR::afterHandDeath(int body, int hand, const char** animation) {
    const char* death = nullptr;
    int next = body;
    if (body == BOTH_HANDS && hand == 2) death = "right_hand_die", next = RIGHT_HAND_GONE;
    if (body == BOTH_HANDS && hand == 1) death = "left_hand_die", next = LEFT_HAND_GONE;
    if (body == LEFT_HAND_GONE && hand == 2) death = "left_next_right_hand_die", next = NO_HANDS;
    if (body == RIGHT_HAND_GONE && hand == 1) death = "right_next_left_hand_die", next = NO_HANDS;
    if (animation) *animation = death;
    return next;
}

bool C_MON_RAID_RUVIR::setRun(eng::Vec2 point) {
    // When Run can be entered, changeAni takes the hand off as part of that state, so it must not
    // be done here too. Otherwise the lines below do it and the call still returns false.
    if (m_eState != C_UNITSTATE::RUN && C_UNITSTATE::changeState(m_eState, C_UNITSTATE::RUN))
        return C_MON_WEEK_DRAGON::setRun(point);
    // A hand death the Run state cannot play (stunned, or the first hand's death still running)
    // still costs the hand, or that hand would stay for good and the raid could not be won.
    m_nBodyState = afterHandDeath(m_nBodyState, m_nDyingHand, nullptr);
    return false;
}

// Not just looks: Walk out of SEALED and Run both change m_nBodyState here, and the poses of later
// states depend on it.
void C_MON_RAID_RUVIR::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    m_pSkeleton->clearTrack(0);
    auto play = [this](float scale, const char* name, bool loop) {
        m_pSkeleton->setTimeScale(scale);
        // A null name leaves the track empty after the clear above; only the time scale is set.
        if (name) m_pSkeleton->setAnimation(0, name, loop);
    };
    switch (s) {
        case C_UNITSTATE::IDLE: {
            // Ordered by the values of E_RUVIR_BODY, so a new body state needs its loop at the
            // same index.
            static const char* const loops[5] = {"enter1", "idle", "right_hand_die_idle", "left_hand_die_idle",
                                                 "body_idle"};
            play(1, m_nBodyState >= 0 && m_nBodyState < 5 ? loops[m_nBodyState] : nullptr, true);
            break;
        }
        case C_UNITSTATE::WALK:
            play(1, "enter2", false);
            // The release frees both hands; a Walk later on (while its target is down) leaves
            // the hands as they are, or a handless Ruvir would grow both back.
            if (m_nBodyState == SEALED) setState(BOTH_HANDS);
            break;
        case C_UNITSTATE::RUN: {
            const char* death = nullptr;
            m_nBodyState = afterHandDeath(m_nBodyState, m_nDyingHand, &death);
            play(1, death, false);
            break;
        }
        // Fits the animation to the dash: a time of 0.5 plays it at double speed, and a time of
        // zero falls back to normal speed instead of dividing by it.
        case C_UNITSTATE::DASH: play(m_fDashTime > 0 ? 1 / m_fDashTime : 1, "dash", false); break;
        case C_UNITSTATE::ATTACK: {
            // setUnit fills entries 0 to 2, so the combo counter has to stay within them.
            const float t = m_fAttackTime[m_nAttackCombo];
            play(t > 0 ? 1 / t : 1, patternAnimation(m_nBodyState, m_nAttackPattern, false), false);
            sound("sounds/mon_attack.mp3");
            break;
        }
        case C_UNITSTATE::DASH_ATTACK:
            play(1.5f, "dash_attack", false);
            sound("sounds/mon_attack.mp3");
            break;
        // Reads m_nSkillPattern, which must therefore be chosen before the state is entered.
        case C_UNITSTATE::SKILL_ATTACK: play(1, patternAnimation(m_nBodyState, m_nSkillPattern, true), false); break;
        case C_UNITSTATE::DIE: play(1, "body_idle2", false); break;
        default: break;
    }
}
