/*
 * Builds a field mob out of its level's row and its map's look, and pays out its rewards when it
 * dies. setUnit reads the stats, scales the gold, applies the endless difficulty and only then
 * dresses the body and grows an elite, so the factors multiply. setDie lets beginDie change the
 * state and throw the coins, then rolls the other drops one by one. Both ask mob() whether the
 * endless or the kingdom rules apply.
 */
#include "battle/monsters/C_FIELD_MOB.h"

#include <climits>
#include <cstdio>

#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Without a stone manager the option counts as 0, which turns the callers' factor 1 + 0.01 x
// option into 1.
double runeOption(int kind) {
    C_STONE_MGR* runes = C_STONE_MGR::getInstance();
    return runes ? runes->getEquipmentOptionStatPoint(kind) : 0.0;
}

// Endless maps past 20 share the looks of earlier ones.
int foldedMap(int m) {
    // Map 23 becomes 21, 28 becomes 22, 31 becomes 23 and 40 becomes 32; maps up to 20 or past 40
    // keep their number.
    if (m >= 21 && m <= 25) return 21;
    if (m >= 26 && m <= 30) return 22;
    if (m >= 31 && m <= 40) return m - 8;
    return m;
}
}  // namespace

C_FIELD_MOB::C_FIELD_MOB() = default;

void C_FIELD_MOB::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 destination, int unitNumber, int level,
                          int, int typeCode, int bossFlag, eng::Rect hitBox, float walkSpeed, float runSpeed,
                          bool ranged, float range, float) {
    C_UNIT::setUnit(layer, position, destination, unitNumber, level, 0, typeCode, bossFlag, hitBox, walkSpeed,
                    runSpeed, ranged, range, 0);
    C_DATA_MANAGER* dm = store();
    const MobKind& k = mob();
    m_nUnitNum = unitNumber;
    m_nLevel = level;
    const int map = dm ? (k.endless ? dm->getInfinityMapType() : dm->getKingdomMapType()) : 1;
    // Each map owns 30 consecutive rows, starting at 1: monster 5 of map 3 is row 5 + 90 - 30 =
    // 65. Endless map 35 folds to 27 first, so its monster 5 is row 785.
    m_nListRow = unitNumber + 30 * (k.endless ? foldedMap(map) : map) - 30;
    m_isSmall = listInt(m_nListRow, 4) != 0;
    m_nProp = listInt(m_nListRow, 5);

    // The level's row holds the stage monsters' layout (column k the stat kind k - 1, column 20
    // the gold): each stat comes from the column of its kind. The row holds no MP, so the mob
    // has none, as the stage monsters.
    readFightingStats();

    // A draw of 0 gives 0.901 and one of 199 gives 1.1, so the gold varies by about a tenth either
    // way. The bonuses after it multiply one another.
    m_dGold *= (eng::crand() % 200 + 901) * 0.001;
    if (k.endless && dm) m_dGold *= 1 + 0.01 * dm->getInfinityUpgradeValue(2);
    if (dm && dm->getIsGoldBooster()) m_dGold *= 2;
    m_dGold *= 1 + 0.01 * runeOption(23);
    if (k.endless && dm) {
        const double d = dm->getInfinityDifficultyDest();
        // A difficulty of 1 or less leaves the row's values alone. At 2 the defence gains 4, HP
        // and attacks grow by 1.4 and the gold doubles.
        if (d > 1) {
            m_fCrtDef += static_cast<float>(15 * d);
            m_fCrtDmgDef += static_cast<float>(30 * d);
            m_fDef += static_cast<float>(2 * d);
            m_fDieDef += static_cast<float>(2 * d);
            m_fPen += static_cast<float>(10 * d);
            m_fDefMagic += static_cast<float>(10 * d);
            m_fAcc += static_cast<float>(10 * d);
            m_dGold *= d;
            // Current and base HP take the same value, so the mob starts at full health.
            m_dHp = m_dHpBase = m_dHp * (1 + 0.2 * d);
            m_dAtkSmall *= 1 + 0.2 * d;
            m_dAtkLarge *= 1 + 0.2 * d;
            m_dAtkMagic *= 1 + 0.2 * d;
        }
    }
    // Five to ten coins; beginDie divides the gold among them.
    m_dCoinCount = eng::crand() % 6 + 5;
    takePlace(position, destination, typeCode, hitBox, walkSpeed, runSpeed, ranged, range);
    const char* spineTable = k.endless ? "mon_infinity_spine_list" : "mon_spine_list";
    // Each look-up reuses one buffer: copied before the next.
    const std::string json = dm ? dm->getXmlGameData(spineTable, map, 2) : "";
    const std::string atlas = dm ? dm->getXmlGameData(spineTable, map, 3) : "";
    dressBody(json.c_str(), atlas.c_str(), unitNumber, "field mob");
    m_fSkeletonScale = 0.2f;
    // growElite scales m_pSkeleton without a null test, so dressBody has to come first. Its
    // factors land on top of the difficulty: at 2 an elite has 1.4 x 1.5 = 2.1 times the row's HP.
    if (bossFlag) growElite(1.5);
    buildBar();
    if (layer) layer->addChild(m_pSprite, INT_MIN + 100);
    finishBody();
}

