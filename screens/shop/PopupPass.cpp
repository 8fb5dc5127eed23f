/*
 * Builds the shop in its pass-only form and settles confirmed offers by the tag of the confirming
 * popup: 301 to 306 are gold, 401 to 403 energy and 501 to 504 boosters.
 */
#include "screens/shop/PopupPass.h"

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

PopupPass* PopupPass::create() {
    auto* p = new PopupPass();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    // From here the autorelease pool holds the object, so the caller must add it to a parent or
    // retain it.
    p->autorelease();
    return p;
}

void PopupPass::popCallback_Ok(eng::Ref* sender) {
    auto* box = dynamic_cast<Custom_Pop*>(sender);
    // Read before deletePopup, after which box may be gone. A sender of another type gives tag 0,
    // which matches no offer.
    const int tag = box ? box->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(box);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    static const int kGoldCost[6] = {10, 100, 500, 1000, 5000, 10000};
    if (tag >= 301 && tag <= 306) {
        // Cost indices count from 0 and gold entries from 1: tag 303 costs 500 and grants entry 3.
        dm->minDia(kGoldCost[tag - 301], true);
        dm->addGold(dm->getPurchaseGoldDest(tag - 300), false);
        dm->setQuest_Daily_Value(17, tag == 305 ? 2 : 1);
    } else if (tag >= 401 && tag <= 403) {
        static const int kCost[3] = {100, 500, 1000}, kEnergy[3] = {100, 800, 2000};
        dm->minDia(kCost[tag - 401], true);
        dm->addPowerRoll(kEnergy[tag - 401]);
        dm->setIsPowerCharge(true);
    } else if (tag >= 501 && tag <= 504) {
        dm->minDia(300, true);
        switch (tag) {
            case 501: dm->setExpBooster(10); break;
            case 502: dm->setGoldBooster(10); break;
            case 503: dm->setUpgradeStoneBooster(10); break;
            default: dm->setManaStoneBooster(10); break;
        }
    }
    dm->setQuest_Daily_Value(13, 1);
}
