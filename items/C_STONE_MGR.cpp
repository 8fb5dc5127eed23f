/*
 * Creates, loads, sorts, equips and removes the player's runes and adds up the stats of the
 * equipped ones. m_list owns the loaded objects while the JSON user data holds their records, so
 * changes must be saved to outlast a reload. A removed rune leaves a null entry in m_list, which
 * is why the loops test each pointer. A second list, m_pvp, has its own lookups and sums. init
 * must run before getInstance gives anything but null.
 */
#include "items/C_STONE_MGR.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "items/C_ITEM_HOOKS.h"
#include "items/RecordFields.h"
#include "items/StoreCalls.h"

C_STONE_MGR* C_STONE_MGR::s_pInstance = nullptr;

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
// Without a data manager the text is empty, which the number conversions read as 0.
const char* cell(const char* t, int r, int c) { return sdm() ? sdm()->getXmlGameData(t, r, c) : ""; }
int inventorySize() { return sdm() ? sdm()->getStoneInventoryMax() : 0; }

constexpr int kBasicKinds[4] = {1, 2, 3, 10};
// Indexed by rune type 1 to 5. Row 0 stands in for any other type and gives no options.
constexpr int kOptionKinds[6][4] = {{0, 0, 0, 0},     {7, 8, 17, 26}, {11, 13, 15, 24},
                                    {4, 5, 6, 23},    {16, 18, 21, 25}, {9, 12, 20, 27}};

// Puts the stat kinds on one scale so that they can be added: 0.02 of kind 9 counts 100, 400 of
// kind 10 counts 10, and 1.5 of kind 7 counts 150. An empty slot with value 0 adds nothing.
double weighted(int kind, double v) {
    if (kind >= 1 && kind <= 3) return v;
    if (kind == 9 || kind == 16 || kind == 17) return v * 5000;
    if (kind == 10) return v / 40;
    return v * 100;
}
}  // namespace

C_STONE_MGR::C_STONE_MGR() = default;

// The random seed is set only with the first instance, so later calls do not restart the sequence;
// the hooks are installed on every call.
C_STONE_MGR* C_STONE_MGR::init() {
    if (!s_pInstance) {
        s_pInstance = new C_STONE_MGR();
        eng::csrand(static_cast<unsigned>(std::time(nullptr)));
    }
    C_ITEM_HOOKS::install();
    return s_pInstance;
}
C_STONE_MGR* C_STONE_MGR::getInstance() { return s_pInstance; }
// Deletes the runes of both lists first, since the lists hold plain pointers. Rune pointers kept
// elsewhere are invalid afterwards.
void C_STONE_MGR::release() {
    if (s_pInstance) {
        for (C_STONE* s : s_pInstance->m_list) delete s;
        for (C_STONE* s : s_pInstance->m_pvp) delete s;
    }
    delete s_pInstance;
    s_pInstance = nullptr;
}

// Compares addresses only and never reads the rune, so a pointer to a rune that is gone can be
// tested too.
bool C_STONE_MGR::inList(const C_STONE* s) const {
    return s && std::find(m_list.begin(), m_list.end(), s) != m_list.end();
}

// Finds the lowest free record number: with records 1, 2 and 4 the result is 3. A result of 0
// means that the inventory is full or there is no JSON manager.
int C_STONE_MGR::getBlankStoneNum() {
    int result = 0;
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) {
        const Json::Value& root = j->userDataObject();
        for (int n = 1; n <= inventorySize(); ++n) {
            const std::string k = C_STONE::recordKey(n);
            // A member that exists but is null counts as free. If the root is not an object, every
            // number is free.
            if (!root.isObject() || !root.isMember(k) || root[k].isNull()) {
                result = n;
                break;
            }
        }
    }
    eng::log("Stone count = %d", result);
    return result;
}

int C_STONE_MGR::getBlankStoneCount() const {
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    if (!j) return 0;
    const Json::Value& root = j->userDataObject();
    int free = 0;
    for (int n = 1; n <= inventorySize(); ++n) {
        const std::string k = C_STONE::recordKey(n);
        // Must use the same test as getBlankStoneNum, or count and search would disagree.
        free += !root.isObject() || !root.isMember(k) || root[k].isNull();
    }
    return free;
}

