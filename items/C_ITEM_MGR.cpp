// Inventory lists, records, look-ups, sorting, stat sums and auto-equip.
#include "items/C_ITEM_MGR.h"

#include <algorithm>
#include <ctime>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "items/C_ITEM_HOOKS.h"
#include "items/RecordFields.h"
#include "items/StoreCalls.h"

// Null until init and again after release, so getInstance can return null.
C_ITEM_MGR* C_ITEM_MGR::s_pInstance = nullptr;

namespace {
int currentHero() {
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    return d ? d->getCharacterType() : 0;
}
int inventorySize() {
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    return d ? d->getInventoryMax(d->getCharacterType()) : 0;
}
// Frees the items and empties the list together, so no freed pointer stays behind in it.
void deleteAll(std::vector<C_ITEM*>& list) {
    for (C_ITEM* i : list) delete i;
    list.clear();
}
bool recordPresent(C_JSON_MGR* j, const std::string& key) {
    // Looking a key up must not add it: the store would write a null member for every probe.
    const Json::Value& root = j->userDataObject();
    return root.isObject() && root.isMember(key) && !root[key].isNull();
}
}  // namespace

C_ITEM_MGR::C_ITEM_MGR() { eng::csrand(static_cast<unsigned>(std::time(nullptr))); }

C_ITEM_MGR* C_ITEM_MGR::init() {
    if (!s_pInstance) {
        s_pInstance = new C_ITEM_MGR();
        eng::csrand(static_cast<unsigned>(std::time(nullptr)));
    }
    // Runs on every init, even when the manager already exists, since the data manager may have
    // been absent the first time.
    C_ITEM_HOOKS::install();
    return s_pInstance;
}
C_ITEM_MGR* C_ITEM_MGR::getInstance() { return s_pInstance; }
void C_ITEM_MGR::release() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

C_ITEM_MGR::~C_ITEM_MGR() {
    // These four lists own their items. Pointers taken from them are invalid once the manager is
    // released.
    for (auto* list : {&m_inventory, &m_inGame, &m_package, &m_pvp}) deleteAll(*list);
}

// ------------------------------------------------------------------------------------ records

int C_ITEM_MGR::getBlankItemNum(int character) {
    // Returns the lowest number without a record: with 1, 2 and 4 taken it gives 3. 0 means that
    // all places are taken or there is no store; it is no usable number.
    int result = 0;
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    const int max = inventorySize();
    for (int n = 1; j && n <= max; ++n) {
        if (!recordPresent(j, C_ITEM::recordKey(character, n))) {
            result = n;
            break;
        }
    }
    eng::log("item count = %d", result);
    return result;
}

bool C_ITEM_MGR::hasFreeItemNum() { return getBlankItemNum(currentHero()) != 0; }

int C_ITEM_MGR::getBlankItemCount(int character) const {
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    if (!j) return 0;
    int free = 0;
    const int max = inventorySize();
    for (int n = 1; n <= max; ++n) free += !recordPresent(j, C_ITEM::recordKey(character, n));
    return free;
}

void C_ITEM_MGR::loadItemData(int character, int filter) {
    // Items whose record survives keep their object (found by unique number and refilled from the
    // record), so a caller holding one across a reload (an enhancement rebuilds the stats, which
    // reloads the inventory) still holds a valid item. The others are deleted.
    std::vector<C_ITEM*> previous;
    // The list is rebuilt from empty in record-number order. Without a store it stays empty and
    // the earlier items are all freed below.
    previous.swap(m_inventory);
    auto takeSurvivor = [&previous](int unique) -> C_ITEM* {
        for (C_ITEM*& old : previous)
            if (old && old->nUniqueNum == unique) {
                C_ITEM* found = old;
                // Clearing the entry hands the object over: the final deleteAll will not free it,
                // and a second record with the same unique number gets an object of its own.
                old = nullptr;
                return found;
            }
        return nullptr;
    };
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) {
        const int max = inventorySize();
        for (int n = 1; n <= max; ++n) {
            const KeptRecord& record = keptRecord(*j, character, n);
            if (!record.present) continue;
            C_ITEM* item = takeSurvivor(record.item.nUniqueNum);
            if (!item) item = C_ITEM::create();
            if (!item) continue;
            *item = record.item;
            if (inFilter(*item, filter))
                m_inventory.push_back(item);
            else
                delete item;
        }
    }
    for (C_ITEM* gone : previous)
        if (gone && gone == m_pSelectItem) m_pSelectItem = nullptr;
    deleteAll(previous);
    // narrowItemData compares against this hero to decide whether the list can be reused or needs
    // a full load.
    m_nLoadedCharacter = character;
    m_nLoadedFilter = filter;
}

