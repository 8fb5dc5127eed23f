/*
 * Builds a called-in mob, resolves the blows it takes and pays for its death. setUnit has to run
 * first, because the later methods read the level, the element and the sprite's position. A hit
 * goes through a landing roll and then either the instant-kill path or the defence, critical and
 * element steps, and both paths meet again in finishHit. Death pays its rewards by separate rolls,
 * so one failing roll does not block the next.
 */
#include "battle/monsters/C_MON_SUMMON.h"

#include <climits>
#include <cstdio>

#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_DAMAGE.h"

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Callers multiply by 1 + option * 0.01, so the 0 returned without a manager leaves their value
// unchanged.
double runeOption(int kind) {
    C_STONE_MGR* runes = C_STONE_MGR::getInstance();
    return runes ? runes->getEquipmentOptionStatPoint(kind) : 0.0;
}
}  // namespace

C_MON_SUMMON::C_MON_SUMMON() { m_fStateTime[C_UNITSTATE::STUN] = 5.0f; }

const C_BOSS_MONSTER::Kind& C_MON_SUMMON::kind() const {
    // The table is filled once, on the first call, and then shared by every summon. Being static,
    // it outlives the call, so the returned reference stays valid.
    static const Kind s = [] {
        Kind k;
        k.table = "monster_stat";
        k.attackSteps = 13;
        k.hitDelay = 0.55f;
        k.voiceTable = nullptr;
        k.resumeIdle = true;
        k.noPushNine = true;
        k.itemGenerator = -1;
        return k;
    }();
    return s;
}

void C_MON_SUMMON::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 destination, int unitNumber, int level,
                           int, int typeCode, int bossFlag, eng::Rect hitBox, float walkSpeed, float runSpeed,
                           bool ranged, float range, float) {
    // The qualified call goes straight to C_UNIT. The element, the stats and the body are filled
    // in below.
    C_UNIT::setUnit(layer, position, destination, unitNumber, level, 0, typeCode, bossFlag, hitBox, walkSpeed,
                    runSpeed, ranged, range, 0);
    m_nUnitNum = unitNumber;
    m_nLevel = level;
    m_isSmall = listInt(unitNumber, 4) != 0;
    m_nProp = listInt(unitNumber, 5);
    readStats();
    // The bases are copied after readStats so that they hold this level's defence.
    m_fDefBase = m_fDef;
    m_fDefMagicBase = m_fDefMagic;
    // The factor runs from 0.901 to 1.1, so a row worth 1000 gold gives 901 to 1100. The booster
    // and rune option 23 multiply that result: 1000 with the booster and 20 points becomes 2400.
    m_dGold *= (eng::crand() % 200 + 901) * 0.001;
    if (store() && store()->getIsGoldBooster()) m_dGold *= 2;
    m_dGold *= 1 + runeOption(23) * 0.01;
    // Gives 5 to 10 coins.
    m_dCoinCount = eng::crand() % 6 + 5;
    takePlace(position, destination, typeCode, hitBox, walkSpeed, runSpeed, ranged, range);
    if (layer) layer->addChild(m_pSprite, INT_MIN + 100);
    dressBody("monster/monster_03/skeleton.json", "monster/monster_03/skeleton.atlas", unitNumber, "summon");
    if (bossFlag == 1) growElite(1.3);
    m_fSkeletonScale = 0.2f;
    buildBar();
    finishBody();
}

bool C_MON_SUMMON::setHit(double damage, C_UNIT* attacker, int) {
    flashBody();
    const int roll = eng::crand() % 1000;
    // The roll runs from 0 to 999 and the limit itself counts as a hit, so a limit of 200 lets 201
    // rolls land. Damage without an attacker lands on roll 0 only, once in 1000.
    const bool landed = attacker ? roll <= C_BLOW_ROLLS::landsUpTo(attacker->getAcc(), getDod(), 200) : roll == 0;
    if (!landed) {
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::MISS);
        // A miss still returns true, so the result does not tell the caller whether damage was
        // done.
        return true;
    }
    C_DATA_MANAGER* dm = store();
    // An instant kill takes its own loss from the HP and skips defence, critical and element
    // altogether.
    if (rollInstantKill(attacker, false)) {
        const double loss = instantKillLoss();
        m_dHp -= loss;
        sound("sounds/hit1.mp3");
        sound("sounds/mon_hit_critical.mp3");
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::INSTANT_KILL, loss);
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::ONE_KILL);
    } else {
        double d = C_BLOW_ROLLS::monsterMeleeDamage(damage, getDef(), attacker ? attacker->getPen() : 0.0f);
        bool critical = false;
        if (attacker && C_BLOW_ROLLS::critical(attacker->getCrt(), getCrt_Def(), eng::crand() % 1000)) {
            critical = true;
            d *= C_BLOW_ROLLS::criticalFactor(attacker->getCrtDmg(), getCrtDmg_Def());
            sound("sounds/hit1.mp3");
            sound("sounds/mon_hit_critical.mp3");
            // The quest is reported only while its value reads 9 or less.
            if (dm && dm->getQuest_Daily_Value(3) <= 9) dm->setQuest_Daily_Value(3, 1);
        } else {
            sound("sounds/hit1.mp3");
        }
        m_dHp -= d;
        const eng::Vec2 at(m_pSprite->getPositionX(), m_pSprite->getPositionY() + m_pSprite->getContentSize().height);
        const bool numbers = dm && dm->getIsDamageLog();
        if (numbers) C_DAMAGE::create()->setDamage(d, at, m_pBgLayer, critical, 0);
        const double p = dm ? dm->getPropertyDamage(m_nProp) : 0;
        // The element's share is taken from the damage after defence and critical. With d at 200
        // and p at 10, a further 20 is lost, 220 in all, and it is shown as a number of its own.
        if (p > 0) {
            const double extra = d * p * 0.01;
            m_dHp -= extra;
            if (numbers) C_DAMAGE::create()->setDamage(extra, at, m_pBgLayer, false, m_nProp);
        }
    }
    finishHit(true);
    // The HP is tested after the whole hit is settled, so a blow that brings it to zero or below
    // shows no spark.
    if (m_dHp > 0) showSpark();
    return true;
}

