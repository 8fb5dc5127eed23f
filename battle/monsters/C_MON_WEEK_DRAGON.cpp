// C_MON_WEEK_DRAGON: construction, set-up from the tables, the week's skin and the state poses.
#include "battle/monsters/C_MON_WEEK_DRAGON.h"

#include <climits>
#include <cstdio>

#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/CCShake.h"

namespace {
constexpr const char* kTable = "monster_list_weekdungeon";
// Near the bottom of the z range, so the dragon is drawn behind nearly everything on its layer,
// with 100 values left beneath it.
constexpr int kLayerZ = INT_MIN + 100;
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

// These are starting values in seconds. setUnit() replaces the dash time from the table and, on
// some stages, the skill time; changeState() sets idle to 3 each time it is entered.
C_MON_WEEK_DRAGON::C_MON_WEEK_DRAGON() {
    m_fStateTime[C_UNITSTATE::IDLE] = 2.0f;
    m_fStateTime[C_UNITSTATE::WALK] = 3.0f;
    m_fStateTime[C_UNITSTATE::RUN] = 2.0f;
    m_fStateTime[C_UNITSTATE::DASH] = 0.5f;
    m_fStateTime[C_UNITSTATE::PARRING] = 1.0f;
    m_fStateTime[C_UNITSTATE::ATTACK] = 0.5f;
    m_fStateTime[C_UNITSTATE::DASH_ATTACK] = 0.75f;
    m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = 2.0f;
    m_fStateTime[C_UNITSTATE::STUN] = 1.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 2.0f;
}

// Without a data manager each cell reads as 0, so set-up goes on with zero values.
int C_MON_WEEK_DRAGON::rowInt(int id, int column) {
    C_DATA_MANAGER* dm = store();
    return dm ? dm->getXmlGameInt(kTable, id, column) : 0;
}

float C_MON_WEEK_DRAGON::rowFloat(int id, int column) {
    C_DATA_MANAGER* dm = store();
    return dm ? static_cast<float>(dm->getXmlGameDouble(kTable, id, column)) : 0.0f;
}

int C_MON_WEEK_DRAGON::week() {
    C_DATA_MANAGER* dm = store();
    return dm ? dm->getBossWeekNum() : 0;
}

std::string C_MON_WEEK_DRAGON::stageTable() {
    char table[48];
    // Weeks count from 0 but the tables from 1: week 0 reads the table ending in 01. The buffer
    // holds the name with even the longest int.
    std::snprintf(table, sizeof table, "thorn_wick_stage_weekdungeon_%02d", week() + 1);
    return table;
}

double C_MON_WEEK_DRAGON::stageCell(int column) {
    C_DATA_MANAGER* dm = store();
    // The row is the difficulty chosen for this week, so the same column gives other values as the
    // difficulty changes.
    return dm ? dm->getXmlGameDouble(stageTable(), dm->getBossWeekDifficulty(week()), column) : 0;
}

const char* C_MON_WEEK_DRAGON::colour(int w) {
    static const char* const names[] = {"Green", "Blue", "Red", "Light", "Dark"};
    return w >= 0 && w < 5 ? names[w] : "";
}

// The order matters: the stats are read before the boss factors, and the hit box is made before
// the skeleton and effects, which take their places from its size and hang on it. The target is
// chosen last, when everything is built.
void C_MON_WEEK_DRAGON::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level,
                                int, int typeCode, int bossFlag, eng::Rect, float, float, bool, float, float) {
    C_DATA_MANAGER* dm = store();
    const int id = unitNumber;
    m_nUnitNum = id;
    m_nLevel = level;
    m_isDashFlag = rowInt(id, 27) != 0;
    m_fAttackSpeed = rowFloat(id, 31);
    // A speed of 0.8 gives steps of 0.6, 0.6 and 1.0 seconds. The fourth entry keeps its default
    // of 0.3.
    m_fAttackTime[0] = m_fAttackSpeed * 0.75f;
    m_fAttackTime[1] = m_fAttackSpeed * 0.75f;
    m_fAttackTime[2] = m_fAttackSpeed * 1.25f;
    // The dash pose is timed by m_fDashTime and the state by its own entry, so both get the same
    // value and end together.
    m_fDashTime = m_fStateTime[C_UNITSTATE::DASH] = rowFloat(id, 32);
    m_fDashDistance = rowFloat(id, 33);
    m_nProp = rowInt(id, 7);
    m_fSkillTimer = static_cast<float>(rowInt(id, 22));
    m_fPatternReach[0] = 150;
    m_fPatternReach[1] = m_fPatternReach[2] = 160;
    readStats();
    m_dMp = 0;
    // Gold from the week's stage row, the booster and the runes' gold option; fifty coins.
    m_dGold = stageCell(41);
    if (dm && dm->getIsGoldBooster()) m_dGold *= 2;
    if (C_STONE_MGR* stones = C_STONE_MGR::getInstance())
        m_dGold *= 1 + stones->getEquipmentOptionStatPoint(23) * 0.01;
    m_dCoinCount = 50;
    m_fWalkSpeed = rowFloat(id, 11);
    m_fRunSpeed = rowFloat(id, 12);
    m_isDie = false;
    // Whatever the row says, the dragon shoots from afar.
    m_isRanged = true;
    m_fRange = 800;
    m_nUnitType = typeCode;
    makeHitBox(200, 150, position, false);
    m_homePos = position2;
    m_pBgLayer = layer;
    m_fAttackArea = rowFloat(id, 37) * 0.5f;
    m_fBodyHeight = rowFloat(id, 16);
    m_fSkeletonScale = 0.3f;
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    eng::SkeletonData* data = spine ? spine->getSkeletonData_WeekDungeon(1) : nullptr;
    if (!data) eng::log("week dragon: no skeleton data cached; it fights unseen");
    m_pSkeleton = eng::SkeletonNode::createWithData(data);
    // The entrance pose loops until changeAni() clears track 0.
    m_pSkeleton->setAnimation(0, "skill_attack_01", true);
    m_pSkeleton->setTimeScale(1.0f);
    m_pSkeleton->setScale(m_fSkeletonScale);
    wearWeekSkin();
    const eng::Size box = m_pSprite->getContentSize();
    m_pSkeleton->setPosition(box.width * 0.5f + 50, 20);
    m_pSprite->addChild(m_pSkeleton);
    // The flag can turn boss status on but not off, so a value set earlier stays.
    if (bossFlag != 0) m_isBoss = true;
    // Current and base HP grow by the same factor and stay in proportion: 5000 becomes 50000. This
    // must come before buildBossBar() and settleStats(), which would otherwise run on the smaller
    // values.
    if (m_isBoss) {
        m_dHp *= 10;
        m_dHpBase *= 10;
        m_dAtkSmall *= 3;
        m_dAtkLarge *= 3;
        m_dAtkMagic *= 3;
    }
    if (dm && dm->getSelectMapNum() == 5) {
        const int stage = dm->getSelectStageNum();
        // On map 5 these three stages double the skill state from 2 to 4 seconds.
        if (stage == 10 || stage == 20 || stage == 30) m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = 4.0f;
    }
    buildBossBar();
    if (layer) layer->addChild(m_pSprite, kLayerZ);
    makeEntranceAndHitEffects(0.25f);
    m_pRangedAttackEffect = makeEffect("monster/week_boss/weekdungeon_attack", 1.0f, 0.25f, INT_MAX,
                                       eng::Vec2(box.width * 0.5f - 120, 50), m_pSprite);
    settleStats();
    makeEdgeArrow();
    setTargetUnit(C_UNITMGR::init()->getNearHero());
}

