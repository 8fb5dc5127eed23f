/*
 * Runs the people of the town lobby, who idle, talk, fight, summon and pay out on death.
 * buildCommon loads the table rows and builds the node tree; setUnit adds name, marker and speech
 * on top, then idles. changeState picks the animation of a new state, and the update methods count
 * m_fStateTimer down until setIdle. Hits lower m_dHp, show feedback and at zero end in setDie,
 * which pays the rewards before setDead closes the unit. Delayed callbacks run as actions on the
 * unit's nodes and hold a bare this, so the unit must outlive them.
 */
#include "battle/units/lobby/C_NPC_UNIT.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/CCShake.h"

namespace {
C_DATA_MANAGER* dm() { return C_DATA_MANAGER::getInstance(); }
void play(const char* file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f);
}
// Reads one table number as float; without a data manager every cell is 0, so flags read as off
// and speeds as 0.
float cell(const char* table, int row, int column) {
    C_DATA_MANAGER* d = dm();
    return d ? static_cast<float>(d->getXmlGameDouble(table, row, column)) : 0.0f;
}
// The three interaction-free spots in front of the adventure, board, pet and rune buildings.
bool isSilent(int npc) { return npc == 6 || npc == 7 || npc == 8 || npc == 11; }
}  // namespace

C_NPC_UNIT::C_NPC_UNIT() {
    m_fStateTime[C_UNITSTATE::IDLE] = 2.0f;
    m_fStateTime[C_UNITSTATE::ATTACK] = 1.0f;
    m_fStateTime[C_UNITSTATE::HIT] = 2.5f;
    m_fStateTime[C_UNITSTATE::STUN] = 1.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 2.0f;
    C_GOODS_MGR::init();
}

