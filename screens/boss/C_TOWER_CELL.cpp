#include "screens/boss/C_TOWER_CELL.h"

#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
struct Tower {
    const char* name;
    const char* picture;
    int titleKey;
};
const Tower kTowers[3] = {{"boss_tower", "ui/boss/tower_boss.jpg", 18},
                          {"dragon_tower", "ui/boss/tower_dragon.jpg", 20},
                          {"hero_tower", "ui/boss/tower_hero.jpg", 22}};
}  // namespace

void C_TOWER_CELL::setSlot(int n) {
    const Tower& t = kTowers[m_nTower];
    buildCompetition(n, {t.name, t.picture, "( %d / 3 )", getMode(), m_nTower + 1, t.titleKey});
    wire(m_pEnter, [this] { pressEnter(); });
    wire(m_pReward, [this] { pressReward(); });
    wire(m_pRanking, [this] { pressRanking(); });
}

void C_TOWER_CELL::pressEnter() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Node* hub = dm->getMainSceneLayer();
    if (!dm->isBattleOk()) return toast(hub, "TEXT_MAIN_41", 0, 2, true);
    if (dm->getCompetitionCount(getMode()) < 1) return toast(hub, "TEXT_MAIN_115", 0.5f, 3);
    // No tower fight opens from this row yet: spending the entry here would take one of the
    // day's three for nothing, so the row only says the tower is not open.
    dm->setTowerNum(m_nTower);
    toast(hub, "TEXT_MAIN_101", 0, 1);
}

void C_TOWER_CELL::pressReward() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setTowerNum(m_nTower);
    openOver(kRewardPopup, dm->getMainSceneLayer());
}

void C_TOWER_CELL::pressRanking() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setTowerNum(m_nTower);
    openOver(kRankingPopup, dm->getMainSceneLayer());
}
