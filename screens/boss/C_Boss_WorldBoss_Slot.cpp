/*
 * Fills a tall row for a world boss and opens its three popups. The boss number picks the picture,
 * texts and required level, while the reward icons are fixed. Each press stores that number in the
 * data manager before it opens a popup, since the popup is opened by id alone.
 */
#include "screens/boss/C_Boss_WorldBoss_Slot.h"

#include "engine/core/Log.h"
#include "screens/boss/PopupBoss.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

C_Boss_WorldBoss_Slot* C_Boss_WorldBoss_Slot::create() { return eng::createWithInit<C_Boss_WorldBoss_Slot>(); }

void C_Boss_WorldBoss_Slot::setSlot(int boss) {
    setName(eng::stringFormat("worldboss_%d", boss));
    // Captures no boss number, because the data manager keeps one entry count for the world boss
    // fights as a whole; several rows would all show the same figure.
    setCountRule("( %d / 2 )", [] { return C_DATA_MANAGER::init()->getWorldBossCount(); });
    TallLook look;
    look.picture = eng::stringFormat("ui/boss/worldboss_%03d.jpg", boss + 1);
    look.title = eng::stringFormat("%d.%s", boss + 1, tx(eng::stringFormat("TEXT_POP_WORLDBOSS_%d", boss + 1)).c_str());
    look.subtitle = tx(eng::stringFormat("TEXT_POP_WORLDBOSS_%d", boss + 6));
    look.enterCaption = tx("TEXT_POP_BOSS_7");
    look.rewardCaption = tx("TEXT_MAIN_284");
    look.rankingCaption = tx("TEXT_MAIN_283");
    look.rewardIcons = {"grocery_008.png", "grocery_023.png"};
    look.notice = tx("TEXT_POP_WORLDBOSS_25");
    buildTall(boss, look);
    wire(m_pEnter, [this] { pressEnter(); });
    wire(m_pReward, [this] { pressReward(); });
    wire(m_pRanking, [this] { pressRanking(); });
    lockBelow(requiredLevel("worldboss_list", boss + 1, 4));
}

void C_Boss_WorldBoss_Slot::pressEnter() {
    // Comes first so that the confirmation finds this row's boss selected, not the one from an
    // earlier press.
    C_DATA_MANAGER::init()->setWorldBossNum(m_nSlotNum);
    PopupBoss::openConfirmation(C_POPUP_MGR::POPUP_WORLD_BOSS_ENTER);
}

void C_Boss_WorldBoss_Slot::pressReward() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Needed for the reward table too: looking at rewards changes the selected world boss just as
    // entering does.
    dm->setWorldBossNum(m_nSlotNum);
    openOver(C_POPUP_MGR::POPUP_WORLD_BOSS_REWARD, dm->getMainSceneLayer());
}

void C_Boss_WorldBoss_Slot::pressRanking() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setWorldBossNum(m_nSlotNum);
    openOver(C_POPUP_MGR::POPUP_WORLD_BOSS_RANKING, dm->getMainSceneLayer());
}
