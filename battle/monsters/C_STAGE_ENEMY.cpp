/*
 * Supplies what stage enemies share: table stats, nodes, hit handling, stun and dash states,
 * rewards and loot. Stats are read from the level's row, may be grown for a boss, and are then
 * fixed as maxima by settleStats, in that order. A melee blow goes through landBlow, which rolls
 * it, lowers m_dHp and calls setDie when nothing is left. Loot goes to C_GOODS_MGR as goods on the
 * field or flies to the purse with a payment that needs nothing from the enemy. m_pSprite is the
 * invisible body that gives position and reach, and m_pSkeleton is what the player sees.
 */
#include "battle/monsters/C_STAGE_ENEMY.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>

#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/BlendFunc.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_DAMAGE.h"

namespace {
// The result can be null, so the table readers below test it and answer 0 in that case.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// What one flight to the purse pays, exactly once: when it lands, or when its sprite is freed
// before it got there (the battle ended under it). The store pays it, never the enemy that
// threw it, which may be gone by then.
class PurseGrant : public eng::Node {
public:
    explicit PurseGrant(void (*grant)()) : m_grant(grant) {}
    ~PurseGrant() override {
        // A flight that landed has already cleared m_grant, so pay() does nothing here. With the
        // store gone there is nowhere to credit, and the grant is dropped.
        if (store()) pay();
    }
    void pay() {
        // The pointer is cleared before the call, so a second pay(), or the destructor after a
        // landing, finds null and pays nothing twice.
        void (*grant)() = m_grant;
        m_grant = nullptr;
        if (grant) grant();
    }

private:
    void (*m_grant)();
};

// Callers use the result as a percentage in 1 + 0.01 * option: 15 gives a factor of 1.15, and the
// 0 returned without a rune manager leaves the value unchanged.
double runeOption(int kind) {
    C_STONE_MGR* runes = C_STONE_MGR::getInstance();
    return runes ? runes->getEquipmentOptionStatPoint(kind) : 0.0;
}

// The percent chance of each material number 1..19; any other number never drops.
int groceryChance(int material) {
    static const int chances[19] = {45, 40, 35, 30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 5, 4, 3, 2, 1};
    // Materials count from 1 and the array from 0: material 1 reads 45 and material 19 reads 1.
    // The range test keeps the index inside the table.
    return material >= 1 && material <= 19 ? chances[material - 1] : 0;
}

std::string stageTableName(int type) {
    char name[40];
    // Padded to two digits, so type 3 gives "thorn_wick_stage_03". The size argument makes a
    // longer result get cut instead of overrunning the buffer.
    std::snprintf(name, sizeof name, "thorn_wick_stage_%02d", type);
    return name;
}
}  // namespace

C_STAGE_ENEMY::C_STAGE_ENEMY() {
    // Created up front, so the manager exists before this enemy drops anything.
    if (!C_GOODS_MGR::getInstance()) C_GOODS_MGR::init();
}

// Gives back the references that makeEdgeArrow and makeHitBox retained. It goes by the m_pOwned
// pointers, so the working pointers m_pArrowSprite and m_pSprite may change without unbalancing
// the count. Actions are stopped first, because their callbacks can hold a pointer to this enemy.
C_STAGE_ENEMY::~C_STAGE_ENEMY() {
    if (m_pOwnedArrow) {
        m_pOwnedArrow->stopAllActions();
        m_pOwnedArrow->removeFromParent();
        m_pOwnedArrow->release();
    }
    if (m_pOwnedBox) {
        m_pOwnedBox->stopAllActions();
        m_pOwnedBox->removeFromParent();
        m_pOwnedBox->release();
    }
}

// --- Table cells

int C_STAGE_ENEMY::darkInt(int id, int column) {
    return store() ? store()->getXmlGameInt("monster_list_dark", id, column) : 0;
}

float C_STAGE_ENEMY::darkFloat(int id, int column) {
    return store() ? static_cast<float>(store()->getXmlGameDouble("monster_list_dark", id, column)) : 0.0f;
}

int C_STAGE_ENEMY::statInt(int level, int column) {
    return store() ? store()->getXmlGameInt("monster_stat", level, column) : 0;
}

double C_STAGE_ENEMY::statDouble(int level, int column) {
    return store() ? store()->getXmlGameDouble("monster_stat", level, column) : 0.0;
}

int C_STAGE_ENEMY::listInt(int id, int column) {
    return store() ? store()->getXmlGameInt("monster_list", id, column) : 0;
}

// Both the table and the row come from the stage the player has selected, so two enemies in one
// battle read the same cell.
int C_STAGE_ENEMY::stageInt(int column) {
    C_DATA_MANAGER* dm = store();
    return dm ? dm->getXmlGameInt(stageTableName(dm->getSelectStageType()), dm->getSelectStageNum(), column) : 0;
}

// Needs m_nLevel set, since it is the row of each cell read here. Columns 8, 10, 17 and 19 belong
// to readStats; an enemy that calls this method alone keeps whatever those fields held before.
void C_STAGE_ENEMY::readFightingStats() {
    const int lv = m_nLevel;
    m_dAtkSmall = statInt(lv, 2);
    m_dAtkLarge = statInt(lv, 3);
    m_dAtkMagic = statDouble(lv, 4);
    m_fCrt = static_cast<float>(statDouble(lv, 5));
    m_fCrtDmg = static_cast<float>(statDouble(lv, 6));
    m_fPen = static_cast<float>(statDouble(lv, 7));
    m_fAcc = static_cast<float>(statDouble(lv, 9));
    // m_dHpBase stays put while m_dHp falls in battle. instantKillLoss measures a boss's loss by
    // it.
    m_dHp = m_dHpBase = statDouble(lv, 11);
    m_fDef = static_cast<float>(statDouble(lv, 12));
    m_fDefMagic = static_cast<float>(statDouble(lv, 13));
    m_fDod = static_cast<float>(statDouble(lv, 14));
    m_fCrtDef = static_cast<float>(statDouble(lv, 15));
    m_fCrtDmgDef = static_cast<float>(statDouble(lv, 16));
    m_fDieDef = static_cast<float>(statDouble(lv, 18));
    m_dGold = statDouble(lv, 20);
    m_dMp = 0;
}

