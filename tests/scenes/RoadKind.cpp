#include "tests/scenes/RoadKind.h"

namespace scenes_test {

namespace {

using Lines = std::vector<std::string>;

// The town's opening requests answered (their loading boxes would hold the stick) and its first
// seconds played.
const Lines kTownSettled = {"server settle 60", "advance 3"};

Lines joined(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The town pushed over the hub, or the hub's own town mode built in it, settled, and a battle of
// stage STAGE ("MAP N") started.
Lines townBattle(bool hub, const std::string& stage) {
    const Lines town = hub ? Lines{"town field"} : Lines{"scene push LOBBY_SCENE", "run_until scene LOBBY_SCENE 5"};
    return joined(joined(town, kTownSettled), {"town battle " + stage});
}

// After a town result box's retry or next: the town comes back fresh (the walkable town in a new
// scene, the hub's town mode built again where the hub was rebuilt), and no battle starts by
// itself, so the box's stage is started as the first one was.
Lines townAgain(bool hub, const std::string& button, const std::string& stage) {
    const std::string layer = hub ? "LOBBY_SCENE_01" : "LOBBY_SCENE";
    Lines lines = {"tap_node " + layer + "/" + button, "run_until scene " + layer + " 10"};
    lines = joined(lines, kTownSettled);
    if (hub) lines = joined(joined(lines, {"town field"}), kTownSettled);
    return joined(lines, {"town battle " + stage});
}

// The kingdom's auto restart, a switch on its top bar that the random taps may leave on, also
// starts a town battle, a joystick raid and a kingdom battle again at their end in place of the
// result box: a road that waits for the box switches it off first, on the kingdom's bar, as a
// player does.
void kingdomRestartOff(RoadGame& game) {
    if (!game.send("save_file auto_restart_kingdom")["values"]["auto_restart_kingdom"].asBool()) return;
    for (const char* line : {"scene push KINGDOM_SCENE 1", "run_until scene KINGDOM_SCENE 5",
                             "tap_node KINGDOM_SCENE/ui_layer/auto_restart_box", "fight end",
                             "run_until scene LOBBY_SCENE_01 10", "popup_close all"})
        game.send(line);
}

// The depths every town battle has, in the walkable town or the hub's town mode.
std::vector<Depth> townDepths(bool hub) {
    const std::string layer = hub ? "LOBBY_SCENE_01" : "LOBBY_SCENE";
    return {
        {.name = "won",
         .enter = townBattle(hub, "0 1"),
         .play = Play::StrikeWalking,
         .goal = layer + "/PopupClearResult",
         .again = townAgain(hub, "PopupClearResult/victory_box/result_next", "0 2"),
         .prepare = kingdomRestartOff},
        {.name = "room 3", .enter = townBattle(hub, "0 1"), .play = Play::StrikeWalking, .room = 3},
        // The hero falls to the fifth map's monsters; the box's first button fights again.
        {.name = "lost",
         .enter = townBattle(hub, "5 6"),
         .play = Play::Wait,
         .goal = layer + "/failed_popup",
         .again = townAgain(hub, "failed_popup/#3", "5 6"),
         .prepare = kingdomRestartOff},
    };
}

// The endless stage restarts by itself after a defeat while its setup's switch says so; off, the
// defeat shows its result box.
void endlessRestartOff(RoadGame& game) {
    if (!game.send("save_file auto_restart")["values"]["auto_restart"].asBool()) return;
    for (const char* line : {"endless open", "server wait 10", "advance 0.5", "tap_node LOBBY_SCENE_01/PopupInfinity/frame/check_2",
                             "tap_node LOBBY_SCENE_01/PopupInfinity/frame/close", "advance 0.3"})
        game.send(line);
}

// Home from an automatic fight's result box (its only way on), for the hub's entry again.
Lines homeFrom(const std::string& scene, const std::string& button) {
    return {"tap_node " + scene + "/" + button, "run_until scene LOBBY_SCENE_01 10", "popup_close all"};
}

// An arena fought to its result box; its one button leaves for the hub, whose entry starts the
// next fight.
Depth arenaWon(const std::string& scene) {
    return {.name = "won",
            .play = Play::Strike,
            .goal = scene + "/PopupBattle",
            .again = homeFrom(scene, "PopupBattle/#3"),
            .reenter = true};
}

// The week boss from the boss list: its tab opened, the tab's guide box closed, a row's entry
// tapped and confirmed. The boxes stand on the hub's layer, or on its scene after some fights, so
// a control is tapped in both places (the one that is not there is refused).
void weekFromTheList(RoadGame& game) {
    for (const char* line : {"hub boss 2", "server wait 10", "advance 0.5"}) game.send(line);
    if (RoadGame::ok(game.send("dump-json " + game.dumpFile()))) {
        const Json::Value popups = game.dump()["sections"]["popups"];
        if (!popups.empty() && popups[popups.size() - 1]["class"].asString() == "PopupTutorial") game.send("popup_close");
    }
    const std::string row = "PopupBoss/boss_frame/lists/list_2/ui::Layout/week_2/row/enter";
    for (const char* root : {"LOBBY_SCENE_01/", ""})
        for (const char* how : {"scroll ", "tap_node "}) game.send(how + std::string(root) + row);
    game.send("advance 0.3");
    for (const char* root : {"LOBBY_SCENE_01/", ""}) game.send("tap_node " + std::string(root) + "PopupWeekEnter/frame/ok");
}

// Into the joystick raid's last stage with its stone struck down, which wakes the Ruvir. The
// stone is looked up in the battle's list: a minion group summoned meanwhile stands before it.
void wakeTheRuvir(RoadGame& game) {
    for (const char* line : {"fight action_raid 10", "run_until scene RAID_SCENE_TEST 5", "advance 3"}) game.send(line);
    int stone = 0;
    if (RoadGame::ok(game.send("dump-json " + game.dumpFile()))) {
        const Json::Value units = game.dump()["sections"]["battle"]["units"];
        for (Json::ArrayIndex i = 0; i < units.size(); ++i)
            if (units[i]["class"].asString() == "C_OBJECT_RUVIR_STONE") stone = static_cast<int>(i);
    }
    game.send("fight hit touch 1e15 @" + std::to_string(stone));
}

}  // namespace

bool RoadKind::enterBy(RoadGame& game, const std::vector<std::string>& lines, const std::string& into) const {
    auto run = [&](const std::vector<std::string>& road) {
        bool in = true;
        for (const std::string& line : road) {
            const Json::Value r = game.send(line);
            if (r.isNull()) return false;
            if (line.rfind("run_until", 0) == 0) in = r["met"].asBool();
        }
        return in;
    };
    bool in = run(lines.empty() ? enter : lines);
    if (!in && !fallback.empty()) in = run(fallback);
    const std::string running = into.empty() ? layer : into;
    if (in && !running.empty()) in = game.runningLayer() == running;
    return in;
}

const std::vector<RoadKind>& RoadKind::all() {
    static const std::vector<RoadKind> list = {
        {"story stage",
         {"stage_enter 1 1 0", "run_until scene TEST_SCENE 10"},
         "TEST_SCENE",
         {},
         // The clear box's next goes home, where the hub's entry starts the stage again.
         {{.name = "won",
           .play = Play::StrikeWalking,
           .goal = "TEST_SCENE/PopupClearResult",
           .again = homeFrom("TEST_SCENE", "PopupClearResult/victory_box/result_next"),
           .reenter = true},
          {.name = "lost",
           .enter = {"stage_enter 22 40 3", "run_until scene TEST_SCENE 10"},
           .play = Play::Wait,
           .goal = "TEST_SCENE/PopupDefeat",
           .again = {"tap_node TEST_SCENE/PopupDefeat/defeat_retry"}}}},
        {"day dungeon",
         {"dungeon_enter 0 1", "run_until scene DAY_DUNGEON_SCENE 10"},
         "DAY_DUNGEON_SCENE",
         {},
         {{.name = "won",
           .play = Play::StrikeWalking,
           .goal = "DAY_DUNGEON_SCENE/PopupClearWeekDungeon",
           .again = {"tap_node DAY_DUNGEON_SCENE/PopupClearWeekDungeon/victory_box/result_retry"}},
          {.name = "lost",
           .enter = {"dungeon_enter 4 9", "run_until scene DAY_DUNGEON_SCENE 10"},
           .play = Play::Wait,
           .goal = "DAY_DUNGEON_SCENE/PopupDefeat",
           .again = homeFrom("DAY_DUNGEON_SCENE", "PopupDefeat/defeat_home"),
           .reenter = true}}},
        {"week boss",
         {"fight week 2 1", "run_until scene BOSS_WEEK_SCENE 5"},
         "BOSS_WEEK_SCENE",
         {"scene push BOSS_WEEK_SCENE", "run_until scene BOSS_WEEK_SCENE 5"},
         {{.name = "won",
           .play = Play::Strike,
           .goal = "BOSS_WEEK_SCENE/result_popup",
           .again = homeFrom("BOSS_WEEK_SCENE", "result_popup/home_button"),
           .reenter = true},
          {.name = "lost",
           .enter = {"fight week 2 10", "run_until scene BOSS_WEEK_SCENE 5"},
           .play = Play::Wait,
           .goal = "BOSS_WEEK_SCENE/result_popup"}}},
        {"guild boss",
         {"fight guild 0 1 training", "run_until scene BOSS_GUILD_SCENE 5"},
         "BOSS_GUILD_SCENE",
         {},
         {{.name = "won",
           .play = Play::Strike,
           .goal = "BOSS_GUILD_SCENE/result_popup",
           .again = homeFrom("BOSS_GUILD_SCENE", "result_popup/home_button"),
           .reenter = true},
          {.name = "lost",
           .enter = {"fight guild 0 10 training", "run_until scene BOSS_GUILD_SCENE 5"},
           .play = Play::Wait,
           .goal = "BOSS_GUILD_SCENE/result_popup"}}},
        {"endless stage",
         {"fight endless", "run_until scene BATTLE_SCENE 5"},
         "BATTLE_SCENE",
         {},
         // A cleared stage shows its banner, and the next stage starts by itself once it has gone.
         {{.name = "won", .play = Play::Strike, .goal = "BATTLE_SCENE/ui_layer/stage_clear.png", .again = {"advance 3"}},
          {.name = "lost",
           .enter = {"fight endless 3500", "run_until scene BATTLE_SCENE 5"},
           .play = Play::Wait,
           .goal = "BATTLE_SCENE/result_popup",
           .again = {"tap_node BATTLE_SCENE/result_popup/retry_button"},
           .prepare = endlessRestartOff}}},
        {"raid",
         {"fight raid 0", "server wait 5", "run_until scene RAID_SCENE 10"},
         "RAID_SCENE",
         {"popup_close all", "scene push RAID_SCENE", "run_until scene RAID_SCENE 5"},
         {{.name = "won",
           .play = Play::Strike,
           .goal = "RAID_SCENE/result_popup",
           .again = homeFrom("RAID_SCENE", "result_popup/home_button"),
           .reenter = true},
          {.name = "lost", .play = Play::Wait, .goal = "RAID_SCENE/result_popup"}}},
        {"world boss",
         {"fight worldboss", "server wait 5", "run_until scene WORLDBOSS_SCENE 10"},
         "WORLDBOSS_SCENE",
         {"popup_close all", "scene push WORLDBOSS_SCENE", "run_until scene WORLDBOSS_SCENE 5"},
         {{.name = "won",
           .play = Play::Strike,
           .goal = "WORLDBOSS_SCENE/result_popup",
           .again = homeFrom("WORLDBOSS_SCENE", "result_popup/home_button"),
           .reenter = true},
          {.name = "fought out", .play = Play::Wait, .goal = "WORLDBOSS_SCENE/result_popup"}}},
        {"joystick raid",
         {"fight action_raid 1", "run_until scene RAID_SCENE_TEST 5"},
         "RAID_SCENE_TEST",
         {},
         {{.name = "won",
           .play = Play::StrikeWalking,
           .goal = "RAID_SCENE_TEST/PopupClearResult",
           .again = {"tap_node RAID_SCENE_TEST/PopupClearResult/victory_box/result_next"},
           .prepare = kingdomRestartOff},
          // The stone falls to wake the Ruvir; the first fall is revived, the second is the defeat.
          {.name = "lost",
           .enter = {"run_until scene RAID_SCENE_TEST 1"},
           .play = Play::Wait,
           .goal = "RAID_SCENE_TEST/PopupYouDie",
           .again = {"tap_node RAID_SCENE_TEST/PopupYouDie/revive_button"},
           .secondGoal = "RAID_SCENE_TEST/PopupDefeat",
           .prepare = [](RoadGame& game) {
               kingdomRestartOff(game);
               wakeTheRuvir(game);
           }}}},
        {"second joystick raid",
         {"scene push RAID_SCENE_01 1", "run_until scene RAID_SCENE_01 5"},
         "RAID_SCENE_01",
         {},
         {{.name = "won",
           .play = Play::StrikeWalking,
           .goal = "RAID_SCENE_01/PopupClearResult",
           .again = {"tap_node RAID_SCENE_01/PopupClearResult/victory_box/result_next"},
           .prepare = kingdomRestartOff}}},
        {"town", {"scene push LOBBY_SCENE", "run_until scene LOBBY_SCENE 5", "advance 2"}, "LOBBY_SCENE", {}, {}},
        {"town battle",
         {"scene push LOBBY_SCENE", "run_until scene LOBBY_SCENE 5", "advance 2", "town battle 0 1"},
         "LOBBY_SCENE",
         {},
         townDepths(false)},
        {"hub town battle",
         {"town field", "advance 1", "town battle 0 1"},
         "LOBBY_SCENE_01",
         {},
         [] {
             std::vector<Depth> depths = townDepths(true);
             // A stage fought over the hub's town battle, then the town battle fought on.
             Lines over = townBattle(true, "0 1");
             for (const char* line : {"advance 2", "stage_enter 1 1 0", "run_until scene TEST_SCENE 10"})
                 over.push_back(line);
             depths.push_back({.name = "a stage over it",
                               .enter = over,
                               .play = Play::StrikeWalking,
                               .goal = "TEST_SCENE/PopupClearResult",
                               .again = {"tap_node TEST_SCENE/PopupClearResult/victory_box/result_home"},
                               .secondGoal = "LOBBY_SCENE_01/PopupClearResult",
                               .prepare = kingdomRestartOff});
             return depths;
         }()},
        {"kingdom",
         {"scene push KINGDOM_SCENE 1", "run_until scene KINGDOM_SCENE 5"},
         "KINGDOM_SCENE",
         {},
         {{.name = "won",
           .play = Play::Strike,
           .goal = "KINGDOM_SCENE/PopupBattle",
           .again = {"tap_node KINGDOM_SCENE/PopupBattle/#5"},
           .prepare = kingdomRestartOff},
          {.name = "lost",
           .enter = {"scene push KINGDOM_SCENE 440", "run_until scene KINGDOM_SCENE 5"},
           .play = Play::Wait,
           .goal = "KINGDOM_SCENE/PopupBattle",
           .again = {"tap_node KINGDOM_SCENE/PopupBattle/#3"},
           .prepare = kingdomRestartOff}}},
        {"timing-bar battle",
         {"scene push C_GAME_SCENE", "run_until scene C_GAME_SCENE 5"},
         "C_GAME_SCENE",
         {},
         // Its reward show ends the battle; it leaves by itself 2 s after banking.
         {{.name = "won",
           .play = Play::Strike,
           .goal = "C_GAME_SCENE/ui_layer/reward_dim",
           .again = {"run_until scene LOBBY_SCENE_01 15"},
           .reenter = true}}},
        {"ranked arena",
         {"server send pvp_opponent", "server wait 10", "server send pvp_start", "server wait 10",
          "run_until scene PVP_SCENE 5"},
         "PVP_SCENE",
         {"popup_close all", "scene push PVP_SCENE", "run_until scene PVP_SCENE 5"},
         {arenaWon("PVP_SCENE")}},
        {"mirror arena",
         {"progress refill 1", "server send pvp_mirror_start", "server wait 10", "run_until scene MIRROR_SCENE 5"},
         "MIRROR_SCENE",
         {"popup_close all", "scene push MIRROR_SCENE", "run_until scene MIRROR_SCENE 5"},
         {arenaWon("MIRROR_SCENE")}},
        {"endless arena",
         {"progress refill 0", "server send pvp_infinity_next", "server wait 10", "run_until scene PVP_INFINITY_SCENE 5"},
         "PVP_INFINITY_SCENE",
         {"popup_close all", "scene push PVP_INFINITY_SCENE", "run_until scene PVP_INFINITY_SCENE 5"},
         {arenaWon("PVP_INFINITY_SCENE")}},
        {"arena hub",
         {"hub arena", "server wait 10", "advance 0.5"},
         "",
         {},
         // Its start fights the opponent it shows.
         {[] {
             Depth d = arenaWon("PVP_SCENE");
             d.enter = {"hub arena", "server wait 10", "advance 0.5",
                        "tap_node LOBBY_SCENE_01/PopupCompetition/competition_frame/start_bar/start", "server wait 10",
                        "run_until scene PVP_SCENE 5"};
             return d;
         }()}},
        {"boss list",
         {"hub boss", "server wait 10", "advance 0.5"},
         "",
         {},
         {{.name = "won",
           .enter = {"run_until scene BOSS_WEEK_SCENE 10"},
           .play = Play::Strike,
           .goal = "BOSS_WEEK_SCENE/result_popup",
           .again = homeFrom("BOSS_WEEK_SCENE", "result_popup/home_button"),
           .reenter = true,
           .prepare = weekFromTheList}}},
        {"endless setup",
         {"endless open", "server wait 10", "advance 0.5"},
         "",
         {},
         // Its start runs the endless stage.
         {{.name = "won",
           .enter = {"endless open", "server wait 10", "advance 0.5", "tap_node LOBBY_SCENE_01/PopupInfinity/frame/start",
                     "run_until scene BATTLE_SCENE 5"},
           .play = Play::Strike,
           .goal = "BATTLE_SCENE/ui_layer/stage_clear.png",
           .again = {"advance 3"}}}},
    };
    return list;
}

}  // namespace scenes_test
