/*
 * Publishes a read-only summary of the game-state store, once as the "store" command and once as a
 * scene-dump section. Both call the same function, which reads the store afresh each time.
 * Installing these also installs the progress command, so one call sets up both.
 */
#include "state/StoreCommands.h"

#include "engine/core/Node.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "state/C_DATA_MANAGER.h"
#include "state/ProgressCommands.h"

namespace {

// Keeps two cases apart for the reader: null means no layer is registered, "(unnamed)" means one
// is there but its name is empty.
Json::Value layerName(eng::Node* n) {
    if (!n) return Json::Value();
    return n->getName().empty() ? Json::Value("(unnamed)") : Json::Value(n->getName());
}

// The entries left as the store holds them: some are spent in memory first and reach the file
// only with the fight's save.
Json::Value entryCounts(const C_DATA_MANAGER* dm) {
    // Calls one getter for the indexes 0 to n - 1, so an entry's place in the list is its index in
    // the store. The lengths passed below are written by hand and have to follow the store's own
    // counts.
    auto counts = [dm](int n, int (C_DATA_MANAGER::*get)(int) const) {
        Json::Value list(Json::arrayValue);
        for (int i = 0; i < n; ++i) list.append((dm->*get)(i));
        return list;
    };
    Json::Value v;
    v["boss"] = counts(20, &C_DATA_MANAGER::getBossCount);
    v["raid"] = counts(3, &C_DATA_MANAGER::getRaidCount);
    v["week"] = counts(5, &C_DATA_MANAGER::getBossWeekCount);
    v["guild"] = counts(3, &C_DATA_MANAGER::getBossGuildCount);
    v["competition"] = counts(6, &C_DATA_MANAGER::getCompetitionCount);
    v["worldboss"] = dm->getWorldBossCount();
    return v;
}

Json::Value summary() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Reached through the scene dump, which has no check of its own; the command refuses with a
    // message before it gets here.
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
    v["entries"] = entryCounts(dm);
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
