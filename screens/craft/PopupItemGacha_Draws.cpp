// The draws behind the draw shop's buttons: room, then price, then the spend, the draw request
// and the result popup. No server is asked; the result popup writes the save file when it has
// made the draws.
#include "engine/anim/SkeletonNode.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/craft/PopupItemGacha.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/Custom_Pop.h"

namespace {

C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }

// Free item numbers of the current hero: what the generator can still fill. (The item list
// would undercount after a screen emptied it, and a draw refused after the price was taken
// would lose the price.)
int freeItemPlaces() {
    C_ITEM_MGR* im = C_ITEM_MGR::init();
    return im ? im->getBlankItemCount(sdm()->getCharacterType()) : 0;
}

int freeRunePlaces() {
    C_STONE_MGR* sm = C_STONE_MGR::init();
    return sm ? sm->getBlankStoneCount() : 0;
}

}  // namespace

int PopupItemGacha::priceOf(int tab, int box, int amount, int currency) {
    const bool rune = tab == 4;
    const bool ten = amount == 10;
    if (currency == KEYS) return rune ? (ten ? 100 : 10) : (ten ? 10 : 1);
    if (box == SILVER) return rune ? (ten ? 2700 : 300) : (ten ? 270 : 30);
    return rune ? (ten ? 4500 : 500) : (ten ? 450 : 50);
}

void PopupItemGacha::toast(const std::string& key) {
    C_DATA_MANAGER* dm = sdm();
    if (C_SimplePop_Slot* t = C_SIMPLEPOP_MGR::init()->createSlot())
        t->setSlot(dm->getMainSceneLayer(), "", dm->getTextData(key), 0, 1, 0, 0);
}

void PopupItemGacha::openDraw(int type, int grade, int amount) {
    C_DATA_MANAGER* dm = sdm();
    dm->setGachaType(type);
    dm->setGachaGradeType(grade);
    dm->setGachaValueType(amount);
    if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_ITEM_GACHA_ANI))
        p->showPopup(dm->getMainSceneLayer());
}

void PopupItemGacha::onPaidDraw(int tab, int box, int amount, int currency) {
    C_DATA_MANAGER* dm = sdm();
    // A single draw needs two free places and ten draws eleven: the room test is strict.
    if ((needsEquipmentRoom(tab) && freeItemPlaces() <= amount) || (needsRuneRoom(tab) && freeRunePlaces() <= amount)) {
        toast("TEXT_NOT_ENOUGH_INVENTORY");
        return;
    }
    const int price = priceOf(tab, box, amount, currency);
    if (currency == DIAMONDS) {
        if (dm->getDia() < price) {
            toast("NOT_ENOUGH_DIA");
            return;
        }
        dm->minDia(price, false);
    } else {
        const int keys = box == SILVER ? dm->getKeySilver() : dm->getKeyGold();
        if (keys < price) {
            toast("TEXT_NOT_ENOUGH_KEY");
            return;
        }
        if (box == SILVER) dm->setKeySilver(-price, false);
        else dm->setKeyGold(-price, false);
    }
    openDraw(tab + 1, box + 1, amount);
    if (currency == KEYS) setUpdate();
    else if (tab == 3) dm->setQuest_Daily_Value(12, 1);
}

void PopupItemGacha::onFreeDraw(int t) {
    C_DATA_MANAGER* dm = sdm();
    // Every free draw, the card one too, asks for the room of one equipment draw.
    if (freeItemPlaces() <= 1) {
        toast("TEXT_NOT_ENOUGH_INVENTORY");
        return;
    }
    if (dm->getIsGachaFree(t)) return;
    if (eng::SkeletonNode* mark = getEffectSkeleton()) mark->setVisible(false);
    dm->setIsGachaFree(t, true);
    setFreeGachaBtnUpdate();
    openDraw(t + 1, 1, 1);
}
