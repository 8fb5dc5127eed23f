/*
 * Manages the item, rune and material cells that the screens show, in separate lists by purpose,
 * and the actions that go with them: composing items and wearing items or runes. A cell refers to
 * its record by unique number, and the record is looked up through the item or rune manager when
 * needed. The cells made here are retained while listed, and removal hides, detaches and releases
 * them. Some removals leave a null in the list and others close the gap, so loops over a list must
 * allow for null entries.
 */
#include "items/C_INVENTORY_MGR.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "items/StoreCalls.h"
#include "screens/equipment/C_Inventory_Slot.h"

C_INVENTORY_MGR* C_INVENTORY_MGR::s_pInstance = nullptr;

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
int currentHero() { return sdm() ? sdm()->getCharacterType() : 0; }
// Gives null when the manager does not exist or no record has the cell's number any more, so
// callers must check the result before using it.
C_ITEM* itemOf(const C_Inventory_Slot* s) {
    C_ITEM_MGR* m = C_ITEM_MGR::getInstance();
    return (s && m) ? m->getItemFromUniqueNum(s->getItemUniqueNum()) : nullptr;
}
C_STONE* stoneOf(const C_Inventory_Slot* s) {
    C_STONE_MGR* m = C_STONE_MGR::getInstance();
    return (s && m) ? m->getStoneFromUniqueNum(s->getItemUniqueNum()) : nullptr;
}
}  // namespace

C_INVENTORY_MGR* C_INVENTORY_MGR::init() {
    if (!s_pInstance) s_pInstance = new C_INVENTORY_MGR();
    return s_pInstance;
}
C_INVENTORY_MGR* C_INVENTORY_MGR::getInstance() { return s_pInstance; }
void C_INVENTORY_MGR::release() {
    if (C_INVENTORY_MGR* m = s_pInstance) {
        // The lists hold retained raw pointers, so each is emptied through detach before the
        // delete; the vectors' own destructors would release nothing.
        for (List* l : {&m->m_inventory, &m->m_inGame, &m->m_compose, &m->m_equip, &m->m_gacha, &m->m_package,
                        &m->m_pvp, &m->m_guild, &m->m_stone, &m->m_stoneEquip, &m->m_stoneGacha, &m->m_groceryGacha})
            m->removeAllOf(*l);
    }
    delete s_pInstance;
    s_pInstance = nullptr;
}

// Null can mean either an index out of range or an entry that was emptied earlier.
C_Inventory_Slot* C_INVENTORY_MGR::at(const List& l, int i) {
    return (i >= 0 && i < static_cast<int>(l.size())) ? l[i] : nullptr;
}

// The shared path for item cells: it fills the cell from the record, retains it and appends it.
// Nothing is listed when the item is null or the cell cannot be created.
C_Inventory_Slot* C_INVENTORY_MGR::make(List& l, C_ITEM* item, eng::Node* layer) {
    if (!item) return nullptr;
    C_Inventory_Slot* s = C_Inventory_Slot::create();
    if (!s) return nullptr;
    s->setSlot(item, false);
    s->setBgLayer(layer);
    // Listed cells stay alive until the list lets them go, whether or not a screen shows them.
    s->retain();
    l.push_back(s);
    return s;
}

// The rune counterpart of make; equipCell picks the look used for worn runes instead of the
// ordinary cell.
C_Inventory_Slot* C_INVENTORY_MGR::makeStone(List& l, C_STONE* stone, eng::Node* layer, bool equipCell) {
    if (!stone) return nullptr;
    C_Inventory_Slot* s = C_Inventory_Slot::create();
    if (!s) return nullptr;
    if (equipCell)
        s->setEquipStoneSlot(stone, false);
    else
        s->setSlot(stone, false);
    s->setBgLayer(layer);
    s->retain();
    l.push_back(s);
    return s;
}

// Undoes the retain taken when the cell was listed. The release stays last because it may destroy
// the cell, and the caller must then clear or erase its entry.
void C_INVENTORY_MGR::detach(C_Inventory_Slot* s) {
    if (s->getSlot()) s->getSlot()->setVisible(false);
    s->removeAllChildrenWithCleanup(true);
    s->removeFromParentAndCleanup(true);
    s->release();
}

// Empties the matching entry but keeps the list's length, so indices of the other cells still
// hold.
void C_INVENTORY_MGR::removeFrom(List& l, C_Inventory_Slot* s) {
    for (C_Inventory_Slot*& e : l)
        if (e && e == s) {
            detach(e);
            e = nullptr;
        }
}

