// The shared start and part block of every generator, and the battle drops.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/EnumRange.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "items/C_ITEM_MGR.h"
#include "items/StoreCalls.h"

namespace {
// Null until the data manager exists, so its callers test it before each use.
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
// Rows and columns are passed on as given; without a data manager, or with text that does not
// start with a number, the result is 0.
int cellInt(const std::string& t, int r, int c) { return sdm() ? std::atoi(sdm()->getXmlGameData(t, r, c)) : 0; }
double cellReal(const std::string& t, int r, int c) { return sdm() ? std::atof(sdm()->getXmlGameData(t, r, c)) : 0.0; }

// Stat kinds per part, positions 1..4 (0 = nothing there). The second place of the accessories'
// long lists has no kind of its own and stays empty.
constexpr int kLongBasic[8][4] = {{1, 2, 3, 8},   {11, 10, 3, 12}, {11, 10, 3, 12}, {11, 10, 2, 8},
                                  {11, 10, 13, 0}, {11, 0, 12, 2},  {11, 0, 12, 4},  {11, 0, 12, 3}};
// Differs from kLongBasic only for part 4, whose fourth place holds 3 here and nothing there: that
// part has three basic stats but up to four options.
constexpr int kLongOption[8][4] = {{1, 2, 3, 8},   {11, 10, 3, 12}, {11, 10, 3, 12}, {11, 10, 2, 8},
                                   {11, 10, 13, 3}, {11, 0, 12, 2},  {11, 0, 12, 4},  {11, 0, 12, 3}};
// partBlock reads this table for the short lists' basic stats too, but only its first three
// places; the fourth serves options alone.
constexpr int kShortOption[8][4] = {{1, 2, 3, 5},    {11, 10, 15, 12}, {11, 10, 18, 14}, {11, 10, 8, 6},
                                    {11, 10, 13, 7}, {10, 5, 18, 16},  {10, 6, 18, 17},  {10, 4, 18, 17}};

// A remainder whose divisor is 0 has no value: such a roll gives the lower end instead.
int safeMod(int x, int m) { return m == 0 ? 0 : x % m; }
}  // namespace

// Makes an item with its numbers and start flags but no part, grade or stats: those come from
// partBlock. The item is not in any list yet, so the caller must place it. Returns null when no
// item could be created.
C_ITEM* C_ITEM_MGR::commonStart(int character) {
    C_ITEM* item = C_ITEM::create();
    if (!item) return nullptr;
    item->nUniqueNum = sdm() ? sdm()->getItemUniqueNum() : 0;
    // The number must be free among the owner's records: another hero's free number could be
    // taken here and the record written over.
    item->nItemNum = getBlankItemNum(character);
    item->isEquipment = false;
    item->isNew = true;
    item->isSelect = false;
    item->isEnhance = item->isCompose = item->isDecompose = item->isUpgrade = true;
    item->isCount = false;
    item->isSale = true;
    item->nCount = 1;
    item->nCharacterType = character;
    item->nEnhance = 0;
    return item;
}