// Picks the highest material by stage and hands out every one from it down to 2. Stage 1800 gives
// first = 4, so ids 4, 3, 2 with delays of 1.5, 2.0 and 2.5 s; stage 1500 gives 3 and 2 at 1.5 and
// 2.5 s. Past 3500 the set is empty. The highest first is 6, which just fills the five-element
// arrays.
C_FIELD_MOB::StageMaterials C_FIELD_MOB::endlessMaterials(int s) {
    StageMaterials out;
    int first = 0;
    float shown = 0.5f;
    if (s <= 1200) {
        first = 2;
        shown = 1.0f;
    } else if (s <= 1600) {
        first = 3;
        shown = 1.0f;
    } else if (s <= 2000) {
        first = 4;
    } else if (s <= 2500) {
        first = 5;
    } else if (s <= 3500) {
        first = 6;
    }
    if (first == 0) return out;
    // The last material's box shows at 2.5 s, the others 0.5 s apart before it (1 s for the
    // two-material set).
    out.count = first - 1;
    const float step = first == 3 ? 1.0f : 0.5f;
    for (int i = 0; i < out.count; ++i) {
        out.ids[i] = first - i;
        out.shown[i] = shown;
        out.delay[i] = out.count == 1 ? 1.5f : 2.5f - step * (out.count - 1 - i);
    }
    return out;
}

// One material per stage, unlike the endless set: stage 300 gives id 3 after 1.5 s. Past 440 the
// count stays 0, and setDie then skips the material roll.
C_FIELD_MOB::StageMaterials C_FIELD_MOB::kingdomMaterials(int k) {
    StageMaterials out;
    const int id = k <= 240 ? 2 : k <= 320 ? 3 : k <= 400 ? 4 : k <= 420 ? 5 : k <= 440 ? 6 : 0;
    if (id == 0) return out;
    out.count = 1;
    out.ids[0] = id;
    out.shown[0] = 1.0f;
    out.delay[0] = 1.5f;
    return out;
}

