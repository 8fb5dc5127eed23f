/*
 * Sets up the shared arena scene as the ranked arena, the one row here whose title key is null,
 * with handlers for result, ranking and user-info file removal.
 */
#include "scenes/arena/PVP_SCENE.h"

#include "net/C_SERVER_DATA_MANAGER.h"

const C_ARENA_SCENE::Row PVP_SCENE::kRow = {
    "PVP_SCENE", "bg/bg_pvp.jpg", 15, 17, 16,
    /*ranked*/ true, /*mirror*/ false, /*endless*/ false, /*title*/ nullptr, /*entryMax*/ 10,
    /*bannerInHigh*/ true, /*bannerOutHigh*/ false,
    &C_SERVER_DATA_MANAGER::onPostPvpResultUpdate, &C_SERVER_DATA_MANAGER::onPostMyPvpRankingInfo,
    &C_SERVER_DATA_MANAGER::removePvpUserInfoJsonFile};

eng::Scene* PVP_SCENE::scene() { return arenaScene<PVP_SCENE>(); }
