// Entering a story stage: the loading scene's second, the save on disk before the battle is
// built, the stack over the hub, and what the stage scene resets, registers and builds.
#include <gtest/gtest.h>

#include <json/json.h>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/rivet/Joystick.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "engine/anim/SkeletonNode.h"
#include "scenes/battle/Stage_Loading_Scene.h"
#include "scenes/battle/StageCommands.h"
#include "scenes/battle/TEST_SCENE.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"
#include "ui/C_POPUP_MGR.h"

namespace scenes_test {
namespace {

class StageEntryTest : public StageFixture {
protected:
    // Looks at direct children and adds each comparison as 0 or 1: a layer with one particle
    // system and three sprites gives 1. A system nested deeper is not counted.
    int particlesOn(eng::Node* layer) const {
        int n = 0;
        for (eng::Node* c : layer->getChildren()) n += dynamic_cast<eng::ParticleSystem*>(c) != nullptr;
        return n;
    }
};

TEST_F(StageEntryTest, TheLoadingSecondSavesThenStacksTheStageOverTheHub) {
    // The hub has to run first, because the stack checks below expect it to stay at the bottom
    // throughout.
    runLobby();
    dm->setSelectStageType(1);
    dm->setSelectStageNum(1);
    // A change the store holds only in memory: the battle must start from a file that has it.
    save->setIntegerForKey("probe_before_battle", 41, false);
    eng::Director::getInstance()->pushScene(Stage_Loading_Scene::scene());
    step(1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "Stage_Loading_Scene"}));
    EXPECT_FALSE(saveFile().isMember("probe_before_battle"));

    // Taps during the second reach nothing and hurry nothing.
    eng::InputInjector::tap(eng::Vec2(240, 135));
    // 0.9 s and then 0.2 s bracket the loading second: the first check falls just before its end,
    // the next ones just after it.
    advance(0.9);
    EXPECT_EQ(stack().back(), "Stage_Loading_Scene");
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupNowCount(), 1) << "only the hub's chat window";

    advance(0.2);
    // The key was missing from the file a moment ago, so finding 41 there proves that the save
    // happened between the two checks.
    EXPECT_EQ(saveFile()["probe_before_battle"].asInt(), 41);
    // Still two scenes: the stage took the loading scene's place instead of piling up on it, so
    // leaving the stage leads straight back to the hub.
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "TEST_SCENE"}));
    EXPECT_TRUE(eng::Director::getInstance()->isTransitionRunning()) << "a 1 s fade through black";
    // The fade began somewhere inside the last 0.2 s, so one more full second is enough to finish
    // it.
    advance(1.0);
    EXPECT_FALSE(eng::Director::getInstance()->isTransitionRunning());
}

TEST_F(StageEntryTest, TheTipIsOneOfTenAndShowsItsText) {
    // Fixed seeds make the draws repeatable. They sample the range and need not hit all ten tips.
    for (unsigned seed : {1u, 2u, 3u, 99u, 1234u}) {
        eng::lockRandomSeed(seed);
        // The scene is never pushed: the tip is already chosen and its label built when create()
        // returns.
        Stage_Loading_Scene* loading = Stage_Loading_Scene::create();
        ASSERT_NE(loading, nullptr);
        const int n = loading->getTipNumber();
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 10);
        auto* tip = dynamic_cast<eng::Label*>(loading->getChildByName("tip"));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getString(), dm->getTextData("TEXT_TIP_" + std::to_string(n)));
        // If the text look-up handed back its own key for a missing entry, both sides of the
        // equality above would agree. This line catches that case.
        EXPECT_NE(tip->getString(), "TEXT_TIP_" + std::to_string(n));
    }
}

