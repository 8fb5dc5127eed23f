/*
 * Fills in the raid scene's overrides for the world-boss fight and leaves the flow of the fight to
 * RAID_SCENE. The class has no fields of its own: entries, damage, quest marks and rewards are
 * read from and written to C_DATA_MANAGER, while results, ranking and the boss's hp go through
 * C_SERVER_DATA_MANAGER. Boss skills use a second manager beside the base's, so those overrides
 * handle their own manager first and then call the base.
 */
#include "scenes/raid/WORLDBOSS_SCENE.h"

#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

eng::Scene* WORLDBOSS_SCENE::scene() {
    eng::Scene* s = eng::Scene::create();
    // A layer that fails to build leaves the scene empty; the caller still gets a scene.
    if (WORLDBOSS_SCENE* layer = create()) s->addChild(layer);
    return s;
}

WORLDBOSS_SCENE* WORLDBOSS_SCENE::create() { return eng::createWithInit<WORLDBOSS_SCENE>(); }

bool WORLDBOSS_SCENE::init() {
    C_DATA_MANAGER::init()->setQuest_Story_Value(15, 1);
    return RAID_SCENE::init();
}

const C_AUTO_BATTLE_SCENE::Row& WORLDBOSS_SCENE::row() const {
    // Built on the first call and kept for the program's run, so the returned reference stays
    // valid. The 22 and 300 repeat bossCode() and bossBoxWidth() in the header and must change
    // with them.
    static const Row r =
        sharedBossRow({"WORLDBOSS_SCENE", "", 22, 300.0f, "TEXT_POP_WORLDBOSS_%d", true, false, 12}, 5);
    return r;
}

int WORLDBOSS_SCENE::entriesLeft() const { return C_DATA_MANAGER::init()->getWorldBossCount(); }

void WORLDBOSS_SCENE::spendEntry() { C_DATA_MANAGER::init()->setWorldBossCount(1); }

eng::Scene* WORLDBOSS_SCENE::freshScene() const { return scene(); }

std::string WORLDBOSS_SCENE::backgroundFile() const {
    // The raid number counts from 0 and the pictures from 1: raid 0 shows bg_raid_01.jpg.
    return eng::stringFormat("bg/bg_raid_%02d.jpg", C_DATA_MANAGER::init()->getRaidNum() + 1);
}

void WORLDBOSS_SCENE::resetDamage() { C_DATA_MANAGER::init()->resetWorldBossDamage(); }

void WORLDBOSS_SCENE::reportResult() { C_SERVER_DATA_MANAGER::init()->onPostWorldBossResultUpdate(this); }

double WORLDBOSS_SCENE::runDamage() const { return C_DATA_MANAGER::init()->getWorldBossDamage(); }

void WORLDBOSS_SCENE::requestRanking() { C_SERVER_DATA_MANAGER::init()->onPostRankListWorldBoss(this); }

Json::Value WORLDBOSS_SCENE::rankingReply() const { return C_SERVER_DATA_MANAGER::init()->getJsonRankListWorldBossCopy(); }

void WORLDBOSS_SCENE::initBossSkills(eng::Node* shakeLayer) {
    C_WORLDBOSS_SKILLMGR::init()->setShakeLayer(shakeLayer);
    RAID_SCENE::initBossSkills(shakeLayer);
}

void WORLDBOSS_SCENE::stopBossSkills() {
    C_WORLDBOSS_SKILLMGR::init()->stopAllSkill();
    RAID_SCENE::stopBossSkills();
}

std::string WORLDBOSS_SCENE::titleKey() const {
    return eng::stringFormat("TEXT_POP_WORLDBOSS_%d", C_DATA_MANAGER::init()->getWorldBossNum() + 1);
}

void WORLDBOSS_SCENE::setGroceryPop() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Must run before the amounts are read. They are then held in locals, so the log, the payments
    // and the boxes all use the same numbers.
    dm->resetRewardWorldBossInfo();
    const int mythril = dm->getWorldBossRewardMythril(), dia = dm->getWorldBossDia();
    const int special = dm->getWorldBossRewardSpecialGrocery();
    const std::string format = dm->getTextData("TEXT_POP_WORLDBOSS_17");
    dm->setRewardWorldBossSpecailGroceryEA(special);
    eng::log("world boss reward: damage %.0f, %d diamonds, %d mythril, %d special", runDamage(), dia, mythril, special);
    auto icon = [dm](int material) {
        const char* frame = dm->getXmlGameData("grocery", material, 12);
        // A std::string must not be built from a null pointer, so a missing frame name becomes an
        // empty one.
        return std::string(frame ? frame : "");
    };
    auto told = [dm, &format](const char* name, int n) { return C_TEXT_FORMAT::format(format, {dm->getTextData(name), n}); };
    dm->addDia(dia, false);
    rewardBox("popup_top_diamond.png", C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_246"), {dia}), 0.1f);
    dm->setGroceryValue(8, mythril);
    rewardBox(icon(8), told("TEXT_GROCERY_8", mythril), 0.8f);
    dm->setGroceryValue(23, special);
    rewardBox(icon(23), told("TEXT_GROCERY_23", special), 1.6f);
    if (dm->getQuest_Daily_Value(2) <= 4) dm->setQuest_Daily_Value(2, 1);
    dm->setQuest_Story_Value(16, 1);
}

void WORLDBOSS_SCENE::payTicketBonus() { C_DATA_MANAGER::init()->payFightBonus(12); }

double WORLDBOSS_SCENE::startHp() const {
    const Json::Value hp = C_SERVER_DATA_MANAGER::init()->getJsonWorldBossCopy()["hp"];
    // A missing hp, or one sent as text, gives 0; asDouble() would throw on text.
    return hp.isNumeric() ? hp.asDouble() : 0.0;
}

void WORLDBOSS_SCENE::addRunDamage(double d) { C_DATA_MANAGER::init()->setWorldBossDamage(d); }