// Replaces the list with fresh objects read from the records. The old ones are deleted, so
// pointers to them and the selection do not survive. A filter of 1 to 5 keeps that type only; any
// other value loads all.
void C_STONE_MGR::loadStoneData(int filter) {
    removeAll();
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    if (!j) return;
    const Json::Value& root = j->userDataObject();
    for (int n = 1; n <= inventorySize(); ++n) {
        const std::string k = C_STONE::recordKey(n);
        if (!root.isMember(k) || !root[k].isObject()) continue;
        C_STONE* s = C_STONE::create();
        if (!s) continue;
        s->fromJson(root[k]);
        if (filter >= 1 && filter <= 5 && s->eType != filter) {
            delete s;
            continue;
        }
        m_list.push_back(s);
    }
    // Remembers whether a filter was used: a filtered list can not stand for all the records.
    m_bWholeList = !(filter >= 1 && filter <= 5);
}

// Tells whether the list can be kept instead of reloaded. Each rune needs a number within range
// that no other has, each record needs a rune, and the unique numbers must match. Other members
// are not compared.
bool C_STONE_MGR::listHoldsEveryRecord() const {
    if (!m_bWholeList) return false;
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    if (!j) return false;
    const Json::Value& root = j->userDataObject();
    const int max = inventorySize();
    // Indexed directly by record number; place 0 stays unused.
    std::vector<const C_STONE*> listed(static_cast<size_t>(std::max(max, 0)) + 1, nullptr);
    for (const C_STONE* s : m_list) {
        if (!s || s->nStoneNum < 1 || s->nStoneNum > max || listed[static_cast<size_t>(s->nStoneNum)]) return false;
        listed[static_cast<size_t>(s->nStoneNum)] = s;
    }
    for (int n = 1; n <= max; ++n) {
        const std::string k = C_STONE::recordKey(n);
        const Json::Value* record = root.isObject() ? root.find(k.data(), k.data() + k.size()) : nullptr;
        const C_STONE* s = listed[static_cast<size_t>(n)];
        // Both must be there or both missing: a record without a rune fails just as a rune without
        // a record does.
        if ((record && record->isObject()) != (s != nullptr)) return false;
        // The same place may have been given to another rune since; the unique number shows it.
        if (s && RecordFields::readInt(*record, "nStoneUniqueNum") != s->nStoneUniqueNum) return false;
    }
    return true;
}

void C_STONE_MGR::refreshStoneData() {
    // A sold rune leaves its entry empty after its record went: closing up loses nothing.
    m_list.erase(std::remove(m_list.begin(), m_list.end(), nullptr), m_list.end());
    // Reloading deletes the listed objects. If the list is complete they stay, and with them the
    // pointers others hold, and only the order is restored.
    if (!listHoldsEveryRecord()) return loadStoneData(0);
    std::stable_sort(m_list.begin(), m_list.end(),
                     [](const C_STONE* a, const C_STONE* b) { return a->nStoneNum < b->nStoneNum; });
}

// Draws a value from the range for kind and grade. The kind is the row and each grade has two
// columns: grade 0 reads 3 and 4, grade 2 reads 7 and 8.
double C_STONE_MGR::rollValue(bool option, int kind, int grade) {
    const char* table = option ? "stone_option" : "stone_basic";
    const double lo = std::atof(cell(table, kind, grade * 2 + 3));
    const double hi = std::atof(cell(table, kind, grade * 2 + 4));
    // An empty range has no roll to make: the value is its low end.
    if (option && (kind == 9 || kind == 16 || kind == 17)) {
        // These option kinds roll in hundredths: 0.5 to 0.75 gives a span of 25 and values from
        // 0.50 to 0.74.
        const int span = static_cast<int>(std::trunc((hi - lo) * 100));
        const int r = eng::crand();
        return lo + static_cast<double>(static_cast<float>(span > 0 ? r % span : 0) * 0.01f);
    }
    // All others roll whole numbers without the upper end: 10 to 15 gives 10 to 14.
    const int span = static_cast<int>(std::trunc(hi - lo));
    const int r = eng::crand();
    return std::trunc(lo) + (span > 0 ? r % span : 0);
}

