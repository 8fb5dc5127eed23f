/*
 * Sets up the shared arena scene as the endless arena: unranked, entry maximum 50, both banner
 * flags high, and its own handlers for results, ranking and removal of the user-info file.
 */
#include "scenes/arena/PVP_INFINITY_SCENE.h"

#include "net/C_SERVER_DATA_MANAGER.h"

const C_ARENA_SCENE::Row PVP_INFINITY_SCENE::kRow = {
    "PVP_INFINITY_SCENE", "bg/bg_pvp_infinity.jpg", 50, 52, 51,
    /*ranked*/ false, /*mirror*/ false, /*endless*/ true, "TEXT_POP_COMPETITION_12", /*entryMax*/ 50,
    /*bannerInHigh*/ true, /*bannerOutHigh*/ true,
    &C_SERVER_DATA_MANAGER::onPostPvpInfinityResultUpdate, &C_SERVER_DATA_MANAGER::onPostMyPvpInfinityRankingInfo,
    &C_SERVER_DATA_MANAGER::removePvpInfinityUserInfoJsonFile};

eng::Scene* PVP_INFINITY_SCENE::scene() { return arenaScene<PVP_INFINITY_SCENE>(); }
