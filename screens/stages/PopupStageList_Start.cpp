// The stage list's answers to its children: the entry's enter (energy, boosters, the daily
// quest and the push of the loading scene) and an energy purchase.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "screens/stages/PopupStageList.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_STAGE_PARTS;

namespace {
// The boosters in the order they are used: each is taken once when switched on and in stock.
struct Booster {
    bool (C_DATA_MANAGER::*inUse)() const;
    int (C_DATA_MANAGER::*count)() const;
    void (C_DATA_MANAGER::*add)(int);
};
const Booster kBoosters[4] = {
    {&C_DATA_MANAGER::getIsExpBooster, &C_DATA_MANAGER::getExpBooster, &C_DATA_MANAGER::setExpBooster},
    {&C_DATA_MANAGER::getIsGoldBooster, &C_DATA_MANAGER::getGoldBooster, &C_DATA_MANAGER::setGoldBooster},
    {&C_DATA_MANAGER::getIsUpgradeStoneBooster, &C_DATA_MANAGER::getUpgradeStoneBooster,
     &C_DATA_MANAGER::setUpgradeStoneBooster},
    {&C_DATA_MANAGER::getIsManaStoneBooster, &C_DATA_MANAGER::getManaStoneBooster,
     &C_DATA_MANAGER::setManaStoneBooster},
};

constexpr double kEnergyCap = 100;
}  // namespace

void PopupStageList::popCallback_Ok(eng::Ref* sender) {
    auto* child = dynamic_cast<Custom_Pop*>(sender);
    const int tag = child ? child->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (tag == 10) {
        if (!startBattle()) return;
    } else if (tag == 20) {
        buyEnergy(this);
    }
    if (child) C_POPUP_MGR::init()->deletePopup(child);
}

bool PopupStageList::startBattle() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    auto refuse = [dm](const char* key) { refusalBox(dm->getMainSceneLayer(), text(key)); };
    if (!dm->isBattleOk()) {
        refuse("TEXT_MAIN_41");
        return false;
    }
    if (dm->getPowerRoll() < kEntryEnergy) {
        refuse("TEXT_KINGDOM_STAGE_36");
        return false;
    }
    dm->minPowerRoll(kEntryEnergy);
    if (dm->getPowerRoll() < kEnergyCap) dm->restartPowerChargeClock();
    for (const Booster& b : kBoosters)
        if ((dm->*b.inUse)() && (dm->*b.count)() >= 1) (dm->*b.add)(-1);
    // Pushed from an action, after this handler has closed the entry.
    runAction(eng::Sequence::create(eng::CallFunc::create([this] { pushScene(); })));
    if (dm->getQuest_Daily_Value(7) <= 2) dm->setQuest_Daily_Value(7, 1);
    return true;
}

void PopupStageList::pushScene() { pushStageLoading(); }
