/*
 * Runs one arena's row from a two-entry table, so both arenas share this code and differ only by
 * m_nArena. Building the row binds its three buttons to the press methods. Each press looks up the
 * popup or the server call for its arena and aims it at the hub's main scene layer.
 */
#include "screens/boss/C_ARENA_CELL.h"

#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
struct Arena {
    const char* name;
    const char* picture;
    const char* countFormat;
    int titleKey;
    int rewardPopup;
    int rankingPopup;
};
// Indexed by m_nArena without a range check, so an arena number must be 0 or 1. Arena 1, for
// instance, opens popup 100 for rewards and 102 for ranking.
const Arena kArenas[2] = {{"endless_arena", "ui/boss/pvp_001.jpg", "( %d / 50 )", 12, 99, 101},
                          {"mirror_arena", "ui/boss/pvp_002.jpg", "( %d / 10 )", 14, 100, 102}};
}  // namespace

void C_ARENA_CELL::setSlot(int n) {
    const Arena& a = kArenas[m_nArena];
    buildCompetition(n, {a.name, a.picture, a.countFormat, m_nArena, m_nArena + 1, a.titleKey});
    wire(m_pEnter, [this] { pressEnter(); });
    wire(m_pReward, [this] { pressReward(); });
    wire(m_pRanking, [this] { pressRanking(); });
}

void C_ARENA_CELL::pressEnter() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Node* hub = dm->getMainSceneLayer();
    if (!dm->isBattleOk()) return toast(hub, "TEXT_MAIN_41", 0, 2, true);
    if (dm->getCompetitionCount(m_nArena) < 1) return toast(hub, "TEXT_MAIN_115", 0.5f, 3);
    // Tested after the two refusals, so their toasts still show while a request is on its way, and
    // a refused press never takes the lock.
    if (dm->getBtnTouchLock()) return;
    dm->setBtnTouchLock(true);
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    if (m_nArena == 0)
        server->onPostPvpInfinityUserInfo(hub);
    else
        server->onPostPvpMirrorStart(hub);
}

void C_ARENA_CELL::pressReward() { openOver(kArenas[m_nArena].rewardPopup, C_DATA_MANAGER::init()->getMainSceneLayer()); }

void C_ARENA_CELL::pressRanking() {
    eng::Node* hub = C_DATA_MANAGER::init()->getMainSceneLayer();
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    if (m_nArena == 0)
        server->onPostMyPvpInfinityRankingInfo(hub);
    else
        server->onPostMyPvpMirrorRankingInfo(hub);
    // Opens straight after the request is posted, without looking at its outcome.
    openOver(kArenas[m_nArena].rankingPopup, hub);
}
