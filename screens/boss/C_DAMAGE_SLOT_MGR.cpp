/*
 * Keeps the damage boards and ranks their rows. A board is built once from a ranking reply; after
 * that updateDamage, sortSlots and resetPosition are meant to run in that order, since the last
 * one numbers, places and redraws the rows as sorted. All boards share one top damage, one layer
 * and one first-row place, so they serve one fight at a time.
 */
#include "screens/boss/C_DAMAGE_SLOT_MGR.h"

#include "engine/core/Log.h"

#include <algorithm>

#include "state/C_DATA_MANAGER.h"

C_DAMAGE_SLOT_MGR* C_DAMAGE_SLOT_MGR::m_pSlotMgr = nullptr;

C_DAMAGE_SLOT_MGR* C_DAMAGE_SLOT_MGR::init() {
    if (!m_pSlotMgr) m_pSlotMgr = new C_DAMAGE_SLOT_MGR();
    return m_pSlotMgr;
}

// Clears the pointer too, so a later init starts afresh with empty lists and a top of 1. Pointers
// taken from init earlier are dead after this.
void C_DAMAGE_SLOT_MGR::release() {
    delete m_pSlotMgr;
    m_pSlotMgr = nullptr;
}

C_Damage_Slot* C_DAMAGE_SLOT_MGR::createSlot(Board b) {
    C_Damage_Slot* row = C_Damage_Slot::create();
    // The handle is weak and keeps nothing alive: the caller has to add the row to a layer.
    m_lists[b].emplace_back(row);
    return row;
}

void C_DAMAGE_SLOT_MGR::deleteSlot(Board b, C_Damage_Slot* row) {
    if (!row) return;
    for (auto& h : m_lists[b])
        if (h.get() == row) {
            row->removeAllChildrenWithCleanup(true);
            row->removeFromParentAndCleanup(true);
            h.reset();
            return;
        }
}

void C_DAMAGE_SLOT_MGR::deleteAllSlots(Board b) {
    for (auto& h : m_lists[b])
        if (C_Damage_Slot* row = h.get()) {
            row->removeAllChildrenWithCleanup(true);
            row->removeFromParentAndCleanup(true);
        }
    m_lists[b].clear();
}

C_Damage_Slot* C_DAMAGE_SLOT_MGR::getSlot(Board b, int i) const {
    return i >= 0 && i < getListSize(b) ? m_lists[b][i].get() : nullptr;
}

void C_DAMAGE_SLOT_MGR::updateDamage(Board b) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const double now = b == RAID ? dm->getRaidDamage() : b == WORLD_BOSS ? dm->getWorldBossDamage() : dm->getTowerDamage();
    for (auto& h : m_lists[b]) {
        C_Damage_Slot* row = h.get();
        if (!row || !row->isHeroDamage()) continue;
        row->setDamage(now);
        // The top only rises. If it goes from 500 to 800, this row's bar is redrawn at once, but a
        // rival with 400 drops from 80 to 50 percent only at the next resetPosition.
        if (now > m_dTopDamage) {
            m_dTopDamage = now;
            row->updateData(m_dTopDamage);
        }
        return;
    }
}

bool C_DAMAGE_SLOT_MGR::before(C_Damage_Slot* a, C_Damage_Slot* b) {
    if (a->getDamage() != b->getDamage()) return a->getDamage() > b->getDamage();
    // Slot numbers come from the last layout, so rows with equal damage don't swap places from one
    // sort to the next.
    return a->getSlotNum() < b->getSlotNum();
}

void C_DAMAGE_SLOT_MGR::sortSlots(Board b) {
    std::stable_sort(m_lists[b].begin(), m_lists[b].end(), [](const auto& x, const auto& y) {
        C_Damage_Slot* a = x.get();
        C_Damage_Slot* c = y.get();
        // Two empty cells compare as equal, which keeps the ordering strict as std::stable_sort
        // requires.
        if (!a || !c) return a && !c;
        return before(a, c);
    });
}

eng::Vec2 C_DAMAGE_SLOT_MGR::rowPlace(int n, const eng::Size& layer) const {
    const eng::Vec2 first = m_hasFirstRow ? m_firstRow : eng::Vec2(layer.width / 2 - 80, layer.height / 2 - 24);
    // On a 480 by 320 layer with no place set, row 0 stands at (160, 136) and row 2 at (160, 118).
    return {first.x, first.y - static_cast<float>(9 * n)};
}

void C_DAMAGE_SLOT_MGR::resetPosition(Board b) {
    eng::Node* layer = m_layerUI.get();
    const eng::Size s = layer ? layer->getContentSize() : eng::Size();
    int n = 0;
    for (auto& h : m_lists[b]) {
        C_Damage_Slot* row = h.get();
        // Skipped without raising n, so a freed row leaves no gap in numbers or places.
        if (!row) continue;
        row->setSlotNum(n);
        row->setPosition(rowPlace(n, s));
        // Follows setSlotNum because the place text is made from the slot number.
        row->updateData(m_dTopDamage);
        ++n;
    }
}

bool C_DAMAGE_SLOT_MGR::buildBoard(Board b, const Json::Value& reply, const char* member, eng::Node* layer,
                                   const std::string& playerName) {
    if (!reply.isObject() || !reply.isMember(member)) return false;
    const Json::Value& ranks = reply[member];
    // A member that is no array counts as an empty ranking: the board then holds the player's row
    // alone, and the call still returns true.
    const int ranked = ranks.isArray() ? std::min(kRankedRows, static_cast<int>(ranks.size())) : 0;
    std::string names[kRankedRows + 1];
    double damages[kRankedRows + 1] = {};
    for (int i = 0; i < ranked; ++i) {
        const Json::Value& e = ranks[i];
        const bool object = e.isObject();
        names[i] = object && e["user_name"].isString() ? e["user_name"].asString() : "no_name";
        damages[i] = object && e["damage"].isNumeric() ? e["damage"].asDouble() : 0.0;
    }
    names[ranked] = playerName;
    setLayerUI(layer);
    // Takes the first entry as the best. With no entries this is 0, the player's own starting
    // damage.
    setTopDamage(damages[0]);
    for (int i = 0; i <= ranked; ++i) {
        // Appends to whatever the list already holds, so rebuilding a board calls for
        // deleteAllSlots first.
        C_Damage_Slot* row = createSlot(b);
        if (!row) continue;
        row->setSlot(i, names[i], damages[i], layer, i == ranked);
        if (layer) layer->addChild(row, kRowZ);
        row->setPosition(rowPlace(i, layer ? layer->getContentSize() : eng::Size()));
    }
    return true;
}
