// The popup classes the factory can build: one case per class. A screen that lands its popup
// adds its case here; every other value gives null until then.
#include "ui/C_POPUP_MGR.h"
#include "screens/chat/PopupChatting.h"
#include "screens/chat/PopupChattingBlockList.h"
#include "screens/chat/PopupChattingChannelList.h"
#include "screens/equipment/PopupEquip.h"
#include "screens/equipment/PopupItemSellAll.h"
#include "ui/PopupBattle.h"
#include "ui/PopupBurnIn.h"
#include "ui/PopupCustom.h"
#include "ui/PopupOk.h"

Custom_Pop* C_POPUP_MGR::buildPopup(int value) {
    switch (value) {
        case POPUP_ITEM_SELL_ALL: return PopupItemSellAll::create();
        case POPUP_BURN_IN: return PopupBurnIn::create();
        case POPUP_CHATTING: return PopupChatting::create();
        case POPUP_CHATTING_BLOCK_LIST: return PopupChattingBlockList::create();
        case POPUP_CHATTING_CHANNEL_LIST: return PopupChattingChannelList::create();
        case POPUP_EQUIP: return PopupEquip::create();
        default: return nullptr;
    }
}

Custom_Pop* C_POPUP_MGR::buildMessageBox(int value, eng::Sprite* board, eng::Sprite* image) {
    switch (value) {
        case POPUP_OK: return PopupOk::create(board, image);
        case POPUP_CUSTOM: return PopupCustom::create(board, image);
        case POPUP_BATTLE: return PopupBattle::create(board, image);
        default: return nullptr;
    }
}
