// Every automatic fight screen a player meets shows each figure whole, in the design frame and in a
// 1280 x 720 window, through the real executable and its local server: the ranked, endless and
// mirror arenas, the three raids and the world boss, fought by the longest name a player can take
// ("Lv.99 WWWWWWWWWW", against bots of such names on the boards and in the ranked search), with
// every amount of the top bar in the hundreds of billions, a full potion stock, the best kit's
// stats, the skill cool-downs counting, damage numbers of millions and the bosses' bars full, part
// spent and empty, up to the win's banner. No label, bar or number lies over another part of the
// HUD or over a fighter, and every one lies inside the window; the overlaps the fights' own
// layout makes (its captions and skill row on the fighters' field, the banner over the winner)
// are named, and each is met.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/scenes/FightFigures.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

using scenes_test::FigureAllowance;

struct Screen {
    const char* scene;
    std::vector<const char*> start;  // the commands that open it from the hub
    bool boss;
};

const Screen kScreens[] = {
    {"PVP_SCENE", {"server send pvp_opponent", "server wait 10", "server send pvp_start", "server wait 10"}, false},
    {"PVP_INFINITY_SCENE", {"server send pvp_infinity_next", "server wait 10"}, false},
    {"MIRROR_SCENE", {"server send pvp_mirror_start", "server wait 10"}, false},
    {"RAID_SCENE", {"fight raid 0", "server wait 10"}, true},
    {"RAID_SCENE", {"fight raid 1", "server wait 10"}, true},
    {"RAID_SCENE", {"fight raid 2", "server wait 10"}, true},
    {"WORLDBOSS_SCENE", {"fight worldboss", "server wait 10"}, true},
};

// What the fights' own layout lays over one another.
const char* const kFieldCaptions = "the caption lines under the top bar stand on the fighters' field, where they meet";
const char* const kBossBarRow = "the world boss's bar and the skill row stand on one row";
const char* const kBuffRow = "the running buffs' icons stand on the fighters' field, drawn under them";
const char* const kBannerOverWinner = "the win's and the defeat's banner crosses the field and rests over the fighters";
const char* const kCaptionRow = "the caption lines under the top bar and the skill row stand on one row";
const char* const kFieldSwitches = "the speed and restart switches stand on the fighters' field, drawn under them";
const char* const kFoundItem = "a found item's icon pops out over its monster and flies to its place over the field";
const std::vector<FigureAllowance> kAllowed = {
    {"fighter", "arena_title", kFieldCaptions},
    {"fighter", "arena_battle", kFieldCaptions},
    {"fighter", "arena_entries", kFieldCaptions},
    {"fighter", "boss_title_label", kFieldCaptions},
    {"fighter", "boss_number_label", kFieldCaptions},
    {"fighter", "battle_label", kFieldCaptions},
    {"fighter", "stage_title_label", kFieldCaptions},
    {"fighter", "stage_number_label", kFieldCaptions},
    {"fighter", "map_title_label", kFieldCaptions},
    {"fighter", "stage_label", kFieldCaptions},
    {"fighter", "wave_label", kFieldCaptions},
    {"skill_", "boss_title_label", kCaptionRow},
    {"skill_", "stage_label", kCaptionRow},
    {"skill_", "stage_number_label", kCaptionRow},
    {"skill_", "wave_label", kCaptionRow},
    {"fighter", "speed_button", kFieldSwitches},
    {"fighter", "auto_restart_", kFieldSwitches},
    {"fighter", "burn_in_button", kFieldSwitches},
    {"fighter", "battery_button", kFieldSwitches},
    {"found_item", "", kFoundItem},
    {"fighter", "buff_icon_", kBuffRow},
    {"world_boss_", "skill_", kBossBarRow},
    {"world_boss_bar", "world_boss_", "one bar: its frame, its gauge and the gauge trailing it"},
    {"victory.png", "!top_bar", kBannerOverWinner},
    {"defeat.png", "!top_bar", kBannerOverWinner},
};
// The stick-and-buttons battles lay their HUD over a field that is the whole window.
const char* const kHudOverStage = "the stick-and-buttons battles' HUD stands over their field, the whole window";
const char* const kLevelBadge = "the stage's level badge stands on its HP bar's left end";
std::vector<FigureAllowance> stickBattleAllowed() {
    std::vector<FigureAllowance> all = kAllowed;
    all.push_back({"fighter", "joystick_layer", kHudOverStage});
    all.push_back({"fighter", "ui_layer", kHudOverStage});
    all.push_back({"level_frame", "hp_", kLevelBadge});
    all.push_back({"dragon_", "dragon_", "the dragon's bar: five stacked segments in their frame"});
    return all;
}

