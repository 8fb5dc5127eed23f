// C_COPY_BOSS: set-up from the copy record, the nodes of its look and the pose of every state.
#include "battle/monsters/C_COPY_BOSS.h"

#include <climits>
#include <cstdio>
#include <string>

#include "battle/effects/C_BULLETMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Builds the boss from the server's copy record and gives each state its pose. setUnit stores the
// record first, because the numbers, the skeleton and the bar are read from it through copyNumber
// and copyInt or from fields they filled. The skeleton, bar and hit effect then hang on the
// hit-box sprite, except the world boss's bar, which goes on the UI layer. During the fight
// changeState draws the idle length, lets changeAni play the pose and set the run and attack
// flags, and passes the state to C_UNIT.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

C_COPY_BOSS::C_COPY_BOSS() {
    m_fStateTime[C_UNITSTATE::STUN] = 5.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
    if (!C_BULLETMGR::getInstance()) C_BULLETMGR::init();
}

// Non-object records are turned away first, since jsoncpp does not allow a look-up by name on an
// array or a plain value. A missing member comes back as a null value, which is not numeric, and
// so reads 0.
double C_COPY_BOSS::copyNumber(const char* member) const {
    if (!m_copyRecord.isObject()) return 0;
    const Json::Value& v = m_copyRecord[member];
    return v.isNumeric() ? v.asDouble() : 0;
}

int C_COPY_BOSS::copyInt(const char* member) const {
    if (!m_copyRecord.isObject()) return 0;
    const Json::Value& v = m_copyRecord[member];
    if (!v.isNumeric()) return 0;
    // Read as a double first, so the range can be tested before the cast: 3000000000 gives 0 and
    // 7.9 gives 7. Both limits are excluded, and NaN fails the comparison too.
    const double d = v.asDouble();
    // Out-of-range numbers read as 0 rather than overflow.
    return d > INT_MIN && d < INT_MAX ? static_cast<int>(d) : 0;
}

bool C_COPY_BOSS::wearsGirlCostume() const {
    const int type = copyInt("costume_type");
    return copyInt("costume_payment") == 1 && (type == 1 || type == 4 || type == 5);
}

void C_COPY_BOSS::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 destination, int, int, int, int typeCode,
                          int, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged, float range, float) {
    C_UNIT::setUnit(layer, position, destination, 0, 0, 0, typeCode, 1, hitBox, walkSpeed, runSpeed, ranged, range,
                    0);
    const Kind& k = kind();
    // Without the server manager m_copyRecord keeps its earlier value, by default null, and a null
    // record makes the statistics below 0.
    if (C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance())
        m_copyRecord = k.worldBoss ? server->getJsonWorldBossCopy() : server->getJsonRaidCopy();
    m_isSmall = true;
    m_isGod = false;
    m_isBoss = true;
    m_isRanged = ranged;
    m_isDie = false;
    m_fRange = range;
    const char* typeMember = k.worldBoss ? "mon_type" : "raid_mon_type";
    m_nUnitNum = copyInt(typeMember);
    m_nProp = copyInt("attack_type");
    m_nUnitType = typeCode;
    // The monster type doubles as skill and buff kind: updateIdleState passes it to setSkillAttack
    // and setBuffSkill, so type 3 casts pattern 3.
    m_nSkillKind = m_nUnitNum;

    makeHitBox(hitBox.size.width, hitBox.size.height, position, false);
    m_pSprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_fWalkSpeed = walkSpeed;
    m_fRunSpeed = runSpeed;
    m_homePos = destination;
    m_moveTarget = destination;

    // Current and maximum HP are separate members, so a boss can enter the fight already worn
    // down.
    m_dHp = copyNumber("hp");
    m_dMp = copyNumber("mp");
    m_dMaxHp = m_dHpBase = copyNumber("hp_max");
    m_dMaxMp = copyNumber("mp_max");
    m_dAtkSmall = m_dAtkSmallBase = copyNumber("atk_min");
    m_dAtkLarge = m_dAtkLargeBase = copyNumber("atk_max");
    m_fDef = m_fDefBase = static_cast<float>(copyNumber("def"));
    m_dAtkMagic = m_dAtkMagicBase = copyNumber("atk_magic");
    m_fDefMagic = static_cast<float>(copyNumber("def_magic"));
    m_fCrt = m_fCrtBase = static_cast<float>(copyNumber("crt"));
    m_fCrtDmg = static_cast<float>(copyNumber("crt_dmg"));
    m_fPen = static_cast<float>(copyNumber("pen"));
    m_fPenMagic = static_cast<float>(copyNumber("pen_magic"));
    m_fAcc = m_fAccBase = static_cast<float>(copyNumber("acc"));
    m_fDod = static_cast<float>(copyNumber("dod"));
    m_fDie = static_cast<float>(copyNumber("die"));
    m_fDieDef = static_cast<float>(copyNumber("die_def"));
    m_fCrtDef = static_cast<float>(copyNumber("crt_def"));
    m_fCrtDmgDef = static_cast<float>(copyNumber("crt_dmg_def"));
    m_fAttackSpeedBase = getAttackSpeed();
    // Half the attack cycle, scaled by the attack speed, which acts as a length: cycle 5 gives 2.5
    // s at speed 1 and 1.875 s at 0.75. Smaller speeds are therefore faster.
    m_fStateTime[C_UNITSTATE::ATTACK] = k.attackCycle * 0.5f * getAttackSpeed();

    // m_nUnitNum, m_nProp and the HP must be set by now: they choose the skeleton files, the
    // property icon and the fill of the raid bar.
    buildSkeleton();
    if (layer) layer->addChild(m_pSprite, INT_MIN + 99);
    if (k.worldBoss)
        buildWorldBossBar();
    else
        buildRaidBar();
    const eng::Size& box = m_pSprite->getContentSize();
    m_pHitEffect = makeEffect("images/effects/effect_hit_basic/skeleton", 1.5f, k.hitEffectScale, INT_MAX,
                              eng::Vec2(box.width / 2, box.height / 2 + 40), m_pSprite);
    m_pHitEffect->setAnimation(0, "animation", false);
}

