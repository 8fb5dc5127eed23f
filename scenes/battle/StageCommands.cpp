/*
 * Lets the command channel enter a battle from the hub and report on the battle that is running.
 * The two entering commands check their arguments and that the hub is the running layer, and only
 * then write the selection to the game-state store and push a scene. A handler answers with an
 * error text, or with an empty string on success, and puts its result into the JSON it was given.
 * The `stage` command and the dump section of the same name both call stageSection, so they show
 * the same data.
 */
#include "scenes/battle/StageCommands.h"

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/ProgressTimer.h"
#include "scenes/battle/DAY_DUNGEON_SCENE.h"
#include "scenes/raid/RAID_SCENE_TEST.h"
#include "scenes/battle/INTRO_BATTLE_SCENE.h"
#include "scenes/battle/Stage_Loading_Scene.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace {

// The running scene's first layer while no fade runs.
eng::Node* runningLayer() {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* s = d->getRunningScene();
    // front() needs at least one child, so the empty test has to come before it. Both entering
    // commands refuse on null, which keeps them from pushing a scene in the middle of a fade.
    if (!s || d->isTransitionRunning() || s->getChildren().empty()) return nullptr;
    return s->getChildren().front();
}

// [x, y] of the unit's hit box on the character layer, null without a unit.
Json::Value position(C_UNIT* u) {
    // A default Json::Value is JSON null, so a unit without a sprite can be told apart from one
    // standing at [0, 0].
    if (!u || !u->getSprite()) return Json::Value();
    Json::Value p(Json::arrayValue);
    p.append(u->getSprite()->getPositionX());
    p.append(u->getSprite()->getPositionY());
    return p;
}

// How many cards the open card choice offers (0 while none is open): a battle-card pickup holds
// the battle until one is taken, without the scene's pause flag.
int offeredCards() {
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    if (!popups) return 0;
    for (Custom_Pop* p : popups->getPopupList()) {
        // Only the first popup of the card-select kind is counted; other popups in the list are
        // passed over.
        if (!p || p->getPopIndex() != C_POPUP_MGR::POPUP_CARD_SELECT) continue;
        // Cards are looked up as card_0, card_1 and card_2, and the count stops at the first
        // missing name: with card_0 and card_1 present, n ends at 2.
        int n = 0;
        while (n < 3 && p->getChildByName(eng::stringFormat("card_%d", n))) ++n;
        return n;
    }
    return 0;
}

// Gives an empty object when the running scene's first layer is not a TEST_SCENE. Unlike
// runningLayer it does not ask whether a fade is running.
Json::Value stageSection() {
    eng::Scene* s = eng::Director::getInstance()->getRunningScene();
    TEST_SCENE* stage = s && !s->getChildren().empty() ? dynamic_cast<TEST_SCENE*>(s->getChildren().front()) : nullptr;
    Json::Value v(Json::objectValue);
    if (!stage) return v;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    v["stage_type"] = dm ? dm->getSelectStageType() : 0;
    v["stage"] = dm ? dm->getSelectStageNum() : 0;
    v["room"] = stage->getRoomNum();
    v["room_left"] = stage->getRoomLeft();
    v["room_right"] = stage->getRoomRight();
    Json::Value waves(Json::arrayValue);
    // The getter is asked for rooms 1 to 4 while the JSON array counts from 0, so waves_left[0]
    // belongs to room 1.
    for (int r = 1; r <= 4; ++r) waves.append(stage->getRoomGroupCount(r));
    v["waves_left"] = waves;
    v["play_time"] = stage->getPlayTime();
    v["paused"] = stage->isPaused();
    v["card_choice"] = offeredCards();
    v["leaving"] = stage->isLeaving();
    v["auto_offered"] = stage->isAutoUnlocked();
    v["auto_play"] = stage->isAutoPlay();
    v["auto_skill"] = stage->isAutoSkill();
    v["skill_uses"] = stage->getSkillUseCount();
    // Victory is read from the node tree: the stage counts as cleared while it has a direct child
    // named "victory".
    v["cleared"] = stage->getChildByName("victory") != nullptr;
    C_UNIT* hero = stage->getHero();
    // Null means that there is no hero, which differs from a hero whose HP is 0.
    v["hero"] = hero ? Json::Value(hero->getHp()) : Json::Value();
    v["hero_max_hp"] = hero ? Json::Value(hero->getMaxHp()) : Json::Value();
    v["hero_position"] = position(hero);
    // A live enemy without a sprite still adds a null entry, so the array's length is the number
    // of live enemies.
    Json::Value enemies(Json::arrayValue);
    if (C_UNITMGR* units = C_UNITMGR::getInstance())
        for (C_UNIT* u : units->getUnitList())
            if (u && C_UNITMGR::isEnemyType(u->getUnitType()) && C_UNITMGR::isLive(u)) enemies.append(position(u));
    v["enemies"] = enemies;
    // The keys in this block exist only for a day dungeon, so a reader must test for them; the
    // raid and tutorial keys below work the same way.
    if (auto* dungeon = dynamic_cast<DAY_DUNGEON_SCENE*>(stage)) {
        v["dungeon"] = dungeon->getDungeon();
        v["difficulty"] = dungeon->getDifficulty();
        // The dragon's HP once it stands (null before it comes and after it is gone).
        C_UNIT* dragon = dungeon->getBoss();
        v["dragon_hp"] = dragon ? Json::Value(dragon->getHp()) : Json::Value();
        v["dragon_max_hp"] = dragon ? Json::Value(dragon->getMaxHp()) : Json::Value();
    }
    if (auto* raid = dynamic_cast<RAID_SCENE_TEST*>(stage)) {
        v["wave"] = stage->getRoomNum();
        v["boss_awake"] = raid->isBossAwake();
        C_UNIT* boss = raid->getBoss();
        // -1 stands for no boss.
        v["boss_state"] = boss ? boss->getState() : -1;
        v["boss_loop"] = raid->isScheduled(&TEST_SCENE::update2);
        eng::ProgressTimer* bar = raid->getNaviProgress();
        v["bar"] = bar ? Json::Value(bar->getPercentage()) : Json::Value();
        v["summon_time"] = raid->getSummonTime();
        v["revived"] = dm && dm->getIsResurrection();
    }
    if (auto* tutorial = dynamic_cast<INTRO_BATTLE_SCENE*>(stage)) v["tutorial_box"] = tutorial->getTutorialStep();
    return v;
}

}  // namespace

