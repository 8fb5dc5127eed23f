#pragma once
// What the HUD of an automatic fight lays over its fighters' field, by the nodes' names: the
// boss's number and title, the endless map and stage, the raid's and the arenas' caption lines,
// the wave label, the top bar's counts, the skill cells with their cool-down figures, the running
// buffs' icons, the auto caption, the speed and restart switches and the world boss's bar. The
// fighters must be drawn over any of them they meet.
#include <set>
#include <string>

namespace scenes_test {

inline bool isFieldCaption(const std::string& name) {
    static const std::set<std::string> names = {
        "boss_number_label", "boss_title_label", "map_title_label",  "stage_label",      "battle_label",
        "wave_label",        "arena_title",      "arena_battle",     "arena_entries",    "enhance_roll_icon",
        "enhance_roll_label", "soul_stone_icon", "soul_stone_label", "auto_label",      "speed_button",
        "burn_in_button",    "battery_button",   "auto_restart_box", "auto_restart_caption"};
    for (const char* cell : {"skill_back_", "skill_button_", "skill_cool_", "buff_icon_", "world_boss_"})
        if (name.rfind(cell, 0) == 0) return true;
    return names.count(name) > 0;
}

}  // namespace scenes_test