void C_COPY_BOSS::buildSkeleton() {
    const Kind& k = kind();
    C_DATA_MANAGER* dm = store();
    const char* table = k.worldBoss ? "worldboss_list" : "raid_list";
    // Each look-up reuses one buffer: copied before the next.
    const std::string json = dm ? dm->getXmlGameData(table, m_nUnitNum, 2) : "";
    const std::string atlas = dm ? dm->getXmlGameData(table, m_nUnitNum, 3) : "";
    m_pSkeleton = eng::SkeletonNode::createWithFiles(json, atlas, 1.0f);
    // A node without skeleton data is kept: the hit box, HP and states do not depend on it, so the
    // fight goes on and the log tells why nothing is drawn.
    if (!m_pSkeleton->getSkeletonData())
        eng::log("%s %d: skeleton %s does not load; the boss fights unseen", table, m_nUnitNum, json.c_str());
    m_pSkeleton->setAnimation(0, "idle", true);
    m_pSkeleton->setTimeScale(1.0f);
    const eng::Size& box = m_pSprite->getContentSize();
    if (k.worldBoss) {
        m_pSkeleton->setScale(0.22f);
        m_pSkeleton->setPosition(box.width / 2, box.height / 2 - 30);
    } else {
        m_pSkeleton->setScale(0.25f);
        // setScale writes both axes, so the negative X that mirrors the raid boss has to come
        // after it.
        m_pSkeleton->setScaleX(-0.25f);
        m_pSkeleton->setPosition(box.width / 2, box.height / 2 - 50);
    }
    m_fSkeletonScale = 0.25f;
    m_pSprite->addChild(m_pSkeleton);
}

void C_COPY_BOSS::buildRaidBar() {
    const Kind& k = kind();
    C_DATA_MANAGER* dm = store();
    const eng::Size& box = m_pSprite->getContentSize();
    const eng::Vec2 at(box.width / 2 + 9, box.height / 2 - 42);
    m_pBarFrame = eng::Sprite::createWithSpriteFrameName("monster_bar.png");
    m_pBarFrame->setPosition(at);
    m_pBarFrame->setScale(2);
    m_pSprite->addChild(m_pBarFrame.get(), INT_MAX - 2);
    m_pHpBarSprite = eng::Sprite::createWithSpriteFrameName("monster_gauge.png");
    m_pBossGauge = eng::ProgressTimer::create(m_pHpBarSprite);
    m_pBossGauge->setType(eng::ProgressTimer::Type::BAR);
    // The fill is tied to the left edge and changes in width only, so a falling percentage empties
    // the bar from the right.
    m_pBossGauge->setMidpoint(eng::Vec2(0, 0.5f));
    m_pBossGauge->setBarChangeRate(eng::Vec2(1, 0));
    // 300 of 1200 HP fills 25 percent; a maximum of 0 shows an empty bar instead of dividing by
    // it.
    m_pBossGauge->setPercentage(m_dMaxHp > 0 ? static_cast<float>(m_dHp * 100.0 / m_dMaxHp) : 0.0f);
    m_pBossGauge->setPosition(at);
    m_pBossGauge->setScale(2);
    m_pBossGauge->setName("boss_bar");
    m_pSprite->addChild(m_pBossGauge.get(), INT_MAX - 2);
    char frame[40];
    std::snprintf(frame, sizeof frame, "monster_property_%02d.png", m_nProp);
    m_pPropertyIcon = eng::Sprite::createWithSpriteFrameName(frame);
    m_pPropertyIcon->setPosition(box.width / 2 - 50, box.height / 2 - 42);
    m_pPropertyIcon->setScale(1.5f);
    m_pSprite->addChild(m_pPropertyIcon, INT_MAX);
    if (!k.nameKey || !dm) return;
    const std::string name = dm->getTextData(k.nameKey);
    char text[160];
    std::snprintf(text, sizeof text, "Lv.?? %s", name.c_str());
    m_pNameLabel = eng::Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[5], eng::Size::ZERO,
                                             eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    m_pNameLabel->setScaleX(dm->getFontScaleX()[5]);
    m_pNameLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pNameLabel->setPosition(box.width / 2, box.height / 2 + 200);
    m_pNameLabel->setColor(eng::Color3B(255, 20, 20));
    m_pNameLabel->enableOutline(eng::Color4B(0, 0, 0, 255), 1);
    m_pNameLabel->setName("name_label");
    m_pSprite->addChild(m_pNameLabel);
}

