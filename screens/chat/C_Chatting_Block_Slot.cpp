/*
 * Builds one row from the data manager's block list: setSlot reads the name at the given row
 * index, and the button's ENDED touch leads to onUnblock. The row keeps only that index, so the
 * user number is looked up again at the moment of the unblock. Call setSlot once per row, because
 * each call adds another bar with its own label and button.
 */
#include "screens/chat/C_Chatting_Block_Slot.h"

#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/Custom_Pop.h"

C_Chatting_Block_Slot* C_Chatting_Block_Slot::create() { return eng::createWithInit<C_Chatting_Block_Slot>(); }

bool C_Chatting_Block_Slot::init() { return eng::ui::Layout::init(); }

void C_Chatting_Block_Slot::setSlot(int row) {
    m_nRow = row;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float h = 20;
    m_pBg = eng::Scale9Sprite::createWithSpriteFrameName("00_popup_cash_bar.png");
    m_pBg->setPreferredSize({150, h});
    m_pBg->setName("chat_block_bar");
    m_pBg->setPosition(75, h / 2);
    addChild(m_pBg);
    setContentSize({150, h});

    m_pNameLabel = C_FONT_SLOT::label(dm->getChattingBlockListUserName(row), 2);
    m_pNameLabel->setAnchorPoint({0, 0.5f});
    m_pNameLabel->setPosition(13, h / 2 - 1);
    m_pBg->addChild(m_pNameLabel, 2);

    m_pUnblockButton = C_Button::create("04.skill_select.png", "", "", eng::ui::TextureResType::PLIST);
    if (m_pUnblockButton) {
        m_pUnblockButton->setPosition(130, h / 2);
        m_pUnblockButton->setName("chat_unblock");
        C_FONT_SLOT::centred(m_pUnblockButton, dm->getTextData("TEXT_CHAT_UNBLOCK"), 2, false);
        m_pUnblockButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) onUnblock();
        });
        m_pBg->addChild(m_pUnblockButton, 1);
    }
}

void C_Chatting_Block_Slot::onUnblock() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The index becomes a user number here, against the list as it stands now. Once an entry is
    // gone, the indexes held by other rows may no longer match it.
    dm->removeChattingBlockList(dm->getChattingBlockListUserNum(m_nRow));
    // The rebuild frees this row: nothing of it may run afterwards.
    if (m_pLayer) m_pLayer->setUpdate();
}
