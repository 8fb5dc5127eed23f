/*
 * Builds a short row for one boss stage and opens its confirmation. Stages count from 0 while
 * pictures, titles and the level lookup count from 1, so stage 0 shows boss_001.jpg.
 */
#include "screens/boss/C_Boss_Slot.h"

#include "engine/core/Log.h"
#include "screens/boss/PopupBoss.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

C_Boss_Slot* C_Boss_Slot::create() { return eng::createWithInit<C_Boss_Slot>(); }

void C_Boss_Slot::setSlot(int stage) {
    setName(eng::stringFormat("boss_%d", stage));
    setCountRule("( %d / 3 )", [stage] { return C_DATA_MANAGER::init()->getBossCount(stage); });
    buildShort(stage, eng::stringFormat("ui/boss/boss_%03d.jpg", stage + 1),
               eng::stringFormat("%d.%s", stage + 1, tx(eng::stringFormat("TEXT_POP_BOSS_%d", stage + 8)).c_str()),
               tx(eng::stringFormat("TEXT_POP_BOSS_%d", stage + 48)));
    wire(m_pEnter, [this] { pressEnter(); });
    lockBelow(requiredLevel("boss_stage", stage + 1, 37));
}

void C_Boss_Slot::pressEnter() {
    // Stored first, because the confirmation is opened without being told the stage.
    C_DATA_MANAGER::init()->setBossNum(m_nSlotNum);
    PopupBoss::openConfirmation(C_POPUP_MGR::POPUP_BOSS_ENTER);
}