std::vector<eng::Node*> C_COPY_BOSS::healthBarParts() {
    std::vector<eng::Node*> parts;
    // The parent test drops the world boss's bar, which hangs on the UI layer, and the weak
    // handles read null once their nodes are gone. The casts give the list one element type.
    for (eng::Node* n : {static_cast<eng::Node*>(m_pBarFrame.get()), static_cast<eng::Node*>(m_pBossGauge.get()),
                         static_cast<eng::Node*>(m_pPropertyIcon)})
        if (n && n->getParent() == m_pSprite) parts.push_back(n);
    return parts;
}

std::vector<eng::Node*> C_COPY_BOSS::nameParts() {
    if (m_pNameLabel && m_pNameLabel->getParent() == m_pSprite) return {m_pNameLabel};
    return {};
}

void C_COPY_BOSS::buildWorldBossBar() {
    // Frame, trail and gauge in that order, under everything else the UI layer holds.
    constexpr int kBarZ = -1;
    C_DATA_MANAGER* dm = store();
    eng::Node* ui = dm ? dm->getUILayer() : nullptr;
    // Without a UI layer the three handles stay empty, so code that uses the bar has to test them,
    // as setHpbar does.
    if (!ui) return;
    const eng::Size& u = ui->getContentSize();
    const eng::Vec2 at(u.width / 2, u.height - 90);
    m_pBarFrame = eng::Sprite::createWithSpriteFrameName("popup_kingdom_bg.png");
    m_pBarFrame->setPosition(at);
    m_pBarFrame->setName("world_boss_bar_frame");
    // The depths come to -3 for the frame, -2 for the trail and -1 for the gauge, so the gauge
    // covers the trail until it shrinks.
    ui->addChild(m_pBarFrame.get(), kBarZ - 2);
    m_pHpBarSprite = eng::Sprite::createWithSpriteFrameName("worldboss_gauge_01.png");
    m_pBossGauge = eng::ProgressTimer::create(m_pHpBarSprite);
    m_pBossGauge->setType(eng::ProgressTimer::Type::BAR);
    m_pBossGauge->setMidpoint(eng::Vec2(0, 0.5f));
    m_pBossGauge->setBarChangeRate(eng::Vec2(1, 0));
    // The bar opens full whatever the pool has left.
    m_pBossGauge->setPercentage(100);
    m_pBossGauge->setPosition(at);
    m_pBossGauge->setName("world_boss_bar");
    ui->addChild(m_pBossGauge.get(), kBarZ);
    m_pTrailGauge = eng::Sprite::createWithSpriteFrameName("worldboss_gauge_01.png");
    const float g = m_pTrailGauge->getContentSize().width;
    // Anchored at its left edge, the trail keeps that end in place when its X scale changes. With
    // a layer 960 wide and a gauge of 600 the edge lies at 181.
    m_pTrailGauge->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_pTrailGauge->setPosition(u.width / 2 - g / 2 + 1, u.height - 90);
    m_pTrailGauge->setScaleX(0.99f);
    m_pTrailGauge->setBlendFunc(eng::BlendFunc::ADDITIVE);
    m_pTrailGauge->setName("world_boss_trail");
    ui->addChild(m_pTrailGauge.get(), kBarZ - 1);
    // Its row crosses the fighters' field and the skill cells: it is drawn under them, as the
    // field's captions are, and under the cells and their counts, which stand on the same row.
    for (eng::Node* n : {static_cast<eng::Node*>(m_pBarFrame.get()), static_cast<eng::Node*>(m_pBossGauge.get()),
                         static_cast<eng::Node*>(m_pTrailGauge.get())})
        n->setEarlyPass(true);
}