void C_STAGE_ENEMY::readStats() {
    readFightingStats();
    const int lv = m_nLevel;
    m_fPenMagic = static_cast<float>(statDouble(lv, 8));
    m_fDie = static_cast<float>(statDouble(lv, 10));
    // Must follow readFightingStats, because it multiplies the HP read there. With 1000 HP and
    // 0.01 in column 17 it gives 1000 * 0.011 = 11; a 0 in the column still leaves a thousandth of
    // the HP.
    m_fHpRevival = m_fHpRevivalBase = static_cast<float>(m_dHp * (statDouble(lv, 17) + 0.001));
    m_fHpRevivalTime = m_fHpRevivalTurm = 5.0f;
    m_fEffectResistance = m_fEffectResistanceBase = static_cast<float>(statDouble(lv, 19));
}

void C_STAGE_ENEMY::rollGoldValue() {
    // The roll gives 901..1100, a factor of 0.901 to 1.1: a table value of 500 becomes 450.5 to
    // 550. The booster and the rune percentage then multiply that result.
    m_dGold *= (eng::crand() % 200 + 901) * 0.001;
    if (store() && store()->getIsGoldBooster()) m_dGold *= 2;
    m_dGold *= 1 + 0.01 * runeOption(23);
}

void C_STAGE_ENEMY::rollGold() {
    rollGoldValue();
    // One to three coins. dropCoins and addGold divide m_dGold by this count, so more coins mean
    // smaller ones and not more gold.
    m_dCoinCount = eng::crand() % 3 + 1;
}

// Call it after the stats are read and the skeleton is built, and before settleStats, or the
// maximum HP would stay at the smaller value. 1000 HP becomes 1500 and an attack of 100 becomes
// 120.
void C_STAGE_ENEMY::growBossFlagged(eng::Vec2 seat) {
    m_isBoss = true;
    // Stored in the field and not just set on the skeleton, because face() rebuilds the x scale
    // from it at each turn.
    m_fSkeletonScale = 0.25f;
    m_pSkeleton->setScale(m_fSkeletonScale);
    m_pSkeleton->setPosition(seat);
    m_dHp *= 1.5;
    m_dHpBase *= 1.5;
    m_dAtkSmall *= 1.2;
    m_dAtkLarge *= 1.2;
    m_dAtkMagic *= 1.2;
    m_dGold *= 1.5;
}

// Takes the present HP and MP as the maxima the bars divide by, so it belongs at the end of setup,
// while the enemy is unhurt and its growth is done.
void C_STAGE_ENEMY::settleStats() {
    m_dMaxHp = m_dHp;
    m_dMaxMp = m_dMp;
    setStatBackup();
}

// --- Nodes

eng::Sprite* C_STAGE_ENEMY::makeHitBox(float w, float h, eng::Vec2 at, bool tinted) {
    m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, w, h));
    if (tinted) m_pSprite->setColor(eng::Color3B(255, 0, 0));
    // The box is hidden by its opacity and not by setVisible(false), which would hide the effects
    // and bars attached to it as children.
    m_pSprite->setOpacity(0);
    m_pSprite->setScale(1.0f);
    m_pSprite->setPosition(at);
    // The anchor is the middle of the bottom edge, so the position marks the feet. Code that needs
    // the top of the box adds the content height.
    m_pSprite->setAnchorPoint(eng::Vec2(0.5f, 0));
    // This reference keeps the box alive whatever happens to its parent. The destructor gives back
    // one box, so make it once per enemy.
    m_pSprite->retain();
    m_pOwnedBox = m_pSprite;
    return m_pSprite;
}

// Expects a .json and an .atlas under the same path. The node starts hidden, and whoever plays it
// must show it. With a null parent it is returned unattached, and the caller has to add it to the
// scene.
eng::SkeletonNode* C_STAGE_ENEMY::makeEffect(const std::string& path, float timeScale, float scale, int z,
                                             eng::Vec2 at, eng::Node* parent) {
    auto* sk = eng::SkeletonNode::createWithFiles(path + ".json", path + ".atlas", 1.0f);
    sk->setTimeScale(timeScale);
    sk->setScale(scale);
    sk->setPosition(at);
    sk->setVisible(false);
    if (parent) parent->addChild(sk, z);
    return sk;
}

// Picks the effect by hero type and, for hero 1, by costume 0..3. Anything else leaves
// m_pHitEffect null, which playHitEffect accepts. This table and the one in heroHitAnimation must
// keep the same order, since the animation name is looked up again at each hit.
eng::SkeletonNode* C_STAGE_ENEMY::makeHeroHitEffect(float timeScale, float scale, eng::Vec2 at) {
    static const char* const archer[] = {"character/character_02/arrow/archer_hit",
                                         "character/character_02/skin/Light_dragon_archer_hit",
                                         "character/character_02/skin/Peng_archer_hit",
                                         "character/character_02/skin/Devil_archer_hit"};
    C_DATA_MANAGER* dm = store();
    const int hero = dm ? dm->getCharacterType() : 0;
    const char* path = nullptr;
    if (hero == 0) {
        path = "effect/hit/hit_01";
    } else if (hero == 1) {
        // hero can be 1 only if dm exists, so dm needs no second test.
        const int costume = dm->getCostumeSelectedNum(1);
        if (costume >= 0 && costume <= 3) path = archer[costume];
    }
    m_pHitEffect = path ? makeEffect(path, timeScale, scale, INT_MAX, at, m_pSprite) : nullptr;
    return m_pHitEffect;
}

std::string C_STAGE_ENEMY::heroHitAnimation() {
    static const char* const archer[] = {"archer_hit", "Light_dragon_archer_hit", "Peng_archer_hit",
                                         "Devil_archer_hit"};
    C_DATA_MANAGER* dm = store();
    const int hero = dm ? dm->getCharacterType() : 0;
    if (hero == 0) return "hit_01";
    if (hero == 1) {
        const int costume = dm->getCostumeSelectedNum(1);
        if (costume >= 0 && costume <= 3) return archer[costume];
    }
    return "";
}

