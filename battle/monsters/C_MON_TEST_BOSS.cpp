// C_MON_TEST_BOSS: construction, the build from the tables, the five-segment HP bar, the state
// entries and the animations.
#include "battle/monsters/C_MON_TEST_BOSS.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/BlendFunc.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// The boss sprite goes onto the layer near the bottom of the integer z range, so siblings at
// ordinary z values are drawn in front of it.
constexpr int kLayerZ = INT_MIN + 100;

// Fills the reach for each of the three skill slots. Only ids divisible by 12 draw a slot in
// pickSkillSlot, so for the other ids the first value is the one that counts while the slot stays
// at its initial 0. Id 60 gets 250, 300 and 300; an unlisted id gets 150, 160 and 160.
void skillRanges(int id, float (&r)[3]) {
    auto set = [&](float a, float b, float c) { r[0] = a, r[1] = b, r[2] = c; };
    switch (id) {
        case 11: case 35: case 47: case 59: case 71: case 83: case 95: case 107: case 119: case 131: case 143:
            return set(300, 160, 160);
        case 23: return set(400, 160, 160);
        case 12: return set(300, 400, 200);
        case 24: case 36: return set(300, 300, 300);
        case 48: return set(400, 300, 400);
        case 60: return set(250, 300, 300);
        case 72: case 84: case 96: return set(300, 300, 400);
        case 108: case 120: case 132: case 144: return set(300, 400, 300);
        default: return set(150, 160, 160);
    }
}
}  // namespace

C_MON_TEST_BOSS::C_MON_TEST_BOSS() {
    // Durations in seconds, used until something more exact replaces them: setUnit overwrites the
    // dash time and sometimes the skill time, changeState draws a new idle time on each entry, and
    // setAttack sets the attack time for each combo step.
    m_fStateTime[C_UNITSTATE::IDLE] = 1;
    m_fStateTime[C_UNITSTATE::WALK] = 3;
    m_fStateTime[C_UNITSTATE::RUN] = 3;
    m_fStateTime[C_UNITSTATE::DASH] = 0.5f;
    m_fStateTime[C_UNITSTATE::PARRING] = 1;
    m_fStateTime[C_UNITSTATE::ATTACK] = 0.5f;
    m_fStateTime[C_UNITSTATE::DASH_ATTACK] = 0.75f;
    m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = 2;
    m_fStateTime[C_UNITSTATE::STUN] = 1;
    m_fStateTime[C_UNITSTATE::DIE] = 2;
    m_fSkeletonScale = 1;
}

C_MON_TEST_BOSS::~C_MON_TEST_BOSS() {
    // The bar lives on the UI layer and its trails call back into the boss: it goes with it.
    deleteAllBuffIcon();
    // Balances the retain calls in makeBossBar. Null entries are skipped, so a boss whose setUnit
    // never ran can be destroyed too. The name label and its icon are children of the frame and
    // need no release of their own.
    for (eng::Node* n : {static_cast<eng::Node*>(m_pFrame)}) {
        if (!n) continue;
        n->stopAllActions();
        n->removeFromParent();
        n->release();
    }
    for (int k = 0; k < 5; ++k) {
        for (eng::Node* n : {static_cast<eng::Node*>(m_pBars[k]), static_cast<eng::Node*>(m_pTrails[k])}) {
            if (!n) continue;
            // Delayed trail callbacks capture this boss, so they must be stopped before the boss
            // is gone.
            n->stopAllActions();
            n->removeFromParent();
            n->release();
        }
    }
}

