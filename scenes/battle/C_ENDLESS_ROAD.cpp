/*
 * Carries the setup popup from opening to answer: openSetup hangs a callback on it, and answer
 * closes it and turns its tag into a start or a reset. A reset has two halves: reset reads the
 * payout and clears the climb, then payReset adds that sum over time. reset itself credits
 * nothing, so its return value is left to the caller to pay.
 */
#include "scenes/battle/C_ENDLESS_ROAD.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

using namespace eng;

Custom_Pop* C_ENDLESS_ROAD::openSetup(Node* hubLayer) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!hubLayer) return nullptr;
    const Size w = Director::getInstance()->getWinSize();
    if (!dm->isBattleOk()) {
        dm->setSimplePopup(hubLayer, Vec2(w.width / 2, w.height / 2), 200, 40, dm->getTextData("TEXT_MAIN_41"), 1.0f, 8, 0);
        return nullptr;
    }
    dm->getIsServerConnect();
    Custom_Pop* setup = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_INFINITY);
    if (!setup) return nullptr;
    setup->showPopup(hubLayer);
    // The answer may arrive after the hub is gone; the handle then yields null and the answer is
    // dropped.
    WeakHandle<Node> hub(hubLayer);
    setup->setCallBackFunc([hub](Ref* sender) {
        if (Node* layer = hub.get()) answer(sender, layer);
    });
    return setup;
}

void C_ENDLESS_ROAD::answer(Ref* sender, Node* hubLayer) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    const int tag = popup ? popup->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    // The tag is copied out before this, so nothing below needs the popup any more.
    if (popup) C_POPUP_MGR::init()->deletePopup(popup);
    if (tag == kStartTag || tag == kStartUnsavedTag) {
        start(hubLayer);
    } else if (tag == kResetTag) {
        payReset(hubLayer, reset());
    }
}

bool C_ENDLESS_ROAD::start(Node* hubLayer) { return BATTLE_SCENE::startFromHub(hubLayer); }

double C_ENDLESS_ROAD::reset() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const double payout = dm->getSoulStoneValueFromReset();
    dm->setInfinityStageReset();
    return payout;
}

void C_ENDLESS_ROAD::payReset(Node* layer, double payout) {
    if (!layer) return;
    // A payout of 500 goes out as 20 additions of 25.
    auto step = [payout] { C_DATA_MANAGER::init()->addSoulStone(payout / kResetStones, false); };
    layer->runAction(Repeat::create(Sequence::create(DelayTime::create(0.05f), CallFunc::create(step)), kResetStones));
    // The last addition falls at about 20 * 0.05 = 1 s, so a save at 2 s comes after the full sum.
    layer->runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([] { C_DATA_MANAGER::init()->saveSoulStone(true); })));
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const Size w = Director::getInstance()->getWinSize();
    dm->setSimplePopup(layer, Vec2(w.width / 2, w.height / 2), 200, 40, dm->getTextData("TEXT_MAIN_121"), 1.5f, 8, 0);
}