TEST_F(StageEntryTest, TheStageResetsTheBattleAndRegistersItsLayers) {
    runLobby();
    // 0.5 differs from the 1.0 that the fixture stores, so the speed checks below can pass only if
    // the stage read the saved value.
    save->setDoubleForKey("game_speed", 0.5, true);
    // Leftovers of an earlier battle.
    C_UNITMGR::init()->createMon(dm->getLobbyCharacterLayer(), {10, 90}, {10, 90}, 1, 1, 0, 70, 0, {0, 0, 80, 60}, 1,
                                 1, false, 0, 0);
    // Without this the later count of 0 would prove nothing, since it would also hold if the
    // leftover had never been created.
    ASSERT_EQ(C_UNITMGR::getInstance()->getMonCount(), 1);
    enterStage(1, 3, 0);

    EXPECT_EQ(dm->getNowPosition(), 2);
    EXPECT_EQ(dm->getGamePlayScene(), 3);
    EXPECT_FLOAT_EQ(eng::Director::getInstance()->getScheduler()->getTimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getNormalSpeed(), 0.5f);
    EXPECT_TRUE(bgmPlaying("sounds/bg_kingdom.mp3"));
    EXPECT_EQ(C_UNITMGR::getInstance()->getMonCount(), 0) << "no unit survives an earlier battle";
    EXPECT_TRUE(dm->getBackKeyLock());

    EXPECT_EQ(dm->getGameSceneLayer(), stage);
    EXPECT_EQ(dm->getUILayer(), stage->getUILayer());
    EXPECT_EQ(dm->getJoystickLayer(), stage->getJoystickLayer());
    EXPECT_EQ(dm->getSkill2Layer(), stage->getSkillLayer());
    EXPECT_EQ(dm->getInGameBgLayer(), stage->getLayerBg4());
    EXPECT_EQ(dm->getInGameCharacterLayer(), stage->getLayerCha());
    EXPECT_EQ(dm->getInGameParallaxNode(), stage->getParallaxNode());
    // The controls start 500 below their place, out of view. They slide up to (0, 0) once the hero
    // has entered.
    EXPECT_EQ(stage->getJoystickLayer()->getPosition(), eng::Vec2(0, -500));
    EXPECT_EQ(stage->getStageTable(), "thorn_wick_stage_01");
    // Row 3 goes with the stage number entered above. Room 1 is compared with column 16 and room 4
    // with column 19.
    for (int room = 1; room <= 4; ++room)
        EXPECT_EQ(stage->getRoomGroupCount(room),
                  std::atoi(dm->getXmlGameData("thorn_wick_stage_01", 3, 15 + room)))
            << room;

    // The hero waits hidden at the left; no pet without a chosen one.
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->position, eng::Vec2(100, 120));
    EXPECT_EQ(hero()->getUnitType(), dm->getCharacterType());
    EXPECT_FALSE(hero()->getSprite()->isVisible());
    // The fixture stores -1 as the selected pet, which stands for none.
    EXPECT_EQ(stage->getPet(), nullptr);
    // Gates at the room ends, shut.
    for (int i = 0; i < 4; ++i) {
        // One gate every 960 units: gate 0 stands at 960 and gate 3 at 3840.
        EXPECT_FLOAT_EQ(stage->getGate(i)->getPositionX(), 960.0f * static_cast<float>(i + 1));
        EXPECT_EQ(stage->getGate(i)->getCurrentAnimation(), "idle_close");
    }
}

TEST_F(StageEntryTest, AChosenPetComesAlong) {
    // The choice must be saved and read in by initDataAll before the stage is entered, because the
    // pet is built together with the stage.
    save->setIntegerForKey("selected_pet_number", 2, true);
    dm->initDataAll();
    enterStage();
    auto* pet = dynamic_cast<StageUnit*>(stage->getPet());
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getUnitType(), 4);
    EXPECT_EQ(pet->number, dm->getPetSelectedNum());
    EXPECT_EQ(pet->position, eng::Vec2(-10, 140));
}

TEST_F(StageEntryTest, AurasAndWeatherFollowTheStageType) {
    // One stage type with the aura it should play and the number of particle systems expected on
    // each plane, from layer Bg1 (far) to Bg4 (front), then on the character layer.
    struct Case {
        int type;
        const char* aura;
        int far, back, middle, front, characters;
    };
    const Case cases[] = {
        {2, "aura_02", 1, 1, 1, 1, 1},    // rain on every plane
        {9, "aura_09", 1, 1, 1, 0, 1},    // snow-like rain, no front plane
        {13, "aura_01", 1, 1, 1, 0, 0},   // above type 12 the first aura
        {15, "aura_01", 0, 0, 0, 0, 0},   // no weather
        {17, "aura_01", 1, 1, 1, 1, 1},
        {3, "aura_03", 1, 1, 0, 0, 0},    // a type without its own weather: the two far planes
    };
    // One hub serves all the cases, since enterStage starts a hub only when none is running.
    runLobby();
    for (const Case& c : cases) {
        enterStage(c.type, 1, 0);
        EXPECT_EQ(stage->getAura(0)->getCurrentAnimation(), c.aura) << c.type;
        EXPECT_EQ(particlesOn(stage->getLayerBg1()), c.far) << c.type;
        EXPECT_EQ(particlesOn(stage->getLayerBg2()), c.back) << c.type;
        EXPECT_EQ(particlesOn(stage->getLayerBg3()), c.middle) << c.type;
        EXPECT_EQ(particlesOn(stage->getLayerBg4()), c.front) << c.type;
        EXPECT_EQ(particlesOn(stage->getLayerCha()), c.characters) << c.type;
        // Each battle is ended and popped before the next case, so that the next stage is pushed
        // over the hub and not over this one. The frame lets the pop finish.
        stage->gameOver(stage);
        eng::Director::getInstance()->popScene();
        step(1);
    }
}