// Parses a record only when its revision in the store has changed since the last reading; absent
// records are remembered too. The cache holds one hero at a time. The returned reference points
// into m_kept, which may grow on the next call, so use or copy it before asking for another
// record.
const C_ITEM_MGR::KeptRecord& C_ITEM_MGR::keptRecord(C_JSON_MGR& store, int character, int n) {
    if (m_nKeptCharacter != character) {
        m_kept.clear();
        m_nKeptCharacter = character;
    }
    // The record number is the index and entry 0 stays unused: asking for record 5 needs a size of
    // 6.
    if (m_kept.size() <= static_cast<size_t>(n)) m_kept.resize(static_cast<size_t>(n) + 1);
    KeptRecord& kept = m_kept[static_cast<size_t>(n)];
    const std::string k = C_ITEM::recordKey(character, n);
    const uint64_t revision = store.memberRevision(k);
    // The read flag is needed because an entry that was never filled could carry the same revision
    // by chance.
    if (kept.read && kept.revision == revision) return kept;
    const Json::Value& root = store.userDataObject();
    // find returns null for a missing key and, unlike the writable index operator, adds nothing to
    // the store.
    const Json::Value* record = root.isObject() ? root.find(k.data(), k.data() + k.size()) : nullptr;
    kept.present = record && record->isObject();
    // Reset first, so that an entry whose record has gone does not keep the old item's values.
    kept.item = C_ITEM();
    if (kept.present) kept.item.fromJson(*record);
    kept.revision = revision;
    kept.read = true;
    return kept;
}

// Changes the filter without rebuilding every item: listed items are matched to their records by
// number and reused. Another hero's list or a missing store falls back to a full load.
void C_ITEM_MGR::narrowItemData(int character, int filter) {
    if (m_nLoadedCharacter != character) return loadItemData(character, filter);
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    if (!j) return loadItemData(character, filter);
    const int max = inventorySize();
    // The listed items by their record number; two at one number is no state a load leaves.
    std::vector<C_ITEM*> held(static_cast<size_t>(std::max(max, 0)) + 1, nullptr);
    // Items that leave the list are gathered here and freed at the end, after the selection has
    // been checked against them.
    std::vector<C_ITEM*> dropped;
    for (C_ITEM* i : m_inventory) {
        if (!i) continue;
        // Such a number has no place in held and no record within the inventory, so the item
        // leaves the list.
        if (i->nItemNum < 1 || i->nItemNum > max) {
            dropped.push_back(i);
            continue;
        }
        if (held[static_cast<size_t>(i->nItemNum)]) {
            deleteAll(dropped);
            return loadItemData(character, filter);
        }
        held[static_cast<size_t>(i->nItemNum)] = i;
    }
    // An item still at its record (the same number and unique number) stands for it as it is,
    // since every change the game makes to an item is saved; only the records the list does not
    // hold (outside a narrower last load, or written behind its back) are read.
    std::vector<C_ITEM*> listed;
    listed.reserve(m_inventory.size());
    // Walking the numbers upwards leaves the new list in record order, as after a load, whatever
    // sorting was applied before.
    for (int n = 1; n <= max; ++n) {
        C_ITEM*& mine = held[static_cast<size_t>(n)];
        const KeptRecord& record = keptRecord(*j, character, n);
        if (!record.present) continue;
        const int unique = record.item.nUniqueNum;
        C_ITEM* item = nullptr;
        if (mine && mine->nUniqueNum == unique) {
            item = mine;
            // Taken out of held, so the pass over the leftovers below does not drop an item that
            // is in use.
            mine = nullptr;
        } else {
            // As a load does: an item whose record moved keeps its object, refilled.
            for (C_ITEM*& other : held)
                if (other && other->nUniqueNum == unique) {
                    // If unique number 70 was listed at place 5 and its record is now at place 3,
                    // the object is taken from held[5] when n is 3 and refilled, so its nItemNum
                    // becomes 3. Pointers to it stay valid.
                    item = other;
                    other = nullptr;
                    break;
                }
            if (!item) item = C_ITEM::create();
            if (!item) continue;
            *item = record.item;
        }
        if (inFilter(*item, filter))
            listed.push_back(item);
        else
            dropped.push_back(item);
    }
    for (C_ITEM* left : held)
        if (left) dropped.push_back(left);
    // Compared before the items are freed, so the selection does not point at a deleted one.
    for (C_ITEM* gone : dropped)
        if (gone == m_pSelectItem) m_pSelectItem = nullptr;
    deleteAll(dropped);
    // Until this swap m_inventory still holds pointers to the items just freed, so nothing may
    // read it between the two steps.
    m_inventory.swap(listed);
    m_nLoadedFilter = filter;
}