// Fills the unit from two tables, look and behaviour by npcNum and combat values by level.
// C_NPC_ANIMAL calls it too, so nothing here may rely on the name, marker or speech nodes that
// setUnit adds.
void C_NPC_UNIT::buildCommon(eng::Node* layer, eng::Vec2 pos, int npcNum, int level, int boss) {
    const char* npcs = "lobby_npc_list";
    m_nUnitNum = npcNum;
    m_nLevel = level;
    m_fRangedIdle = cell(npcs, npcNum, 21);
    m_fStateTime[C_UNITSTATE::ATTACK] = cell(npcs, npcNum, 31);
    m_isBomber = cell(npcs, npcNum, 23) != 0;
    m_isSummoner = cell(npcs, npcNum, 24) != 0;
    m_nSummonMonster = C_BLOW_ROLLS::whole(cell(npcs, npcNum, 25));
    m_isDash = cell(npcs, npcNum, 27) != 0;
    m_nHitReaction = C_BLOW_ROLLS::whole(cell(npcs, npcNum, 29));
    m_nProp = C_BLOW_ROLLS::whole(cell(npcs, npcNum, 7));
    // Starting at the full interval holds back the first summon until that time has run.
    m_fSummonInterval = m_fSummonTime = cell(npcs, npcNum, 22);
    m_isHittable = cell(npcs, npcNum, 36) != 0;

    const char* stats = "monster_stat";
    // Each value is stored with its base twin; the boss bonus further down raises only the working
    // copy, so the base keeps the table's figure.
    m_dAtkSmall = m_dAtkSmallBase = cell(stats, level, 2);
    m_dAtkLarge = m_dAtkLargeBase = cell(stats, level, 3);
    m_dAtkMagic = m_dAtkMagicBase = cell(stats, level, 4);
    m_fCrt = m_fCrtBase = cell(stats, level, 5);
    m_fCrtDmg = m_fCrtDmgBase = cell(stats, level, 6);
    m_fPen = m_fPenBase = cell(stats, level, 7);
    m_fPenMagic = m_fPenMagicBase = cell(stats, level, 8);
    m_fAcc = m_fAccBase = cell(stats, level, 9);
    m_fDie = m_fDieBase = cell(stats, level, 10);
    m_fDef = m_fDefBase = cell(stats, level, 12);
    m_fDefMagic = m_fDefMagicBase = cell(stats, level, 13);
    m_fDod = m_fDodBase = cell(stats, level, 14);
    m_fCrtDef = m_fCrtDefBase = cell(stats, level, 15);
    m_fCrtDmgDef = m_fCrtDmgDefBase = cell(stats, level, 16);
    m_fDieDef = m_fDieDefBase = cell(stats, level, 18);
    m_fEffectResistance = m_fEffectResistanceBase = cell(stats, level, 19);
    m_dMp = 0;
    C_DATA_MANAGER* d = dm();
    // The draw gives a factor of 0.901 to 1.100, so a table value of 1000 becomes 901 to 1100; the
    // gold booster doubles that, and a boss takes 1.5 times the result.
    m_dGoldValue = cell(stats, level, 14) * (eng::crand() % 200 + 901) * 0.001;
    if (d && d->getIsGoldBooster()) m_dGoldValue *= 2;
    // One to three coins, never zero, since setDie divides the gold by this count.
    m_dCoinCount = eng::crand() % 3 + 1;

    m_fWalkSpeed = cell(npcs, npcNum, 11);
    m_fRunSpeed = cell(npcs, npcNum, 12);
    m_isRanged = cell(npcs, npcNum, 17) != 0;
    m_fHeadHeight = cell(npcs, npcNum, 16);
    m_isDie = false;

    const float w = cell(npcs, npcNum, 19), h = cell(npcs, npcNum, 20);
    m_pSprite = eng::Sprite::create("images/white-128x128.png");
    if (!m_pSprite) m_pSprite = eng::Sprite::create();
    m_pSprite->setTextureRect(eng::Rect(0, 0, w, h));
    // The sprite is an unseen w by h box: opacity 0 hides it while its bounding box serves the
    // touch tests and its position moves the whole unit.
    m_pSprite->setOpacity(0);
    m_pSprite->setPosition(pos);
    m_fAttackArea = w * 0.5f;
    m_pBgLayer = layer;

    m_fSkeletonScale = cell(npcs, npcNum, 6);
    m_pSkeleton = eng::SkeletonNode::createWithFiles(d ? d->getXmlGameData(npcs, npcNum, 4) : "",
                                                     d ? d->getXmlGameData(npcs, npcNum, 5) : "");
    m_pSkeleton->setTimeScale(1.0f);
    m_pSkeleton->setScale(m_fSkeletonScale);
    m_pSkeleton->setPosition(w / 2, h / 2 - 30);
    m_pSkeleton->setAnimation(0, "idle", true);
    m_pSkeleton->setVisible(false);
    m_pSprite->addChild(m_pSkeleton);

    // The HP bar over the head: a black back and the red fill, hidden.
    const eng::Vec2 barAt(m_pSprite->getContentSize().width / 2, m_fHeadHeight);
    m_pHpBarBg = eng::Sprite::createWithSpriteFrameName("11_Battle_monster_hp_black.png");
    m_pHpBarBg->setPosition(barAt);
    m_pHpBarBg->setVisible(false);
    m_pSprite->addChild(m_pHpBarBg, INT_MAX);
    m_pHpBarSprite = eng::Sprite::createWithSpriteFrameName("11_Battle_monster_hp_red.png");
    m_pHpBar = eng::ProgressTimer::create(m_pHpBarSprite);
    m_pHpBar->setType(eng::ProgressTimer::Type::BAR);
    // With the midpoint at the left edge and change along x only, the fill shrinks towards the
    // left as HP falls.
    m_pHpBar->setMidpoint(eng::Vec2(0, 0.5f));
    m_pHpBar->setBarChangeRate(eng::Vec2(1, 0));
    m_pHpBar->setPercentage(100);
    m_pHpBar->setPosition(barAt);
    m_pHpBar->setVisible(false);
    m_pSprite->addChild(m_pHpBar, INT_MAX);
    auto* poison = eng::SkeletonNode::createWithFiles("effect/card_effect/poison.json", "effect/card_effect/poison.atlas");
    poison->setAnimation(0, "poison", true);
    poison->setScale(0.05f);
    poison->setPosition(m_pHpBar->getContentSize().width * 0.5f - 12, -26);
    poison->setVisible(false);
    m_pHpBar->addChild(poison);
    m_pPoisonEffect = poison;

    if (boss != 0) {
        m_isBoss = true;
        m_pSkeleton->setScale(0.25f);
        m_dAtkSmall *= 1.2;
        m_dAtkLarge *= 1.2;
        m_dAtkMagic *= 1.2;
        m_dGoldValue *= 1.5;
    }
    // HP starts from the same constant at every level and for bosses, unlike the attack values.
    m_dHp = m_dHpBase = kTownsfolkHp;

    auto* appear = eng::SkeletonNode::createWithFiles("images/skill/skill_08/skeleton.json",
                                                      "images/skill/skill_08/skeleton.atlas");
    appear->setTimeScale(1.5f);
    appear->setScale(0.2f);
    appear->setPosition(w / 2, h / 2 - 30);
    appear->setAnimation(0, "animation", false);
    m_pSprite->addChild(appear, INT_MAX);

    layer->addChild(m_pSprite, INT_MIN + 100);

    // The hit effect is the struck look of the hero's weapon.
    static const char* const kArcherHits[4] = {
        "character/character_02/arrow/archer_hit", "character/character_02/skin/Light_dragon_archer_hit",
        "character/character_02/skin/Peng_archer_hit", "character/character_02/skin/Devil_archer_hit"};
    std::string hit = "effect/hit/hit_01";
    if (d && d->getCharacterType() == 1) {
        const int costume = d->getCostumeSelectedNum(1);
        // A costume outside 0 to 3 falls back to the first arrow effect, keeping the index inside
        // the array.
        hit = kArcherHits[costume >= 0 && costume < 4 ? costume : 0];
    }
    m_pHitEffect = eng::SkeletonNode::createWithFiles(hit + ".json", hit + ".atlas");
    m_pHitEffect->setTimeScale(1.25f);
    m_pHitEffect->setScale(0.15f);
    m_pHitEffect->setVisible(false);
    m_pHitEffect->setPosition(w / 2 - 5 + eng::crand() % 6, m_fHeadHeight * 0.5f - 10 + eng::crand() % 11);
    m_pSprite->addChild(m_pHitEffect, INT_MAX);

    auto* stun = eng::SkeletonNode::createWithFiles("effect/sturn.json", "effect/sturn.atlas");
    stun->setAnimation(0, "sturn", true);
    stun->setTimeScale(1.5f);
    stun->setScale(0.1f);
    stun->setVisible(false);
    stun->setPosition(w / 2, m_fHeadHeight * 0.5f - 10 + eng::crand() % 11);
    m_pSprite->addChild(stun, INT_MAX);
    m_pStunEffect = stun;
    // Taken only now that m_dHp has its starting value; the bar's percentage divides by m_dMaxHp.
    m_dMaxHp = m_dHp;
    m_dMaxMp = m_dMp;
}

