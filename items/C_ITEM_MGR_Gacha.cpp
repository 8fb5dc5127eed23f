// Draws, crafting, compose and wake-up, packages and arena copies.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "items/C_ITEM_MGR.h"
#include "items/StoreCalls.h"

namespace {
// Creates items for draws, crafting, composing, waking, packages and arena copies. The generators
// share one path: commonStart makes the object, a part, grade and table row are chosen, and
// partBlock fills the item as its PartBlock asks. Items meant to be kept then join m_inventory and
// are saved, which is why those generators first check for a free number. Previews and arena
// copies go to m_package and m_pvp instead and are not saved here.
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
int cellInt(const std::string& t, int r, int c) { return sdm() ? std::atoi(sdm()->getXmlGameData(t, r, c)) : 0; }
double cellReal(const std::string& t, int r, int c) { return sdm() ? std::atof(sdm()->getXmlGameData(t, r, c)) : 0.0; }
int currentHero() { return sdm() ? sdm()->getCharacterType() : 0; }

// The grade whose cumulative threshold in rows 1..rows of a probability table first exceeds the roll.
int gradeForRoll(const std::string& table, int rows, int col, int roll) {
    for (int k = 1; k <= rows; ++k)
        if (roll < cellInt(table, k, col)) return k - 1;
    return 0;
}

// Shop-made items: short option lists, bounds by row, fine steps.
C_ITEM_MGR::PartBlock shopBlock(int row) {
    C_ITEM_MGR::PartBlock s;
    s.row = row;
    s.longLists = false;
    s.boundsByStar = false;
    s.fineStep = true;
    return s;
}

// Items made from other items: a drawn variant, long lists, bounds by star, the top grade fixed at its bounds.
C_ITEM_MGR::PartBlock variantBlock(int row, int grade) {
    C_ITEM_MGR::PartBlock s;
    s.row = row;
    s.variantRange = 1;
    s.longLists = true;
    s.boundsByStar = true;
    s.fixUpper = grade == 7;
    return s;
}
}  // namespace

// Generators that record their item refuse on a full inventory: record 0 is no place, and
// writing it would lose the item or overwrite another one.
#define REFUSE_WHEN_FULL(what)                                         \
    if (getBlankItemNum(character) == 0) {                             \
        eng::log("inventory full: %s not created", what);              \
        return nullptr;                                                \
    }

C_ITEM* C_ITEM_MGR::createGachaItem(int character, ITEM::E_GACHA_TYPE kind, int, bool, bool second, bool) {
    // Runs before commonStart, so a refused draw allocates nothing and uses up no random numbers.
    REFUSE_WHEN_FULL("draw item");
    int part = 10;
    switch (kind) {
        case 0: part = 0; break;
        case 1: part = 1 + eng::crand() % 4; break;
        case 2: part = 5 + eng::crand() % 3; break;
        case 3: part = 9; break;
        case 4:
        case 5: part = eng::crand() % 8; break;
        default: part = 10; break;
    }
    C_ITEM* item = commonStart(character);
    if (!item) return nullptr;
    const int r = eng::crand() % 100;
    const int gcol = second ? 5 : 3;
    const int grade = gradeForRoll("item_grade_prob", 5, gcol, r);
    const int r2 = eng::crand() % 10000;
    const int lcol = second ? 4 : 2;
    int level = 1;
    for (int i = 0; i <= 24; ++i) {
        const int lo = static_cast<int>(cellReal("item_level_group_gacha_prob", i + 1, lcol));
        const int hi = static_cast<int>(cellReal("item_level_group_gacha_prob", i + 2, lcol));
        // A band runs from one row's threshold up to, but not including, the next one's, and the
        // level comes from the upper row. With 200 in row 3 and 500 in row 4, a roll of 350 takes
        // the level in row 4. A roll outside the bands keeps level 1.
        if (lo <= r2 && r2 < hi) level = cellInt("item_level_group_gacha_prob", i + 2, 1);
    }
    // A level above 24 falls back to 1 and is not capped at 24.
    if (level <= 1 || level > 24) level = 1;
    partBlock(item, part, grade, shopBlock(level));
    store::setQuest_Story_Value(11, 1);
    m_inventory.push_back(item);
    item->saveItem(character, false);
    store::setIsEquipment(true);
    return item;
}