void C_STAGE_ENEMY::makeSmallHpBar(eng::Vec2 at, float whiteX) {
    m_pHpBarBg = eng::Sprite::createWithSpriteFrameName("11_Battle_monster_hp_black.png");
    m_pHpBarBg->setPosition(at);
    m_pHpBarBg->setScale(1.0f);
    m_pHpBarBg->setVisible(false);
    m_pSprite->addChild(m_pHpBarBg, INT_MAX);

    m_pHpBarWhite = eng::Sprite::createWithSpriteFrameName("11_Battle_monster_hp_white.png");
    m_pHpBarWhite->setPosition(whiteX, m_pHpBarBg->getContentSize().height / 2);
    // Anchored at its left end, the white strip shrinks towards the left when easeWhiteBar scales
    // it, as the red bar does with its midpoint at x 0.
    m_pHpBarWhite->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_pHpBarWhite->setScaleX(1.0f);
    m_pHpBarWhite->setBlendFunc(eng::BlendFunc::ADDITIVE);
    // A child of the black background, so it is shown and hidden together with it. The red bar
    // hangs on the hit box itself and has to be switched separately.
    m_pHpBarBg->addChild(m_pHpBarWhite, INT_MAX);

    m_pHpBarSprite = eng::Sprite::createWithSpriteFrameName("11_Battle_monster_hp_red.png");
    m_pHpBar = eng::ProgressTimer::create(m_pHpBarSprite);
    m_pHpBar->setType(eng::ProgressTimer::Type::BAR);
    m_pHpBar->setPercentage(100);
    // The midpoint at the left edge and a change rate along x alone make the bar empty from right
    // to left.
    m_pHpBar->setMidpoint(eng::Vec2(0, 0.5f));
    m_pHpBar->setBarChangeRate(eng::Vec2(1, 0));
    m_pHpBar->setScale(1.0f);
    m_pHpBar->setPosition(at);
    m_pHpBar->setVisible(false);
    m_pSprite->addChild(m_pHpBar, INT_MAX);
}

void C_STAGE_ENEMY::makeEdgeArrow() {
    m_pArrowSprite = eng::Sprite::createWithSpriteFrameName("11_monster_arrow.png");
    m_pArrowSprite->setVisible(false);
    // The arrow hangs in the UI layer and not under the enemy, so it would outlast it there; the
    // destructor removes it and gives back this reference. Without a UI layer this reference is
    // what keeps it alive.
    m_pArrowSprite->retain();
    m_pOwnedArrow = m_pArrowSprite;
    if (C_DATA_MANAGER* dm = store())
        if (eng::Node* ui = dm->getUILayer()) ui->addChild(m_pArrowSprite);
}

// Picks a random point near the middle of the body, in the box's own coordinates. For width 40,
// body height 100, factor 0.5, dy -10 and span 11, x is 15..20 and y is 40..50. span is a modulus
// and must not be 0.
eng::Vec2 C_STAGE_ENEMY::hitPoint(float heightFactor, float dy, int span) {
    const float w = m_pSprite->getContentSize().width;
    const float x = w / 2 - 5 + eng::crand() % 6;
    return {x, m_fBodyHeight * heightFactor + dy + eng::crand() % span};
}

// --- Facing and reach

bool C_STAGE_ENEMY::isFacingRight() const { return m_pSkeleton && m_pSkeleton->getScaleX() < 0; }

void C_STAGE_ENEMY::setDisplayScale(float factor) {
    // Read before the base call replaces it. Scaling by the ratio of new to old keeps repeated
    // calls from piling up: from 1 to 2 doubles the skeleton scale, and from 2 back to 1 halves it
    // again.
    const float before = getDisplayScale();
    C_UNIT::setDisplayScale(factor);
    m_fSkeletonScale *= getDisplayScale() / before;
}

void C_STAGE_ENEMY::face(float x) {
    if (!m_pSkeleton || !m_pSprite) return;
    // The art looks left at a positive x scale, so a point further right needs the negative one.
    // At equal x it faces left.
    m_pSkeleton->setScaleX(m_pSprite->getPositionX() < x ? -m_fSkeletonScale : m_fSkeletonScale);
}

bool C_STAGE_ENEMY::reaches(C_UNIT* u, float r) {
    if (!u || !u->getSprite() || !m_pSprite) return false;
    // A circle around this enemy's feet is tested against the target's whole box, so touching its
    // edge is enough and its centre may lie outside r.
    return CircleIntersectsRect(m_pSprite->getPosition(), r, u->getSprite()->getBoundingBox());
}

// Returns d with the sign that leads away from u. With d 50 and u at x 200, an enemy at 300 gets
// 50 and one at 100 gets -50. A missing u counts as standing at x 0, and equal positions give -d.
float C_STAGE_ENEMY::away(C_UNIT* u, float d) const {
    const float ux = u && u->getSprite() ? u->getSprite()->getPositionX() : 0.0f;
    return m_pSprite->getPositionX() > ux ? d : -d;
}

bool C_STAGE_ENEMY::withinWave() const {
    C_DATA_MANAGER* dm = store();
    if (!dm) return true;
    const float x = m_pSprite->getPositionX();
    // A wave is 960 wide. With left number 1 and right number 2 the enemy must stand strictly
    // between x 10 and x 1870.
    return x > dm->getInGameWaveLeftNum() * 960 - 950 && x < dm->getInGameWaveRightNum() * 960 - 50;
}

// --- Hit feedback

void C_STAGE_ENEMY::flash() {
    if (!m_pSkeleton) return;
    m_pSkeleton->setShaderProgramName("color_white");
    // Run on the skeleton and not on the hit box: a stopAllActions on m_pSprite would otherwise
    // cancel the callback and leave the body white.
    m_pSkeleton->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { setOriginalColor(); })));
}

void C_STAGE_ENEMY::updateSmallHpBar() {
    // The red bar jumps to the new value at once, 30 of 120 HP reading 25, while the white strip
    // follows over 0.2 s. A maximum of 0 is skipped, as it would divide by zero.
    if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100.0 / m_dMaxHp));
    easeWhiteBar();
}

void C_STAGE_ENEMY::easeWhiteBar() {
    if (!m_pHpBarWhite || m_dMaxHp <= 0) return;
    // Quick hits would otherwise leave several scalings running against each other; this way the
    // strip heads for the latest ratio alone.
    m_pHpBarWhite->stopAllActions();
    m_pHpBarWhite->runAction(
        eng::EaseInOut::create(eng::ScaleTo::create(0.2f, static_cast<float>(m_dHp / m_dMaxHp), 1.0f), 5.0f));
}

void C_STAGE_ENEMY::showDamage(double amount, bool critical, int kind) {
    C_DATA_MANAGER* dm = store();
    if (!dm || !dm->getIsDamageLog() || !m_pSprite) return;
    const eng::Vec2 at(m_pSprite->getPositionX(), m_pSprite->getPositionY() + m_pSprite->getContentSize().height);
    C_DAMAGE::create()->setDamage(amount, at, m_pBgLayer, critical, kind);
}