// Builds a rune on a free record number, rolls its stats, adds it to m_list and saves it. The
// number is looked up first, so a full inventory creates nothing. The list owns the result.
C_STONE* C_STONE_MGR::makeStone(int type, int grade, bool flush) {
    const int num = getBlankStoneNum();
    if (num == 0) {
        // Record 0 is no place: writing it would lose the rune or overwrite another.
        eng::log("rune inventory full: rune not created");
        return nullptr;
    }
    C_STONE* r = C_STONE::create();
    if (!r) return nullptr;
    r->nStoneUniqueNum = sdm() ? sdm()->getStoneUniqueNum() : 0;
    r->nStoneNum = num;
    r->isEquipment = false;
    r->isNew = true;
    r->isSelect = false;
    r->isEnhance = r->isCompose = r->isDecompose = r->isUpgrade = r->isSale = true;
    r->isReset = false;
    r->nEnhance = 0;
    r->eType = type;
    // Each grade takes five rows, one per type: type 3 of grade 2 is row 13.
    const int row = type + grade * 5;
    r->fPrice = std::atof(cell("stone", row, 5));
    const int x = eng::crand();
    const int span = std::atoi(cell("stone", row, 8));
    // Column 7 is the base and column 8 the spread: 20 and 10 give 20 to 29. A spread of 0 gives
    // the base alone.
    r->fRefineStoneValue = (span != 0 ? x % span : 0) + std::atoi(cell("stone", row, 7));
    r->nNum = row;
    r->nLv = std::atoi(cell("stone", row, 3));
    r->eGrade = grade;
    if (sdm()) sdm()->addStoneTotalCount(grade);
    r->nStar = std::atoi(cell("stone", row, 4));
    const int t = (type >= 1 && type <= 5) ? type : 0;
    for (int i = 0; i < 4; ++i) {
        r->nBasicType[i] = kBasicKinds[i];
        r->fBasicValue[i] = r->fBasicValueBackup[i] = rollValue(false, kBasicKinds[i], grade);
        r->nOptionType[i] = kOptionKinds[t][i];
        // A place without a kind keeps the value 0 from construction.
        if (kOptionKinds[t][i] >= 1)
            r->fOptionValue[i] = r->fOptionValueBackup[i] = rollValue(true, kOptionKinds[t][i], grade);
    }
    m_list.push_back(r);
    r->saveStone(flush);
    store::setIsRune(true);
    return r;
}

// Only crafting asks for a flush with its save; the two makers below pass false.
C_STONE* C_STONE_MGR::createCraftStone(int type, int grade) { return makeStone(type, grade, true); }
C_STONE* C_STONE_MGR::createGachaStone(int type, int grade) { return makeStone(type, grade, false); }
C_STONE* C_STONE_MGR::createIngameStone(int type, int grade) { return makeStone(type, grade, false); }

// Rolls the basic values again as well as the options, within the ranges of the rune's grade. The
// stat kinds stay as they are, and the result is saved with a flush.
void C_STONE_MGR::resetStoneOption(C_STONE* r) {
    if (!r) return;
    r->isReset = true;
    r->isNew = true;
    for (int i = 0; i < 4; ++i) {
        if (r->nBasicType[i] >= 1) r->fBasicValue[i] = r->fBasicValueBackup[i] = rollValue(false, r->nBasicType[i], r->eGrade);
        if (r->nOptionType[i] >= 1)
            r->fOptionValue[i] = r->fOptionValueBackup[i] = rollValue(true, r->nOptionType[i], r->eGrade);
    }
    r->saveStone(true);
}

int C_STONE_MGR::getStoneOptionTypeRand() {
    // Kind 9 has 5 percent of its own and a fifth of the remaining 95, so 24 percent in all; 7, 8,
    // 10 and 11 have 19 each.
    if (eng::crand() % 1000 < 50) return 9;
    return eng::crand() % 5 + 7;
}

// Removes the record, deletes the object and empties its entry. The list is not shortened, so the
// indexes of other runes still hold until refreshStoneData closes the gaps. A rune that is not
// listed is left alone.
void C_STONE_MGR::removeStone(C_STONE* stone) {
    const int total = static_cast<int>(m_list.size());
    for (int n = 0; n < total; ++n) {
        eng::log("Stone count = %d, total count = %d", n + 1, total);
        if (m_list[n] && m_list[n] == stone) {
            // The refund index is the rune's table row and, like the record's key, must be read
            // before the object is deleted.
            store::setSellStoneRefundValue(stone->eType + stone->eGrade * 5);
            stone->removeStone(true);
            delete stone;
            m_list[n] = nullptr;
            if (m_pSelect == stone) m_pSelect = nullptr;
            return;
        }
    }
}

