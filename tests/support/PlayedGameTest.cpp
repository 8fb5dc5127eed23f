#include "tests/support/PlayedGameTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"

namespace testing_support {

void PlayedGameTest::SetUp() { startGame(dir.file("game"), serverFolder(), serverSeed(), 7); }

void PlayedGameTest::startGame(const std::string& saveFolder, const std::string& serverFolder,
                               const std::string& seedFile, int gameSeed) {
    if (const std::string settings = serverSettings(); !settings.empty()) {
        std::filesystem::create_directories(serverFolder);
        std::ofstream(serverFolder + "/settings.json") << settings << "\n";
    }
    game.env = {"DISPLAY=", "WAYLAND_DISPLAY=", "THORNWICK_SERVER_DATA=" + serverFolder};
    if (!seedFile.empty()) game.env.push_back("THORNWICK_SERVER_SEED=" + seedFile);
    ASSERT_TRUE(game.spawn("/bin/bash",
                           {sourceDir() + "/scripts/play.sh", binaryDir(), "--headless", "--writable", saveFolder,
                            "--seed", std::to_string(gameSeed), "--commands", "-"},
                           true));
}

Json::Value PlayedGameTest::send(const std::string& line, bool mayFail) {
    if (!game.writeLine(line)) return Json::Value();
    Json::Value reply;
    const std::string text = game.readLine(std::chrono::seconds(120));
    if (!Json::Reader().parse(text, reply)) return Json::Value();
    if (!mayFail && !reply["ok"].asBool()) ADD_FAILURE() << line << ": " << text;
    return reply;
}

int PlayedGameTest::quit() {
    send("quit", true);
    return game.waitExit();
}

bool PlayedGameTest::bootToHub() {
    Script boot;
    const auto reached = addBootRoad(boot);
    int i = 0;
    for (const std::string& line : boot.lines) {
        const Json::Value r = send(line, true);
        for (int at : reached)
            if (at == i && !r["met"].asBool()) return false;
        ++i;
    }
    return true;
}

int PlayedGameTest::levelTo(int level) {
    if (level > 1) {
        const Json::Value total = send("table level " + std::to_string(level - 1) + " 3");
        send("progress exp 0 " + total["text"].asString());
    }
    return send("progress")["progress"]["heroes"][0]["level"].asInt();
}

void PlayedGameTest::dressKit(const table_scales::Kit& kit) {
    ASSERT_EQ(levelTo(kit.level), kit.level);
    for (int s = 0; s < 6; ++s)
        if (kit.points[s] > 0) send("progress stat 0 " + std::to_string(s) + " " + std::to_string(kit.points[s]));
    for (int part = 0; part < kit.items; ++part) {
        const Json::Value made = send("item_craft " + std::to_string(part) + " " + std::to_string(kit.itemLevel) + " " +
                                      std::to_string(kit.grade));
        if (kit.enhance > 0)
            send("item_enhance " + made["item"]["unique"].asString() + " " + std::to_string(kit.enhance));
    }
    wearBest();
}

void PlayedGameTest::wearBest() {
    send("tap_node LOBBY_SCENE_01/bottomLayer/inventoryButton");
    send("advance 0.5");
    send("tap 433 22.5");  // wear the best
    send("advance 0.5");
    send("tap 460 255");   // the screen's exit
    send("advance 0.5");
}

bool PlayedGameTest::passEndlessTeachingRuns() {
    for (int markers : {9, 3}) {
        bool shown = false;
        for (int i = 0; i < 80 && !shown; ++i) {
            const Json::Value f = send("fight state")["fight"];
            shown = f["markers"].asInt() == markers && f["tutorial_box"].asBool();
            if (!shown) send("advance 0.1");
        }
        if (!shown) return false;
        send("tap_node BATTLE_SCENE/PopupTutorial");
    }
    // The next run starts under the restart's 4 s fade.
    return send("run_until log \"auto battle start\" 15")["met"].asBool() &&
           send("run_until scene BATTLE_SCENE 5")["met"].asBool();
}

const Json::Value* PlayedGameTest::find(const Json::Value& node, const std::string& name) {
    if (node["name"].asString() == name) return &node;
    for (const Json::Value& c : node["children"])
        if (const Json::Value* f = find(c, name)) return f;
    return nullptr;
}

}  // namespace testing_support