class FightScreensLayoutEndToEnd : public testing_support::PlayedGameTest,
                                   public testing::WithParamInterface<const char*> {
protected:
    std::string serverSeed() const override { return testing_support::sourceDir() + "/tests/fixtures/layout_seed.json"; }
    // The fights end on the headless game's quick clock: the server takes their reports. Week boss
    // 0's entries are refilled on a Monday's week info: the server's calendar stands in one.
    std::string serverSettings() const override {
        return "{" + testing_support::headlessFightSettings() + ", " + testing_support::middayMember(1) + "}";
    }
    std::vector<std::string> gameOptions() const override { return {"--frame", GetParam()}; }

    // The player of the longest name, its hero in the best kit, every count at its largest.
    void dressTheLongestPlayer() {
        send("tap_node LOBBY_SCENE_01/bottomLayer/nameChangeBox");
        ASSERT_TRUE(met("run_until node LOBBY_SCENE_01/PopupChangeNickName/name_box/name_field 5"));
        send("advance 0.5");
        send("text " + std::string(kName));
        send("tap_node LOBBY_SCENE_01/PopupChangeNickName/name_box/ok_button");
        for (int look = 0; look < 300 && hubName() != kName; ++look) {
            send("server wait 10");
            send("advance 0.1");
        }
        ASSERT_EQ(hubName(), kName);
        dressKit(table_scales::kBestKit);
        for (const char* c : {"gold", "dia", "soul_stone", "enhance_roll"}) send(std::string("progress add ") + c + " 999999999999");
        for (int k = 0; k < 6; ++k) send("progress potion " + std::to_string(k) + " 999 199");
        send("server send sync");
        send("server wait 10");
    }

    // The name the hub's top bar shows.
    std::string hubName() {
        const Json::Value dump = dumpTree();
        const Json::Value* label = testing_support::findNamed(dump["scene"], "nameLabel");
        return label ? (*label)["extra"]["text"].asString() : "";
    }

    // The figures of the screen now, checked; `what` says which moment for the messages.
    // `overlaysOnly`: the introduction's sheet still lies over a fight that has not started.
    std::vector<scenes_test::FightFigure> look(const std::string& what, bool overlaysOnly = false,
                                               const std::vector<FigureAllowance>& allowed = kAllowed) {
        SCOPED_TRACE(what);
        std::vector<scenes_test::FightFigure> figures = scenes_test::fightFigures(dumpTree());
        if (overlaysOnly)
            figures.erase(std::remove_if(figures.begin(), figures.end(),
                                         [](const scenes_test::FightFigure& f) { return f.piece.rfind("overlay:", 0) != 0; }),
                          figures.end());
        for (const auto& f : figures) {
            m_seen.insert(f.path.substr(f.path.rfind('/') + 1));
            if (f.kind == scenes_test::FightFigure::Figure) ++m_fighters;
        }
        EXPECT_EQ(scenes_test::figuresMeeting(figures, allowed, &m_met), std::vector<std::string>{});
        EXPECT_EQ(scenes_test::labelsOffTheirPart(figures), std::vector<std::string>{});
        EXPECT_EQ(scenes_test::figuresOutside(figures, 480, 270), std::vector<std::string>{});
        return figures;
    }

    static constexpr const char* kName = "WWWWWWWWWW";
    int m_fighters = 0;  // fighters' figures seen
    std::set<std::string> m_seen;
    std::vector<std::string> m_met;
};