bool C_FIELD_MOB::setDie() {
    // A refused Die ends here, before any reward is rolled.
    if (!beginDie()) return false;
    C_DATA_MANAGER* dm = store();
    const MobKind& k = mob();
    const int lv = m_nLevel;
    if (m_isBoss && eng::crand() % 1000 < statInt(lv, 24)) {
        const int low = statInt(lv, 22);
        // between leaves out its upper end, so columns of 2 and 5 throw 2, 3 or 4 diamonds. Equal
        // or reversed columns throw exactly the lower column's number.
        int span = statInt(lv, 23) - low;
        if (span < 0) span = 1;
        const int n = C_MONSTER_LOOT::between(low, low + span);
        for (int i = 0; i < n; ++i)
            C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::DIAMOND, m_pBgLayer, m_pSprite->getPositionX(), m_isBoss,
                                      m_winSize, [] { C_MONSTER_LOOT::payDiamond(); });
    }
    // The drops read the stage monsters' columns too: the experience and the item chance of a
    // kill (21, 24), the elite's soul-stone chance (28) beside the upgrade stones' (27).
    if (dm) {
        double exp = statDouble(lv, 21);
        if (m_isBoss) exp *= 2;
        exp *= 1 + 0.01 * runeOption(25);
        // The difficulty multiplies here even at 1 or below, unlike the stats in setUnit: 1 gives
        // x 1.3 and 2 gives x 2.6.
        if (k.endless) exp *= dm->getInfinityDifficultyDest() * 1.3;
        dm->AddExp(dm->getCharacterType(), exp);
    }
    // Room is tested before the chance is rolled, so a full bag brings the notice even on a kill
    // that would have dropped nothing.
    if (C_MONSTER_LOOT::bagHasRoom()) {
        if (eng::crand() % 10000 < statInt(lv, 24)) createItem();
    } else {
        C_MONSTER_LOOT::bagFull(m_pBgLayer);
    }
    if (m_isBoss && dm) {
        if (eng::crand() % 1000 < C_BLOW_ROLLS::whole(statDouble(lv, 27) * 0.2)) createUpgradeStone();
        if (eng::crand() % 1000 < C_BLOW_ROLLS::whole(statDouble(lv, 28) * 0.2)) createSoulStone();
        // An endless difficulty of 4 gives 1 + 5 x 0.1 = 1.5 times the material amounts.
        const double factor = k.endless ? 1 + (dm->getInfinityDifficulty() + 1) * 0.1 : 1.0;
        if (eng::crand() % 10000 < statInt(lv, 33)) {
            const int n = C_BLOW_ROLLS::whole(factor * C_MONSTER_LOOT::between(statInt(lv, 31), statInt(lv, 32)));
            C_MONSTER_LOOT::grantMaterial(1, n, 0.5f, m_winSize);
        }
        const StageMaterials set =
            k.endless ? endlessMaterials(dm->getStageInfinityNum()) : kingdomMaterials(dm->getSelectKnigdomStageNum());
        // A single roll decides for the whole set, and every material in it is granted in the same
        // amount n. Only the last one counts towards the quests, so one death counts once.
        if (set.count > 0 && eng::crand() % 10000 < statInt(lv, 36)) {
            const int n = C_BLOW_ROLLS::whole(factor * C_MONSTER_LOOT::between(statInt(lv, 34), statInt(lv, 35)));
            for (int i = 0; i < set.count; ++i)
                C_MONSTER_LOOT::grantMaterial(set.ids[i], n, set.delay[i], m_winSize, set.shown[i], i + 1 == set.count);
        }
    }
    // Slows the battle for an elite's death; setDead brings the speed back.
    C_MONSTER_LOOT::slowDown(m_isBoss);
    if (k.endless && dm && dm->getQuest_Daily_Value(10) <= 99) dm->setQuest_Daily_Value(10, 1);
    return true;
}

void C_FIELD_MOB::createItem() {
    C_DATA_MANAGER* dm = store();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    C_ITEM* item = nullptr;
    // The bag is tested again because this method is public and can be called without setDie's
    // check.
    if (dm && items && C_MONSTER_LOOT::bagHasRoom()) {
        const int c = dm->getCharacterType();
        const int free = items->getBlankItemNum(c);
        if (free >= 1 && free <= dm->getInventoryMax(c))
            item = mob().endless ? items->createItemInfinity(c, 0, 0, m_nLevel, false)
                                 : items->createItemKingdom(c, 0, 0, m_nLevel, false);
    }
    const bool endless = mob().endless;
    if (item)
        C_MONSTER_LOOT::showItem(*item, m_pSprite->getPositionX(), m_isBoss, eng::crand() % 10 + 20,
                                 endless ? 180.0f : 182.0f, endless ? 165.0f : 167.0f, m_winSize);
    // Plays whether or not an item was made.
    sound(m_isBoss ? "sounds/coins.mp3" : "sounds/coin3.mp3");
}

void C_FIELD_MOB::createUpgradeStone() {
    int n = C_MONSTER_LOOT::between(statInt(m_nUnitNum, 25), statInt(m_nUnitNum, 26));
    // Doubled after the roll, so an endless elite throws an even number: a roll of 3 becomes 6.
    if (mob().endless && m_isBoss) n *= 2;
    throwStones(n, true);
}

void C_FIELD_MOB::createSoulStone() {
    // Columns 19 and 20 hold the effect resistance and the gold there: the counts are 29 and 30.
    int n = C_MONSTER_LOOT::between(statInt(m_nUnitNum, 29), statInt(m_nUnitNum, 30));
    if (mob().endless && m_isBoss) n *= 2;
    throwStones(n, false);
}