void C_COPY_BOSS::setHpbar(bool visible) {
    if (m_pBossGauge) m_pBossGauge->setVisible(visible);
}

void C_COPY_BOSS::setOriginalColor() {
    if (m_pSkeleton) m_pSkeleton->setColor(eng::Color3B(255, 255, 255));
}

// The transition table is not asked here: setAttack and setSkillAttack test it before they call.
bool C_COPY_BOSS::changeState(E_STATE s) {
    // The length is drawn before the base class enters the state: 0.2 to 1.0 s in steps of 0.1, or
    // 0.1 to 0.4 s once buffed.
    if (s == C_UNITSTATE::IDLE)
        m_fStateTime[C_UNITSTATE::IDLE] =
            m_isBuffed ? 0.1f + static_cast<float>(eng::crand() % 4) * 0.1f
                       : 0.2f + static_cast<float>(eng::crand() % 9) * 0.1f;
    changeAni(s);
    C_UNIT::changeState(s);
    return true;
}

void C_COPY_BOSS::changeAni(E_STATE s) {
    const Kind& k = kind();
    C_DATA_MANAGER* dm = store();
    auto play = [&](const char* name, bool loop, float timeScale) {
        if (!m_pSkeleton) return;
        m_pSkeleton->setTimeScale(timeScale);
        m_pSkeleton->setAnimation(0, name, loop);
    };
    if (m_pSkeleton) m_pSkeleton->clearTrack(0);
    switch (s) {
        case C_UNITSTATE::IDLE: play("idle", true, 0.5f); break;
        case C_UNITSTATE::WALK:
        case C_UNITSTATE::RUN: play("walk", true, 1); break;
        case C_UNITSTATE::ATTACK: {
            const float speed = getAttackSpeed() > 0 ? getAttackSpeed() : 1.0f;
            // Of the seven possible draws a world boss plays attack1 on five and its other two
            // poses on one each; a raid boss plays attack1 on four and its other three on one
            // each.
            const int r = eng::crand() % 7;
            const char* name = "attack1";
            if (k.worldBoss)
                name = r == 2 ? "attack3" : r == 1 ? "attack2" : "attack1";
            else
                name = r == 2 ? "attack4" : r == 1 ? "attack3" : r == 0 ? "attack2" : "attack1";
            // The pose is stretched with the state's length: cycle 5 plays at 0.4 with speed 1 and
            // at about 0.53 with speed 0.75.
            play(name, false, 2 / k.attackCycle / speed);
            break;
        }
        case C_UNITSTATE::SKILL_ATTACK:
            if (k.worldBoss)
                play(eng::crand() % 2 == 1 ? "skill_attack_03" : "skill_attack_01", false, 1);
            else {
                const int r = eng::crand() % 3;
                play(r == 1 ? "skill_attack_02" : r == 2 ? "skill_attack_03" : "skill_attack_01", false, 2);
            }
            sound(k.girl || wearsGirlCostume() ? "sounds/clear_voice_girl.mp3" : "sounds/skill.mp3");
            break;
        case C_UNITSTATE::HIT: play("hit", false, 1.5f); break;
        case C_UNITSTATE::STUN: play("sturn", true, 1.5f); break;
        case C_UNITSTATE::DIE: play("die", true, 1.5f); break;
        default: break;
    }
    // The flags follow the state. A run that starts in contact counts as no run, Attack leaves the
    // run flags untouched, and the remaining states clear both flags and tell the data manager the
    // run is over.
    if (s == C_UNITSTATE::RUN) {
        const bool contact = touches(getTargetUnit());
        m_isRun = !contact;
        if (dm) dm->setHeroIsRun(!contact);
    } else if (s == C_UNITSTATE::ATTACK) {
        m_isAttack = getTargetUnit() != nullptr;
    } else {
        if (dm) dm->setHeroIsRun(false);
        m_isRun = false;
        m_isAttack = false;
    }
}

// Null, dead or sprite-less units do not touch, so callers may pass getTargetUnit() without a
// test, as updateIdleState does.
bool C_COPY_BOSS::touches(C_UNIT* u) {
    if (!u || u->isDie() || !u->getSprite() || !m_pSprite) return false;
    return u->getSprite()->getBoundingBox().intersectsRect(m_pSprite->getBoundingBox());
}
