/*
 * Fills the shared frame's page with one row per blocked player, counted by C_DATA_MANAGER. The
 * page is built once, while its rows are thrown away and rebuilt on each update, which keeps row
 * indices matched to the store.
 */
#include "screens/chat/PopupChattingBlockList.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Scale9Sprite.h"
#include "screens/chat/C_Chatting_Block_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

namespace {
// The store's 30 rows of 20 points, 2 apart, fill it exactly.
constexpr float kInnerHeight = 660;
}  // namespace

PopupChattingBlockList* PopupChattingBlockList::create() { return eng::createWithInit<PopupChattingBlockList>(); }

void PopupChattingBlockList::initList() {
    buildPage();
    buildRows();
}

void PopupChattingBlockList::setUpdate() {
    // Before initList has built the page there is nothing to refill.
    if (!m_pPage) return;
    // Old rows go first, or the new ones would be stacked on them.
    m_pPage->removeAllChildrenWithCleanup(true);
    buildRows();
}

void PopupChattingBlockList::buildRows() {
    const float v = m_pPage->getContentSize().width;
    m_pPage->setInnerContainerSize({v, kInnerHeight});
    const int rows = C_DATA_MANAGER::init()->getChattingBlockListTotalCount();
    for (int i = 0; i < rows; ++i) {
        C_Chatting_Block_Slot* row = C_Chatting_Block_Slot::create();
        if (!row) continue;
        row->setLayer(this);
        row->setSlot(i);
        const float c = row->getSlot()->getContentSize().height;
        // Rows hang from the top edge: with a row height of 20, row 0 sits at 640, row 1 at 618
        // and row 29 at 2.
        row->setPosition(15, kInnerHeight - (c + (c + 2) * static_cast<float>(i)));
        m_pPage->addChild(row);
    }
}

void PopupChattingBlockList::popCallback_Ok(eng::Ref* sender) {
    auto* child = dynamic_cast<Custom_Pop*>(sender);
    eng::log("TagNum %d", child ? child->getTagNum() : 0);
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(child);
}

void PopupChattingBlockList::onClose() {
    C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance();
    if (!mgr) return;
    if (eng::Node* lobby = mgr->getLobbyLayer()) lobby->setVisible(true);
    // Comes last, as nothing of this list may be used after it.
    mgr->deletePopup(this);
}