TEST_P(FightScreensLayoutEndToEnd, EveryFightScreenShowsEachFigureWhole) {
    ASSERT_TRUE(bootToHub());
    dressTheLongestPlayer();
    if (HasFatalFailure()) return;
    bool cooling = false, bigNumber = false, longName = false, partBar = false, emptyBar = false, banner = false;

    for (const Screen& s : kScreens) {
        const std::string scene = s.scene;
        SCOPED_TRACE(scene + " from `" + s.start.front() + "`");
        send("progress refill 0");
        send("progress refill 1");
        for (const char* c : s.start) send(c);
        ASSERT_TRUE(met("run_until scene " + scene + " 10"));
        // The arenas' introduction at rest, its sheet over the whole window.
        send("advance 1.5");
        look("the introduction", true);
        // The world has zoomed in by 5 s: the fight on automatic potions and skills.
        send("advance 4");
        EXPECT_TRUE(autoSkills(scene, !s.boss));
        for (int t = 0; t < 12; ++t) {
            if (s.boss && t % 4 == 1) send("fight hit skill 1 9876543");
            send("advance 0.5");
            for (const auto& f : look("fighting, +" + std::to_string(t * 0.5) + " s")) {
                const std::string leaf = f.path.substr(f.path.rfind('/') + 1);
                cooling = cooling || leaf.rfind("skill_cool_", 0) == 0;
                bigNumber = bigNumber || (f.piece.rfind("fighter:", 0) == 0 && f.text.size() >= 7 &&
                                          f.text.find_first_not_of("0123456789") == std::string::npos);
                longName = longName || f.text == std::string("Lv.99 ") + kName;
            }
            const Json::Value state = send("fight state")["fight"];
            if (scene == "WORLDBOSS_SCENE" && state["boss_hp"].asDouble() < state["boss_max_hp"].asDouble()) partBar = true;
        }
        // The win: the banner on its way and at rest, the boss's bar empty. A boss casting
        // takes no skill's blow, but a touch.
        for (int t = 0; t < 10; ++t) {
            send("fight hit touch 99999999999999", true);
            send("advance 0.5");
            for (const auto& f : look("won, +" + std::to_string(t * 0.5) + " s"))
                banner = banner || f.path.find("victory.png") != std::string::npos;
            if (scene == "WORLDBOSS_SCENE" && send("fight state")["fight"]["boss_hp"].asDouble() <= 0) emptyBar = true;
        }
        send("fight end", true);
        ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));
        send("server wait 10");
    }

    // The worst cases came, and so did every overlap the fights' own layout makes.
    EXPECT_TRUE(cooling && bigNumber && longName && partBar && emptyBar && banner)
        << cooling << bigNumber << longName << partBar << emptyBar << banner;
    for (const char* name : {"skill_cool_1", "skill_cool_0", "world_boss_bar", "name_label", "gold_label", "damage"})
        EXPECT_TRUE(m_seen.count(name)) << name;
    for (const char* why : {kFieldCaptions, kBuffRow, kBossBarRow, kBannerOverWinner})
        EXPECT_NE(std::find(m_met.begin(), m_met.end(), why), m_met.end()) << why;
    EXPECT_EQ(quit(), 0);
}

// The other fights the hub reaches, by the same test: the week and guild bosses, the kingdom
// battle, the endless stage past its teaching runs, a story stage and a day dungeon on automatic
// play, and the joystick raid.
struct OtherFight {
    const char* scene;
    std::vector<const char*> start;
};
const OtherFight kOtherFights[] = {
    {"BOSS_WEEK_SCENE", {"fight week 0 1"}},
    {"BOSS_GUILD_SCENE", {"fight guild 0 1 training"}},
    {"KINGDOM_SCENE", {"scene push KINGDOM_SCENE 1"}},
    {"TEST_SCENE", {"progress cleared 1 1", "stage_enter 1 1 0"}},
    {"DAY_DUNGEON_SCENE", {"dungeon_enter 0 1"}},
    {"RAID_SCENE_TEST", {"fight action_raid 1"}},
    {"BATTLE_SCENE", {"fight endless"}},
};

TEST_P(FightScreensLayoutEndToEnd, TheOtherFightsShowEachFigureWholeToo) {
    ASSERT_TRUE(bootToHub());
    dressTheLongestPlayer();
    if (HasFatalFailure()) return;
    const std::vector<FigureAllowance> stick = stickBattleAllowed();
    for (const OtherFight& f : kOtherFights) {
        const std::string scene = f.scene;
        const bool stickBattle = scene == "TEST_SCENE" || scene == "DAY_DUNGEON_SCENE" || scene == "RAID_SCENE_TEST";
        SCOPED_TRACE(scene);
        for (const char* c : f.start) send(c);
        ASSERT_TRUE(met("run_until scene " + scene + " 10"));
        if (scene == "BATTLE_SCENE") {
            ASSERT_TRUE(passEndlessTeachingRuns());
            ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
        }
        send("advance 4");
        // The stick-and-buttons battles play by themselves, the automatic ones on their skills.
        if (stickBattle && scene != "RAID_SCENE_TEST") {
            send("tap_node " + scene + "/joystick_layer/auto_play_button", true);
            send("tap_node " + scene + "/joystick_layer/auto_skill_button", true);
        } else if (!stickBattle) {
            autoSkills(scene);
        }
        const int before = m_fighters;
        for (int t = 0; t < 12; ++t) {
            if (t % 4 == 1) send("fight hit skill 1 9876543", true);
            send("advance 0.5");
            look("fighting, +" + std::to_string(t * 0.5) + " s", false, stickBattle ? stick : kAllowed);
        }
        EXPECT_GT(m_fighters, before) << "the fight was looked at";
        send("fight end", true);
        ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));
        send("server wait 10");
    }
    EXPECT_EQ(quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, FightScreensLayoutEndToEnd, testing::Values("480x270", "1280x720"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "480x270" ? std::string("DesignFrame")
                                                                          : std::string("Window1280x720");
                         });

}  // namespace