// Has to run buildCommon before the nodes below are made: the sprite, skeleton scale and head
// height all come from it.
void C_NPC_UNIT::setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int npcNum, int level, int boss,
                         int typeCode, int fifth, eng::Rect hitRect, float f1, float f2, bool flag, float f3,
                         float f4) {
    C_UNIT::setUnit(layer, pos, pos2, npcNum, level, boss, typeCode, fifth, hitRect, f1, f2, flag, f3, f4);
    m_nUnitType = typeCode;
    m_moveTarget = pos2;
    buildCommon(layer, pos, npcNum, level, boss);
    if (npcNum == 3 || npcNum == 5 || npcNum == 13) m_isFacesTarget = true;
    if (npcNum == 12) m_pSkeleton->setScaleX(-m_fSkeletonScale);

    const eng::Size box = m_pSprite->getContentSize();
    auto* marker = eng::SkeletonNode::createWithFiles("effect/npc/npc_interaction_02.json",
                                                      "effect/npc/npc_interaction_02.atlas");
    marker->setAnimation(0, "npc_interaction_02", true);
    marker->setScale(0.2f);
    marker->setPosition(box.width / 2, 0);
    marker->setVisible(false);
    m_pSprite->addChild(marker, INT_MAX);
    m_pArrowSkeleton = marker;

    C_DATA_MANAGER* d = dm();
    // The key is kept, not just the text, so setVisibleName can look the name up again.
    m_strNameKey = d ? d->getXmlGameData("lobby_npc_list", npcNum, 38) : "";
    m_pNameLabel = eng::Label::createWithTTF(d ? d->getTextData(m_strNameKey) : m_strNameKey,
                                             d ? d->getFontList() : "", d ? d->getFontSize()[1] : 8);
    m_pNameLabel->setColor(eng::Color3B(150, 150, 150));
    m_pNameLabel->enableOutline(eng::Color4B(0, 0, 0, 255), 1);
    m_pNameLabel->setAlignment(eng::TextHAlignment::CENTER);
    m_pNameLabel->setScale(0.8f);
    m_pNameLabel->setPosition(box.width / 2, cell("lobby_npc_list", npcNum, 37));
    m_pSprite->addChild(m_pNameLabel, INT_MAX);
    eng::log("image height = %.0f", box.height);

    m_pSpeechBox = eng::Sprite::createWithSpriteFrameName("03_town_speech.png");
    m_pSpeechBox->setPosition(box.width / 2, 5 + box.height / 2 + m_fHeadHeight);
    m_pSpeechBox->setVisible(false);
    m_pSprite->addChild(m_pSpeechBox, INT_MAX);
    m_pSpeechLabel = eng::Label::createWithTTF("", d ? d->getFontList() : "", d ? d->getFontSize()[1] : 8);
    if (d) m_pSpeechLabel->setScaleX(d->getFontScaleX()[1]);
    const eng::Size bs = m_pSpeechBox->getContentSize();
    m_pSpeechLabel->setPosition(bs.width / 2, bs.height / 2);
    m_pSpeechBox->addChild(m_pSpeechLabel);

    setRandomNpcText();
    setIdle();
}

void C_NPC_UNIT::setVisibleName(bool visible) {
    if (!m_pNameLabel) return;
    if (C_DATA_MANAGER* d = dm()) m_pNameLabel->setString(d->getTextData(m_strNameKey));
    m_pNameLabel->setVisible(visible);
}

void C_NPC_UNIT::setRandomNpcText() {
    C_DATA_MANAGER* d = dm();
    if (!m_pSpeechLabel || !d) return;
    const int line = eng::crand() % 5 + 1;
    m_pSpeechLabel->setString(d->getTextData(eng::stringFormat("TEXT_NPC_%02d_TEXTBOX_%02d", m_nUnitNum, line)));
    d->setQuest_Daily_Value(18, 1);
}

