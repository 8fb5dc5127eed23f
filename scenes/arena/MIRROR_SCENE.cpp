/*
 * Fills in the settings that turn the shared arena scene into the mirror fight: unranked, entry
 * maximum 10, and no file-removal handler, hence the null last entry.
 */
#include "scenes/arena/MIRROR_SCENE.h"

#include "net/C_SERVER_DATA_MANAGER.h"

const C_ARENA_SCENE::Row MIRROR_SCENE::kRow = {
    "MIRROR_SCENE", "bg/bg_pvp_mirror.jpg", 40, 42, 41,
    /*ranked*/ false, /*mirror*/ true, /*endless*/ false, "TEXT_POP_COMPETITION_1", /*entryMax*/ 10,
    /*bannerInHigh*/ false, /*bannerOutHigh*/ false,
    &C_SERVER_DATA_MANAGER::onPostPvpMirrorResultUpdate, &C_SERVER_DATA_MANAGER::onPostMyPvpMirrorRankingInfo,
    nullptr};

eng::Scene* MIRROR_SCENE::scene() { return arenaScene<MIRROR_SCENE>(); }