void C_STAGE_ENEMY::playHitEffect(eng::Vec2 at, bool particles) {
    if (m_pHitEffect) {
        const std::string animation = heroHitAnimation();
        m_pHitEffect->setVisible(true);
        m_pHitEffect->setRotation(static_cast<float>(eng::crand() % 360));
        m_pHitEffect->setPosition(at);
        // heroHitAnimation returns an empty name for a hero or costume it does not know, and then
        // no animation is started.
        if (!animation.empty()) m_pHitEffect->setAnimation(0, animation, false);
    }
    // The particles do not use `at`; they roll a point of their own, so the two effects seldom
    // cover each other.
    if (particles && m_pParticleEffect) {
        m_pParticleEffect->setVisible(true);
        m_pParticleEffect->setRotation(static_cast<float>(eng::crand() % 360));
        m_pParticleEffect->setPosition(hitPoint(0.5f, -10, 11));
        m_pParticleEffect->setAnimation(0, "monster_particle_01", false);
    }
}

void C_STAGE_ENEMY::showMiss(float peak, float settle) { C_FLOATING_MARK::showStageMiss(m_pSprite, peak, settle, false); }

// Type and mode choose the effect together: 16 has one picture in mode 1 and another in mode 0, 17
// has one in mode 0, and other pairs show nothing. A negative x scale mirrors the picture, and for
// type 16 a coin toss decides the side.
void C_STAGE_ENEMY::showSkillHitEffect(int type, int mode) {
    const eng::Size& box = m_pSprite->getContentSize();
    const char* path = nullptr;
    const char* animation = nullptr;
    float sx = 0, sy = 0;
    eng::Vec2 at;
    if (mode == 1 && type == 16) {
        path = "character_skill/archer/06/06_archer_skill_02_wind";
        animation = "06_archer_skill_02_wind";
        sx = eng::crand() % 2 ? 0.075f : -0.075f;
        sy = 0.075f;
        at = eng::Vec2(box.width / 2, -box.height / 2);
    } else if (mode == 0 && type == 17) {
        path = "character_skill/warrior/06/darkdragon_soul_hit";
        animation = "darkdragon_soul_hit";
        sx = -0.15f;
        sy = 0.15f;
        at = eng::Vec2(box.width / 2, box.height / 2);
    } else if (mode == 0 && type == 16) {
        path = "character_skill/warrior/06/spear";
        animation = "spear";
        sx = eng::crand() % 2 == 1 ? -0.5f : 0.5f;
        sy = 0.5f;
        at = eng::Vec2(box.width / 2, -box.height / 2);
    } else {
        return;
    }
    showOneShot(path, animation, sx, sy, at);
}

// Shows the mode 0 pictures of showSkillHitEffect without asking for a mode. Type 17 is drawn at
// 0.2 instead of 0.15, and type 16 sits at the feet instead of half a box below them.
void C_STAGE_ENEMY::showSkillMark(int type) {
    const eng::Size& box = m_pSprite->getContentSize();
    if (type == 17)
        showOneShot("character_skill/warrior/06/darkdragon_soul_hit", "darkdragon_soul_hit", -0.2f, 0.2f,
                    eng::Vec2(box.width / 2, box.height / 2));
    else if (type == 16)
        showOneShot("character_skill/warrior/06/spear", "spear", eng::crand() % 2 == 1 ? -0.5f : 0.5f, 0.5f,
                    eng::Vec2(box.width / 2, 0));
}

// True means the hit counts. It closes the guard for 1 s, during which further calls return false
// with no sound and no poison, so the caller should deal damage on true alone.
bool C_STAGE_ENEMY::openSkillBulletGuard(int kind) {
    if (m_isSkillBulletHit) return false;
    m_isSkillBulletHit = true;
    m_fSkillBulletHitTime = 1.0f;
    sound("sounds/hit1.mp3");
    if (kind == 5) setPoisonTime(5);
    return true;
}

void C_STAGE_ENEMY::showOneShot(const char* path, const char* animation, float sx, float sy, eng::Vec2 at) {
    eng::SkeletonNode* fx = makeEffect(path, 1, 1, INT_MAX, at, m_pSprite);
    // Replaces the even scale given to makeEffect, so that x can be negative and mirror the
    // picture.
    fx->setScale(sx, sy);
    fx->setVisible(true);
    fx->setAnimation(0, animation, false);
    // The listener captures the node and not the enemy. It hides the node at once and leaves the
    // removal to an action a second later, outside the skeleton's own callback.
    fx->setCompleteListener([fx](int, const std::string&) {
        fx->setVisible(false);
        fx->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::RemoveSelf::create()));
    });
}

void C_STAGE_ENEMY::sound(const char* name) { C_SOUND_MGR::getInstance()->playEffect(name); }

// --- What every enemy does alike

bool C_STAGE_ENEMY::setStun() {
    // A refused change returns before anything is touched, so the stun flag and its effect are not
    // switched on for a state that never began.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::STUN)) return false;
    m_isStun = true;
    if (auto* stun = static_cast<eng::SkeletonNode*>(m_pStunEffect)) {
        stun->setVisible(true);
        stun->setAnimation(0, "stun", true);
    }
    changeState(C_UNITSTATE::STUN);
    return true;
}

bool C_STAGE_ENEMY::setStun1(float seconds) {
    // Asked here as well as in setStun, so a refused stun does not leave its length behind in
    // m_fStateTime.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::STUN)) return false;
    m_fStateTime[C_UNITSTATE::STUN] = seconds;
    return setStun();
}

bool C_STAGE_ENEMY::updateStunState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        setIdle();
        m_isStun = false;
        if (m_pStunEffect) m_pStunEffect->setVisible(false);
    }
    return true;
}

bool C_STAGE_ENEMY::setArrowBulletHit(double damage, int kind, bool guard) {
    // This raises the arrow flag but does not refuse the hit: the damage below is dealt even if
    // the flag was already up. With guard set the flag is left alone.
    if (!guard && !m_isArrowBulletHit) {
        m_isArrowBulletHit = true;
        m_fArrowBulletHitTime = 0.1f;
    }
    sound("sounds/hit1.mp3");
    if (kind == 2002) {
        setStun1(2);
        if (m_pArcherHitEffect) {
            m_pArcherHitEffect->setVisible(true);
            m_pArcherHitEffect->setAnimation(0, "02_archer_skill_03_hit", false);
        }
    }
    if (kind == 5) setPoisonTime(5);
    // The enemy's own target is taken as the shooter. With no target no damage is dealt, yet the
    // call still returns true.
    if (C_UNIT* target = getTargetUnit()) return setHit(damage, target, 0);
    return true;
}