void C_MON_WEEK_DRAGON::makeEntranceAndHitEffects(float entranceScale) {
    C_DATA_MANAGER* dm = store();
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    const eng::Size box = m_pSprite->getContentSize();
    const eng::Vec2 centre(box.width / 2, box.height / 2);
    eng::SkeletonData* effect = spine ? spine->getSkeletonData_Effect(1) : nullptr;
    if (!effect) eng::log("%s: no effect skeleton data cached; no entrance effect", barTitle());
    m_pStartEffect = eng::SkeletonNode::createWithData(effect);
    m_pStartEffect->setTimeScale(1);
    m_pStartEffect->setScale(entranceScale);
    m_pStartEffect->setPosition(centre);
    m_pSprite->addChild(m_pStartEffect, INT_MAX);
    const int stageType = dm ? dm->getSelectStageType() : 1;
    char start[24];
    // Stage type 7 plays "game_start_07", while 13 falls back to "game_start_01". A missing data
    // manager counts as type 1.
    std::snprintf(start, sizeof start, "game_start_%02d", stageType > 12 ? 1 : stageType);
    m_pStartEffect->setAnimation(0, start, false);
    makeHeroHitEffect(1.25f, 0.5f, centre);
    auto* stun = makeEffect("effect/sturn", 1.5f, 0.1f, INT_MAX, centre, m_pSprite);
    // The stun mark loops for as long as it is shown, whereas the entrance effect plays once.
    stun->setAnimation(0, "sturn", true);
    m_pStunEffect = stun;
}

