#include "state/StoreCommands.h"

#include "engine/core/Node.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "state/C_DATA_MANAGER.h"
#include "state/ProgressCommands.h"

namespace {

Json::Value layerName(eng::Node* n) {
    if (!n) return Json::Value();
    return n->getName().empty() ? Json::Value("(unnamed)") : Json::Value(n->getName());
}

Json::Value summary() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return Json::Value();
    Json::Value v;
    v["language"] = dm->getLangType();
    v["game_mode"] = dm->getGameMode();
    v["play_time"] = dm->getPlayTime();
    v["server_time"] = dm->getServerTime();
    v["game_speed"] = dm->getGameSpeed();
    v["play_scene"] = dm->getGamePlayScene();
    v["position"] = dm->getNowPosition();
    v["wave"] = dm->getInGameWaveNum();
    v["wave_left"] = dm->getInGameWaveLeftNum();
    v["wave_right"] = dm->getInGameWaveRightNum();
    Json::Value layers;
    layers["main"] = layerName(dm->getMainSceneLayer());
    layers["game"] = layerName(dm->getGameSceneLayer());
    layers["ui"] = layerName(dm->getUILayer());
    layers["lobby_ui"] = layerName(dm->getLobbyUILayer());
    layers["in_game_character"] = layerName(dm->getInGameCharacterLayer());
    v["layers"] = layers;
    return v;
}

}  // namespace

void installStoreCommands() {
    eng::CommandChannel::instance().registerCommand(
        "store", "", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            if (!a.empty()) return "takes no arguments";
            if (!C_DATA_MANAGER::getInstance()) return "the game-state store does not exist yet";
            r["store"] = summary();
            return {};
        });
    eng::SceneDump::instance().addSection("store", [] { return summary(); });
    installProgressCommands();
}