C_ITEM* C_ITEM_MGR::createGroupGachaItem(int character, ITEM::E_GACHA_TYPE, int, int level, bool top, bool, bool,
                                         int partArg) {
    REFUSE_WHEN_FULL("group draw item");
    // The caller's part counts from 1 so that 0 can mean a random part: 1 gives part 0 and 8 gives
    // part 7.
    const int part = partArg != 0 ? partArg - 1 : eng::crand() % 8;
    C_ITEM* item = commonStart(character);
    if (!item) return nullptr;
    const int r = eng::crand() % 100;
    int grade = gradeForRoll("item_grade_prob", 8, 7, r);
    if (level <= 49) {
        const int r2 = eng::crand() % 1000;
        for (int i = 0; i <= 25; ++i) {
            const int lo = static_cast<int>(cellReal("item_level_group_gacha_prob", i + 1, 4));
            const int hi = static_cast<int>(cellReal("item_level_group_gacha_prob", i + 2, 4));
            if (lo <= r2 && r2 < hi) level = cellInt("item_level_group_gacha_prob", i + 2, 1);
        }
    }
    if (level < 26) level = 26;
    // A quarter of the hero's level, at most 45, is a floor for the item. At hero level 160 the
    // floor is 40, so an item at 30 is raised to 40, 41 or 42, while one already at 40 stays.
    const int q = std::min(static_cast<int>(static_cast<float>(store::getLevel(currentHero())) * 0.25f), 45);
    if (level < q) level = q + eng::crand() % 3;
    if (level > 50) level = 50;
    // Has to precede variantBlock, which fixes the options at their upper bounds when it sees
    // grade 7.
    if (top) grade = 7;
    partBlock(item, part, grade, variantBlock(level, grade));
    m_inventory.push_back(item);
    item->saveItem(character, false);
    return item;
}

C_ITEM* C_ITEM_MGR::createCraftItem(int character, ITEM::E_ITEM_TYPE part, int level, int grade) {
    REFUSE_WHEN_FULL("crafted item");
    C_ITEM* item = commonStart(character);
    if (!item) return nullptr;
    PartBlock s = shopBlock(level);
    // shopBlock leaves the options to be rolled, so the top grade is switched to fixed upper
    // bounds here.
    s.fixUpper = grade == 7;
    partBlock(item, part, grade, s);
    m_inventory.push_back(item);
    item->saveItem(character, true);
    if (store::getQuest_Daily_Value(6) <= 0) store::setQuest_Daily_Value(6, 1);
    store::setIsEquipment(true);
    return item;
}

C_ITEM* C_ITEM_MGR::composeItem(int character, ITEM::E_ITEM_TYPE part, int count, float avgLevel, float avgGrade,
                                int highestLevel, int) {
    REFUSE_WHEN_FULL("composed item");
    C_ITEM* item = commonStart(character);
    if (!item) return nullptr;
    const int r = eng::crand() % 100;
    // A count of items owns eight neighbouring columns, one per whole average grade, starting at
    // column 2 for two items. Two items averaging grade 3.6 use 16 + 3 - 14 = column 5; three
    // items at grade 0 start at column 10.
    const int col = 8 * count + static_cast<int>(std::trunc(avgGrade)) - 14;
    const int grade = gradeForRoll("item_compose_grade_prob", 8, col, r);
    const float a = avgLevel;
    int bonus = 0;
    if (a > 10 && a <= 20) bonus = 5;
    else if (a > 20 && a <= 30) bonus = 10;
    else if (a > 30 && a <= 40) bonus = 15;
    else if (a > 40 && a <= 50) bonus = 20;
    else if (a > 50 && a <= 55) bonus = 25;
    // Picks the level-gain column: the count selects within a group of five and the average level
    // selects the group. Two items averaging level 25 read column 2 + 10 = 12. The bands include
    // their upper end, so 20 still adds 5, and averages up to 10 or above 55 add nothing.
    const int d = count + bonus;
    const int r2 = eng::crand() % 1000;
    float g = 0;
    for (int k = 1; k <= 10; ++k)
        if (r2 < cellInt("item_compose_prob", k, 1)) {
            g = static_cast<float>(cellReal("item_compose_prob", k, d));
            break;
        }
    eng::log("item Level = %.1f, Dest Level = %.1f, random value = %d", avgLevel, g, r2);
    // The fraction is dropped after adding, so 24.5 + 1.2 gives 25. The result is then raised to
    // the highest input level if that is greater, and the clamp to 52 comes last, so it overrides
    // even that.
    int L = static_cast<int>(avgLevel + g);
    if (highestLevel > L) L = highestLevel;
    L = std::clamp(L, 1, 52);
    partBlock(item, part, grade, variantBlock(L, grade));
    m_inventory.push_back(item);
    item->saveItem(character, true);
    return item;
}