void C_INVENTORY_MGR::removeAllOf(List& l) {
    for (C_Inventory_Slot* s : l)
        if (s) detach(s);
    l.clear();
}

// ------------------------------------------------------------------------------------ inventory

C_Inventory_Slot* C_INVENTORY_MGR::createSlot(C_ITEM* item, eng::Node* layer) { return make(m_inventory, item, layer); }

C_Inventory_Slot* C_INVENTORY_MGR::getSlot(C_ITEM* item) const {
    if (!item) return nullptr;
    for (C_Inventory_Slot* s : m_inventory)
        if (s && s->getItemUniqueNum() == item->nUniqueNum) return s;
    return nullptr;
}

// Unlike removeFrom, closes the gaps: taking B out of A, B, C leaves A, C. Nulls left by earlier
// removals go too, but an empty `gone` returns before that.
void C_INVENTORY_MGR::removeClosingUp(List& l, const List& gone) {
    if (gone.empty()) return;
    for (C_Inventory_Slot* s : gone) removeFrom(l, s);
    l.erase(std::remove(l.begin(), l.end(), nullptr), l.end());
}

void C_INVENTORY_MGR::removeSlots(const List& gone) { removeClosingUp(m_inventory, gone); }

namespace {
// The cells of `cells` under `parent` that still show one of `shown` (by unique number, one cell
// per record); the rest are put in `gone`.
template <class Record, class UniqueOf, class Shows>
std::unordered_map<int, C_Inventory_Slot*> cellsStillShowing(const C_INVENTORY_MGR::List& cells,
                                                              const std::vector<Record*>& shown,
                                                              const eng::Node* parent, UniqueOf uniqueOf,
                                                              Shows shows, C_INVENTORY_MGR::List& gone) {
    // When two records share a unique number, emplace keeps the first.
    std::unordered_map<int, const Record*> records;
    for (const Record* r : shown)
        if (r) records.emplace(uniqueOf(*r), r);
    std::unordered_map<int, C_Inventory_Slot*> kept;
    for (C_Inventory_Slot* cell : cells) {
        if (!cell) continue;
        auto it = records.find(cell->getItemUniqueNum());
        // The emplace comes last, so a cell claims its record only after passing the other tests.
        // If two cells carry number 7 and the first shows outdated content, the first goes to
        // `gone` and the second is kept; if both match, only the first stays.
        if (it != records.end() && cell->getParent() == parent && shows(*cell, *it->second) &&
            kept.emplace(it->first, cell).second)
            continue;
        // Cells are only collected here; the caller removes them once the loop over the list has
        // ended.
        gone.push_back(cell);
    }
    return kept;
}
}  // namespace

// Drops the inventory cells that no longer match and returns the survivors by unique number. A
// shown item without an entry in the result has no usable cell and needs a new one.
std::unordered_map<int, C_Inventory_Slot*> C_INVENTORY_MGR::keepSlotsShowing(const std::vector<C_ITEM*>& shown,
                                                                             const eng::Node* parent) {
    List gone;
    auto kept = cellsStillShowing(
        m_inventory, shown, parent, [](const C_ITEM& i) { return i.nUniqueNum; },
        [](const C_Inventory_Slot& c, const C_ITEM& i) { return c.showsItem(i); }, gone);
    removeSlots(gone);
    return kept;
}

std::unordered_map<int, C_Inventory_Slot*> C_INVENTORY_MGR::keepStoneSlotsShowing(const std::vector<C_STONE*>& shown,
                                                                                  const eng::Node* parent) {
    List gone;
    auto kept = cellsStillShowing(
        m_stone, shown, parent, [](const C_STONE& r) { return r.nStoneUniqueNum; },
        [](const C_Inventory_Slot& c, const C_STONE& r) { return c.showsStone(r); }, gone);
    removeClosingUp(m_stone, gone);
    return kept;
}

void C_INVENTORY_MGR::orderSlots(const List& order) { reorder(m_inventory, order); }

// Accepts the new order only when it holds exactly the same entries, compared as sorted copies.
// For A, B, C the order C, A, B is taken, while C, A is ignored; a retained cell can therefore be
// neither lost nor listed twice.
void C_INVENTORY_MGR::reorder(List& l, const List& order) {
    List now = l, wanted = order;
    std::sort(now.begin(), now.end());
    std::sort(wanted.begin(), wanted.end());
    if (now == wanted) l = order;
}