void C_NPC_UNIT::setCloseTextBox() {
    if (m_pSpeechBox) m_pSpeechBox->setVisible(false);
    setRandomNpcText();
}

// Counts down the timers that run in every state, then hands over to C_UNIT. The two bullet guards
// reopen here: while one is set, setSkillBulletHit or a non-piercing setArrowBulletHit is refused.
bool C_NPC_UNIT::update1(float dt) {
    if (m_isSkillBulletHit) {
        m_fSkillBulletHitTime -= dt;
        if (m_fSkillBulletHitTime < 0) m_isSkillBulletHit = false;
    }
    if (m_isArrowBulletHit) {
        m_fArrowBulletHitTime -= dt;
        if (m_fArrowBulletHitTime < 0) m_isArrowBulletHit = false;
    }
    if (m_fPoisonTime > 0) {
        m_fPoisonTime -= dt;
        m_fPoisonTick -= dt;
        if (m_fPoisonTick <= 0) {
            // The amount is asked of the current target at each tick; without a target the tick
            // passes with no loss.
            if (C_UNIT* t = getTargetUnit()) setPoisonHit(t->getPoisonDamage());
            m_fPoisonTick = 1.0f;
        }
    } else if (m_isPoison) {
        m_isPoison = false;
        if (m_pHpBarSprite && m_pHpBar) {
            m_pHpBarSprite->setSpriteFrame("11_Battle_monster_hp_red.png");
            m_pHpBar->setSprite(m_pHpBarSprite);
            // The fill is set again after the sprite swap, 0.1 under the true share: 50 of 100 HP
            // gives 49.9.
            if (m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100.0 / m_dMaxHp - 0.1));
        }
        if (m_pPoisonEffect) m_pPoisonEffect->setVisible(false);
    }
    // Counts in every state, though only updateIdleState spends it, so a summon may be due the
    // moment a rest ends.
    if (m_isSummoner) m_fSummonTime -= dt;
    return C_UNIT::update1(dt);
}

// Starts a swing at the target, or for a bomber the blast that ends it. A swing's blow lands
// later, in updateAttackState.
bool C_NPC_UNIT::setAttack(C_UNIT* target) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    if (m_isBomber) {
        // A bomber goes up in one blast of 120 x 60 in front of it.
        const bool right = m_pSkeleton && m_pSkeleton->getScaleX() > 0;
        const eng::Vec2 at(m_pSprite->getPositionX() + (right ? -50.0f : 50.0f), 120);
        if (m_pBgLayer)
            C_MON_SKILLMGR::init()->createSkill(m_pBgLayer, 2, at, static_cast<float>(m_dAtkMagic * 5), 3.0f, 0, true, 120, 60,
                                                0, 1, false);
        // Dying through setDie pays the bomber's coins, experience and drops like any other death.
        setDie();
        return true;
    }
    changeState(C_UNITSTATE::ATTACK);
    // The blow lands halfway: an attack of 1.2 s strikes after 0.6 s. The pending flag lets it
    // land once per swing.
    m_fAttackHitTime = m_fStateTime[C_UNITSTATE::ATTACK] * 0.5f;
    m_isAttackPending = true;
    setTargetUnit(target);
    return true;
}

// Restarts the timer, then sends one monster of the unit's own level towards the lobby hero's x;
// with no hero its goal is the summoner's own x.
void C_NPC_UNIT::summon() {
    m_fSummonTime = m_fSummonInterval;
    C_UNIT* hero = C_UNITMGR::init()->getLobbyHero();
    const float heroX = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : m_pSprite->getPositionX();
    // 30 x r as a 32-bit product (it wraps for large draws): the offset stays within 56..64.
    const int32_t r = static_cast<int32_t>(static_cast<uint32_t>(eng::crand()) * 30u);
    // While 30 x r fits in 32 bits it is a multiple of 5 and the offset is exactly 60, up to a
    // draw of 71,582,788. One higher wraps negative, leaves a remainder of -1 and gives 61.
    const float x = m_pSprite->getPositionX() + 60 - static_cast<float>(r % 5);
    C_UNITMGR::init()->createMon(m_pBgLayer, eng::Vec2(x, 120), eng::Vec2(heroX, 120), m_nSummonMonster, m_nLevel, 0, 70, 0,
                                 eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0);
}

// Reveals the skeleton and shakes the screen the first time the unit idles; m_isShownOnce keeps
// later rests from repeating it.
bool C_NPC_UNIT::firstIdleFrame() {
    if (m_isShownOnce) return false;
    m_isShownOnce = true;
    if (m_pSkeleton) m_pSkeleton->setVisible(true);
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    if (eng::Node* shake = skills ? skills->getShakeLayer() : nullptr)
        shake->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), CCShake::actionWithDuration(0.3f, 1.5f, 2)));
    return true;
}