TEST_F(StageEntryTest, TheHeroEntersAfterTheFadeAndTheControlsFollow) {
    enterStage();
    // Together with the next advance this brackets the start: nothing at 1.0 s, the hero in and
    // the ticks scheduled by 1.2 s. The joystick stays off until its slide is over.
    advance(1.0);
    EXPECT_EQ(hero()->starts, 0);
    EXPECT_FALSE(stage->isScheduled(&TEST_SCENE::update1));
    advance(0.2);
    EXPECT_EQ(hero()->starts, 1);
    EXPECT_TRUE(hero()->getSprite()->isVisible());
    EXPECT_TRUE(stage->isScheduled(&TEST_SCENE::update1));
    EXPECT_FALSE(stage->getJoystick()->IsToucheEnable());
    advance(1.5);  // 0.5 s wait and a 1 s slide
    EXPECT_EQ(stage->getJoystickLayer()->getPosition(), eng::Vec2(0, 0));
    EXPECT_TRUE(stage->getJoystick()->IsToucheEnable());
    EXPECT_FALSE(hero()->getIsStop());

    // The entry banner shows from 1.5 s to 5 s, then leaves the scene.
    EXPECT_NE(stage->getChildByName("entry_title"), nullptr);
    // The clock stood at about 2.7 s when the banner was found. This brings it to about 5.2 s,
    // just past the banner's end.
    advance(2.5);
    EXPECT_EQ(stage->getChildByName("entry_title"), nullptr);
}

TEST_F(StageEntryTest, TheCommandChannelEntersAStageFromTheHubOnly) {
    installStageCommands();
    eng::CommandChannel& channel = eng::CommandChannel::instance();
    // Runs the line through the channel and parses its JSON answer. Each call really executes the
    // command, so repeating one is not free of effects.
    auto reply = [&](const std::string& line) {
        Json::Value v;
        Json::Reader().parse(channel.execute(line), v);
        return v;
    };
    EXPECT_FALSE(reply("stage_enter 1 1 0")["ok"].asBool()) << "no hub runs yet";
    runLobby();
    // In turn: no arguments, one missing, a type too low and one too high, a number too high, a
    // difficulty too high, and a word in place of a number.
    for (const char* bad : {"stage_enter", "stage_enter 1 1", "stage_enter 0 1 0", "stage_enter 23 1 0",
                            "stage_enter 1 41 0", "stage_enter 1 1 4", "stage_enter one 1 0"}) {
        const Json::Value r = reply(bad);
        EXPECT_FALSE(r["ok"].asBool()) << bad;
        EXPECT_FALSE(r["error"].asString().empty()) << bad;
    }
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01"})) << "a refused command changes nothing";
    const Json::Value ok = reply("stage_enter 2 7 1");
    // The streamed execute is evaluated only if the expectation fails, so a passing run enters the
    // stage once.
    EXPECT_TRUE(ok["ok"].asBool()) << channel.execute("stage_enter 2 7 1");
    step(1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "Stage_Loading_Scene"}));
    EXPECT_EQ(dm->getSelectStageType(), 2);
    EXPECT_EQ(dm->getSelectStageNum(), 7);
    // Difficulty is kept per stage type, hence the look-up by type 2.
    EXPECT_EQ(dm->getStageDifficulty(2), 1);
    advance(3.5);  // the second of loading, the construction, the fade-in, the first room
    const Json::Value dump = eng::SceneDump::instance().toJson()["sections"]["stage"];
    EXPECT_EQ(dump["stage_type"].asInt(), 2);
    EXPECT_EQ(dump["room"].asInt(), 1);
    EXPECT_EQ(dump["waves_left"].size(), 4u);
    EXPECT_FALSE(dump["paused"].asBool());
    EXPECT_FALSE(reply("stage_enter 1 1 0")["ok"].asBool()) << "not over a running stage";
    // The command built this stage without enterStage, so the fixture's pointer is still null
    // until it is set here.
    stage = dynamic_cast<TEST_SCENE*>(eng::Director::getInstance()->getRunningScene()->getChildren().front());
}

}  // namespace
}  // namespace scenes_test