// Removes the first cell with the item's number and closes the gap. It must return right after the
// erase, which invalidates the loop's iterator.
void C_INVENTORY_MGR::removeSlot(C_ITEM* item) {
    if (!item) return;
    for (auto it = m_inventory.begin(); it != m_inventory.end(); ++it)
        if (*it && (*it)->getItemUniqueNum() == item->nUniqueNum) {
            detach(*it);
            m_inventory.erase(it);
            return;
        }
}

// Starts from an empty list, so calling it again does not duplicate cells. The cells get no
// background layer.
void C_INVENTORY_MGR::loadSlotAll() {
    removeAllOf(m_inventory);
    if (C_ITEM_MGR* m = C_ITEM_MGR::getInstance())
        for (C_ITEM* i : m->getItemArrary())
            if (i) make(m_inventory, i, nullptr);
}

void C_INVENTORY_MGR::loadInGameSlotAll() {
    removeAllOf(m_inGame);
    if (C_ITEM_MGR* m = C_ITEM_MGR::getInstance())
        for (C_ITEM* i : m->getInGameItemArrary())
            if (i) make(m_inGame, i, nullptr);
}

// Lays the cells out five to a row, stepping by each cell's own size plus 2. With 80 x 80 cells
// the first sits at (25.5, 1683) and the sixth, which opens the second row, at (25.5, 1601).
void C_INVENTORY_MGR::updateInventory(int) {
    int c = 0, r = 0;
    for (C_Inventory_Slot* s : m_inventory) {
        if (!s) continue;
        const eng::Size size = s->getSlot() ? s->getSlot()->getContentSize() : eng::Size();
        s->setPosition(15 + (size.width + 2) * c + 10.5f, 1723 - ((size.height + 2) * r + size.height * 0.5f));
        if (++c == 5) {
            c = 0;
            ++r;
        }
    }
}

// ------------------------------------------------------------------------------------ compose

C_Inventory_Slot* C_INVENTORY_MGR::createComposeSlot(C_ITEM* item, eng::Node* layer) {
    // An item already waiting to be composed is refused, so it cannot count twice towards one
    // result.
    if (!item || isComposeSlot(item)) return nullptr;
    return make(m_compose, item, layer);
}

bool C_INVENTORY_MGR::isComposeSlot(C_ITEM* item) const {
    for (C_Inventory_Slot* s : m_compose)
        if (s && itemOf(s) == item) return true;
    return false;
}

// Selection marks are cleared on the compose cells before they are released, then on the inventory
// cells, which stay listed.
void C_INVENTORY_MGR::removeComposeAll() {
    for (C_Inventory_Slot* s : m_compose)
        if (s) s->setSelectItem(false);
    removeAllOf(m_compose);
    for (C_Inventory_Slot* s : m_inventory)
        if (s) s->setSelectItem(false);
}

// The first compose cell decides the part for the whole set; with no cell or no record the answer
// is NO_PART.
int C_INVENTORY_MGR::getComposeSlotType() const {
    C_ITEM* i = itemOf(getComposeSlotFirst());
    return i ? i->eType : ITEM::NO_PART;
}

int C_INVENTORY_MGR::getComposingItemAVGLevel() const {
    if (m_compose.empty()) return 0;
    int sum = 0;
    for (C_Inventory_Slot* s : m_compose)
        if (C_ITEM* i = itemOf(s)) sum += i->nLv;
    // Integer division drops the fraction, so levels 10 and 11 average 10.
    return sum / static_cast<int>(m_compose.size());
}

void C_INVENTORY_MGR::setComposing() { compose(false); }
void C_INVENTORY_MGR::setComposingWakeup() { compose(true); }