// Fills type, price, stats and options from one row of the part's table. The row is settled first,
// by variant and then by offset, because every later read depends on it. A part outside 0..7, such
// as the -1 of rollPart, is logged and leaves the item with its start values.
void C_ITEM_MGR::partBlock(C_ITEM* item, int part, int grade, PartBlock s) {
    if (part < 0 || part > 7) {
        eng::log("don't create item!!!");
        eng::log("don't create item!!!");
        return;
    }
    const std::string table = ITEM::partTable(part);
    item->eType = static_cast<ITEM::E_ITEM_TYPE>(part);
    int row = s.row;
    if (s.variantRange > 0) {
        // Part 0 has four variants, parts 1, 2 and 4 have three, the others one. A variant is a
        // block of m_nRowsPerVariant rows, so v = 2 moves the row down by two blocks. Parts with
        // one variant draw no random number.
        const int v = (part == 0) ? eng::crand() % 4 : (part >= 1 && part <= 4 && part != 3) ? eng::crand() % 3 : 0;
        row += m_nRowsPerVariant * v;
    }
    // Moves the row by -1 or 0 and keeps it in 1..25: base 10 gives 9 or 10, base 1 stays 1.
    if (s.baseOffset == 1) row = std::clamp(row + (eng::crand() % 2 - 1), 1, 25);
    // Moves the row by 0 to 3 under the same limits: base 24 gives 24 once and 25 for the three
    // other draws.
    if (s.baseOffset == 2) row = std::clamp(row + eng::crand() % 4, 1, 25);

    item->fPrice = cellReal(table, row, 11);
    const int c = cellInt(table, row, s.refineColumn);
    const int roll = eng::crand();
    // The result lies between half of c and just under one and a half times c: c = 10 gives 5 to
    // 14. With c = 0 it is 0, though the random number has still been drawn.
    item->fRefineStoneValue = static_cast<float>(safeMod(roll, c)) + static_cast<float>(c) * 0.5f;
    item->nNum = row;
    item->nLv = cellInt(table, row, 3);
    // The grade may come from a reply or a table: only 0..7 names one.
    item->eGrade = eng::enumInRange(grade, ITEM::GRADE_0, ITEM::GRADE_7, ITEM::GRADE_1, "item grade");
    item->nStar = cellInt(table, row, 4);

    // Option ranges are looked up by the item's star or by its table row, so nStar must have been
    // read before this.
    const int boundRow = s.boundsByStar ? item->nStar : row;
    for (int pos = 1; pos <= 4; ++pos) {
        const int bk = s.longLists ? kLongBasic[part][pos - 1] : (pos <= 3 ? kShortOption[part][pos - 1] : 0);
        if (bk >= 1) {
            item->basicType(pos) = static_cast<NAMEINFO::E_ITEM_STAT>(bk);
            // Basic values come unrolled from columns 5 to 8, one for each position. Value and
            // backup start out equal.
            item->basicValue(pos) = item->basicBackup(pos) = cellReal(table, row, 4 + pos);
        }
        const int ok = s.longLists ? kLongOption[part][pos - 1] : kShortOption[part][pos - 1];
        // The grade passed in is also the highest option position: grade 0 gives no options, 4 and
        // above all four. An empty place still uses up its position, so part 5 of grade 2 with the
        // long lists gets one option, not two.
        if (pos > grade || ok < 1) continue;
        item->optionType(pos) = static_cast<NAMEINFO::E_ITEM_STAT>(ok);
        double value = 0;
        if (s.givenOptions) {
            value = s.given[pos - 1];
        } else {
            // Each bound row has a pair of columns, lower then upper: bound row 3 reads columns 6
            // and 7. The table's row is the stat kind.
            const double lower = cellReal("item_option_value", ok, 2 * boundRow);
            const double upper = cellReal("item_option_value", ok, 2 * boundRow + 1);
            if (s.fixUpper) {
                value = upper;
            } else if (s.fineStep) {
                // Steps of a thousandth with the upper end left out: 2 to 2.5 gives a span of 500
                // and values from 2.000 to 2.499. A span of 0 or less gives the lower end.
                const int span = static_cast<int>(std::trunc((upper - lower) * 1000));
                const int r = eng::crand();
                value = lower + (span > 0 ? r % span : 0) * 0.001;
            } else {
                // The same roll in tenths: 2 to 5 gives a span of 30 and values from 2.0 to 4.9.
                const int span = static_cast<int>(std::trunc((upper - lower) * 10));
                const int r = eng::crand();
                value = lower + (span > 0 ? r % span : 0) / 10.0;
            }
        }
        item->optionValue(pos) = item->optionBackup(pos) = value;
    }
}