void C_MON_TEST_BOSS::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 homePosition, int monsterId, int level,
                              int, int typeCode, int bossFlag, eng::Rect, float, float, bool, float, float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const int id = monsterId;
    m_nUnitNum = id;
    m_nLevel = level;
    m_fAttackSpeed = 1;
    // The monster's row.
    m_fSkeletonScale = darkFloat(id, 6);
    m_nProp = darkInt(id, 7);
    m_fWalkSpeed = darkFloat(id, 11);
    m_fRunSpeed = darkFloat(id, 12);
    m_fWalkAniSpeed = darkFloat(id, 13);
    m_fRunAniSpeed = darkFloat(id, 14);
    m_fBodyHeight = darkFloat(id, 16);
    m_isRanged = darkInt(id, 17) != 0;
    m_fRange = static_cast<float>(darkInt(id, 18));
    const float boxW = darkFloat(id, 19), boxH = darkFloat(id, 20);
    // The first cool-down comes from the row; resetSkillTime draws the later ones.
    m_fSkillTime = static_cast<float>(darkInt(id, 22));
    m_isBomber = darkInt(id, 23) != 0;
    m_isSummoner = darkInt(id, 24) != 0;
    // Two flags from one column: updateDashState clears m_isDash when a dash ends, while
    // m_isDashable keeps the row's answer for later decisions.
    m_isDash = m_isDashable = darkInt(id, 27) != 0;
    m_nHitReaction = darkInt(id, 29);
    m_fAttackSpeed = darkFloat(id, 31);
    m_fDashTime = darkFloat(id, 32);
    m_fDashDistance = darkFloat(id, 33);
    // The column is halved, so a table value of 120 gives a melee reach of 60.
    m_fAttackArea = darkFloat(id, 37) * 0.5f;
    // The level's row and the gold; the boss drops 50..55 coins.
    readStats();
    // One roll for the gold, the next for the coins: every later roll of the battle keeps its place.
    rollGoldValue();
    m_dCoinCount = 50 + eng::crand() % 6;
    skillRanges(id, m_fSkillRange);
    // Length of each combo step in seconds. A larger m_fAttackSpeed therefore means slower blows:
    // 1 gives 0.75, 0.75 and 1.25, while 2 gives 1.5, 1.5 and 2.5.
    m_fAttackTime[0] = m_fAttackSpeed * 0.75f;
    m_fAttackTime[1] = m_fAttackSpeed * 0.75f;
    m_fAttackTime[2] = m_fAttackSpeed * 1.25f;
    // The dash state must last as long as the move that setDash starts, which also uses
    // m_fDashTime.
    m_fStateTime[C_UNITSTATE::DASH] = m_fDashTime;
    m_isDie = false;
    m_nUnitType = typeCode;
    makeHitBox(boxW, boxH, position, false);
    m_homePos = homePosition;
    m_pBgLayer = layer;
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    eng::SkeletonData* data = spine ? spine->getSkeletonData_Mon(id) : nullptr;
    if (!data) eng::log("boss %d: no skeleton data cached; it fights unseen", id);
    m_pSkeleton = eng::SkeletonNode::createWithData(data);
    m_pSkeleton->setAnimation(0, "idle", true);
    m_pSkeleton->setTimeScale(1);
    m_pSkeleton->setScale(m_fSkeletonScale);
    m_pSkeleton->setPosition(boxW / 2, 0);
    m_pSprite->addChild(m_pSkeleton);
    if (bossFlag != 0) m_isBoss = true;
    if (m_isBoss) {
        // This scaling must stay ahead of the copy into m_dMaxHp below, or the HP bar would
        // measure against the unscaled maximum. A row with 1000 HP becomes a boss with 20000, and
        // both figures agree.
        m_dHp *= 20;
        m_dHpBase *= 20;
        m_dAtkSmall *= 4;
        m_dAtkLarge *= 4;
        m_dAtkMagic *= 5;
        m_dGold *= 3;
    }
    if (dm && dm->getSelectMapNum() == 5) {
        const int stage = dm->getSelectStageNum();
        // On these three stages of map 5 the boss stays in the skill state for 4 seconds instead
        // of the constructor's 2.
        if (stage == 10 || stage == 20 || stage == 30) m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = 4;
    }
    makeBossBar();
    if (layer) layer->addChild(m_pSprite, kLayerZ);
    const eng::Vec2 centre(boxW / 2, boxH / 2);
    m_pStartEffect = eng::SkeletonNode::createWithData(spine ? spine->getSkeletonData_Effect(1) : nullptr);
    m_pStartEffect->setTimeScale(1);
    m_pStartEffect->setScale(0.25f);
    m_pStartEffect->setPosition(centre);
    m_pSprite->addChild(m_pStartEffect, INT_MAX);
    const int stageType = dm ? dm->getSelectStageType() : 1;
    char startName[32];
    // Stage types above 12 fall back to the first animation: type 7 plays game_start_07, type 13
    // plays game_start_01.
    std::snprintf(startName, sizeof startName, "game_start_%02d", stageType > 12 ? 1 : stageType);
    m_pStartEffect->setAnimation(0, startName, false);
    makeHeroHitEffect(1.25f, 0.15f, centre);
    m_pParticleEffect = makeEffect("effect/hit/monster_par_01", 1.25f, 0.5f, -1, centre, m_pSprite);
    m_pArcherHitEffect = makeEffect("character_skill/archer/02/02_archer_skill_03_hit", 1, 0.25f, -1,
                                    hitPoint(0.5f, -10, 11), m_pSprite);
    auto* stun = makeEffect("effect/sturn", 1.5f, 0.1f, INT_MAX, centre, m_pSprite);
    // The stun animation loops all the time; setIdle and endCombo only switch its visibility off.
    stun->setAnimation(0, "sturn", true);
    m_pStunEffect = stun;
    m_pArcherRootEffect =
        makeEffect("character_skill/archer/02/02_archer_skill_03_root", 1, 0.05f, INT_MAX, centre, m_pSprite);
    // Taken after the boss scaling and before any damage, so it is the full value for the bar and
    // for the half-health test in updateIdleState.
    m_dMaxHp = m_dHp;
    m_dMaxMp = m_dMp;
    makeEdgeArrow();
    setTargetUnit(C_UNITMGR::init()->getNearHero());
    setStatBackup();
}

