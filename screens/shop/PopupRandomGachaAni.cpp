/*
 * Draws random equipment and then plays the box opening over a result that is already settled.
 * onInit reads the draw kind once, setGacha creates the items with their hidden cells, and a chain
 * of callbacks follows: intro, box, frames and flying cells, then the last cell's detail. m_nCount
 * and m_cells come from setGacha and steer the later steps, so it has to run before the intro. A
 * refused draw ends the chain before it starts.
 */
#include "screens/shop/PopupRandomGachaAni.h"

#include <climits>

#include "core/C_JSON_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
}

PopupRandomGachaAni* PopupRandomGachaAni::create() { return eng::createWithInit<PopupRandomGachaAni>(); }

int PopupRandomGachaAni::countOf(int kind) {
    switch (kind) {
        case 1: return 5;
        case 2: return 10;
        case 3: return 15;
        case 4: return 20;
        case 10: return 10;
        default: return 0;
    }
}

// Kind 3 draws 15 items and gets three rows.
int PopupRandomGachaAni::rowsOf(int kind) { return countOf(kind) ? countOf(kind) / 5 : 4; }

// Each row after the first moves the button 20 further down: one row gives -150, four rows give
// -210.
float PopupRandomGachaAni::closeOffset(int rows) { return -150.0f - 20.0f * (rows - 1); }

// Kind 10 draws as many items as kind 2 but shares the gold box with kind 4.
std::string PopupRandomGachaAni::boxColour(int kind) {
    switch (kind) {
        case 1: return "green";
        case 2: return "blue";
        case 3: return "red";
        default: return "gold";
    }
}

bool PopupRandomGachaAni::onInit() {
    buildBase();
    m_nKind = sdm()->getGachaType();
    setGacha();
    // A refused popup still counts as initialised, since it removes itself through the action
    // queued in setGacha.
    if (m_bRefused) return true;
    setGachaIntro();
    return true;
}

void PopupRandomGachaAni::setGacha() {
    C_DATA_MANAGER* dm = sdm();
    m_nCount = countOf(m_nKind);
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    const int hero = dm->getCharacterType();
    // The generators refuse on a full inventory; a box that cannot hold every item draws none
    // rather than lay out cells that never come.
    if (m_nCount > 0 && (!items || items->getBlankItemCount(hero) < m_nCount)) {
        // Reached with too few blank places or no item manager: kind 3 needs 15 places, so 14
        // refuse the whole draw. A kind that draws nothing skips this test and is not refused.
        m_bRefused = true;
        m_nCount = 0;
        eng::Node* layer = dm->getMainSceneLayer();
        if (layer) {
            const eng::Size s = layer->getContentSize();
            dm->setSimplePopup(layer, {s.width / 2, s.height / 2}, 200, 40, dm->getTextData("TEXT_NOT_ENOUGH_INVENTORY"),
                               1.0f, 9, 0);
        }
        // A refused draw never reaches setDescriptionPop, where the back key is otherwise
        // released.
        dm->setBackKeyLock(false);
        // Off the stack once the factory has put it there.
        runAction(eng::CallFunc::create([this] {
            if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
        }));
        return;
    }
    for (int i = 0; i < m_nCount; ++i) {
        C_ITEM* item = items->createGachaItem(hero, ITEM::GACHA_ALL_2, 1, false, false, false);
        C_Inventory_Slot* cell = item ? C_INVENTORY_MGR::init()->createGachaSlot(item, this) : nullptr;
        if (!cell) continue;
        // Stays hidden until its flight calls setSlotVisible, so no result shows before the box
        // opens.
        cell->setVisible(false);
        cell->setOpacity(0);
        addChild(cell, INT_MAX);
        m_cells.push_back(cell);
    }
    // Counts the cells really made. If ten were asked for and nine came, it becomes 9, which keeps
    // the later loops and the last-cell test within m_cells; the rows still follow the kind.
    m_nCount = static_cast<int>(m_cells.size());
    // Saved once after the whole loop, so the stored state holds the full draw before the server
    // is told.
    C_JSON_MGR::init()->saveAndKeep();
    if (C_DATA_MANAGER_SERVER_LINK* link = dm->getServerLink()) link->onHttpPostUserDataAutoSave();
}

void PopupRandomGachaAni::setGachaIntro() {
    runIntro([this] { setGachaAni(m_nKind); });
}

void PopupRandomGachaAni::setGachaAni(int kind) {
    openBox("open_" + boxColour(kind), "idle_" + boxColour(kind), [this] { setGachaInventory(); });
}

void PopupRandomGachaAni::setGachaAni_Idle(int kind) {
    if (m_pBox) m_pBox->setAnimation(1, "idle_" + boxColour(kind), true);
}

void PopupRandomGachaAni::setGachaInventory() {
    const int rows = rowsOf(m_nKind);
    const float w = m_winSize.width, h = m_winSize.height;
    for (int r = 0; r < rows; ++r) {
        // A draw of exactly five has its single row at h / 2 - 70. Others start at h / 2 - 40 and
        // step down by 42, which puts the third row at h / 2 - 124.
        const float y = m_nCount == 5 ? h / 2 - 70 : h / 2 - 40 - 42 * r;
        for (int c = 0; c < 5; ++c) addFrame({w / 2 - 90 + 46 * c, y}, 1.1f);
    }
    for (int i = 0; i < m_nCount; ++i) {
        // The last cell waits longer than its turn: of ten, cell 9 starts at 9 * kCellPitch +
        // kLastCellLate.
        const float delay = kCellPitch * i + (i + 1 == m_nCount ? kLastCellLate : 0);
        flyCell(i, delay, m_frames[static_cast<size_t>(i)]->getPosition(), [this](int k) { setSlotVisible(k); },
                [this](int k) { setSlotEffect(k); });
    }
    // The wait grows with the number of cells but does not depend on their callbacks, so a kind
    // that draws nothing still gets its close button after 0.5 seconds.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f + kCellPitch * m_nCount),
                                    eng::CallFunc::create([this] { setCloseBtn(); })));
}

// There is no range test, so i has to be below m_nCount, as it is for the cells sent by
// setGachaInventory.
void PopupRandomGachaAni::setSlotVisible(int i) { m_cells[static_cast<size_t>(i)]->setVisible(true); }

void PopupRandomGachaAni::setSlotEffect(int i) {
    m_cells[static_cast<size_t>(i)]->setEquipEffect(0);
    // Only the last cell opens its detail, index 9 in a draw of ten.
    if (i + 1 != m_nCount) return;
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this, i] { setDescriptionPop(i); })));
}

void PopupRandomGachaAni::setDescriptionPop(int i) {
    openDetail(i);
    sdm()->setBackKeyLock(false);
}

void PopupRandomGachaAni::setCloseBtn() {
    if (m_pClose) return;
    addCloseButtonLater(0, closeOffset(rowsOf(m_nKind)));
}