bool C_STAGE_ENEMY::setPoisonHit(double damage) { return takePlainDamage(damage, false); }

// Takes the damage as given, with no hit roll, defence or critical. setDie runs before the number
// and the effect are placed, and both read m_pSprite, so an override of setDie must leave the hit
// box in place.
bool C_STAGE_ENEMY::takePlainDamage(double damage, bool stopOnDeath) {
    sound("sounds/hit1.mp3");
    m_dHp -= damage;
    showHpChange();
    if (m_dHp <= 0) {
        if (stopOnDeath) m_pSprite->stopAllActions();
        setDie();
    }
    showDamage(damage, false, 0);
    playHitEffect(hitPoint(0.5f, -10, 11), showsParticles());
    return true;
}

bool C_STAGE_ENEMY::setDashAttack(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DASH_ATTACK)) return false;
    // The attack lasts 0.75 s and its blow falls halfway, at 0.375 s. The parry window opens at
    // 0.225 s and shuts at 0.525 s, which is 0.15 s on either side of the blow.
    m_fStateTime[C_UNITSTATE::DASH_ATTACK] = 0.75f;
    changeState(C_UNITSTATE::DASH_ATTACK);
    m_fAttackHitTime = 0.375f;
    m_fParringOpenTime = 0.225f;
    m_fParringCloseTime = 0.525f;
    m_isParring = false;
    m_isAttackPending = true;
    setTargetUnit(u);
    return true;
}

bool C_STAGE_ENEMY::updateDashAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    // The parry window runs from the attack's start to its end, past the blow at half time.
    m_fParringOpenTime -= dt;
    m_fParringCloseTime -= dt;
    // Closing is tested first: after 0.525 s both counters are below zero, and the other order
    // would hold the window open.
    if (m_fParringCloseTime <= 0)
        m_isParring = false;
    else if (m_fParringOpenTime <= 0)
        m_isParring = true;
    // The flag lets the blow fall once, although the state runs on for the second half of the
    // attack.
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        if (m_fAttackHitTime < 0) {
            if (C_UNIT* target = getTargetUnit())
                dashAttackBlow(target);
            else
                changeState(C_UNITSTATE::IDLE);
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
    }
    // The state is tested again because the blow above may have changed it, and setIdle must not
    // overwrite the new one.
    if (m_eState == C_UNITSTATE::DASH_ATTACK && m_fStateTimer < 0) {
        m_fStateTimer = 0;
        setIdle();
    }
    return true;
}

double C_STAGE_ENEMY::rollDamage() const {
    return C_BLOW_ROLLS::blowDamage(m_dAtkSmall, m_dAtkLarge);
}

// Both hit flags are lowered here. An update that leaves this call out keeps the skill guard shut,
// and openSkillBulletGuard then turns later skill hits away.
void C_STAGE_ENEMY::runGuards(float dt) {
    if (m_isSkillBulletHit) {
        m_fSkillBulletHitTime -= dt;
        if (m_fSkillBulletHitTime < 0) m_isSkillBulletHit = false;
    }
    if (m_isArrowBulletHit) {
        m_fArrowBulletHitTime -= dt;
        if (m_fArrowBulletHitTime < 0) m_isArrowBulletHit = false;
    }
}

void C_STAGE_ENEMY::runPoison(float dt, bool restoreBar) {
    if (m_fPoisonTime > 0) {
        m_fPoisonTime -= dt;
        // Two clocks run side by side: the time the poison has left and the time to its next bite.
        // Resetting the second to 1 s gives about one bite per second, however short the frames
        // are.
        m_fPoisonTick -= dt;
        if (m_fPoisonTick <= 0) {
            // The strength comes from the current target. Without one the bite is skipped, but its
            // clock is still reset.
            if (C_UNIT* t = getTargetUnit()) setPoisonHit(t->getPoisonDamage());
            m_fPoisonTick = 1.0f;
        }
        return;
    }
    m_fPoisonTime = 0;
    // The poison is over from here on. m_isPoison makes the red bar come back once and not on each
    // later frame; a caller that passes restoreBar as false leaves the bar and the flag as they
    // are.
    if (!restoreBar || !m_isPoison) return;
    m_isPoison = false;
    if (m_pHpBarSprite && m_pHpBar) {
        m_pHpBarSprite->setSpriteFrame("11_Battle_monster_hp_red.png");
        m_pHpBar->setSprite(m_pHpBarSprite);
        if (m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100.0 / m_dMaxHp - 0.1));
    }
    easeWhiteBar();
    if (m_pPoisonEffect) m_pPoisonEffect->setVisible(false);
}

// Applies defence, then the critical factor, then the caller's factor. If 100 is left after
// defence, a critical of 1.5 and a factor of 0.8 give 120. It lowers m_dHp without looking for
// death, which is landBlow's part.
void C_STAGE_ENEMY::takeBlow(double damage, C_UNIT* attacker, double factor, const char* landedSound,
                             bool criticalQuest) {
    C_DATA_MANAGER* dm = store();
    // Kept so that the attacker can be told both what it rolled and what got through.
    const double rolled = damage;
    damage = afterDefence(damage, attacker);
    bool critical = false;
    if (attacker && C_BLOW_ROLLS::critical(attacker->getCrt(), getCrt_Def(), eng::crand() % 1000)) {
        critical = true;
        damage *= C_BLOW_ROLLS::criticalFactor(attacker->getCrtDmg(), getCrtDmg_Def());
    }
    damage *= factor;
    m_dHp -= damage;
    if (attacker) attacker->noteBlowLanded(rolled, damage);
    sound(landedSound);
    if (critical) {
        sound("sounds/mon_hit_critical.mp3");
        // The quest value is raised only while it reads 9 or less, so it stops moving at 10.
        if (criticalQuest && dm && dm->getQuest_Daily_Value(3) <= 9) dm->setQuest_Daily_Value(3, 1);
    }
    showDamage(damage, critical, 0);
    // The element bonus is a second loss worked out from the final damage: 10 percent of 120 takes
    // 12 more and shows its own number. The attacker was told its figure before this, so the bonus
    // is not part of it.
    const double bonus = dm ? dm->getPropertyDamage(m_nProp) : 0;
    if (bonus > 0) {
        const double extra = bonus * 0.01 * damage;
        m_dHp -= extra;
        showElementDamage(extra);
    }
}