// --- The HP bar

void C_MON_TEST_BOSS::makeBossBar() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Node* ui = dm ? dm->getUILayer() : nullptr;
    // Without a UI layer the window size stands in. The bar's parts are then still built and
    // retained but not attached, so setHpBar can work on them without further checks.
    const eng::Size size = ui ? ui->getContentSize() : m_winSize;
    // 30 right of the centre and 28 below the top edge: a 1280 x 720 layer gives (670, 692).
    const eng::Vec2 at(30 + size.width / 2, size.height - 28);
    m_pFrame = eng::Sprite::createWithSpriteFrameName("11_Battle_boss_hp_black.png");
    m_pFrame->setScale(1);
    m_pFrame->setPosition(at);
    m_pFrame->retain();
    m_pBossBar = m_pFrame;
    // Index 0 is the last fifth of the HP and index 4 the first to be lost. Segment s therefore
    // uses index 5 - s: segment 1 is the purple bar, segment 5 the red one.
    static const char* const colours[5] = {"11_Battle_boss_hp_red.png", "11_Battle_boss_hp_orange.png",
                                           "11_Battle_boss_hp_violet.png", "11_Battle_boss_hp_orange.png",
                                           "11_Battle_boss_hp_purple.png"};
    for (int k = 0; k < 5; ++k) {
        auto* bar = eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrameName(colours[k]));
        bar->setType(eng::ProgressTimer::Type::BAR);
        bar->setPercentage(100);
        // With the midpoint at the left edge and a change rate on x only, the bar empties from
        // right to left.
        bar->setMidpoint(eng::Vec2(0, 0.5f));
        bar->setBarChangeRate(eng::Vec2(1, 0));
        bar->setScale(1);
        bar->setPosition(at);
        bar->retain();
        m_pBars[k] = bar;
    }
    for (int k = 0; k < 5; ++k) {
        auto* trail = eng::Sprite::createWithSpriteFrameName("11_Battle_boss_hp_white.png");
        // Anchored on the left so that scaling x shrinks the trail towards the same side as the
        // bar. The position below moves it left by half its width to make up for the anchor.
        trail->setAnchorPoint(eng::Vec2(0, 0.5f));
        trail->setScaleX(1);
        trail->setBlendFunc(eng::BlendFunc::ADDITIVE);
        trail->setPosition(at.x - trail->getContentSize().width / 2, at.y);
        trail->retain();
        m_pTrails[k] = trail;
    }
    char key[32];
    std::snprintf(key, sizeof key, "TEXT_BOSS_INFO_%d", dm ? dm->getSelectStageType() : 1);
    const std::string text = dm ? dm->getTextData(key) : std::string(key);
    const float fontSize = dm ? dm->getFontSize()[3] : 10;
    m_pName = eng::Label::createWithTTF(text, dm ? dm->getFontList() : "", fontSize);
    m_pName->setScaleX(dm ? dm->getFontScaleX()[3] : 1);
    m_pName->enableOutline(eng::Color4B(0, 0, 0, 255), 1);
    const eng::Size frame = m_pFrame->getContentSize();
    m_pName->setPosition(5 + frame.width / 2, frame.height + 5);
    m_pFrame->addChild(m_pName);
    const bool semi = dm && dm->getSelectStageNum() % 10 == 5;
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(semi ? "11_battle_semiboss.png" : "11_battle_boss.png");
    icon->setScale(1);
    icon->setPosition(-10, m_pName->getContentSize().height / 2);
    m_pName->addChild(icon);
    if (!ui) return;
    ui->addChild(m_pFrame, INT_MAX - 10);
    // The bars lie on top of each other with the purple one in front, so hiding an emptied bar
    // reveals the next colour. Trail k lies one z step below its own bar k and shares the z of bar
    // k - 1.
    for (int k = 0; k < 5; ++k) ui->addChild(m_pBars[k], INT_MAX - 5 + k);
    for (int k = 0; k < 5; ++k) ui->addChild(m_pTrails[k], INT_MAX - 6 + k);
}

