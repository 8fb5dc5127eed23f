/*
 * Runs the material screen's cells and the random material draw around one shared instance. Cells
 * are retained when listed and detached and released when removed, while drawn batches are plain
 * heap objects deleted together. init must run before getInstance returns anything but null.
 */
#include "items/C_GROCERY_MGR.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "items/StoreCalls.h"
#include "screens/equipment/C_Grocery_Slot.h"

C_GROCERY_MGR* C_GROCERY_MGR::s_pInstance = nullptr;

C_GROCERY_MGR* C_GROCERY_MGR::init() {
    if (!s_pInstance) s_pInstance = new C_GROCERY_MGR();
    return s_pInstance;
}
C_GROCERY_MGR* C_GROCERY_MGR::getInstance() { return s_pInstance; }
// Both lists hold raw pointers, so they are emptied before the delete; destroying the vectors
// alone would leak the cells and batches.
void C_GROCERY_MGR::release() {
    if (s_pInstance) {
        s_pInstance->removeAll();
        s_pInstance->removeAllGachaGrocery();
    }
    delete s_pInstance;
    s_pInstance = nullptr;
}

C_Grocery_Slot* C_GROCERY_MGR::createSlot(int material, eng::Node* layer) {
    if (store::getGroceryValue(material) <= 0) return nullptr;
    C_Grocery_Slot* s = C_Grocery_Slot::create();
    if (!s) return nullptr;
    s->setSlot(material);
    s->setBgLayer(layer);
    s->retain();
    m_slots.push_back(s);
    return s;
}

void C_GROCERY_MGR::loadSlotAll(eng::Node* layer) {
    removeAll();
    for (int m = 0; m <= 24; ++m) createSlot(m, layer);
}

// Skips emptied entries: with cells A, null, B, index 1 gives B although getSlotCount reports 3.
C_Grocery_Slot* C_GROCERY_MGR::getSlot(int n) const {
    int k = 0;
    for (C_Grocery_Slot* s : m_slots) {
        if (!s) continue;
        if (k++ == n) return s;
    }
    return nullptr;
}

namespace {
void detach(C_Grocery_Slot* s) {
    if (eng::Node* w = s->getSlot()) w->setVisible(false);
    s->removeAllChildrenWithCleanup(true);
    s->removeFromParentAndCleanup(true);
    // Gives back the retain taken in createSlot. It comes last because it may destroy the cell.
    s->release();
}
}  // namespace

// Leaves a null in the list instead of closing the gap, so the other entries keep their indices.
void C_GROCERY_MGR::removeSlot(C_Grocery_Slot* slot) {
    for (C_Grocery_Slot*& s : m_slots)
        if (s && s == slot) {
            detach(s);
            s = nullptr;
        }
}

void C_GROCERY_MGR::removeAll() {
    for (C_Grocery_Slot* s : m_slots)
        if (s) detach(s);
    m_slots.clear();
}

void C_GROCERY_MGR::resetGroceryPosition() {
    if (m_pScroll) m_pScroll->setInnerContainerSize(eng::Size(m_pScroll->getContentSize().width, 219));
    int r = 0, c = 0;
    for (C_Grocery_Slot* s : m_slots) {
        if (!s) continue;
        const float h = s->getSlot() ? s->getSlot()->getContentSize().height : 0;
        // With cells 30 high, the first sits at (28, 204), the second at (28, 172) and the seventh
        // starts the next column at x = 71. Emptied entries take no place.
        s->setPosition(43.0f * c + 28, 219 - ((h + 2) * r + h * 0.5f));
        if (r == 5) {
            ++c;
            r = 0;
        } else {
            ++r;
        }
    }
}

// Draws a table row, adds the batch to the manager's list and passes its material and count to the
// store. When no row with a count turns up, the batch is still returned, with count 0, and the
// store is not touched.
C_GROCERY* C_GROCERY_MGR::createGachaGrocery(int kind) {
    C_GROCERY* g = C_GROCERY::create();
    if (!g) return nullptr;
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    g->nGroceryUniqueNum = d ? d->getGroceryUniqueNum() : 0;
    g->nGroceryPickupType = 0;
    g->nUnused1 = 0;
    g->nUnused2 = 1;
    (void)eng::crand();
    const char* table = kind == 1 ? "grocery_gacha_dia" : "grocery_gacha";
    const int rows = kind == 1 ? 405 : 410;
    int material = 0, count = 0;
    // A table whose rows all hold 0 would never end the redraw: after the bound the draw gives nothing.
    for (int tries = 0; tries < kMaxRedraws && count == 0; ++tries) {
        // Rows are numbered from 1, so the remainder 0..404 of the diamond table becomes 1..405.
        const int row = eng::crand() % rows + 1;
        material = d ? std::atoi(d->getXmlGameData(table, row, 3)) : 0;
        count = d ? std::atoi(d->getXmlGameData(table, row, 4)) : 0;
    }
    if (count == 0) eng::log("material draw found no row with a count");
    g->nGroceryCount = count;
    g->eGroceryType = material;
    if (count != 0) store::setGroceryValue(material, count);
    m_draws.push_back(g);
    return g;
}

// Pointers returned by earlier draws dangle after this.
void C_GROCERY_MGR::removeAllGachaGrocery() {
    for (C_GROCERY* g : m_draws) delete g;
    m_draws.clear();
}

C_GROCERY* C_GROCERY_MGR::getSelectGroceryFromNum() const {
    for (C_GROCERY* g : m_draws)
        if (g && g->nGroceryUniqueNum == m_nSelectNum) return g;
    return nullptr;
}