// A unit at 300 turning to 500 gets a positive scale, one turning to 100 or to its own x a
// negative one; number 13 takes the opposite signs.
void C_NPC_UNIT::turnTowards(float x) {
    if (!m_pSkeleton || !m_pSprite) return;
    const bool left = m_pSprite->getPositionX() < x;
    const float s = (left ? 1.0f : -1.0f) * (m_nUnitNum == 13 ? -1.0f : 1.0f);
    m_pSkeleton->setScaleX(s * m_fSkeletonScale);
}

// After the rest it serves a target first, by facing it or summoning; only without one does it
// look for the lobby hero, and a hero whose box overlaps its own gets the speech box.
bool C_NPC_UNIT::updateIdleState(float dt) {
    m_fStateTimer -= dt;
    firstIdleFrame();
    if (m_fStateTimer >= 0) return true;
    C_UNIT* target = getTargetUnit();
    if (target && target->getSprite()) {
        if (m_isFacesTarget) turnTowards(target->getSprite()->getPositionX());
        if (m_isSummoner && m_fSummonTime < 0 && m_pBgLayer) summon();
        return true;
    }
    C_UNIT* hero = C_UNITMGR::init()->getLobbyHero();
    if (!hero || !hero->getSprite() || !m_pSprite) return true;
    if (!hero->getSprite()->getBoundingBox().intersectsRect(m_pSprite->getBoundingBox())) return true;
    if (m_isFacesTarget) turnTowards(hero->getSprite()->getPositionX());
    if (!m_pSpeechBox || m_pSpeechBox->isVisible() || isSilent(m_nUnitNum)) return true;
    m_pSpeechBox->setOpacity(0);
    m_pSpeechBox->setVisible(true);
    // The box is full at 0.6 s, starts to fade at 3.65 and is gone at 3.95, but stays flagged
    // visible until 5.45, when the callback closes it. That last 1.5 s keeps the speech from
    // reopening at once.
    m_pSpeechBox->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f), eng::Spawn::create(eng::FadeIn::create(0.1f), eng::DelayTime::create(0.15f)),
        eng::DelayTime::create(3.0f), eng::FadeOut::create(0.3f), eng::DelayTime::create(1.5f),
        eng::CallFunc::create([this] { setCloseTextBox(); })));
    m_pSpeechLabel->setOpacity(0);
    // The text begins 0.15 s after the box, is full at 0.75 and fades from 3.75 to 4.05.
    m_pSpeechLabel->runAction(eng::Sequence::create(eng::DelayTime::create(0.65f), eng::FadeIn::create(0.1f),
                                                    eng::DelayTime::create(3.0f), eng::FadeOut::create(0.3f)));
    return true;
}

// Arrival is judged on whole pixels: 400.2 and 400.9 both count as 400. A unit without a target
// asks for the nearest hero on its way, and once it has one, its idling follows the target branch.
bool C_NPC_UNIT::updateWalkState(float dt) {
    if (m_pSprite && static_cast<int>(m_pSprite->getPositionX()) == static_cast<int>(m_moveTarget.x)) setIdle();
    if (!getTargetUnit()) setTargetUnit(C_UNITMGR::init()->getNearHero());
    return C_UNIT::updateWalkState(dt);
}

bool C_NPC_UNIT::updateRunState(float dt) { return updateWalkState(dt); }

// Runs two clocks side by side: m_fAttackHitTime releases the one pending blow, m_fStateTimer ends
// the swing.
bool C_NPC_UNIT::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        if (m_fAttackHitTime < 0) {
            C_UNIT* target = getTargetUnit();
            if (target) {
                const double damage = C_BLOW_ROLLS::blowDamage(m_dAtkSmall, m_dAtkLarge);
                if (m_isRanged) {
                    if (C_BULLET* shot = C_BULLETMGR::init()->createBullet(4, static_cast<float>(m_dAtkSmall), m_nProp, 0))
                        if (eng::Sprite* sprite = shot->getSprite(); sprite && m_pBgLayer) {
                            sprite->setPosition(m_pSprite->getPosition());
                            if (!sprite->getParent()) m_pBgLayer->addChild(sprite, INT_MAX);
                        }
                } else {
                    C_UNITMGR::init()->groupAttackCollisionHero(this, damage, static_cast<int>(m_fAttackArea), 30.0f);
                }
            } else {
                // The target was lost during the swing, so the blow is dropped.
                changeState(C_UNITSTATE::IDLE);
            }
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        setIdle();
    }
    return true;
}

bool C_NPC_UNIT::updateStunState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        setIdle();
        m_isStun = false;
        if (m_pStunEffect) m_pStunEffect->setVisible(false);
    }
    return true;
}

// Sets the idle time before the base call, so it is in place when C_UNIT enters the state: the
// table's rest for ranged units, 0.1 to 1.0 s drawn at random for the others.
bool C_NPC_UNIT::changeState(E_STATE s) {
    if (s == C_UNITSTATE::IDLE)
        m_fStateTime[C_UNITSTATE::IDLE] = m_isRanged ? m_fRangedIdle : 0.1f + static_cast<float>(eng::crand() % 10) * 0.1f;
    changeAni(s);
    return C_UNIT::changeState(s);
}