void C_MON_TEST_BOSS::drainTrail(int segment, float delay, float seconds) {
    eng::Sprite* trail = m_pTrails[5 - segment];
    // The tag carries the bar's index to setHpTimeBar, which receives only the node. The bar
    // empties at once when the delay ends, and the white trail then shrinks to nothing over the
    // given seconds. The segment must be 1 to 5.
    trail->setTag(5 - segment);
    trail->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::CallFuncN::create([this](eng::Node* n) { setHpTimeBar(n); }),
        eng::EaseInOut::create(eng::ScaleTo::create(seconds, 0, 1), 5.0f)));
}

void C_MON_TEST_BOSS::setTrail(int segment, float delay, float scale) {
    eng::Sprite* trail = m_pTrails[5 - segment];
    trail->setTag(5 - segment);
    // The callback reads m_fHpSegmentPercent when the delay ends, not now, so setHpBar stores the
    // percentage before calling this. The trail then follows to the given scale in 0.2 seconds.
    trail->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::CallFuncN::create([this](eng::Node* n) { setHpTimeBarPercent(n); }),
        eng::EaseInOut::create(eng::ScaleTo::create(0.2f, scale, 1), 5.0f)));
}

void C_MON_TEST_BOSS::setHpBar() {
    // Protects the divisions by the maximum and allows calls made before the bar exists.
    if (m_dMaxHp <= 0 || !m_pTrails[0]) return;
    const float p = static_cast<float>(m_dHp * 100.0 / m_dMaxHp);
    const double S = m_dMaxHp * 0.2;
    double left = 0;
    if (p > 100) {
        left = 0;
    } else if (p > 80) {
        // The lower bound of each fifth belongs to the segment below. With a maximum of 1000, 801
        // HP is still segment 1, while 800 is segment 2 with all of its 200 left.
        m_nHpSegment = 1, left = m_dHp - 0.8 * m_dMaxHp;
    } else if (p > 60) {
        m_nHpSegment = 2, left = m_dHp - 0.6 * m_dMaxHp;
    } else if (p > 40) {
        m_nHpSegment = 3, left = m_dHp - 0.4 * m_dMaxHp;
    } else if (p > 20) {
        m_nHpSegment = 4, left = m_dHp - S;
    } else if (p > 0) {
        m_nHpSegment = 5, left = m_dHp;
    } else {
        m_nHpSegment = 5, left = 0;
    }
    // Number of segments emptied since the last update. With 1000 maximum HP, a drop from segment
    // 1 to 450 HP gives segment 3, n = 2, left = 50 and percent = 50 * 100 / 200 = 25.
    const int n = m_nHpSegment - m_nHpSegmentShown;
    const float percent = static_cast<float>(left * 100 / S);
    if (n == 0) {
        // Stops the trail's earlier animation first, so two scalings do not compete when hits
        // follow each other quickly.
        m_pTrails[5 - m_nHpSegmentShown]->stopAllActions();
        m_fHpSegmentPercent = percent;
        setTrail(m_nHpSegment, 0, percent * 0.01f);
    } else if (n >= 1 && n <= 4) {
        for (int i = 0; i < n; ++i) m_pTrails[5 - (m_nHpSegmentShown + i)]->stopAllActions();
        // The emptied segments share half a second, one after the other. With n = 2 they start at
        // 0 and 0.25 seconds and take 0.25 each, and the new segment's trail then starts at 0.5.
        for (int i = 0; i < n; ++i) drainTrail(m_nHpSegmentShown + i, i * 0.5f / n, 0.5f / n);
        m_fHpSegmentPercent = percent;
        setTrail(m_nHpSegment, 0.5f, percent * 0.01f);
    }
    // The shown segment never moves back, so a bar that was emptied and hidden is not taken as
    // current again after healing.
    m_nHpSegmentShown = std::max(m_nHpSegmentShown, m_nHpSegment);
}

