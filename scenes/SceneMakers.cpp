#include "scenes/SceneMakers.h"

#include "engine/core/Log.h"
#include "engine/harness/CommandChannel.h"
#include "scenes/arena/MIRROR_SCENE.h"
#include "scenes/arena/PVP_INFINITY_SCENE.h"
#include "scenes/arena/PVP_SCENE.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "scenes/battle/BOSS_GUILD_SCENE.h"
#include "scenes/battle/BOSS_WEEK_SCENE.h"
#include "scenes/battle/C_GAME_SCENE.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "scenes/hub/Agree_Scene.h"
#include "scenes/raid/RAID_SCENE.h"
#include "scenes/raid/RAID_SCENE_01.h"
#include "scenes/raid/RAID_SCENE_TEST.h"
#include "scenes/raid/WORLDBOSS_SCENE.h"
#include "scenes/hub/Episode_Scene.h"
#include "scenes/hub/LOGO_SCENE.h"
#include "scenes/hub/MainScene.h"
#include "scenes/town/LOBBY_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "core/C_XML_MGR.h"

SceneMakers& SceneMakers::instance() {
    static SceneMakers table;
    return table;
}

SceneMakers::SceneMakers() {
    add("LOBBY_SCENE", [](const std::string& arg, std::string& error) -> eng::Scene* {
        if (!arg.empty()) {
            error = "LOBBY_SCENE takes no argument";
            return nullptr;
        }
        return LOBBY_SCENE::scene();
    });
    // The battle of kingdom stage ARG (1..440; none: the stage the store holds), as the kingdom
    // map pushes it.
    add("KINGDOM_SCENE", [](const std::string& arg, std::string& error) -> eng::Scene* {
        if (!arg.empty()) {
            long long n = 0;
            if (!eng::CommandChannel::parseInt(arg, n) || n < 1 || n > 440) {
                error = "KINGDOM_SCENE takes a kingdom stage, 1 to 440";
                return nullptr;
            }
            C_DATA_MANAGER::init()->setSelectKnigdomStageNum(static_cast<int>(n));
        }
        return KINGDOM_SCENE::scene();
    });
    // The joystick raid of stage ARG (a row of its stage table; none: the stage the store
    // holds), as the raid lobby's enter pushes it.
    add("RAID_SCENE_TEST", [](const std::string& arg, std::string& error) -> eng::Scene* {
        if (!arg.empty()) {
            long long n = 0;
            C_XML_MGR* xml = C_XML_MGR::getInstance();
            const int rows = xml ? xml->rowCount(xml->getXmlGameDataFileName(RAID_SCENE_TEST::kStageTable)) : 0;
            if (!eng::CommandChannel::parseInt(arg, n) || n < 1 || n > rows) {
                error = "RAID_SCENE_TEST takes a raid stage, 1 to " + std::to_string(rows);
                return nullptr;
            }
            C_DATA_MANAGER::init()->setSelectStageNum(static_cast<int>(n));
        }
        return RAID_SCENE_TEST::scene();
    });
    // The second joystick raid: stage ARG of the selected map's table (none: the stored stage).
    add("RAID_SCENE_01", [](const std::string& arg, std::string& error) -> eng::Scene* {
        if (!arg.empty()) {
            long long n = 0;
            C_XML_MGR* xml = C_XML_MGR::getInstance();
            const std::string table = eng::stringFormat("thorn_wick_map_%02d", C_DATA_MANAGER::init()->getSelectMapNum());
            const int rows = xml ? xml->rowCount(xml->getXmlGameDataFileName(table)) : 0;
            if (!eng::CommandChannel::parseInt(arg, n) || n < 1 || n > rows) {
                error = "RAID_SCENE_01 takes a stage of " + table + ", 1 to " + std::to_string(rows);
                return nullptr;
            }
            C_DATA_MANAGER::init()->setSelectStageNum(static_cast<int>(n));
        }
        return RAID_SCENE_01::scene();
    });
    // The second hub, its story episode, the account scene, the title picture, the timing-bar
    // battle (of the floor the store holds), the arenas (as their start replies open them), the
    // shared bosses' fights (pushed once the boss's record is stored) and the automatic fights
    // (what the store holds: the week or guild boss at its difficulty, the endless stage's
    // number) take nothing.
    const std::pair<const char*, eng::Scene* (*)()> plain[] = {
        {"RAID_SCENE", &RAID_SCENE::scene},
        {"WORLDBOSS_SCENE", &WORLDBOSS_SCENE::scene},
        {"MainScene", &MainScene::createScene},
        {"Episode_Scene", &Episode_Scene::scene},
        {"Agree_Scene", &Agree_Scene::scene},
        {"LOGO_SCENE", &LOGO_SCENE::createScene},
        {"C_GAME_SCENE", &C_GAME_SCENE::scene},
        {"PVP_SCENE", &PVP_SCENE::scene},
        {"PVP_INFINITY_SCENE", &PVP_INFINITY_SCENE::scene},
        {"MIRROR_SCENE", &MIRROR_SCENE::scene},
        {"BOSS_WEEK_SCENE", &BOSS_WEEK_SCENE::scene},
        {"BOSS_GUILD_SCENE", &BOSS_GUILD_SCENE::scene},
        {"BATTLE_SCENE", &BATTLE_SCENE::scene},
    };
    for (const auto& [name, make] : plain) {
        const std::string className = name;
        auto maker = make;
        add(className, [className, maker](const std::string& arg, std::string& error) -> eng::Scene* {
            if (!arg.empty()) {
                error = className + " takes no argument";
                return nullptr;
            }
            return maker();
        });
    }
}

void SceneMakers::add(const std::string& className, Maker maker) { m_makers[className] = std::move(maker); }

eng::Scene* SceneMakers::make(const std::string& className, const std::string& arg, std::string& error) const {
    auto it = m_makers.find(className);
    if (it == m_makers.end()) {
        error = "no scene class " + className;
        return nullptr;
    }
    return it->second(arg, error);
}

std::vector<std::string> SceneMakers::names() const {
    std::vector<std::string> out;
    for (const auto& [name, maker] : m_makers) out.push_back(name);
    return out;
}
