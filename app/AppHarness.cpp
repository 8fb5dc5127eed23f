#include "app/AppHarness.h"

#include <json/json.h>

#include "app/C_MAINLOADING.h"
#include "core/C_JSON_MGR.h"
#include "engine/core/JsonReader.h"
#include "engine/files/FileUtils.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"

namespace {

// What user_data.json holds now, read from the disk (not the store's memory), so a dump shows
// whether a value really reached the file.
// The save file on disk as an object; false when it is missing or not an object.
bool readSaveFile(Json::Value& root) {
    if (C_JSON_MGR* store = C_JSON_MGR::getInstance()) store->waitForWrites();
    auto* fu = eng::FileUtils::getInstance();
    const std::string text = fu->getStringFromFile(fu->getWritablePath() + "user_data.json");
    return !text.empty() && eng::JsonReader::parseObject(text, root);
}

Json::Value saveSection() {
    Json::Value out(Json::objectValue);
    if (C_JSON_MGR* store = C_JSON_MGR::getInstance()) store->waitForWrites();
    auto* fu = eng::FileUtils::getInstance();
    const std::string text = fu->getStringFromFile(fu->getWritablePath() + "user_data.json");
    out["file"] = !text.empty();
    if (text.empty()) return out;
    Json::Value root;
    if (!readSaveFile(root)) {
        out["error"] = "not a JSON object";
        return out;
    }
    out["keys"] = static_cast<Json::UInt>(root.size());
    out["digest"] = root.isMember("MD5") && root["MD5"].isString() && !root["MD5"].asString().empty();
    out["first"] = root.get("first", false);
    Json::Value values(Json::objectValue);
    for (const char* k : {"gold", "dia", "languagetype", "bgsound", "effectsound", "character_01_level",
                          "character_03_statpoint", "competition_count_02", "pvp_enter_count", "joystick_pos_1_x",
                          "joystick_pos_8_x", "user_name", "is_name", "user_number", "is_intro_tutorial",
                          "now_game_position", "quest_tutorial_achieve_num", "is_update_item_number", "power_roll",
                          "power_charge_time", "power_charge_bool"})
        if (root.isMember(k)) values[k] = root[k];
    out["values"] = values;
    return out;
}

}  // namespace

void installAppHarness() {
    // A reply acknowledges the command's saves too: whoever reads it (or kills the game after
    // it) finds them on disk.
    eng::CommandChannel::instance().setBeforeReply([] {
        if (C_JSON_MGR* store = C_JSON_MGR::getInstance()) store->waitForWrites();
    });
    auto& dump = eng::SceneDump::instance();
    dump.addSection("save", saveSection);
    // Members of the save file as they are on disk (a key that is not there reads null).
    eng::CommandChannel::instance().registerCommand(
        "save_file", "KEY...", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            if (a.empty()) return "usage: save_file KEY...";
            Json::Value root;
            if (!readSaveFile(root)) return "no readable save file";
            Json::Value values(Json::objectValue);
            for (const std::string& k : a) values[k] = root.isMember(k) ? root[k] : Json::Value();
            r["values"] = values;
            return {};
        });
    dump.addSection("startup_order", [] {
        Json::Value v(Json::arrayValue);
        for (const auto& step : C_MAINLOADING::startupOrder()) v.append(step);
        return v;
    });
}