// Filter 1 passes part 0, filter 2 parts 1 to 4, filter 3 parts 5 to 7. Any other value passes
// everything, which is the only way parts from 8 up are listed.
bool C_ITEM_MGR::inFilter(const C_ITEM& item, int filter) {
    const int t = item.eType;
    return filter == 1 ? t == 0 : filter == 2 ? (t >= 1 && t <= 4) : filter == 3 ? (t >= 5 && t <= 7) : true;
}

// Compares addresses without reading the item; null is never in a list.
bool C_ITEM_MGR::inList(const std::vector<C_ITEM*>& list, const C_ITEM* item) const {
    return item && std::find(list.begin(), list.end(), item) != list.end();
}

// An item that is not in the inventory list, such as one from the package or an opponent, is
// ignored.
void C_ITEM_MGR::saveItemData(int character, C_ITEM* item, bool flush) {
    if (inList(m_inventory, item)) item->saveItem(character, flush);
}

// Leaves the inventory empty, so pointers to its items are invalid afterwards and the items must
// be loaded again.
void C_ITEM_MGR::saveAll() {
    for (C_ITEM* i : m_inventory)
        if (i) i->saveItem(currentHero(), true);
    deleteAll(m_inventory);  // the list owns its items: emptying it frees them
    // No longer any hero's list: the next narrowItemData does a full load instead of reusing the
    // empty one.
    m_nLoadedCharacter = -1;
}

void C_ITEM_MGR::removeItem(C_ITEM* item) {
    const int total = static_cast<int>(m_inventory.size());
    for (int n = 0; n < total; ++n) {
        eng::log("item count = %d, total count = %d", n + 1, total);
        if (m_inventory[n] == item) {
            // The record goes first, while the item is at hand. The object itself is taken off the
            // list but not deleted, so the caller's pointer stays valid, unlike after removeAll.
            item->removeItem(currentHero(), true);
            m_inventory.erase(m_inventory.begin() + n);
            return;
        }
    }
}

void C_ITEM_MGR::removeAll() {
    deleteAll(m_inventory);
    m_nLoadedCharacter = -1;
}

// ------------------------------------------------------------------------------------ sorting

namespace {
// Worn items first, then parts in ascending order, and within a part the higher level, then the
// higher grade.
bool compareIsEquip(const C_ITEM* a, const C_ITEM* b) {
    if (a->isEquipment != b->isEquipment) return a->isEquipment;
    if (a->eType != b->eType) return a->eType < b->eType;
    if (a->nLv != b->nLv) return a->nLv > b->nLv;
    return a->eGrade > b->eGrade;
}
bool compareStar(const C_ITEM* a, const C_ITEM* b) { return a->nStar > b->nStar; }
// Orders only two unworn items of the same part. Any other pair gets false both ways and so counts
// as equal; compareGrade and compareEnhance narrow this further to equal level and equal grade.
bool compareLevel(const C_ITEM* a, const C_ITEM* b) {
    return !a->isEquipment && !b->isEquipment && a->eType == b->eType && a->nLv > b->nLv;
}
bool compareGrade(const C_ITEM* a, const C_ITEM* b) {
    return !a->isEquipment && !b->isEquipment && a->eType == b->eType && a->nLv == b->nLv && a->eGrade > b->eGrade;
}
bool compareEnhance(const C_ITEM* a, const C_ITEM* b) {
    return !a->isEquipment && !b->isEquipment && a->eType == b->eType && a->nLv == b->nLv &&
           a->eGrade == b->eGrade && a->nEnhance > b->nEnhance;
}
// Within a part the lower level comes first, the reverse of compareIsEquip, and worn items get no
// precedence.
bool compareEquip(const C_ITEM* a, const C_ITEM* b) {
    if (a->eType != b->eType) return a->eType < b->eType;
    return a->nLv < b->nLv;
}
}  // namespace