// Swaps the animation without calling changeState, which lets the hit methods show a flinch on its
// own.
void C_NPC_UNIT::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    m_pSkeleton->clearTrack(0);
    m_pSkeleton->setTimeScale(1.0f);
    switch (s) {
        case C_UNITSTATE::IDLE: m_pSkeleton->setAnimation(0, "idle", true); break;
        case C_UNITSTATE::WALK: m_pSkeleton->setAnimation(0, "walk", true); break;
        case C_UNITSTATE::RUN: m_pSkeleton->setAnimation(0, "run", true); break;
        case C_UNITSTATE::SKILL_ATTACK: m_pSkeleton->setAnimation(0, "skill_attack_01", true); break;
        case C_UNITSTATE::HIT: m_pSkeleton->setAnimation(0, "hit", false); break;
        case C_UNITSTATE::STUN: m_pSkeleton->setAnimation(0, "sturn", true); break;
        case C_UNITSTATE::DIE: m_pSkeleton->setAnimation(0, "die", false); break;
        case C_UNITSTATE::ATTACK: {
            const float t = m_fStateTime[C_UNITSTATE::ATTACK];
            // Fits a one-second clip to the attack time: 2 s play it at half speed. A zero time
            // keeps normal speed instead of dividing by zero.
            m_pSkeleton->setTimeScale(t > 0 ? 1.0f / t : 1.0f);
            m_pSkeleton->setAnimation(0, "attack_01", true);
            play("sounds/mon_attack.mp3");
            break;
        }
        default: break;
    }
}

// Returns to rest from timers and delayed callbacks alike; the state check comes first, so a
// refused change leaves animation and colour untouched.
bool C_NPC_UNIT::setIdle() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::IDLE)) return false;
    // This also stops a flash in progress, whose callback would have reset the colour, hence the
    // reset right after it.
    if (m_pSkeleton) m_pSkeleton->stopAllActions();
    setOriginalColor();
    changeState(C_UNITSTATE::IDLE);
    return true;
}

void C_NPC_UNIT::flash() {
    if (!m_pSkeleton) return;
    m_pSkeleton->setColor(eng::Color3B(255, 0, 0));
    m_pSkeleton->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f), eng::CallFunc::create([this] {
                                                     if (m_pSkeleton) m_pSkeleton->setColor(eng::Color3B::WHITE);
                                                     setOriginalColor();
                                                 })));
}

void C_NPC_UNIT::showHitFeedback(double damage, bool critical) {
    // Touch, poison and skill-bullet hits can arrive with HP below zero, and the max shows -15 as
    // an empty bar.
    if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(std::max(0.0, m_dHp) * 100 / m_dMaxHp));
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    if (m_pHitEffect) {
        const eng::Size box = m_pSprite->getContentSize();
        m_pHitEffect->setVisible(true);
        m_pHitEffect->setRotation(static_cast<float>(eng::crand() % 360));
        m_pHitEffect->setPosition(box.width / 2 - 5 + eng::crand() % 6, m_fHeadHeight * 0.5f - 10 + eng::crand() % 11);
        C_DATA_MANAGER* d = dm();
        const bool archer = d && d->getCharacterType() == 1;
        // The name has to match the skeleton that buildCommon loaded by the same character-type
        // test.
        m_pHitEffect->setAnimation(0, archer ? "archer_hit" : "hit_01", false);
    }
    C_DATA_MANAGER* d = dm();
    if (d && d->getIsDamageLog())
        C_FLOATING_MARK::show(m_pSprite, critical ? C_FLOATING_MARK::DAMAGE_CRITICAL : C_FLOATING_MARK::DAMAGE, damage);
}

