/*
 * Empties the battle registries, either all the listed ones at once or just the entries drawn
 * under one scene's root, which pass through a temporary C_BATTLE_ASIDE.
 */
#include "battle/units/C_BATTLE_REGISTRIES.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_ASIDE.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"

void C_BATTLE_REGISTRIES::deleteAll() {
    C_SKILLMGR::init()->deleteAll();
    C_MON_SKILLMGR::init()->deleteAll();
    C_BULLETMGR::init()->deleteAll();
    C_GOODS_MGR::init()->deleteAll();
    C_UNITMGR::init()->deleteAll();
}

void C_BATTLE_REGISTRIES::deleteUnder(const eng::Node* root) {
    // Taken out as a covered scene's share is, and ended at once.
    C_BATTLE_ASIDE share;
    share.takeUnder(root);
    // A null root leaves the share empty, so nothing ends here.
    share.deleteAll();
}