void C_MON_WEEK_DRAGON::wearWeekSkin() {
    const char* c = colour(week());
    // A week outside 0..4 has no colour, so the skeleton keeps the attachments it was created
    // with.
    if (!*c || !m_pSkeleton) return;
    const std::string name = c;
    // The seven body slots share one attachment, such as "Greenbody" in week 0; each neck and head
    // part has its own, such as "Greenneck_02".
    for (const char* slot : {"body7", "body6", "body5", "body4", "body3", "body2", "body"})
        m_pSkeleton->setAttachment(slot, name + "body");
    for (const char* part : {"neck", "neck_02", "mouth", "head"}) m_pSkeleton->setAttachment(part, name + part);
}

bool C_MON_WEEK_DRAGON::changeState(E_STATE s) {
    if (s == C_UNITSTATE::IDLE) m_fStateTime[C_UNITSTATE::IDLE] = 3.0f;
    // Entering walk or run again leaves the animation running instead of starting it over. Other
    // states restart theirs even when repeated.
    if (s == m_eState && (s == C_UNITSTATE::WALK || s == C_UNITSTATE::RUN)) return C_UNIT::changeState(s);
    changeAni(s);
    return C_UNIT::changeState(s);
}

void C_MON_WEEK_DRAGON::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    // The track is cleared before the switch, so a state without a case, such as PARRING or STUN,
    // ends up with no animation on it.
    m_pSkeleton->clearTrack(0);
    switch (s) {
        case C_UNITSTATE::IDLE:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "idle", true);
            break;
        // Walking has no clip of its own: the idle clip plays once, and the body state becomes 1
        // for whoever reads getState().
        case C_UNITSTATE::WALK:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "idle", false);
            setState(1);
            break;
        case C_UNITSTATE::RUN:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "idle", false);
            break;
        case C_UNITSTATE::DASH:
            // The scale is the inverse of the duration, so a one-second clip fits it exactly: 0.5
            // seconds gives a scale of 2. Zero or less falls back to 1, which avoids the division.
            m_pSkeleton->setTimeScale(m_fDashTime > 0 ? 1 / m_fDashTime : 1);
            m_pSkeleton->setAnimation(0, "dash", false);
            break;
        case C_UNITSTATE::ATTACK: {
            // The combo step indexes an array of four, so it must stay within 0..3.
            const float t = m_fAttackTime[m_nAttackCombo];
            m_pSkeleton->setTimeScale(t > 0 ? 1 / t : 1);
            m_pSkeleton->setAnimation(0, "attack_01", false);
            sound("sounds/mon_attack.mp3");
            break;
        }
        case C_UNITSTATE::DASH_ATTACK:
            m_pSkeleton->setTimeScale(1.5f);
            m_pSkeleton->setAnimation(0, "attack_01", false);
            sound("sounds/mon_attack.mp3");
            break;
        case C_UNITSTATE::SKILL_ATTACK:
            m_pSkeleton->setTimeScale(1);
            // Pattern 1 has the first clip; every other pattern uses the second.
            m_pSkeleton->setAnimation(0, m_nSkillPattern == 1 ? "skill_attack_01" : "skill_attack_02", false);
            shakeSoon();
            break;
        case C_UNITSTATE::DIE:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "die", false);
            shakeSoon();
            break;
        default: break;
    }
}

// The shake runs on the shake layer, not on the dragon, so stopping the hit box's actions does not
// cancel it. With no skill registry or layer nothing shakes.
void C_MON_WEEK_DRAGON::shakeSoon() {
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    if (eng::Node* shake = skills ? skills->getShakeLayer() : nullptr)
        shake->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.5f), CCShake::actionWithDuration(0.5f, 3.0f, 1.5f)));
}