C_STAGE_ENEMY::Blow C_STAGE_ENEMY::landBlow(double damage, C_UNIT* attacker, const BlowRules& rules) {
    // Flashes before the roll, so a missed blow lights the body up too.
    flash();
    if (!rollLanded(attacker)) {
        if (attacker) attacker->noteBlowMissed();
        showMiss(rules.missPeak, rules.missSettle);
        return Blow::Missed;
    }
    C_DATA_MANAGER* dm = store();
    if (rules.combo && dm) dm->setComboNow(1);
    // An instant kill takes the place of the normal blow, so defence, criticals and the element
    // bonus do not apply. A boss loses just a tenth of its base HP this way and can still come out
    // as Landed.
    if (rollInstantKill(attacker, rules.preciseKill)) {
        if (attacker) attacker->noteBlowOutright();
        loseOutright(rules.landedSound);
    } else
        takeBlow(damage, attacker, rules.factor, rules.landedSound, rules.criticalQuest);
    // Both branches meet here. On Landed the HP bar has not been refreshed, and the caller has to
    // do it.
    if (m_dHp > 0) return Blow::Landed;
    // Cut to exactly 0 before the bar and setDie see it, so a blow larger than the HP left does
    // not show as a negative amount.
    m_dHp = 0;
    if (m_pHpBar) m_pHpBar->setPercentage(0);
    showHpChange();
    setDie();
    return Blow::Killed;
}

void C_STAGE_ENEMY::showOutrightNumber(double loss) {
    C_DATA_MANAGER* dm = store();
    if (!dm || !dm->getIsDamageLog()) return;
    C_DAMAGE* number = C_DAMAGE::create();
    const eng::Vec2 at(m_pSprite->getPositionX(), m_pSprite->getPositionY() + m_pSprite->getContentSize().height);
    // setDamage comes before the label is touched; the larger size and the colour are laid over
    // what it produced.
    number->setDamage(loss, at, m_pBgLayer, false, 0);
    if (number->getLabel()) {
        number->getLabel()->setScale(1.2f);
        number->getLabel()->setColor(eng::Color3B(255, 0, 255));
    }
}

void C_STAGE_ENEMY::loseOutright(const char* firstSound) {
    // Worked out before m_dHp changes, because for an ordinary enemy the loss is the HP itself.
    // Death is left to landBlow.
    const double loss = instantKillLoss();
    sound(firstSound);
    sound("sounds/mon_hit_critical.mp3");
    m_dHp -= loss;
    showDamage(loss, false, 0);
}

bool C_STAGE_ENEMY::skillKillsOutright(int type) {
    bool outright = false;
    // The test includes its limit: rolls 0 and 1 pass, so type 12 succeeds in 2 cases of 100 and
    // type 13 in 4. True means the HP has been taken, not that the enemy is dead: a boss may
    // survive, so the caller must still look at m_dHp.
    if (type == 12) outright = eng::crand() % 100 <= 1;
    if (type == 13) outright = eng::crand() % 100 <= 3;
    if (!outright) return false;
    const double loss = instantKillLoss();
    sound("sounds/hit1.mp3");
    if (listInt(m_nUnitNum, 6) == 1) sound("sounds/girl_hit.mp3");
    sound("sounds/mon_hit_critical.mp3");
    m_dHp -= loss;
    showDamage(loss, false, 0);
    return true;
}

// --- Hit rolls

bool C_STAGE_ENEMY::rollLanded(C_UNIT* attacker) {
    const int r = eng::crand() % 1000;
    // A blow without an attacker lands on a roll of 0 alone, one time in a thousand.
    if (!attacker) return r == 0;
    // The limit itself counts as a hit: a result of 949 covers 950 of the 1000 rolls.
    return r <= C_BLOW_ROLLS::landsUpTo(attacker->getAcc(), getDod(), 50);
}

bool C_STAGE_ENEMY::rollInstantKill(C_UNIT* attacker, bool precise) {
    if (!attacker) return false;
    // The precise form rolls over 100000 values instead of 1000, so it can tell apart chances a
    // hundred times smaller.
    if (precise) return C_BLOW_ROLLS::preciseInstantKill(attacker->getDie(), getDie_Def(), eng::crand() % 100000);
    return C_BLOW_ROLLS::instantKill(attacker->getDie(), getDie_Def(), eng::crand() % 1000);
}

// An ordinary enemy loses all it has and ends at exactly 0. A boss with a base of 5000 loses 500
// each time, however much it has left.
double C_STAGE_ENEMY::instantKillLoss() const { return m_isBoss ? m_dHpBase * 0.1 : m_dHp; }

double C_STAGE_ENEMY::afterDefence(double damage, C_UNIT* attacker) const {
    // A missing attacker counts as having no penetration.
    return C_BLOW_ROLLS::monsterMeleeDamage(damage, m_fDef, attacker ? attacker->getPen() : 0.0f);
}

// --- Death and loot

void C_STAGE_ENEMY::rewardHero() {
    C_UNIT* hero = C_UNITMGR::init()->getHero();
    if (!hero) return;
    // The value is a percentage of the hero's maximum HP and not of the damage dealt: 3 with a
    // maximum of 2000 heals 60.
    if (hero->getVempirePer() > 0) hero->setHpHeal(hero->getMaxHp() * hero->getVempirePer() * 0.01);
    // Rolls 0..19 pass, a chance of 20 in 100. The skill then starts at the x where this enemy
    // stands.
    if (hero->getIsCard_Legendary_CrashBoom() && eng::crand() % 100 <= 19) {
        C_SKILLMGR* skills = C_SKILLMGR::init();
        eng::Node* layer = store() ? store()->getInGameCharacterLayer() : nullptr;
        skills->createSkill(layer, 21, eng::Vec2(m_pSprite->getPositionX(), 90),
                            static_cast<float>(hero->getCard_Legendary_CrashBoom_Damage()), 0, 1, 0, 0);
    }
}

// Cuts the link at both ends, so that the target does not go on pointing at an enemy about to
// disappear. A target that has already turned to someone else keeps that choice.
void C_STAGE_ENEMY::releaseTarget() {
    if (C_UNIT* t = getTargetUnit())
        if (t->getTargetUnit() == this) t->setTargetUnit(nullptr);
    setTargetUnit(nullptr);
}

