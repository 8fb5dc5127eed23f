// The first-run defaults of C_MAINLOADING: the values a fresh install starts from. They are part
// of the save format: every later load starts from the file written here.
#include <cstdio>

#include "app/C_MAINLOADING.h"
#include "core/C_JSON_MGR.h"
#include "engine/device/Device.h"
#include "state/C_DATA_MANAGER.h"

namespace {

// The pattern must hold exactly one int conversion: "potion_level_%02d" with 3 gives
// "potion_level_03". snprintf cuts longer results to 95 characters instead of overrunning the
// buffer.
std::string key(const char* pattern, int a) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, a);
    return buf;
}

// The same for two numbers, in pattern order: "character_%02d_skill_level_%02d" with 2 and 7 gives
// "character_02_skill_level_07".
std::string key(const char* pattern, int a, int b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

}  // namespace

// Scheduled by the first atlas when "first" isn't set in the save. If the game dies before
// markFirstRunDone(), the flag is still unset and the next launch writes all the defaults again.
void C_MAINLOADING::writeFirstRunDefaults(float) {
    // Korean devices start with language 1, all others with 2, whatever their own language is.
    const int language = eng::Device::getCurrentLanguageCode() == "ko" ? 1 : 2;
    C_JSON_MGR* s = C_JSON_MGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The three helpers pass false, so no key written through them forces a file write of its own.
    auto B = [s](const std::string& k, bool v) { s->setBoolForKey(k.c_str(), v, false); };
    auto I = [s](const std::string& k, int v) { s->setIntegerForKey(k.c_str(), v, false); };
    auto D = [s](const std::string& k, double v) { s->setDoubleForKey(k.c_str(), v, false); };

    // Settings and control flags.
    B("bgsound", m_bBgmDefault);
    B("effectsound", m_bEffectDefault);
    B("vibrate", m_bVibrateDefault);
    B("push", true);
    B("push_night", true);
    B("screen_keep_on", true);
    B("is_damage_log", true);
    B("is_hpbar_view", true);
    D("effect_volum", 1.0);
    D("bg_volum", 1.0);
    D("game_speed", 1.0);
    B("swing_mode", true);
    B("auto_restart", true);
    B("is_battery_saving", false);

    // Currencies and counters.
    D("key_silver_value", 3.0);
    D("key_gold_value", 1.0);
    D("gold", 1000.0);
    D("dia", 100.0);
    D("soul_stone", 0.0);
    D("upgrade_stone", 25.0);
    D("power_roll", 100.0);
    I("stage_infinity_num", 1);
    I("stage_kingdom_num", 0);
    I("selected_pet_number", -1);
    I("tutorial_number", 1);
    s->setStringForKey("backup_code", "", false);

    // Heroes 01 to 05.
    for (int n = 1; n <= 5; ++n) {
        I(key("character_%02d_level", n), 1);
        I(key("character_%02d_statpoint", n), 4);
        D(key("character_%02d_exp", n), 0.0);
        // Of the skill buttons, numbers 0 and 3 start selected for each hero.
        B(key("character_%02d_skill_select_btn_%02d", n, 0), true);
        B(key("character_%02d_skill_select_btn_%02d", n, 3), true);
    }

    for (int i = 0; i <= 5; ++i) I(key("potion_level_%02d", i), 1);
    // Both bounds are included: 5 heroes with skills 0 to 17 make 90 keys, and the next loop adds
    // as many again.
    for (int n = 1; n <= 5; ++n)
        for (int i = 0; i <= 17; ++i) I(key("character_%02d_skill_level_%02d", n, i), 1);
    for (int n = 1; n <= 5; ++n)
        for (int i = 0; i <= 17; ++i) I(key("character_%02d_skill_now_level_%02d", n, i), 1);
    for (int i = 0; i <= 21; ++i) I(key("artifact_level_%02d", i), 1);
    for (int i = 0; i <= 19; ++i) I(key("boss_count_%02d", i), 3);
    for (int i = 1; i <= 20; ++i) I(key("quest_story_type_%02d", i), 1);
    I("quest_story_now_value_01", 1);
    I("quest_story_now_value_03", 1);
    I("quest_castle", 0);
    I("quest_monster", 0);
    I("quest_infinity", 0);
    I("quest_pvp_max", 0);
    I("quest_pvp_win", 0);
    for (int i = 0; i <= 4; ++i) I(key("raid_count_%02d", i), 2);
    static const int kEntries[9] = {50, 10, 1, 3, 3, 3, 1, 1, 1};
    // The position in the table is the number in the key: competition_count_00 gets 50 and
    // competition_count_02 gets 1.
    for (int i = 0; i < 9; ++i) I(key("competition_count_%02d", i), kEntries[i]);

    dm->resetSecretShopList(false);
    I("roulette_now_count", 3);
    I("roulette_ads_count", 3);
    I("secretshop_ads_count", 3);
    // Replaces the 100 stored above, so it has to stay after that line.
    if (dm->getGameMode() == 2) D("dia", 1000.0);

    for (int i = 1; i <= 15; ++i) I(key("card_common_level_%02d", i), 1);
    for (int i = 1; i <= 10; ++i) I(key("card_rare_level_%02d", i), 1);
    for (int i = 1; i <= 10; ++i) I(key("card_epic_level_%02d", i), 1);
    for (int i = 1; i <= 5; ++i) I(key("card_legend_level_%02d", i), 1);
    I("card_common_value_01", 5);
    B("is_exchange_possible_user_name", true);

    // Control layout: the standard places of the eleven battle controls.
    for (int n = 0; n < 11; ++n) {
        // The places depend on the window width, which init() has stored long before this timer
        // fires.
        const eng::Vec2 at = C_DATA_MANAGER::standardJoystickPosition(n, m_winSize.width);
        D(key("joystick_pos_%d_x", n), static_cast<double>(at.x));
        D(key("joystick_pos_%d_y", n), static_cast<double>(at.y));
    }

    // One flushing write puts every key above into the file at once.
    s->setIntegerForKey("pvp_enter_count", 10, true);
    dm->setLangType(static_cast<NAMEINFO::E_LANGUAGE>(language));
    scheduleOnce(&C_MAINLOADING::markFirstRunDone, 0.2f);
}

// The marker is written last and by itself, so a save that holds it also holds the defaults. The
// member set here is what readinessCheck() waits for on a fresh install.
void C_MAINLOADING::markFirstRunDone(float) {
    m_bFirstRunDone = true;
    C_JSON_MGR::init()->setBoolForKey("first", true, true);
}