// Resolves a blow in order: hit roll, defence, critical, property bonus, then death or flinch.
// Arrows end here too, through setArrowBulletHit with the lobby hero as attacker.
bool C_NPC_UNIT::setHit(double damage, C_UNIT* attacker, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT) || !m_isHittable) return false;
    flash();
    // r runs 0 to 999 and lands up to the threshold itself: at 900 the draws 0 to 900 hit, 901 in
    // 1000.
    const int r = eng::crand() % 1000;
    const int threshold = attacker ? C_BLOW_ROLLS::landsUpTo(attacker->getAcc(), m_fDod, 50) : 0;
    if (r > threshold) {
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::MISS);
        return false;
    }
    if (C_DATA_MANAGER* d = dm()) d->setComboNow(1);
    damage = C_BLOW_ROLLS::monsterMeleeDamage(damage, m_fDef, attacker ? attacker->getPen() : 0.0f);
    bool critical = false;
    // The critical takes a draw of its own after defence, so its factor multiplies the reduced
    // damage.
    if (attacker && C_BLOW_ROLLS::critical(attacker->getCrt(), m_fCrtDef, eng::crand() % 1000)) {
        damage *= C_BLOW_ROLLS::criticalFactor(attacker->getCrtDmg(), m_fCrtDmgDef);
        critical = true;
        play("sounds/hit1.mp3");
        play("sounds/mon_hit_critical.mp3");
    } else {
        play("sounds/hit1.mp3");
    }
    m_dHp -= damage;
    C_DATA_MANAGER* d = dm();
    const double bonus = d ? d->getPropertyDamage(m_nProp) : 0;
    // A bonus of 15 on 200 damage takes 30 more, 230 in all.
    if (bonus > 0) m_dHp -= damage * bonus * 0.01;
    if (m_dHp <= 0) {
        m_dHp = 0;
        setDie();
        return true;
    }
    // 0 is a knock-back, 1 a flinch on the spot; with other values the blow neither changes the
    // animation nor stops the unit's movement.
    if (m_nHitReaction == 0 || m_nHitReaction == 1) {
        changeAni(C_UNITSTATE::HIT);
        C_UNIT* target = getTargetUnit();
        if (target && target->getSprite()) {
            // Drops an earlier knock-back and its pending setIdle, so quick blows do not add up.
            m_pSprite->stopAllActions();
            if (m_isFacesTarget) turnTowards(target->getSprite()->getPositionX());
        }
        if (m_nHitReaction == 0 && target && target->getSprite()) {
            const float x = m_pSprite->getPositionX();
            // Away from the target by 20: at 500 with the target at 460 the unit goes to 520, and
            // idles once the 0.2 s move is done.
            const float to = x > target->getSprite()->getPositionX() ? x + 20 : x - 20;
            m_pSprite->runAction(eng::Sequence::create(
                eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(to, 120)), 3),
                eng::CallFunc::create([this] { setIdle(); })));
        } else {
            m_pSprite->runAction(
                eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { setIdle(); })));
        }
    }
    showHitFeedback(damage, critical);
    return true;
}

// Has no hit or critical roll: the damage passes skillDamage with magic defence, and a survivor
// idles after 2.5 s.
bool C_NPC_UNIT::setSkillHit(double damage, int, float, int, eng::Sprite*) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT) || !m_isHittable) return false;
    changeAni(C_UNITSTATE::HIT);
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    damage = C_BLOW_ROLLS::skillDamage(damage, m_fDefMagic, 0.0f);
    m_dHp -= damage;
    play("sounds/hit1.mp3");
    if (m_dHp <= 0) {
        m_dHp = 0;
        setDie();
        return true;
    }
    m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([this] { setIdle(); })));
    showHitFeedback(damage, false);
    return true;
}

// Takes the damage as given, without rolls or defence; a negative amount counts as 1, while 0
// stays 0.
bool C_NPC_UNIT::setTouchHit(double damage) {
    if (!m_isHittable) return false;
    play("sounds/hit1.mp3");
    const double d = damage < 0 ? 1 : damage;
    m_dHp -= d;
    if (m_dHp <= 0) setDie();
    showHitFeedback(d, false);
    return true;
}

bool C_NPC_UNIT::setPoisonHit(double damage) {
    play("sounds/hit1.mp3");
    m_dHp -= damage;
    if (m_dHp <= 0) setDie();
    showHitFeedback(damage, false);
    return true;
}

// The guard belongs to the unit, not to a bullet: for 1.5 s after one strike further skill bullets
// are refused, so a bullet overlapping for many frames hurts once in that time.
bool C_NPC_UNIT::setSkillBulletHit(double damage, int) {
    if (!m_isHittable || m_isSkillBulletHit) return false;
    m_isSkillBulletHit = true;
    m_fSkillBulletHitTime = 1.5f;
    changeAni(C_UNITSTATE::HIT);
    play("sounds/hit1.mp3");
    m_dHp -= damage;
    if (m_dHp <= 0) setDie();
    m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([this] { setIdle(); })));
    showHitFeedback(damage, false);
    return true;
}

// Piercing arrows skip the 0.1 s guard, so several can strike at once; others are refused while it
// runs and do not restart it.
bool C_NPC_UNIT::setArrowBulletHit(double damage, int kind, bool pierce) {
    if (!pierce) {
        if (m_isArrowBulletHit) return false;
        m_isArrowBulletHit = true;
        m_fArrowBulletHitTime = 0.1f;
    }
    play("sounds/hit1.mp3");
    if (kind == 2002) setStun1(1.0f);
    if (kind == 5) setPoisonTime(5.0f);
    return setHit(damage, C_UNITMGR::init()->getLobbyHero(), 0);
}

// Sets the flag and shows the effect only once the state rules allow the stun; updateStunState
// takes both back.
bool C_NPC_UNIT::setStun() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::STUN)) return false;
    m_isStun = true;
    if (m_pStunEffect) m_pStunEffect->setVisible(true);
    changeState(C_UNITSTATE::STUN);
    return true;
}