namespace {
void sortList(std::vector<C_ITEM*>& list, int sortType) {
    // Empty entries cannot happen in the inventory; the comparers 2..4 are not total orders, and a
    // stable merge sort stays inside the list whatever they answer.
    switch (sortType) {
        case 0: std::stable_sort(list.begin(), list.end(), compareIsEquip); break;
        case 1: std::stable_sort(list.begin(), list.end(), compareStar); break;
        case 2: std::stable_sort(list.begin(), list.end(), compareLevel); break;
        case 3: std::stable_sort(list.begin(), list.end(), compareGrade); break;
        case 4: std::stable_sort(list.begin(), list.end(), compareEnhance); break;
        case 5: std::stable_sort(list.begin(), list.end(), compareEquip); break;
        default: std::stable_sort(list.begin(), list.end(), compareIsEquip); break;
    }
}
}  // namespace

// Reorders the inventory itself, so an index used with getItem may name another item afterwards.
void C_ITEM_MGR::sortItemData(int sortType) { sortList(m_inventory, sortType); }

// Leaves the inventory order alone. The view shares the item pointers and owns nothing, so it must
// not be used after a reload that frees them.
std::vector<C_ITEM*> C_ITEM_MGR::sortedView(int filter, int sortType) const {
    std::vector<C_ITEM*> view;
    view.reserve(m_inventory.size());
    for (C_ITEM* i : m_inventory)
        if (i && inFilter(*i, filter)) view.push_back(i);
    // A load lists the records by their number; the sort then starts from that order.
    std::stable_sort(view.begin(), view.end(), [](const C_ITEM* a, const C_ITEM* b) { return a->nItemNum < b->nItemNum; });
    // The sort is stable, so items it counts as equal stay in record-number order.
    sortList(view, sortType);
    return view;
}

// ------------------------------------------------------------------------------------ look-ups

C_ITEM* C_ITEM_MGR::getItem() const {
    for (C_ITEM* i : m_inventory)
        if (i) return i;
    return nullptr;
}
C_ITEM* C_ITEM_MGR::getItem(int index) const {
    // An index out of range gives null instead of reading past the list.
    return (index >= 0 && index < static_cast<int>(m_inventory.size())) ? m_inventory[index] : nullptr;
}
C_ITEM* C_ITEM_MGR::getItemFromUniqueNum(int n) const {
    for (C_ITEM* i : m_inventory)
        if (i && i->nUniqueNum == n) return i;
    return nullptr;
}
C_ITEM* C_ITEM_MGR::getEquipmentItem(ITEM::E_ITEM_TYPE part) const {
    for (C_ITEM* i : m_inventory)
        if (i && i->eType == part && i->isEquipment) return i;
    return nullptr;
}
// The remembered pointer is returned only while it is still in the inventory list; otherwise the
// answer is null.
C_ITEM* C_ITEM_MGR::getSelectItem() const { return inList(m_inventory, m_pSelectItem) ? m_pSelectItem : nullptr; }
C_ITEM* C_ITEM_MGR::getSelectItemFromNum() const { return getItemFromUniqueNum(m_nSelectItemNum); }
bool C_ITEM_MGR::checkNewItem() const {
    for (C_ITEM* i : m_inventory)
        if (i && i->isNew) return true;
    return false;
}

namespace {
// Counts worn items only, over all eight slots, and skips values of zero or below. A worn item
// with 10 in a basic slot and 5 in an option slot of the same stat adds 15.
double statSum(const std::vector<C_ITEM*>& list, int stat) {
    double sum = 0;
    for (C_ITEM* i : list) {
        if (!i || !i->isEquipment) continue;
        for (int p = 1; p <= 4; ++p) {
            if (i->basicType(p) == stat && i->basicValue(p) > 0) sum += i->basicValue(p);
            if (i->optionType(p) == stat && i->optionValue(p) > 0) sum += i->optionValue(p);
        }
    }
    return sum;
}
// Brings stats of different size to one scale so that they can be added: 0.02 of kind 9 counts
// 100, and so does 4000 of kind 10. Kinds 1 to 3 count as they are.
double weightedValue(int kind, double v) {
    if (kind >= 1 && kind <= 3) return v;
    if (kind == 9 || kind == 16 || kind == 17) return v * 5000;
    if (kind == 10) return v / 40;
    return v * 100;
}
}  // namespace

double C_ITEM_MGR::getEquipmentStatPoint(NAMEINFO::E_ITEM_STAT stat) const { return statSum(m_inventory, stat); }
double C_ITEM_MGR::getPvpItemStatPoint(NAMEINFO::E_ITEM_STAT stat) const { return statSum(m_pvp, stat); }

// A score for comparing items, not a stat. Whether the item is worn plays no part, and negative
// values lower the score.
double C_ITEM_MGR::getAttackPowerOfItem(C_ITEM* item) {
    if (!item) return 0;
    double s = 0;
    for (int p = 1; p <= 4; ++p) {
        s += weightedValue(item->basicType(p), item->basicValue(p));
        s += weightedValue(item->optionType(p), item->optionValue(p));
    }
    return s;
}