void C_MON_TEST_BOSS::setHpTimeBar(eng::Node* trail) {
    const int k = trail ? trail->getTag() : -1;
    // The tag indexes m_pBars, so anything outside 0 to 4, including a missing node, is ignored.
    if (k < 0 || k > 4) return;
    m_pBars[k]->setPercentage(0);
    m_pBars[k]->setVisible(false);
}

void C_MON_TEST_BOSS::setHpTimeBarPercent(eng::Node* trail) {
    const int k = trail ? trail->getTag() : -1;
    if (k >= 0 && k <= 4) m_pBars[k]->setPercentage(m_fHpSegmentPercent);
}

// --- State entries

bool C_MON_TEST_BOSS::changeState(E_STATE s) {
    if (s == C_UNITSTATE::IDLE) {
        const int r = eng::crand() % 3;
        float idle;
        // In the middle of a combo the pause is 0.01 seconds one time in three and otherwise 1
        // second. With no combo running, 0.01, 1 and 2 seconds are equally likely.
        if (m_nAttackStep != 0)
            idle = r == 1 ? 0.01f : 1.0f;
        else
            idle = r == 0 ? 0.01f : (r == 1 ? 1.0f : 2.0f);
        m_fStateTime[C_UNITSTATE::IDLE] = idle;
    }
    // Must be worked out before the base call, while m_eState still holds the old state.
    // Restarting the clip on each new walk or run order would keep it at its first frames.
    const bool repeat = (s == C_UNITSTATE::WALK || s == C_UNITSTATE::RUN) && m_eState == s;
    if (!repeat) changeAni(s);
    return C_UNIT::changeState(s);
}

void C_MON_TEST_BOSS::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    m_pSkeleton->clearTrack(0);
    const float faster = m_isFastMove ? 1.1f : 1.0f;
    auto play = [this](const char* name, bool loop, float timeScale) {
        m_pSkeleton->setTimeScale(timeScale);
        m_pSkeleton->setAnimation(0, name, loop);
    };
    switch (s) {
        case C_UNITSTATE::IDLE: return play("idle", true, 1);
        case C_UNITSTATE::WALK: return play("walk", true, m_fWalkAniSpeed * faster);
        case C_UNITSTATE::RUN: return play("run", true, m_fRunAniSpeed * faster);
        // A time scale of 1 / d fits a one-second clip into d seconds: a dash of 0.5 seconds plays
        // at double speed. A zero time falls back to normal speed.
        case C_UNITSTATE::DASH: return play("dash", false, m_fDashTime > 0 ? 1 / m_fDashTime : 1);
        case C_UNITSTATE::PARRING: return play("hit", false, 0.5f);
        case C_UNITSTATE::ATTACK: {
            static const char* const names[4] = {"attack_01", "attack_02", "attack_03", "attack_01"};
            // setAttack raises the step only after this runs, so this is the step now being
            // played. The clamp keeps it inside the name table.
            const int step = std::clamp(m_nAttackStep, 0, 3);
            // The step after a finished combo plays the first attack at the first attack's pace.
            const float d = m_fAttackTime[step == 3 ? 0 : step];
            play(names[step], false, d > 0 ? 1 / d : 1);
            sound("sounds/mon_attack.mp3");
            return;
        }
        case C_UNITSTATE::DASH_ATTACK:
            play("dash_attack", false, 1.5f);
            sound("sounds/mon_attack.mp3");
            return;
        case C_UNITSTATE::SKILL_ATTACK: {
            static const char* const names[3] = {"skill_attack_01", "skill_attack_02", "skill_attack_03"};
            return play(names[std::clamp(m_nSkillSlot, 0, 2)], false, 1);
        }
        case C_UNITSTATE::HIT: return play("hit", false, 1);
        case C_UNITSTATE::STUN: return play("sturn", true, 1);
        case C_UNITSTATE::DIE: return play("die", false, 1);
        default: return;
    }
}