// Picks a part 0..7 by weight from the already drawn number d, or returns -1 when the weights add
// up to nothing.
int C_ITEM_MGR::rollPart(int level, bool twelve, int d) {
    // One row serves ten levels: levels 0 to 9 use row 1, level 37 row 4, and from 1990 on it
    // stays at row 200.
    const int row = std::min(level / 10, 199) + 1;
    int w[14] = {0};
    // The array is indexed by table column, so places 0 and 1 stay unused.
    for (int c = 2; c <= 13; ++c) w[c] = cellInt("item_prob", row, c);
    if (twelve) {
        int sum = 0;
        for (int c = 2; c <= 13; ++c) sum += w[c];
        // Also guards the remainder below against a divisor of 0.
        if (sum <= 0) return -1;
        d %= sum;
        // Columns 7 to 11 together are the ring's share.
        const int bounds[7] = {w[2], w[3], w[4], w[5], w[6], w[7] + w[8] + w[9] + w[10] + w[11], w[12]};
        int run = 0;
        for (int p = 0; p < 7; ++p) {
            // With a weight of 10 in all twelve columns the running sums are 10, 20, 30, 40, 50,
            // 100 and 110, so d = 55 gives part 5.
            run += bounds[p];
            if (d < run) return p;
        }
        // What is left over is the share of column 13.
        return 7;
    }
    // In this form columns 7 to 10 do not count: part 5 has only the weight of column 11.
    const int cols[8] = {2, 3, 4, 5, 6, 11, 12, 13};
    int sum = 0;
    for (int c : cols) sum += w[c];
    if (sum <= 0) return -1;
    d %= sum;
    int run = 0;
    for (int p = 0; p < 8; ++p) {
        run += w[cols[p]];
        if (d < run) return p;
    }
    return -1;
}

namespace {
// Seven thresholds: grade 6 only on the last percent below T7.
int gradeSeven(const char* table, int g) {
    int t[8];
    for (int k = 1; k <= 7; ++k) t[k] = cellInt(table, k, 3);
    // The thresholds are running totals, so the first one above g decides: with 50 and 80 at the
    // front, g = 60 gives grade 1.
    for (int k = 1; k <= 6; ++k)
        if (g < t[k]) return k - 1;
    // With t[7] = 100 only g = 99 gives grade 6 here; any other g that got past t[6] gives 0.
    return (g + 1 == t[7]) ? 6 : 0;
}
// Reads running totals from rows 1 to 5 of the given column, and gives grade 0 when g is below
// none of them.
int gradeFive(int column, int g) {
    for (int k = 1; k <= 5; ++k)
        if (g < cellInt("item_grade_prob", k, column)) return k - 1;
    return 0;
}
}  // namespace