void C_STAGE_ENEMY::dropCoins() {
    // Also guards the division below. With 300 gold and 3 coins, three goods worth 100 each are
    // dropped.
    if (m_dCoinCount <= 0) return;
    const int n = C_BLOW_ROLLS::whole(m_dCoinCount);
    const int each = C_BLOW_ROLLS::whole(m_dGold / m_dCoinCount);
    for (int i = 0; i < n; ++i) C_GOODS_MGR::init()->createGoods(0, each, m_pSprite->getPosition());
}

void C_STAGE_ENEMY::giveExperience(double base) {
    C_DATA_MANAGER* dm = store();
    if (!dm) return;
    // The bonuses multiply: a base of 100 with a rune value of 10, the booster and the boss flag
    // gives 100 * 1.1 * 2 * 2 = 440.
    double exp = base * (1 + 0.01 * runeOption(25));
    if (dm->getIsExpBooster()) exp *= 2;
    if (m_isBoss) exp *= 2;
    dm->setInGameExp(exp);
}

void C_STAGE_ENEMY::dropItem() {
    C_DATA_MANAGER* dm = store();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    if (!dm || !items) return;
    const int hero = dm->getCharacterType();
    // The in-battle count is added to the held one, so finds of this battle use up room too. At
    // the limit nothing is created.
    if (items->getItemCountMax() + items->getInGameItemCountMax() >= dm->getInventoryMax(hero)) return;
    C_ITEM* item = items->createItemKingdom(hero, 0, 0, m_nLevel, false);
    if (!item) return;
    const eng::Vec2 p = m_pSprite->getPosition();
    C_GOODS_MGR::init()->createGoods(item, eng::Vec2(p.x, p.y + 30));
    // Set last, so a full inventory or a failed creation does not mark the battle as having
    // yielded equipment.
    dm->setIsEquipmentFarming(true);
}

void C_STAGE_ENEMY::dropGrocery(int boxFactor) {
    C_DATA_MANAGER* dm = store();
    if (!dm) return;
    // A type or stage number below 1 is raised to 1, so that the lookup does not ask for row 0.
    const std::string table = stageTableName(std::max(1, dm->getSelectStageType()));
    const int row = std::max(1, dm->getSelectStageNum());
    int count = 0;
    // The number of filled cells sets the range of the pick: 4 filled cells mean columns 30..33.
    // This expects them to stand at the front without gaps; if an empty cell is hit all the same,
    // the test on pick ends the drop.
    for (int c = 30; c <= 39; ++c)
        if (dm->getXmlGameInt(table, row, c) >= 1) ++count;
    if (count == 0) return;
    const int pick = dm->getXmlGameInt(table, row, 30 + eng::crand() % count);
    if (pick <= 0) return;
    // A chance of 45 passes rolls 0..44. A material outside the chance table gets 0 and is turned
    // away on each roll.
    if (eng::crand() % 100 >= groceryChance(pick)) return;
    // Materials up to 10 come in lots of 1 to 5, the higher ones in lots of 1 or 2.
    const int amount = pick <= 10 ? 1 + eng::crand() % 5 : 1 + eng::crand() % 2;
    // The record belongs to this method and is freed when it returns; createGoods is lent the bare
    // pointer.
    std::unique_ptr<C_GROCERY> record(C_GROCERY::create());
    record->eGroceryType = pick;
    record->nGroceryCount = amount * boxFactor;
    dm->setInGameGrocery(pick, amount);
    const eng::Vec2 p = m_pSprite->getPosition();
    C_GOODS_MGR::init()->createGoods(record.get(), eng::Vec2(p.x, p.y + 30));
    dm->setIsGroceryFarming(true);
}

void C_STAGE_ENEMY::dropUpgradeStone(int column) {
    C_DATA_MANAGER* dm = store();
    if (!dm) return;
    int amount = stageInt(column);
    if (dm->getIsUpgradeStoneBooster()) amount *= 2;
    // Added to the battle's total at once, without waiting for the goods on the field. The booster
    // is applied first, so both carry the same doubled amount.
    dm->addInGameEnhanceRoll(amount);
    const eng::Vec2 p = m_pSprite->getPosition();
    C_GOODS_MGR::init()->createUpgradeStone(amount, eng::Vec2(p.x, p.y + 30));
}

void C_STAGE_ENEMY::dropManaStone(int column) {
    C_DATA_MANAGER* dm = store();
    if (!dm) return;
    int amount = stageInt(column);
    // Doubled before both uses, so the total and the goods on the field agree.
    if (dm->getIsManaStoneBooster()) amount *= 2;
    dm->addInGameManaStone(amount);
    const eng::Vec2 p = m_pSprite->getPosition();
    C_GOODS_MGR::init()->createManaStone(amount, eng::Vec2(p.x, p.y + 30));
}

bool C_STAGE_ENEMY::isTutorial() { return store() && store()->isTutorialBattle(); }

void C_STAGE_ENEMY::countKill(bool dailyQuest) {
    if (C_DATA_MANAGER* dm = store()) {
        dm->setDeadMonEa(1);
        // Written only while the value reads 99 or less, so the quest stops counting at 100.
        if (dailyQuest && dm->getQuest_Daily_Value(10) <= 99) dm->setQuest_Daily_Value(10, 1);
    }
    changeState(C_UNITSTATE::DEAD);
    // Ends the slow motion that slowLastWave may have started.
    restoreGameSpeed();
}

void C_STAGE_ENEMY::slowLastWave() {
    C_DATA_MANAGER* dm = store();
    // Acts in wave 4 when no monster is counted any more, so the dying enemy must have left the
    // count before the call. A game speed of 2 drops to 0.8 until restoreGameSpeed.
    if (dm && dm->getInGameWaveNum() == 4 && C_UNITMGR::init()->getMonCount() == 0)
        C_BATTLE_CLOCK::setTimeScale(dm->getGameSpeed() * 0.4f);
}

void C_STAGE_ENEMY::restoreGameSpeed() {
    if (C_DATA_MANAGER* dm = store()) C_BATTLE_CLOCK::setTimeScale(dm->getGameSpeed());
}

// --- Pickups thrown to the purse

void C_STAGE_ENEMY::throwUpgradeStones() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    int n = C_MONSTER_LOOT::between(statInt(m_nUnitNum, 25), statInt(m_nUnitNum, 26));
    // The two doublings stack: 3 stones from a boss with the booster become 12.
    if (m_isBoss) n *= 2;
    if (dm && dm->getIsUpgradeStoneBooster()) n *= 2;
    throwToPurse(n, "upgrade_stone.png", stoneStartHeight(), 0.3f, 0.7f,
                 eng::Vec2(m_winSize.width / 2 - 15, m_winSize.height - 80), C_MONSTER_LOOT::payEnhanceRoll);
}

