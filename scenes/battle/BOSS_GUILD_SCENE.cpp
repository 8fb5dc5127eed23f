/*
 * Fills in the automatic battle's hooks for the guild boss selected in the store. The boss, its
 * difficulty and the remaining entries are read from the store at each call, while init keeps its
 * own copy of the practice flag. That flag decides the server traffic: a practice run sends
 * neither the clear report nor the user data from here.
 */
#include "scenes/battle/BOSS_GUILD_SCENE.h"

#include "engine/core/Log.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

eng::Scene* BOSS_GUILD_SCENE::scene() {
    eng::Scene* s = eng::Scene::create();
    // If the layer can't be made, the caller still gets a scene, only an empty one.
    if (BOSS_GUILD_SCENE* layer = create()) s->addChild(layer);
    return s;
}

BOSS_GUILD_SCENE* BOSS_GUILD_SCENE::create() { return eng::createWithInit<BOSS_GUILD_SCENE>(); }

bool BOSS_GUILD_SCENE::init() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!C_AUTO_BATTLE_SCENE::init()) return false;
    m_nBoss = dm->getBossGuildNum();
    m_nDifficulty = dm->getBossGuildDifficulty(m_nBoss);
    m_bTraining = dm->getIsGuildTraining();
    eng::log("guild boss %d, difficulty %d, training %d", m_nBoss, m_nDifficulty, m_bTraining ? 1 : 0);
    return true;
}

// Reads the store and not m_nBoss, which is still 0 while the base init runs.
int BOSS_GUILD_SCENE::bossNum() const { return C_DATA_MANAGER::init()->getBossGuildNum(); }
int BOSS_GUILD_SCENE::bossDifficulty() const { return C_DATA_MANAGER::init()->getBossGuildDifficulty(bossNum()); }

const C_AUTO_BATTLE_SCENE::Row& BOSS_GUILD_SCENE::row() const {
    // Static because the caller gets a reference, which must outlive the call.
    static const Row r{"BOSS_GUILD_SCENE", "boss_guild", 27, 120.0f, "TEXT_POP_GUILD_BOSS_%d", true, true, 11};
    return r;
}

void BOSS_GUILD_SCENE::openHomePopup() {
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    // One guild screen on the way back: one left open under the fight goes first.
    if (Custom_Pop* stale = pm->getCheckPopup(); stale && stale->getPopIndex() == C_POPUP_MGR::POPUP_GUILD)
        pm->deletePopup(stale);
    Custom_Pop* screen = pm->createPopup(C_POPUP_MGR::POPUP_GUILD);
    if (!screen) return;
    screen->showPopup(C_DATA_MANAGER::init()->getMainSceneLayer());
    screen->setTab(2);
    // Registers the new screen as the check popup, which is where the next call looks for a stale
    // one.
    pm->setCheckPopup(screen);
    C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Info();
}

void BOSS_GUILD_SCENE::spendEntry() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setBossGuildCount(dm->getBossGuildNum(), 1);
}

eng::Scene* BOSS_GUILD_SCENE::freshScene() const { return scene(); }

int BOSS_GUILD_SCENE::entriesLeft() const { return C_DATA_MANAGER::init()->getBossGuildCount(bossNum()); }

void BOSS_GUILD_SCENE::setClearPop() {
    if (!m_bTraining) C_SERVER_GUILD_MANAGER::init()->onPost_Guild_BossClear(bossDifficulty());
    C_AUTO_BATTLE_SCENE::setClearPop();
}

void BOSS_GUILD_SCENE::gameOver(eng::Ref* sender) {
    // m_bTraining is read after the base teardown, so that teardown must leave this object alive.
    C_AUTO_BATTLE_SCENE::gameOver(sender);
    if (m_bTraining) return;
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    server->onPostUserDataUpdate(C_DATA_MANAGER::init()->getMainSceneLayer());
    server->onHttpPostUserDataAutoSave();
}

void BOSS_GUILD_SCENE::resultShown() {
    // An entry sends its user data here and again in gameOver.
    if (!m_bTraining) C_SERVER_DATA_MANAGER::init()->onPostUserDataUpdate(C_DATA_MANAGER::init()->getMainSceneLayer());
}