// The handlers capture nothing and look up the store and the director when a command arrives, so
// this call needs no running battle.
void installStageCommands() {
    eng::CommandChannel::instance().registerCommand(
        "stage_enter", "TYPE STAGE DIFFICULTY",
        [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            long long type = 0, stage = 0, difficulty = 0;
            // The size test comes first and || stops at the first failure, so a[0] to a[2] are
            // read only when they exist.
            if (a.size() != 3 || !eng::CommandChannel::parseInt(a[0], type) ||
                !eng::CommandChannel::parseInt(a[1], stage) || !eng::CommandChannel::parseInt(a[2], difficulty))
                return "wants a stage type, a stage number and a difficulty";
            // The ranges are checked on the long long values, before the casts to int: 4294967297
            // is refused here instead of being cut down to 1.
            if (type < 1 || type > 22) return "stage types are 1 to 22";
            if (stage < 1 || stage > 40) return "stage numbers are 1 to 40";
            if (difficulty < 0 || difficulty > 3) return "difficulties are 0 to 3";
            C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
            eng::Node* layer = runningLayer();
            if (!dm || !layer || !dm->getHub() || layer != dm->getMainSceneLayer())
                return "a stage is entered from the running hub";
            // The selection must be stored before the push, because the stage scene takes its type
            // and number from the store and not as arguments.
            dm->setSelectStageType(static_cast<int>(type));
            dm->setSelectStageNum(static_cast<int>(stage));
            dm->setStageDifficulty(static_cast<int>(type), static_cast<int>(difficulty));
            eng::Director::getInstance()->pushScene(Stage_Loading_Scene::scene());
            r["stage_type"] = static_cast<int>(type);
            r["stage"] = static_cast<int>(stage);
            r["difficulty"] = static_cast<int>(difficulty);
            return {};
        });
    eng::CommandChannel::instance().registerCommand(
        "dungeon_enter", "DUNGEON DIFFICULTY",
        [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            long long dungeon = 0, difficulty = 0;
            if (a.size() != 2 || !eng::CommandChannel::parseInt(a[0], dungeon) ||
                !eng::CommandChannel::parseInt(a[1], difficulty))
                return "wants a day dungeon and a difficulty";
            if (dungeon < 0 || dungeon > 4) return "day dungeons are 0 to 4";
            if (difficulty < 1 || difficulty > 9) return "difficulties are 1 to 9";
            C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
            eng::Node* layer = runningLayer();
            if (!dm || !layer || !dm->getHub() || layer != dm->getMainSceneLayer())
                return "a day dungeon is entered from the running hub";
            // Safe to narrow, since the value is 0 to 4 by now.
            const int n = static_cast<int>(dungeon);
            dm->setBossWeekNum(n);
            dm->setBossWeekDifficulty(n, static_cast<int>(difficulty));
            // A day dungeon is pushed straight over the hub with a one-second fade, without the
            // loading scene that stage_enter goes through.
            eng::Director::getInstance()->pushSceneWithFade(DAY_DUNGEON_SCENE::scene(), 1.0f);
            r["dungeon"] = n;
            // Read back from the store, so the reply shows the value that was kept.
            r["difficulty"] = dm->getBossWeekDifficulty(n);
            return {};
        });
    eng::CommandChannel::instance().registerCommand(
        "stage", "", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            if (!a.empty()) return "takes no arguments";
            r["stage"] = stageSection();
            return {};
        });
    eng::SceneDump::instance().addSection("stage", [] { return stageSection(); });
}
