#include "scenes/battle/BOSS_GUILD_SCENE.h"

#include "core/C_SOUND_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/Custom_Pop.h"

using namespace C_SCREEN_PARTS;

eng::Scene* BOSS_GUILD_SCENE::scene() {
    eng::Scene* s = eng::Scene::create();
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
    const eng::Size w = winSize();
    const std::string name = text(eng::stringFormat("TEXT_POP_GUILD_BOSS_%d", m_nBoss + 1));
    addLabel(this, eng::stringFormat("Guild Boss %02d  %s", m_nBoss + 1, name.c_str()), 4, {w.width / 2, w.height - 18})
        ->setName("boss_label");
    addLabel(this, eng::stringFormat("Difficulty %d", m_nDifficulty), 3, {w.width / 2, w.height - 36})
        ->setName("difficulty_label");
    addLabel(this, m_bTraining ? "Training" : "Entry", 3, {w.width / 2, w.height - 52})->setName("training_label");
    m_pLeave = addButton(this, "button_short_off.png", {w.width - 50, w.height - 24}, [this] { popCallback_Ok(m_pLeave); },
                         kLeaveTag);
    if (m_pLeave) {
        m_pLeave->setName("leave_button");
        addCaption(m_pLeave, "Leave", 3);
    }
    return true;
}

int BOSS_GUILD_SCENE::bossNum() const { return C_DATA_MANAGER::init()->getBossGuildNum(); }
int BOSS_GUILD_SCENE::bossDifficulty() const { return C_DATA_MANAGER::init()->getBossGuildDifficulty(bossNum()); }

const C_AUTO_BATTLE_SCENE::Row& BOSS_GUILD_SCENE::row() const {
    static const Row r{"BOSS_GUILD_SCENE", "boss_guild", 27, 120.0f, "TEXT_POP_GUILD_BOSS_%d"};
    return r;
}

void BOSS_GUILD_SCENE::popCallback_Ok(eng::Ref* sender) {
    // The fight's own popups (the pause popup) report themselves.
    if (dynamic_cast<Custom_Pop*>(sender)) return C_AUTO_BATTLE_SCENE::popCallback_Ok(sender);
    auto* node = dynamic_cast<eng::Node*>(sender);
    const int tag = node ? node->getTag() : 0;
    eng::log("TagNum %d", tag);
    if (tag == kLeaveTag) goHome();
}

void BOSS_GUILD_SCENE::goHome() {
    // A second tap before the pop has run must not open a second guild screen.
    if (m_bLeaving) return;
    C_AUTO_BATTLE_SCENE::goHome();
    C_SOUND_MGR::getInstance()->playBgm(kReturnMusic, true, true, 1.0f);
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    // One guild screen on the way back: one left open under the fight goes first.
    if (Custom_Pop* stale = pm->getCheckPopup(); stale && stale->getPopIndex() == C_POPUP_MGR::POPUP_GUILD)
        pm->deletePopup(stale);
    Custom_Pop* screen = pm->createPopup(C_POPUP_MGR::POPUP_GUILD);
    if (!screen) return;
    screen->showPopup(C_DATA_MANAGER::init()->getMainSceneLayer());
    screen->setTab(2);
    pm->setCheckPopup(screen);
}

int BOSS_GUILD_SCENE::entriesLeft() const { return C_DATA_MANAGER::init()->getBossGuildCount(bossNum()); }

void BOSS_GUILD_SCENE::setClearPop() {
    if (!m_bTraining) C_SERVER_GUILD_MANAGER::init()->onPost_Guild_BossClear(bossDifficulty());
    C_AUTO_BATTLE_SCENE::setClearPop();
}

void BOSS_GUILD_SCENE::gameOver(eng::Ref* sender) {
    C_AUTO_BATTLE_SCENE::gameOver(sender);
    if (m_bTraining) return;
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    server->onPostUserDataUpdate(C_DATA_MANAGER::init()->getMainSceneLayer());
    server->onHttpPostUserDataAutoSave();
}

void BOSS_GUILD_SCENE::resultShown() {
    if (!m_bTraining) C_SERVER_DATA_MANAGER::init()->onPostUserDataUpdate(C_DATA_MANAGER::init()->getMainSceneLayer());
}