void C_STAGE_ENEMY::throwSoulStones() {
    const int n = C_MONSTER_LOOT::between(statInt(m_nUnitNum, 19), statInt(m_nUnitNum, 20));
    throwToPurse(n, "stone.png", stoneStartHeight(), 0.3f, 0.7f,
                 eng::Vec2(m_winSize.width / 2 + 25, m_winSize.height - 80), C_MONSTER_LOOT::paySoulStone);
}

void C_STAGE_ENEMY::throwDiamonds(int n, const char* frame, float startY) {
    throwToPurse(n, frame, startY, 0.5f, 1.0f, eng::Vec2(m_winSize.width / 2 + 32, m_winSize.height - 40),
                 C_MONSTER_LOOT::payDiamond);
}

// Each pickup pops out, bounces and flies to the purse. What it pays is fixed at the throw: it
// lands up to 3.6 s later, when the enemy may long be gone, so it reads nothing of it.
void C_STAGE_ENEMY::throwToPurse(int n, const char* frame, float startY, float grow, float flight,
                                    eng::Vec2 purse, void (*grant)()) {
    // The counter is a window place: on the field as it has slid and been lowered.
    const eng::Vec2 to = C_UNITMGR::init()->fieldPoint(purse);
    for (int i = 0; i < n; ++i) {
        eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
        // The payment is a child of the sprite, so it is freed with it, and its destructor then
        // pays for a flight that was cut short. autorelease leaves the parent as its owner.
        auto* payment = new PurseGrant(grant);
        payment->autorelease();
        s->addChild(payment);
        s->setPosition(m_pSprite->getPositionX() - 20 + eng::crand() % 40, startY);
        s->setScale(0);
        // A sideways drift of -20..69, mostly to the right. The later hops use a half, a third and
        // a seventh of it, so the bounces die away.
        const float v = static_cast<float>(eng::crand() % 90 - 20);
        const float wait = (eng::crand() % 50) * 0.01f;
        const float pause = (eng::crand() % 10) * 0.05f;
        // The parts of a Spawn run together, so it lasts as long as its longest, 0.8 s. With a
        // flight of 1 s the longest run is 0.49 + 0.8 + 0.9 + 0.45 + 1 = 3.64 s. The payment comes
        // before RemoveSelf, while its node is still attached.
        s->runAction(eng::Sequence::create(
            eng::DelayTime::create(wait),
            eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(grow, m_isBoss ? 1.5f : 1.0f)),
                               eng::FadeIn::create(0.2f), eng::JumpBy::create(0.8f, eng::Vec2(v, -30), 80, 1)),
            eng::JumpBy::create(0.5f, eng::Vec2(v / 2, 0), 50, 1),
            eng::JumpBy::create(0.3f, eng::Vec2(v / 3, 0), 20, 1), eng::JumpBy::create(0.1f, eng::Vec2(v / 7, 0), 8, 1),
            eng::DelayTime::create(pause), eng::EaseIn::create(eng::MoveTo::create(flight, to), 3.0f),
            eng::CallFunc::create([payment] { payment->pay(); }), eng::RemoveSelf::create()));
        s->setName("purse_flight");
        if (m_pBgLayer) m_pBgLayer->addChild(s, INT_MIN);
    }
}

void C_STAGE_ENEMY::grantBossMaterials(bool farming) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    const int lv = m_nLevel;
    auto grant = [this, dm, farming](int material, int amount, float delay) {
        C_MONSTER_LOOT::grantMaterial(material, amount, delay, m_winSize);
        // Set inside the grant, so two failed rolls leave the farming mark untouched.
        if (farming) dm->setIsEquipmentFarming(true);
    };
    // The chance is counted in ten-thousandths: 2500 is one in four, and 0 cannot pass because the
    // comparison is strict.
    if (eng::crand() % 10000 < statInt(lv, 33))
        grant(1, C_MONSTER_LOOT::between(statInt(lv, 31), statInt(lv, 32)), 0.5f);
    const int area = bracketMaterial(dm->getSelectKnigdomStageNum());
    // An area of 0 means the stage has no second material, and the roll is skipped. The delay of
    // 1.5 s against 0.5 s keeps the two grants apart.
    if (area && eng::crand() % 10000 < statInt(lv, 36))
        grant(area, C_MONSTER_LOOT::between(statInt(lv, 34), statInt(lv, 35)), 1.5f);
}

int C_STAGE_ENEMY::bracketMaterial(int stage) {
    // Each upper limit belongs to its own bracket, and the limits are tested in rising order: 240
    // gives 2, 241 gives 3, and from 441 on the answer is 0.
    return stage <= 240 ? 2 : stage <= 320 ? 3 : stage <= 400 ? 4 : stage <= 420 ? 5 : stage <= 440 ? 6 : 0;
}

// --- Currency operations

void C_STAGE_ENEMY::addGold() {
    // Pays the share of a single coin, so it is meant to run once per coin. With a count of 0
    // there is no share to divide, and just the sound is played.
    if (m_dCoinCount > 0)
        C_MONSTER_LOOT::payGold(m_dGold / m_dCoinCount);
    else
        sound("sounds/ef_getgold.mp3");
}

void C_STAGE_ENEMY::addDia() { C_MONSTER_LOOT::payDiamond(); }

void C_STAGE_ENEMY::addEnhanceRoll() { C_MONSTER_LOOT::payEnhanceRoll(); }

void C_STAGE_ENEMY::addSoulStone() { C_MONSTER_LOOT::paySoulStone(); }

void C_STAGE_ENEMY::addKey() { C_MONSTER_LOOT::payKey(m_nKeyColor); }

void C_STAGE_ENEMY::addGem() { C_MONSTER_LOOT::payGem(m_nGemNum); }

void C_STAGE_ENEMY::setDamage(double amount) { showDamage(amount, false, 0); }

// The direction from a to b in radians, from -pi to pi, measured from the positive x axis. From
// (0, 0) to (0, 5) it is pi / 2.
float C_STAGE_ENEMY::getAngle(eng::Vec2 a, eng::Vec2 b) { return std::atan2(b.y - a.y, b.x - a.x); }