// Turns the items in the compose list into one new item: charges the fee, gathers level and grade
// figures while consuming the ingredients, pays back enhancement, then asks the item manager for
// the result. Fewer than two entries do nothing.
void C_INVENTORY_MGR::compose(bool wakeup) {
    const int n = static_cast<int>(m_compose.size());
    if (n < 2) return;
    // The fee row is the number of entries; the column is 3 for a wake-up and 2 for an ordinary
    // compose.
    if (sdm()) store::minDia(std::atoi(sdm()->getXmlGameData("item_compose_dia", n, wakeup ? 3 : 2)), true);
    // Read before the loop because the first cell and its record are gone afterwards.
    const ITEM::E_ITEM_TYPE part = static_cast<ITEM::E_ITEM_TYPE>(getComposeSlotType());
    const int hero = currentHero();
    int levelSum = 0, gradeSum = 0, highLevel = 0, highGrade = 0;
    float refund = 0;
    for (C_Inventory_Slot*& s : m_compose) {
        if (!s) continue;
        if (C_ITEM* i = itemOf(s)) {
            levelSum += i->nLv;
            gradeSum += i->eGrade;
            highLevel = std::max(highLevel, i->nLv);
            highGrade = std::max(highGrade, static_cast<int>(i->eGrade));
            if (!wakeup) {
                const int e = i->nEnhance;
                // Below enhancement 25 the refund is enhancement times level; from 25 on it is
                // scaled by 1 + 0.04 per step, and the running total is cut to a whole number.
                // Enhancement 10 at level 20 gives 200, and a further item of enhancement 25 at
                // level 10 adds 2 * 250, making 700.
                if (e < 25)
                    refund += static_cast<float>(e * i->nLv);
                else
                    refund = static_cast<float>(static_cast<int>(refund + (1.0f + e * 0.04f) * static_cast<float>(e * i->nLv)));
            }
            // The item's figures are all read by now; its pointer is not used after the removal.
            i->removeItem(hero, true);
        }
        s->setSelectItem(false);
        detach(s);
        s = nullptr;
    }
    m_compose.clear();
    if (refund >= 1) store::addEnhanceRoll(refund);
    const float avgLevel = static_cast<float>(levelSum) / static_cast<float>(n);
    const float avgGrade = static_cast<float>(gradeSum) / static_cast<float>(n);
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    C_ITEM* made = im ? im->composeItem(hero, part, n, avgLevel, avgGrade, highLevel, highGrade) : nullptr;
    // A made item implies that the manager exists, so im needs no check of its own here.
    if (made) im->setSelectItemNum(made->nUniqueNum);
    // The average is not rounded: levels 23 and 25 reach 24 and trigger the save, while 23 and 24
    // give 23.5 and do not.
    if (avgLevel >= 24 && sdm() && sdm()->getServerLink()) sdm()->getServerLink()->onHttpPostUserDataAutoSave();
}

// ------------------------------------------------------------------------------------ equipped items

C_Inventory_Slot* C_INVENTORY_MGR::createEquipSlot(C_ITEM* item, eng::Node* layer) {
    C_Inventory_Slot* s = make(m_equip, item, layer);
    if (s) s->setEquipment(false);
    return s;
}

C_Inventory_Slot* C_INVENTORY_MGR::getEquipSlot(C_ITEM* item) const {
    // The test on item matters: a cell whose record has vanished resolves to null and would
    // otherwise match a null argument.
    for (C_Inventory_Slot* s : m_equip)
        if (s && item && itemOf(s) == item) return s;
    return nullptr;
}

// Only takes the cell away; the item's worn flag and saved state stay as they are.
void C_INVENTORY_MGR::removeEquipSlot(C_ITEM* item) {
    for (C_Inventory_Slot*& s : m_equip)
        if (s && item && itemOf(s) == item) {
            detach(s);
            s = nullptr;
        }
}

// Unlike the overload taking an item, this also clears the worn flag and saves each item whose
// cell it removes.
void C_INVENTORY_MGR::removeEquipSlot(ITEM::E_ITEM_TYPE part, bool flush) {
    for (C_Inventory_Slot*& s : m_equip) {
        if (!s) continue;
        C_ITEM* i = itemOf(s);
        if (!i || i->eType != part) continue;
        i->isEquipment = false;
        i->saveItem(currentHero(), flush);
        detach(s);
        s = nullptr;
    }
}

// Stops at the first worn item of the part, and only finds items that have a cell in the inventory
// list.
void C_INVENTORY_MGR::setSlotEquipment(ITEM::E_ITEM_TYPE part, bool flush) {
    for (C_Inventory_Slot* s : m_inventory) {
        C_ITEM* i = itemOf(s);
        if (i && i->eType == part && i->isEquipment) {
            i->isEquipment = false;
            i->saveItem(currentHero(), flush);
            return;
        }
    }
}