// Rolls part and grade, works out the table row for the kind of drop, lets partBlock fill the item
// and adds it to m_inGame. The caller receives the same pointer the list holds.
C_ITEM* C_ITEM_MGR::createDrop(DropKind kind, int character, int stage, int level, bool bonus) {
    C_ITEM* item = commonStart(character);
    if (!item) return nullptr;
    const bool shortFamily = kind == DropKind::Kingdom || kind == DropKind::BossWeek;
    // Both numbers are drawn in separate statements, so part always takes the first and grade the
    // second.
    const int d = eng::crand();
    const int graw = eng::crand();
    const int part = rollPart(level, !shortFamily, d);
    const int g = graw % 100;
    int grade = 0;
    if (shortFamily)
        grade = gradeFive(7, g);
    else if (kind == DropKind::Infinity || kind == DropKind::InGame)
        grade = gradeSeven("item_grade_prob", g);
    else
        grade = gradeSeven("boss_item_grade_prob", g);

    PartBlock s;
    if (!shortFamily) {
        const char* table = "monster_stat";
        int row = level, loCol = 16, hiCol = 17;
        if (kind == DropKind::BossStage) table = "boss_stage";
        if (kind == DropKind::Dragon) table = "dragon";
        if (kind == DropKind::InfinityBoss) table = "infinity_boss_stage";
        // These two kinds find their row by level in monster_stat; the others use the stage in
        // their own table and other columns.
        if (kind != DropKind::Infinity && kind != DropKind::InGame) {
            row = stage;
            loCol = 28;
            hiCol = 29;
        }
        const int lo = cellInt(table, row, loCol), hi = cellInt(table, row, hiCol);
        const int r = eng::crand();
        // The upper end is left out: 5 and 8 give 5 to 7. A distance below 2 leaves no choice and
        // gives lo.
        int L = (hi - lo >= 2) ? lo + r % (hi - lo) : lo;
        if ((kind == DropKind::Infinity || kind == DropKind::InGame) && bonus) L += eng::crand() % 3;
        if (kind == DropKind::BossStage && sdm()) {
            // Difficulties 3 and 4 add one row, 5 and 6 two, 7 and 8 three; others add none.
            if (sdm()->getBossDifficultyDest() >= 3 && sdm()->getBossDifficultyDest() < 5) L += 1;
            else if (sdm()->getBossDifficultyDest() >= 5 && sdm()->getBossDifficultyDest() < 7) L += 2;
            else if (sdm()->getBossDifficultyDest() >= 7 && sdm()->getBossDifficultyDest() < 9) L += 3;
        }
        // This limits the row within a variant; partBlock adds the variant's offset afterwards.
        L = std::clamp(L, 1, kind == DropKind::InGame ? 25 : 47);
        s.row = L;
        s.longLists = true;
        s.boundsByStar = true;
        s.fineStep = false;
        s.variantRange = kind == DropKind::InGame ? 0 : 1;
        s.refineColumn = (kind == DropKind::InGame && part == 0) ? 14 : 13;
    } else {
        int base = 1;
        if (kind == DropKind::Kingdom) {
            int map = store::getSelectStageType(), num = store::getSelectStageNum();
            if (map < 1) map = 1;
            if (num < 1) num = 1;
            // The base row depends on the part: column 20 for part 0, 21 for parts 1 to 4, 22 for
            // the rest.
            const int col = part == 0 ? 20 : (part >= 1 && part <= 4) ? 21 : 22;
            base = cellInt(eng::stringFormat("thorn_wick_stage_%02d", map), num, col);
            s.baseOffset = 1;
        } else {
            const int week = sdm() ? sdm()->getBossWeekNum() : 0;
            const int diff = sdm() ? sdm()->getBossWeekDifficulty(week) : 1;
            // Weeks count from 0 but the tables from 1: week 0 reads the table ending in 01. The
            // difficulty is the row.
            base = cellInt(eng::stringFormat("thorn_wick_stage_weekdungeon_%02d", week + 1), diff, 46);
            s.baseOffset = 2;
        }
        s.row = base;
        s.longLists = false;
        s.boundsByStar = false;
        s.fineStep = true;
        s.refineColumn = 13;
    }
    partBlock(item, part, grade, s);
    m_inGame.push_back(item);
    store::setQuest_Story_Value(9, 1);
    if (shortFamily) store::setIsEquipment(true);
    return item;
}

// The second number is ignored by all these wrappers. For this kind stage has no effect either:
// level gives both part weights and row.
C_ITEM* C_ITEM_MGR::createItemInfinity(int c, int, int stage, int level, bool bonus) {
    return createDrop(DropKind::Infinity, c, stage, level, bonus);
}
// Here level only chooses the part weights and stage gives the row; bonus has no effect.
C_ITEM* C_ITEM_MGR::createBossStageItem(int c, int, int stage, int level, bool bonus) {
    return createDrop(DropKind::BossStage, c, stage, level, bonus);
}
C_ITEM* C_ITEM_MGR::createDragonStageItem(int c, int, int stage, int level, bool bonus) {
    return createDrop(DropKind::Dragon, c, stage, level, bonus);
}
C_ITEM* C_ITEM_MGR::createInfinityStageBossItem(int c, int, int stage, int level, bool bonus) {
    return createDrop(DropKind::InfinityBoss, c, stage, level, bonus);
}
C_ITEM* C_ITEM_MGR::createBossWeekItem(int c, int, int stage, int level, bool bonus) {
    return createDrop(DropKind::BossWeek, c, stage, level, bonus);
}
// Takes its map and stage from the store's selection, not from the stage argument.
C_ITEM* C_ITEM_MGR::createItemKingdom(int c, int, int stage, int level, bool bonus) {
    return createDrop(DropKind::Kingdom, c, stage, level, bonus);
}
C_ITEM* C_ITEM_MGR::createInGameItem(int c, int, int stage, int level, bool bonus) {
    return createDrop(DropKind::InGame, c, stage, level, bonus);
}