// Level, grade and enhancement are taken as given, and the count and averages are ignored; only
// partBlock's own draws can vary the result.
C_ITEM* C_ITEM_MGR::wakeupItem(int character, ITEM::E_ITEM_TYPE part, int, float, float, int level, int grade,
                               int enhance) {
    REFUSE_WHEN_FULL("woken item");
    C_ITEM* item = commonStart(character);
    if (!item) return nullptr;
    item->nEnhance = enhance;
    partBlock(item, part, grade, variantBlock(level, grade));
    m_inventory.push_back(item);
    item->saveItem(character, true);
    return item;
}

C_ITEM* C_ITEM_MGR::viewPackageItem(int character, int level, int part) {
    C_ITEM* item = commonStart(character);
    if (!item) return nullptr;
    item->isNew = false;
    PartBlock s;
    // Weapon previews use a fixed row 75 further down, so level 10 reads row 85. No variant is
    // drawn, because variantRange stays 0.
    s.row = part == 0 ? level + 75 : level;
    s.longLists = true;
    s.boundsByStar = true;
    partBlock(item, part, 6, s);
    m_package.push_back(item);
    return item;
}

C_ITEM* C_ITEM_MGR::purchasePackageItem(int character, int level, ITEM::E_ITEM_TYPE part) {
    REFUSE_WHEN_FULL("package item");
    C_ITEM* item = commonStart(character);
    if (!item) return nullptr;
    partBlock(item, part, 4, shopBlock(level));
    store::setQuest_Story_Value(11, 1);
    m_inventory.push_back(item);
    item->saveItem(character, false);
    store::setIsEquipment(true);
    return item;
}

C_ITEM* C_ITEM_MGR::createPvpItem(ITEM::E_ITEM_TYPE part, int row, int grade, int enhance, double o1, double o2,
                                  double o3, double o4, double, double) {
    C_ITEM* item = commonStart(currentHero());
    if (!item) return nullptr;
    item->nCharacterType = 0;
    item->isEquipment = true;
    item->isNew = false;
    item->nEnhance = enhance;
    // The table holds percentages and its row is enhancement + 1, so +0 reads row 1. A cell of 50
    // gives a factor of 1.5.
    const float weaponF = 1.0f + 0.01f * static_cast<float>(cellInt("item_upgrade_value", enhance + 1, 4));
    const float armourF = 1.0f + 0.01f * static_cast<float>(cellInt("item_upgrade_value", enhance + 1, 8));
    PartBlock s;
    s.row = row;
    s.longLists = true;
    s.givenOptions = true;
    s.given[0] = o1;
    s.given[1] = o2;
    s.given[2] = o3;
    s.given[3] = o4;
    s.refineColumn = 14;
    partBlock(item, part, grade, s);
    if (part == ITEM::WEAPON) {
        for (int p = 1; p <= 3; ++p) {
            // The two values are worked out in opposite directions. The basic value starts
            // unenhanced and is multiplied, while the caller's option values already include the
            // enhancement and are divided to recover their backup. At factor 1.5, a basic backup
            // of 100 becomes 150 and a given option of 30 gets a backup of 20.
            item->basicValue(p) = item->basicBackup(p) * weaponF;
            if (item->optionType(p) != 0) item->optionBackup(p) = item->optionValue(p) / weaponF;
        }
    } else if (part >= 1 && part <= 7) {
        item->fBasicValue_2 = item->fBasicValueBackup_2 * armourF;
        // Outside weapons only the second basic and option value scale with enhancement; type 0
        // marks an empty option slot.
        if (item->nOptionType_2 != 0) item->fOptionValueBackup_2 = item->fOptionValue_2 / armourF;
    }
    m_pvp.push_back(item);
    return item;
}
