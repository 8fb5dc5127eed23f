/*
 * Fills in the automatic battle's hooks for the weekly boss selected in the store, reading its
 * number, difficulty and entries at each call. The way home opens the boss list over the main
 * scene's layer.
 */
#include "scenes/battle/BOSS_WEEK_SCENE.h"

#include "screens/boss/PopupBoss.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

eng::Scene* BOSS_WEEK_SCENE::scene() {
    eng::Scene* s = eng::Scene::create();
    if (BOSS_WEEK_SCENE* layer = create()) s->addChild(layer);
    return s;
}

BOSS_WEEK_SCENE* BOSS_WEEK_SCENE::create() { return eng::createWithInit<BOSS_WEEK_SCENE>(); }

int BOSS_WEEK_SCENE::bossNum() const { return C_DATA_MANAGER::init()->getBossWeekNum(); }
int BOSS_WEEK_SCENE::bossDifficulty() const { return C_DATA_MANAGER::init()->getBossWeekDifficulty(bossNum()); }

const C_AUTO_BATTLE_SCENE::Row& BOSS_WEEK_SCENE::row() const {
    // Built once and static, since callers hold a reference to it.
    static const Row r{"BOSS_WEEK_SCENE", "boss_week", 26, 250.0f, "TEXT_POP_WEEK_%d", false, false, 10};
    return r;
}

int BOSS_WEEK_SCENE::entriesLeft() const { return C_DATA_MANAGER::init()->getBossWeekCount(bossNum()); }

// Entries are counted per boss number, so this must use the same number as entriesLeft.
void BOSS_WEEK_SCENE::spendEntry() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setBossWeekCount(dm->getBossWeekNum(), 1);
}

eng::Scene* BOSS_WEEK_SCENE::freshScene() const { return scene(); }

void BOSS_WEEK_SCENE::openHomePopup() {
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    // One boss list on the way back: one left open under the fight goes first.
    if (Custom_Pop* stale = pm->getCheckPopup(); stale && stale->getPopIndex() == C_POPUP_MGR::POPUP_BOSS)
        pm->deletePopup(stale);
    PopupBoss::open(C_DATA_MANAGER::init()->getMainSceneLayer(), 2);
}