void C_STONE_MGR::removeAll() {
    for (C_STONE* s : m_list) delete s;
    m_list.clear();
    m_pSelect = nullptr;
    // An empty list has loaded nothing, so the next refresh must read the records.
    m_bWholeList = false;
}

void C_STONE_MGR::saveAll() {
    for (C_STONE* s : m_list)
        if (s) s->saveStone(true);
    // Screens may still hold the runes, so the objects are not freed with the list.
    m_list.clear();
    m_pSelect = nullptr;
    m_bWholeList = false;
}

void C_STONE_MGR::saveStoneData(C_STONE* s, bool flush) {
    // Runes outside m_list, such as those in m_pvp, are not written to the player's records.
    if (inList(s)) s->saveStone(flush);
}

namespace {
// Equipped runes come first, then lower types; within a type higher level and then higher grade
// lead.
bool compareIsEquip(const C_STONE* a, const C_STONE* b) {
    if (a->isEquipment != b->isEquipment) return a->isEquipment;
    if (a->eType != b->eType) return a->eType < b->eType;
    if (a->nLv != b->nLv) return a->nLv > b->nLv;
    return a->eGrade > b->eGrade;
}
// Puts the higher grade first, but only between two unequipped runes of the same type and level.
// Any other pair counts as equal.
bool compareGrade(const C_STONE* a, const C_STONE* b) {
    return !a->isEquipment && !b->isEquipment && a->eType == b->eType && a->nLv == b->nLv && a->eGrade > b->eGrade;
}
}  // namespace

void C_STONE_MGR::sortStoneData(int sortType) {
    // Emptied entries go last; the grade order is not total, which a merge sort tolerates.
    auto nullsLast = [](auto cmp) {
        // Settles null entries before cmp runs, because both comparisons read their runes without
        // a test.
        return [cmp](const C_STONE* a, const C_STONE* b) {
            if (!a || !b) return a != nullptr && b == nullptr;
            return cmp(a, b);
        };
    };
    if (sortType == 1)
        std::stable_sort(m_list.begin(), m_list.end(), nullsLast(compareGrade));
    else
        std::stable_sort(m_list.begin(), m_list.end(), nullsLast(compareIsEquip));
}

// Gives a sorted copy of the pointers and leaves m_list as it is. The runes still belong to the
// list, so the view is valid only as long as they are.
std::vector<C_STONE*> C_STONE_MGR::sortedView(int filter, int sortType) const {
    std::vector<C_STONE*> view;
    view.reserve(m_list.size());
    for (C_STONE* s : m_list)
        if (s && (!(filter >= 1 && filter <= 5) || s->eType == filter)) view.push_back(s);
    // A load lists the records by their number; the sort then starts from that order.
    std::stable_sort(view.begin(), view.end(), [](const C_STONE* a, const C_STONE* b) { return a->nStoneNum < b->nStoneNum; });
    if (sortType == 1)
        std::stable_sort(view.begin(), view.end(), compareGrade);
    else
        std::stable_sort(view.begin(), view.end(), compareIsEquip);
    return view;
}

// Adds the weighted values of all eight slots, equipped or not. setAutoEquip uses the sum to
// compare runes.
double C_STONE_MGR::getAttackPowerOfStone(C_STONE* s) {
    if (!s) return 0;
    double p = 0;
    for (int i = 0; i < 4; ++i) {
        p += weighted(s->nBasicType[i], s->fBasicValue[i]);
        p += weighted(s->nOptionType[i], s->fOptionValue[i]);
    }
    return p;
}

// Takes off every rune of the type and equips the one with the highest power. On a tie the first
// in the list wins: 120, 150, 150 picks the second. If no power is above 0, none is equipped and
// the result is false.
bool C_STONE_MGR::setAutoEquip(int type) {
    C_STONE* chosen = nullptr;
    double best = 0;
    for (C_STONE* s : m_list) {
        if (!s || s->eType != type) continue;
        // A rune taken off is saved so: the list in memory and the records stay one.
        if (s->isEquipment) {
            s->isEquipment = false;
            s->saveStone(false);
        }
        const double p = getAttackPowerOfStone(s);
        if (p > best) {
            best = p;
            chosen = s;
        }
    }
    if (!chosen) return false;
    chosen->isEquipment = true;
    chosen->isNew = false;
    chosen->saveStone(false);
    return true;
}