bool C_MON_TEST_BOSS::setIdle() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::IDLE)) return false;
    if (m_pSkeleton && m_pSkeleton->getNumberOfRunningActions() > 0) m_pSkeleton->stopAllActions();
    // Step 3 marks a finished combo and starts over; 1 and 2 are kept so the combo can go on after
    // the pause. This comes before changeState because the idle time depends on the step.
    if (m_nAttackStep > 2) m_nAttackStep = 0;
    setOriginalColor();
    changeState(C_UNITSTATE::IDLE);
    m_isParring = false;
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    return true;
}

void C_MON_TEST_BOSS::setOriginalColor() {
    if (m_pSkeleton) m_pSkeleton->setShaderProgramName("color_nomal");
}

bool C_MON_TEST_BOSS::setDash() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DASH)) return false;
    changeState(C_UNITSTATE::DASH);
    auto* move = eng::MoveTo::create(m_fDashTime,
                                     eng::Vec2(m_pSprite->getPositionX() + ahead(m_fDashDistance), 90));
    // The member owns one reference to the latest dash move, so the new one is retained and the
    // one it replaces is released.
    move->retain();
    if (m_pMoveAction) m_pMoveAction->release();
    m_pMoveAction = move;
    m_pSprite->runAction(move);
    return true;
}

bool C_MON_TEST_BOSS::setParring() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::PARRING)) return false;
    changeState(C_UNITSTATE::PARRING);
    C_UNIT* t = getTargetUnit();
    const float dx = t ? away(t, 50) : -50;
    // The boss is pushed 50 units back in 0.2 seconds and then goes idle, well before the state's
    // own 1 second runs out. Without a target it is pushed left.
    m_pSprite->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(m_pSprite->getPositionX() + dx, 90)), 2.0f),
        eng::CallFunc::create([this] { setIdle(); })));
    return true;
}

bool C_MON_TEST_BOSS::setTarget(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::TARGET)) return false;
    // Turns to the target already stored; u is stored only inside setAttack. TARGET is just a
    // passing state, left for ATTACK in the same call.
    if (C_UNIT* t = getTargetUnit())
        if (t->getSprite()) face(t->getSprite()->getPositionX());
    changeState(C_UNITSTATE::TARGET);
    return setAttack(u);
}

bool C_MON_TEST_BOSS::setAttack(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    const float d = m_fAttackTime[m_nAttackStep >= 3 ? 0 : std::max(0, m_nAttackStep)];
    // Set before changeState so that the state begins with this step's length.
    m_fStateTime[C_UNITSTATE::ATTACK] = d;
    changeState(C_UNITSTATE::ATTACK);
    // The blow lands at half time, inside a parry window from 30 to 70 percent. A step of 1.25
    // seconds opens it at 0.375, strikes at 0.625 and closes it at 0.875.
    m_fAttackHitTime = d * 0.5f;
    m_fParringOpenTime = d * 0.3f;
    m_fParringCloseTime = d * 0.7f;
    m_isAttackPending = true;
    setTargetUnit(u);
    // Raised after the animation was chosen, so from here the field counts the blows begun; 3
    // means that the combo is complete.
    if (m_nAttackStep < 3) ++m_nAttackStep;
    m_isParring = false;
    return true;
}

bool C_MON_TEST_BOSS::setSkillAttack() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    // Ends any walk or dash so the boss does not slide while casting. It also cancels whatever
    // else was scheduled on the sprite, so new actions must be added after this call.
    m_pSprite->stopAllActions();
    changeState(C_UNITSTATE::SKILL_ATTACK);
    sound("sounds/skill_03.mp3");
    m_isParring = false;
    return true;
}

void C_MON_TEST_BOSS::setTeleportation(eng::Vec2 p) {
    if (!m_pSprite) return;
    m_pSprite->setPosition(p);
    // The jump may have put the boss on the other side of its target, so it turns again.
    if (C_UNIT* t = getTargetUnit())
        if (t->getSprite()) face(t->getSprite()->getPositionX());
}