void C_MON_SUMMON::countDailyKill() {
    C_DATA_MANAGER* dm = store();
    if (dm && dm->getQuest_Daily_Value(10) <= 99) dm->setQuest_Daily_Value(10, 1);
}

bool C_MON_SUMMON::setDie() {
    // A refused death leaves here before any reward is rolled or paid.
    if (!beginDie()) return false;
    C_DATA_MANAGER* dm = store();
    if (m_isBoss && eng::crand() % 1000 < statInt(m_nLevel, 24)) {
        const int low = statInt(m_nLevel, 22);
        int span = statInt(m_nLevel, 23) - low;
        // The upper bound is excluded: 3 and 6 give 3 to 5 diamonds. Equal or reversed bounds
        // would make the modulo zero or negative, so the span is raised to 1 and the low value is
        // paid.
        if (span <= 0) span = 1;
        const int n = low + eng::crand() % span;
        // Each diamond flies separately and carries its own payment callback. The callback
        // captures nothing, so it does not depend on this monster still existing.
        for (int i = 0; i < n; ++i)
            C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::DIAMOND, m_pBgLayer, m_pSprite->getPositionX(), m_isBoss,
                                      m_winSize, [] { C_MONSTER_LOOT::payDiamond(); });
    }
    if (dm) {
        // The bonuses multiply: a base of 100 with 10 points, the booster and the boss flag gives
        // 110, 220, then 440.
        double exp = statDouble(m_nLevel, 15) * (1 + runeOption(25) * 0.01);
        if (dm->getIsExpBooster()) exp *= 2;
        if (m_isBoss) exp *= 2;
        dm->setInGameExp(exp);
    }
    // The item roll is made only when the bag has room; a full bag gets the notice instead. The
    // upgrade stone below is rolled either way.
    if (C_MONSTER_LOOT::bagHasRoom()) {
        if (eng::crand() % 10000 < statInt(m_nLevel, 18)) createItem();
    } else {
        C_MONSTER_LOOT::bagFull(m_pBgLayer);
    }
    if (eng::crand() % 1000 < statInt(m_nLevel, 27)) createUpgradeStone();
    C_MONSTER_LOOT::slowDown(m_isBoss);
    countDailyKill();
    return true;
}

void C_MON_SUMMON::createItem() {
    C_DATA_MANAGER* dm = store();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    C_ITEM* item = nullptr;
    if (dm && items && C_MONSTER_LOOT::bagHasRoom()) {
        const int c = dm->getCharacterType();
        const int free = items->getBlankItemNum(c);
        // Room is checked again because this method is public and can be called without setDie's
        // test. A free count above the bag's maximum is rejected as well as zero.
        if (free > 0 && free <= dm->getInventoryMax(c)) item = items->createItemKingdom(c, 0, 0, m_nLevel, false);
    }
    if (item)
        C_MONSTER_LOOT::showItem(*item, m_pSprite->getPositionX(), m_isBoss, eng::crand() % 10 + 20, 182, 167,
                                 m_winSize);
    // The coin sound plays whether or not an item was made.
    sound(m_isBoss ? "sounds/coins.mp3" : "sounds/coin3.mp3");
}

void C_MON_SUMMON::createUpgradeStone() {
    // The doublings stack, so a roll of 2 becomes 8 for a boss with the booster running.
    int n = C_MONSTER_LOOT::between(statInt(m_nUnitNum, 25), statInt(m_nUnitNum, 26));
    if (m_isBoss) n *= 2;
    if (store() && store()->getIsUpgradeStoneBooster()) n *= 2;
    throwStones(n, true);
}

void C_MON_SUMMON::createSoulStone() {
    int n = C_MONSTER_LOOT::between(statInt(m_nUnitNum, 19), statInt(m_nUnitNum, 20));
    if (m_isBoss) n *= 2;
    throwStones(n, false);
}
