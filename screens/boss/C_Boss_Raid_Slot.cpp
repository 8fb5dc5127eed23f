/*
 * Fills a tall row for one raid and opens its three popups. The raid number picks the picture,
 * texts, icon and required level. The popups are opened without that number, so every press first
 * writes it to the data manager, the state both sides share.
 */
#include "screens/boss/C_Boss_Raid_Slot.h"

#include "engine/core/Log.h"
#include "screens/boss/PopupBoss.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

C_Boss_Raid_Slot* C_Boss_Raid_Slot::create() { return eng::createWithInit<C_Boss_Raid_Slot>(); }

void C_Boss_Raid_Slot::setSlot(int raid) {
    setName(eng::stringFormat("raid_%d", raid));
    // Captures the raid by value and asks the data manager on each call, so the count is not
    // frozen at the moment the row is built.
    setCountRule("( %d / 2 )", [raid] { return C_DATA_MANAGER::init()->getRaidCount(raid); });
    TallLook look;
    look.picture = eng::stringFormat("ui/boss/raid_%03d.jpg", raid + 1);
    look.title = eng::stringFormat("%d.%s", raid + 1, tx(eng::stringFormat("TEXT_POP_RAID_%d", raid + 1)).c_str());
    // Titles and subtitles share one key family, five apart: raid 0 uses TEXT_POP_RAID_1 and
    // TEXT_POP_RAID_6, raid 2 uses 3 and 8.
    look.subtitle = tx(eng::stringFormat("TEXT_POP_RAID_%d", raid + 6));
    look.enterCaption = tx("TEXT_POP_BOSS_7");
    look.rewardCaption = tx("TEXT_MAIN_284");
    look.rankingCaption = tx("TEXT_MAIN_283");
    look.rewardIcons = {"grocery_008.png", eng::stringFormat("grocery_%03d.png", raid + 18)};
    look.notice = tx("TEXT_POP_RAID_25");
    buildTall(raid, look);
    wire(m_pEnter, [this] { pressEnter(); });
    wire(m_pReward, [this] { pressReward(); });
    wire(m_pRanking, [this] { pressRanking(); });
    lockBelow(requiredLevel("raid_list", raid + 1, 4));
}

void C_Boss_Raid_Slot::pressEnter() {
    // Must come before the popup opens, which gets only its own id from here; otherwise the data
    // manager would still name the raid pressed before.
    C_DATA_MANAGER::init()->setRaidNum(m_nSlotNum);
    PopupBoss::openConfirmation(C_POPUP_MGR::POPUP_RAID_ENTER);
}

void C_Boss_Raid_Slot::pressReward() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setRaidNum(m_nSlotNum);
    openOver(C_POPUP_MGR::POPUP_RAID_REWARD, dm->getMainSceneLayer());
}

void C_Boss_Raid_Slot::pressRanking() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setRaidNum(m_nSlotNum);
    openOver(C_POPUP_MGR::POPUP_RAID_RANKING, dm->getMainSceneLayer());
}