bool C_STONE_MGR::enhanceStone(C_STONE* s) {
    // The list test comes first, so a rune that is no longer listed is never called and counts as
    // a failed try.
    if (inList(s) && s->enanceStone()) {
        store::setQuest_Story_Value(13, 1);
        if (store::getQuest_Daily_Value(8) <= 9) store::setQuest_Daily_Value(8, 1);
        return true;
    }
    // A failed attempt counts for its own daily quest, and only while that value is at most 4.
    if (store::getQuest_Daily_Value(9) <= 4) store::setQuest_Daily_Value(9, 1);
    return false;
}

namespace {
// Adds one stat kind over the equipped runes of a list. A rune with the kind in two slots counts
// both; values of 0 or less are left out.
double sumOf(const std::vector<C_STONE*>& list, int kind, bool option) {
    double sum = 0;
    for (C_STONE* s : list) {
        if (!s || !s->isEquipment) continue;
        for (int i = 0; i < 4; ++i) {
            const int k = option ? s->nOptionType[i] : s->nBasicType[i];
            const double v = option ? s->fOptionValue[i] : s->fBasicValue[i];
            if (k == kind && v > 0) sum += v;
        }
    }
    return sum;
}
}  // namespace

double C_STONE_MGR::getEquipmentBasicStatPoint(int k) const { return sumOf(m_list, k, false); }
double C_STONE_MGR::getEquipmentOptionStatPoint(int k) const { return sumOf(m_list, k, true); }
double C_STONE_MGR::getPvpStoneBasicStatPoint(int k) const { return sumOf(m_pvp, k, false); }
double C_STONE_MGR::getPvpStoneOptionStatPoint(int k) const { return sumOf(m_pvp, k, true); }

C_STONE* C_STONE_MGR::getStone() const {
    for (C_STONE* s : m_list)
        if (s) return s;
    return nullptr;
}
C_STONE* C_STONE_MGR::getStone(int index) const {
    // May also be null for a valid index, where a rune was removed.
    return (index >= 0 && index < static_cast<int>(m_list.size())) ? m_list[index] : nullptr;
}
C_STONE* C_STONE_MGR::getStoneFromUniqueNum(int n) const {
    for (C_STONE* s : m_list)
        if (s && s->nStoneUniqueNum == n) return s;
    return nullptr;
}
// Loading clears the main flag, so after a reload this gives null until a rune is marked again.
C_STONE* C_STONE_MGR::getEquipmentMainStone() const {
    for (C_STONE* s : m_list)
        if (s && s->isMainEquipment) return s;
    return nullptr;
}
C_STONE* C_STONE_MGR::getEquipmentStone(int type) const {
    for (C_STONE* s : m_list)
        if (s && s->isEquipment && s->eType == type) return s;
    return nullptr;
}
// Checks the kept pointer against the list before handing it out.
C_STONE* C_STONE_MGR::getSelectStone() const { return inList(m_pSelect) ? m_pSelect : nullptr; }
C_STONE* C_STONE_MGR::getSelectStoneFromNum() const { return getStoneFromUniqueNum(m_nSelectNum); }
C_STONE* C_STONE_MGR::getPvpStone(int type) const {
    for (C_STONE* s : m_pvp)
        if (s && s->isEquipment && s->eType == type) return s;
    return nullptr;
}
C_STONE* C_STONE_MGR::getSelectPvpStoneFromNum() const {
    for (C_STONE* s : m_pvp)
        if (s && s->nStoneUniqueNum == m_nSelectPvpNum) return s;
    return nullptr;
}
// Draws a type from 0 to 11 and gives null if no equipped rune has it: with types 1 to 5 equipped,
// 7 of the 12 draws give nothing.
C_STONE* C_STONE_MGR::getPvpStoneDrop() const {
    const int x = eng::crand() % 12;
    return getPvpStone(x);
}
bool C_STONE_MGR::checkNewStone() const {
    for (C_STONE* s : m_list)
        if (s && s->isNew) return true;
    return false;
}
int C_STONE_MGR::update1(float dt) {
    for (C_STONE* s : m_list)
        if (s) s->update1(dt);
    return 1;
}
int C_STONE_MGR::updateOnce() {
    for (C_STONE* s : m_list)
        if (s) s->updateOnce();
    return 1;
}
// Deletes the runes, so pointers from the lookups above become invalid. The selection is kept as a
// number and simply finds nothing afterwards.
void C_STONE_MGR::removePvpStoneAll() {
    for (C_STONE* s : m_pvp) delete s;
    m_pvp.clear();
}