bool C_ITEM_MGR::setAutoEquip(ITEM::E_ITEM_TYPE part) {
    double best = 0;
    C_ITEM* chosen = nullptr;
    for (C_ITEM* i : m_inventory) {
        if (!i || i->eType != part) continue;
        i->isEquipment = false;
        const double score = getAttackPowerOfItem(i);
        // Strictly greater, so a tie keeps the item listed first: scores 120, 150, 150 choose the
        // second. An item scoring 0 or less is not chosen; if none scores higher, nothing of the
        // part is left worn and the result is false.
        if (score > best) {
            best = score;
            chosen = i;
        }
    }
    if (chosen) {
        chosen->isEquipment = true;
        chosen->isNew = false;
        chosen->saveItem(currentHero(), false);
    }
    // The tutorial value is set even when no item was chosen.
    if (C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance()) d->setQuest_Tutorial_Value(17, 1);
    return chosen != nullptr;
}

void C_ITEM_MGR::updateItemNumOnce() {
    for (C_ITEM* i : m_inventory) {
        if (!i) continue;
        // Whole-number division adds 10 for each full 40 below the number: 40 stays 40, 41 becomes
        // 51 and 81 becomes 101. It must not run twice on the same items, since 51 would become
        // 61.
        i->nNum = i->nNum + ((i->nNum - 1) / 40) * 10;
        i->saveItem(currentHero(), false);
    }
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) {
        // The items above are saved without a flush, so this one call follows the loop instead of
        // a file write per item.
        j->saveAndKeep();
    }
}

int C_ITEM_MGR::update1(float dt) {
    for (C_ITEM* i : m_inventory)
        if (i) i->update1(dt);
    return 1;
}
int C_ITEM_MGR::updateOnce() {
    for (C_ITEM* i : m_inventory)
        if (i) i->updateOnce();
    return 1;
}

// ------------------------------------------------------------------------------------ other lists

C_ITEM* C_ITEM_MGR::getSelectItemFromNumInGame() const {
    // Shares m_nSelectItemNum with the inventory look-up, so one selected number is searched in
    // either list; package and opponents' items have numbers of their own.
    for (C_ITEM* i : m_inGame)
        if (i && i->nUniqueNum == m_nSelectItemNum) return i;
    return nullptr;
}
void C_ITEM_MGR::saveInGameItemData(int character, C_ITEM* item, bool flush) {
    if (inList(m_inGame, item)) item->saveInGameItem(character, flush);
}
void C_ITEM_MGR::saveInGameDataAll() {
    // Each save writes its record before the next item looks for a free number, so the finds get
    // different places. With two places left and three finds, the third is only logged. The items
    // stay in the list until removeInGameDataAll.
    for (C_ITEM* i : m_inGame)
        if (i) i->saveInGameItem(currentHero(), false);
}
// Frees the battle's objects only; records already written for them remain in the store.
void C_ITEM_MGR::removeInGameDataAll() { deleteAll(m_inGame); }
void C_ITEM_MGR::removePacakgeItemAll() { deleteAll(m_package); }
C_ITEM* C_ITEM_MGR::getSelectPackageItemFromNum() const {
    for (C_ITEM* i : m_package)
        if (i && i->nUniqueNum == m_nSelectPackageItemNum) return i;
    return nullptr;
}
void C_ITEM_MGR::removePvpItemAll() { deleteAll(m_pvp); }
C_ITEM* C_ITEM_MGR::getSelectPvpItemFromNum() const {
    for (C_ITEM* i : m_pvp)
        if (i && i->nUniqueNum == m_nSelectPvpItemNum) return i;
    return nullptr;
}
C_ITEM* C_ITEM_MGR::getPvpItem(ITEM::E_ITEM_TYPE part) const {
    for (C_ITEM* i : m_pvp)
        if (i && i->eType == part && i->isEquipment) return i;
    return nullptr;
}
C_ITEM* C_ITEM_MGR::getPvpItemDrop() const {
    // One roll is shared by the whole search and picks the part: 27 % 12 gives part 3. If no worn
    // item has that part the result is null, so a call can yield no drop. The item stays in its
    // list, which still owns it.
    const int r = eng::crand();
    for (C_ITEM* i : m_pvp)
        if (i && i->isEquipment && i->eType == r % 12) return i;
    return nullptr;
}