// Replaces whatever is worn on the item's part. Both the inventory and the equip list are
// searched, since the worn item may have a cell in either. No cell is made for the new item;
// createEquipSlot does that.
bool C_INVENTORY_MGR::wearItem(C_ITEM* item, bool flush) {
    if (!item) return false;
    const int part = item->eType;
    if (part < 0 || part > 7) {
        eng::log("equip item error!!!");
        return false;
    }
    setSlotEquipment(static_cast<ITEM::E_ITEM_TYPE>(part), flush);
    removeEquipSlot(static_cast<ITEM::E_ITEM_TYPE>(part), flush);
    // Set only after the old flags are cleared; done earlier, the searches above could find this
    // very item and take it off again.
    item->isEquipment = true;
    item->saveItem(currentHero(), flush);
    return true;
}

// ------------------------------------------------------------------------------------ runes

C_Inventory_Slot* C_INVENTORY_MGR::createSlot(C_STONE* stone, eng::Node* layer) {
    return makeStone(m_stone, stone, layer, false);
}
// Matches by unique number alone, so it needs no lookup in the rune manager.
C_Inventory_Slot* C_INVENTORY_MGR::getStoneSlot(C_STONE* stone) const {
    if (!stone) return nullptr;
    for (C_Inventory_Slot* s : m_stone)
        if (s && s->getItemUniqueNum() == stone->nStoneUniqueNum) return s;
    return nullptr;
}
void C_INVENTORY_MGR::loadStoneSlotAll() {
    removeAllOf(m_stone);
    if (C_STONE_MGR* m = C_STONE_MGR::getInstance())
        for (C_STONE* s : m->getStoneArrary())
            if (s) makeStone(m_stone, s, nullptr, false);
}
C_Inventory_Slot* C_INVENTORY_MGR::createStoneEquipSlot(C_STONE* stone, eng::Node* layer) {
    return makeStone(m_stoneEquip, stone, layer, true);
}
C_Inventory_Slot* C_INVENTORY_MGR::getStoneEquipSlot(C_STONE* stone) const {
    for (C_Inventory_Slot* s : m_stoneEquip)
        if (s && stone && stoneOf(s) == stone) return s;
    return nullptr;
}
void C_INVENTORY_MGR::removeStoneEquipSlot(C_STONE* stone) {
    for (C_Inventory_Slot*& s : m_stoneEquip)
        if (s && stone && stoneOf(s) == stone) {
            detach(s);
            s = nullptr;
        }
}
// Takes off the worn runes of this type that have an equip cell, saving each before its cell goes.
void C_INVENTORY_MGR::removeStoneEquipSlot(int type, bool flush) {
    for (C_Inventory_Slot*& s : m_stoneEquip) {
        if (!s) continue;
        C_STONE* r = stoneOf(s);
        if (!r || r->eType != type) continue;
        r->isEquipment = false;
        r->saveStone(flush);
        detach(s);
        s = nullptr;
    }
}
// Clears at most one rune, the first worn one of the type among the listed cells.
void C_INVENTORY_MGR::setStoneSlotEquipment(int type) {
    for (C_Inventory_Slot* s : m_stone) {
        C_STONE* r = stoneOf(s);
        if (r && r->eType == type && r->isEquipment) {
            r->isEquipment = false;
            r->saveStone(true);
            return;
        }
    }
}
// Follows the same order as wearItem: the old rune of the type comes off first, then the new one
// is marked and saved. Types outside 1..5 are logged and refused before anything changes.
bool C_INVENTORY_MGR::wearStone(C_STONE* stone) {
    if (!stone) return false;
    const int type = stone->eType;
    if (type < 1 || type > 5) {
        eng::log("equip item error!!!");
        return false;
    }
    setStoneSlotEquipment(type);
    removeStoneEquipSlot(type, true);
    stone->isEquipment = true;
    stone->saveStone(true);
    return true;
}
C_Inventory_Slot* C_INVENTORY_MGR::createStoneGachaSlot(C_STONE* stone, eng::Node* layer) {
    return makeStone(m_stoneGacha, stone, layer, false);
}

// Repeats the steps of make for a drawn material batch, which is neither an item nor a rune. The
// retain is given back when the list is emptied in release.
C_Inventory_Slot* C_INVENTORY_MGR::createGroceryGachaSlot(C_GROCERY* g, eng::Node* layer) {
    if (!g) return nullptr;
    C_Inventory_Slot* s = C_Inventory_Slot::create();
    if (!s) return nullptr;
    s->setSlot(g, false);
    s->setBgLayer(layer);
    s->retain();
    m_groceryGacha.push_back(s);
    return s;
}