// Enters the die state, hides bars and effects, unlinks the target, then pays heal, coins,
// experience and drops. The opening state check guards all of it: a refused change pays nothing.
bool C_NPC_UNIT::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    if (m_pPoisonEffect) m_pPoisonEffect->setVisible(false);
    // Cancels knock-backs and delayed setIdle calls, which would otherwise go on acting on the
    // dying unit.
    m_pSprite->stopAllActions();
    if (m_pHpBarBg) m_pHpBarBg->setVisible(false);
    if (m_pHpBar) m_pHpBar->setVisible(false);
    m_isDie = true;
    // Cuts the link on both sides, the target's only if it still points here.
    if (C_UNIT* t = getTargetUnit(); t && t->getTargetUnit() == this) t->setTargetUnit(nullptr);
    setTargetUnit(nullptr);

    C_DATA_MANAGER* d = dm();
    const eng::Vec2 at = m_pSprite->getPosition();
    eng::Node* layer = m_pSprite->getParent();
    if (C_UNIT* hero = C_UNITMGR::init()->getLobbyHero()) {
        if (hero->getVempirePer() > 0) hero->setHpHeal(hero->getMaxHp() * hero->getVempirePer() * 0.01);
        if (hero->getIsCard_Legendary_CrashBoom() && eng::crand() % 100 <= 19 && d)
            if (eng::Node* characters = d->getLobbyCharacterLayer())
                C_SKILLMGR::init()->createSkill(characters, 21, eng::Vec2(at.x, 90), static_cast<float>(hero->getCard_Legendary_CrashBoom_Damage()),
                                                0.0f, 1, 0, 0);
    }
    if (m_isBoss && layer && !(d && d->getIsBatterySaving())) C_MONSTER_LOOT::finishParticle(layer);

    // The gold is split evenly over the coins: 900 over 3 gives three of 300.
    const int coins = C_BLOW_ROLLS::whole(m_dCoinCount);
    if (C_GOODS_MGR* goods = C_GOODS_MGR::getInstance())
        for (int i = 0; i < coins; ++i) goods->createGoods(0, C_BLOW_ROLLS::whole(m_dGoldValue / m_dCoinCount), at);

    auto stat = [this](int column) { return C_BLOW_ROLLS::whole(cell("monster_stat", m_nLevel, column)); };
    // Bosses only; stat 24 is a chance in thousandths, so 50 means 5 percent.
    if (m_isBoss && layer && eng::crand() % 1000 < stat(24)) {
        const int n = C_MONSTER_LOOT::between(stat(22), stat(23));
        for (int i = 0; i < n; ++i)
            C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::DIAMOND, layer, at.x, true, m_winSize, [] { C_MONSTER_LOOT::payDiamond(); });
    }
    if (d) {
        C_STONE_MGR* runes = C_STONE_MGR::getInstance();
        const double rune = runes ? runes->getEquipmentOptionStatPoint(25) : 0.0;
        // With 100 in the table, a boss and a rune value of 15 this comes to 100 x 2 x 1.15 = 230.
        d->setInGameExp(cell("monster_stat", m_nLevel, 15) * (m_isBoss ? 2 : 1) * (1 + rune * 0.01));
    }
    if (eng::crand() % 10000 < 500) createItem();
    if (m_isBoss && d) {
        if (eng::crand() % 10000 < stat(33)) C_MONSTER_LOOT::grantMaterial(1, C_MONSTER_LOOT::between(stat(31), stat(32)), 0.5f, m_winSize);
        const int k = d->getSelectKnigdomStageNum();
        // Steps up with the stage: 240 gives material 2, 241 gives 3, 401 gives 5; above 440 the 0
        // skips the grant.
        const int material = k <= 240 ? 2 : k <= 320 ? 3 : k <= 400 ? 4 : k <= 420 ? 5 : k <= 440 ? 6 : 0;
        if (material && eng::crand() % 10000 < stat(36))
            C_MONSTER_LOOT::grantMaterial(material, C_MONSTER_LOOT::between(stat(34), stat(35)), 1.5f, m_winSize);
    }
    // The last room emptied: the finish plays in slow motion until the body is gone.
    if (d && d->getInGameWaveNum() == 4 && C_UNITMGR::init()->getMonCount() == 0)
        C_BATTLE_CLOCK::setTimeScale(d->getGameSpeed() * 0.4f);
    return true;
}

// Makes one piece at the unit's level and lays it out as goods where the unit stands; with no room
// in the bag nothing is created.
void C_NPC_UNIT::createItem() {
    C_DATA_MANAGER* d = dm();
    if (!d || !C_MONSTER_LOOT::bagHasRoom()) return;
    C_ITEM* item = C_ITEM_MGR::init()->createItemKingdom(d->getCharacterType(), 0, 0, m_nLevel, false);
    if (item)
        if (C_GOODS_MGR* goods = C_GOODS_MGR::getInstance()) goods->createGoods(item, m_pSprite->getPosition());
}

// Last step: counts the unit with the data manager and takes back the slow motion that setDie may
// have started.
bool C_NPC_UNIT::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    if (C_DATA_MANAGER* d = dm()) d->setDeadMonEa(1);
    changeState(C_UNITSTATE::DEAD);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    return true;
}
