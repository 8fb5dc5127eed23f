#include "scenes/raid/WORLDBOSS_SCENE.h"

#include "engine/core/Log.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

eng::Scene* WORLDBOSS_SCENE::scene() {
    eng::Scene* s = eng::Scene::create();
    if (WORLDBOSS_SCENE* layer = create()) s->addChild(layer);
    return s;
}

WORLDBOSS_SCENE* WORLDBOSS_SCENE::create() { return eng::createWithInit<WORLDBOSS_SCENE>(); }

bool WORLDBOSS_SCENE::init() {
    C_DATA_MANAGER::init()->setQuest_Story_Value(15, 1);
    return RAID_SCENE::init();
}

const C_AUTO_BATTLE_SCENE::Row& WORLDBOSS_SCENE::row() const {
    static const Row r = [] {
        Row x{"WORLDBOSS_SCENE", "", 22, 300.0f, "TEXT_POP_WORLDBOSS_%d", true, false, 12};
        x.bossAfter = 2.0f;
        x.bossLag = 1.0f;
        x.checkEvery = 0.5f;
        x.music = "sounds/bg_pvp.mp3";
        x.nowPosition = 5;
        x.bossAtStart = true;
        return x;
    }();
    return r;
}

int WORLDBOSS_SCENE::entriesLeft() const { return C_DATA_MANAGER::init()->getWorldBossCount(); }

void WORLDBOSS_SCENE::spendEntry() { C_DATA_MANAGER::init()->setWorldBossCount(1); }

eng::Scene* WORLDBOSS_SCENE::freshScene() const { return scene(); }

std::string WORLDBOSS_SCENE::backgroundFile() const {
    return eng::stringFormat("bg/bg_raid_%02d.jpg", C_DATA_MANAGER::init()->getRaidNum() + 1);
}

void WORLDBOSS_SCENE::resetDamage() { C_DATA_MANAGER::init()->resetWorldBossDamage(); }

void WORLDBOSS_SCENE::fightEnded(bool) { C_SERVER_DATA_MANAGER::init()->onPostWorldBossResultUpdate(this); }

void WORLDBOSS_SCENE::requestRanking() { C_SERVER_DATA_MANAGER::init()->onPostRankListWorldBoss(this); }

Json::Value WORLDBOSS_SCENE::rankingReply() const { return C_SERVER_DATA_MANAGER::init()->getJsonRankListWorldBossCopy(); }
