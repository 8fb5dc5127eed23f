/*
 * Builds command scripts for the game, runs them in one go through a shell, and judges what came
 * back. A Script becomes cmds.txt, the run's stdout becomes the replies and its stderr the log, so
 * the index Script::add returns also finds that line's reply. The settings and seed writers
 * prepare files a server reads at its start, and so have to be called before the run. The
 * remaining functions read JSON sections and dump trees, or turn a battle's state into the next
 * move.
 */
#include "tests/support/PlayRun.h"
#include "tests/support/BuildPaths.h"

#include <cmath>
#include <ctime>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/ProcessRunner.h"

namespace testing_support {

int Script::add(const std::string& line) {
    lines.push_back(line);
    // The index counts from 0, so the first line added is answered by replies[0].
    return static_cast<int>(lines.size()) - 1;
}

std::string Script::text() const {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

namespace {
// Runs `cmd`, whose stderr goes to dir/err.log, and reads its replies and that log.
GameRun runToReplies(const std::string& cmd, const TempDir& dir) {
    GameRun r;
    r.replies = jsonObjectLines(runShell(cmd).out);
    std::ifstream errIn(dir.file("err.log"));
    r.err.assign(std::istreambuf_iterator<char>(errIn), std::istreambuf_iterator<char>());
    return r;
}
}  // namespace

GameRun playScript(const TempDir& dir, const Script& script, const std::string& options,
                   const std::string& serverSeed) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes
    // cmds.txt before the shell command starts.
    std::ofstream(dir.file("cmds.txt")) << script.text();
    const std::string seed = serverSeed.empty() ? "" : "THORNWICK_SERVER_SEED=" + serverSeed + " ";
    // `options` is pasted in unquoted, so "--seed 7" reaches the script as two arguments.
    const std::string cmd = seed + "THORNWICK_SERVER_DATA=" + dir.file("server") + " " + testing_support::sourceDir() +
                            "/scripts/play.sh " + testing_support::binaryDir() + " --headless " +
                            (options.empty() ? "" : options + " ") + "--writable " + dir.file("game") +
                            " --commands " + dir.file("cmds.txt") + " 2>" + dir.file("err.log");
    return runToReplies(cmd, dir);
}

GameRun playOffline(const TempDir& dir, const Script& script) {
    std::ofstream(dir.file("cmds.txt")) << script.text();
    // Port 1 on loopback: nothing listens there.
    const std::string nowhere = "http://127.0.0.1:1";
    const std::string cmd = "THORNWICK_SETTING_GAME_SERVER_TEST_URL=" + nowhere + "/thornwick/ " +
                            "THORNWICK_SETTING_GUILD_SERVER_TEST_URL=" + nowhere + "/guild/ " +
                            "THORNWICK_SETTING_CHAT_SERVER_TEST_URL=" + nowhere + " " + gameExecutable() +
                            " --headless --resources " + sourceDir() + "/data --writable " + dir.file("game") +
                            " --commands " + dir.file("cmds.txt") + " 2>" + dir.file("err.log");
    return runToReplies(cmd, dir);
}

std::vector<int> addBootRoad(Script& s) {
    s.add("advance 10");
    s.add("tap_node C_MAINLOADING/signin_button");
    // `reached` ends up with five indices: the intro, the first loading scene, the tutorial
    // battle, the second loading scene and the hub. expectRunOk looks for "met" in the replies at
    // just these places.
    std::vector<int> reached{s.add("run_until scene Intro_Scene 5")};
    s.add("server wait 60");
    s.add("advance 0.5");
    s.add("tap_node Intro_Scene/skip_button");
    reached.push_back(s.add("run_until scene Loading_Scene 5"));
    reached.push_back(s.add("run_until scene INTRO_BATTLE_SCENE 10"));
    for (const std::string& line : leaveTutorialForHome()) s.add(line);
    for (const char* scene : {"Loading_Scene 20", "LOBBY_SCENE_01 10"})
        reached.push_back(s.add(std::string("run_until scene ") + scene));
    // A new player's first day opens the attendance board over the hub 3.5 s in, over the guide's
    // box that opened at 3 s; both are closed before anything else is used.
    s.add("advance 4");
    s.add("server wait 60");
    s.add("tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button");
    // Then the guide's seven lines of a first visit, each tapped once it is written out.
    for (int i = 0; i < 7; ++i) {
        s.add("tap 240 200");
        s.add("advance 2");
    }
    s.add("advance 1");
    return reached;
}

std::vector<std::string> leaveTutorialForHome() {
    // Box 1 comes 9 s in; the fifth tap starts the battle, whose first wave frees the back key.
    std::vector<std::string> lines{"advance 9.5"};
    for (int i = 0; i < 5; ++i) lines.push_back("tap_node INTRO_BATTLE_SCENE/joystick_layer/tutorial_next_button");
    for (const char* line : {"advance 1", "key 6", "tap_node INTRO_BATTLE_SCENE/pause_popup/#1"}) lines.push_back(line);
    return lines;
}

std::string leaveTutorialForHomeText() {
    std::string out;
    for (const std::string& line : leaveTutorialForHome()) out += line + "\n";
    return out;
}

HandMove handMove(const Json::Value& stage) {
    HandMove m;
    const Json::Value& hero = stage["hero_position"];
    // Without a hero position the default move stands: push 40 to the right, no strike and no
    // jump.
    if (!hero.isArray()) return m;
    const float hx = hero[0].asFloat();
    float best = 1e9f, gap = 0, y = 0;
    for (const Json::Value& e : stage["enemies"]) {
        const float d = e[0].asFloat() - hx;
        // The strict comparison keeps the first of two enemies at the same distance. `gap` keeps
        // the sign, which gives the side to push towards.
        if (std::fabs(d) < best) best = std::fabs(d), gap = d, y = e[1].asFloat();
    }
    if (best < 1e9f) {
        // With the hero at x 200, an enemy at 300 gives gap 100, so push 40 and a strike. One at
        // 190 gives gap -10, so push -1 and a strike. One at 400 gives push 40 only.
        m.push = best < 40 ? (gap < 0 ? -1.0f : 1.0f) : (gap < 0 ? -40.0f : 40.0f);
        m.strike = best < 120;
        m.jump = m.strike && y > 140;
    }
    return m;
}

std::string takeOfferedCard(const Json::Value& stage) {
    // A missing "card_choice" reads as 0 and so counts as no offer.
    const int offered = stage["card_choice"].asInt();
    if (offered <= 0) return {};
    // The stage section names no scene here, so the scene is told by which member is present;
    // "tutorial_box" is looked at first.
    const std::string scene = stage.isMember("tutorial_box") ? "INTRO_BATTLE_SCENE"
                              : stage.isMember("dungeon")    ? "DAY_DUNGEON_SCENE"
                                                             : "TEST_SCENE";
    // Cards count from 0: an offer of three or two takes card_1, an offer of one takes card_0.
    return "tap_node " + scene + "/ui_layer/PopupCardSelect/card_" + std::to_string(offered >= 2 ? 1 : 0);
}

std::set<std::string> manifestNames() {
    std::ifstream in(testing_support::sourceDir() + "/data/assets/manifest.txt");
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // Text after '#' is cut off, and only the first word left is the name. Blank and
        // comment-only lines yield no word and add nothing.
        std::istringstream ls(line.substr(0, line.find('#')));
        std::string name;
        if (ls >> name) names.insert(name);
    }
    return names;
}

std::vector<std::string> assetsOutsideTheManifest(const Json::Value& beforeReply, const Json::Value& afterReply) {
    const std::set<std::string> listed = manifestNames();
    std::set<std::string> before;
    for (const Json::Value& e : beforeReply["assets"]) before.insert(e.asString());
    std::vector<std::string> out;
    for (const Json::Value& e : afterReply["assets"]) {
        const std::string entry = e.asString();
        // Sounds and fonts are no pictures: a missing font falls back to the installed ones.
        if (before.count(entry) || entry.rfind("sound:", 0) == 0 || entry.rfind("font:", 0) == 0) continue;
        // An entry reads "kind:name" and the manifest is searched for the part after the colon.
        // Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole entry is looked
        // up.
        if (!listed.count(entry.substr(entry.find(':') + 1)) || entry.rfind("skeleton:", 0) == 0) out.push_back(entry);
    }
    return out;
}

std::string headlessFightSettings(bool anyLevel) {
    // The result is a bare member without outer braces, as writeServerSettings adds those. The
    // last piece closes the "fights" object in both cases, so a new key has to go in before it.
    return std::string(R"("fights": {"shortest_seconds": {"raid": 0, "worldboss": 0, "tower": 0, "guild_boss": 0, )"
                       R"("arena_ranked": 0, "arena_endless": 0, "arena_mirror": 0}, "damage_per_strength_second": 1e12)") +
           (anyLevel ? R"(, "required_level": {"raid": [0, 0, 0], "worldboss": 0}})" : "}");
}

void writeHeadlessFightSettings(const TempDir& dir) { writeServerSettings(dir, headlessFightSettings()); }

std::string middayMember(int isoWeekday) {
    constexpr long long kDay = 86400;
    const long long now = static_cast<long long>(std::time(nullptr));
    // Whole days since the epoch, in UTC. At now = 100000 this is day 1, a Friday: (1 + 3) % 7 + 1
    // = 5. Asking for Monday moves on to day 4, since (4 + 3) % 7 + 1 = 1.
    long long day = now / kDay;
    // Day 0, 1970-01-01, was a Thursday: ISO weekday 4.
    if (isoWeekday >= 1 && isoWeekday <= 7)
        while ((day + 3) % 7 + 1 != isoWeekday) ++day;
    // For day 1 and now = 100000 this is 86400 + 43200 - 100000 = 29600. After noon UTC, with
    // today kept, the offset is negative.
    return "\"day_offset_seconds\": " + std::to_string(day * kDay + kDay / 2 - now);
}

std::string defaultServerSeedFile() { return sourceDir() + "/data/generated/server_seed.json"; }

const Json::Value& defaultServerSeed() {
    // The function-local static is parsed on the first call and lives until the program ends, so
    // callers may keep the reference.
    static const Json::Value seed = [] {
        Json::Value v;
        std::ifstream in(defaultServerSeedFile());
        return Json::Reader().parse(in, v) ? v : Json::Value();
    }();
    return seed;
}

std::string writeArenaBotSeed(const std::string& file, const std::string& name, int level) {
    Json::Value bot;
    bot["name"] = name;
    bot["level"] = level;
    // Stays 0 when the default seed has no bot of this level; otherwise the first such bot's value
    // replaces it.
    bot["power_max"] = 0.0;
    for (const Json::Value& b : defaultServerSeed()["bots"])
        if (b["level"].asInt() == level) {
            bot["power_max"] = b["power_max"];
            break;
        }
    Json::Value seed;
    seed["bots"].append(bot);
    std::ofstream(file) << Json::FastWriter().write(seed);
    return file;
}

void writeServerSettings(const TempDir& dir, const std::string& members) {
    std::filesystem::create_directories(dir.file("server"));
    std::ofstream(dir.file("server") + "/settings.json") << "{" << members << "}\n";
}

// The tab is part of the match, so key "sword" does not pick up a line for "sword_big". The text
// returned is what follows the tab.
std::string dataText(const std::string& key) {
    for (const auto& f : std::filesystem::directory_iterator(sourceDir() + "/data/tools/texts")) {
        std::ifstream in(f.path());
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key + "\t", 0) == 0) return line.substr(key.size() + 1);
    }
    return {};
}

int countText(const std::string& text, const std::string& needle) {
    int n = 0;
    // The search moves on by one character, so overlapping finds count: "aa" occurs twice in
    // "aaa".
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

bool expectRunOk(const GameRun& run, const Script& script, const std::vector<int>& reached) {
    const std::vector<Json::Value>& r = run.replies;
    // This check has to come first, because both loops below use script line numbers as indices
    // into the replies.
    if (r.size() < script.lines.size()) {
        ADD_FAILURE() << "the run stopped after " << r.size() << " replies: " << run.err.substr(0, 3000);
        return false;
    }
    bool ok = true;
    // `i + 1` leaves out the script's last line, so its reply may lack "ok", though it still has
    // to be there.
    for (int i = 0; i + 1 < static_cast<int>(script.lines.size()); ++i) {
        if (r[i]["ok"].asBool()) continue;
        ok = false;
        ADD_FAILURE() << script.lines[i] << ": " << Json::FastWriter().write(r[i]);
    }
    for (int i : reached) {
        if (r[i]["met"].asBool()) continue;
        ok = false;
        ADD_FAILURE() << script.lines[i] << " was not met";
    }
    return ok;
}

bool popupOnStack(const Json::Value& dumpReply, int index, const std::string& cls) {
    for (const Json::Value& p : dumpReply["dump"]["sections"]["popups"])
        if (p["index"].asInt() == index && p["class"].asString() == cls) return true;
    return false;
}

// The pointer leads into the tree passed in, so it is valid only while the caller keeps that tree
// alive and unchanged.
const Json::Value* findNamed(const Json::Value& node, const std::string& name) {
    if (node["name"].asString() == name || node["kind"].asString() == name) return &node;
    for (const Json::Value& c : node["children"])
        if (const Json::Value* found = findNamed(c, name)) return found;
    return nullptr;
}

std::vector<std::string> labelTexts(const Json::Value& node) {
    std::vector<std::string> out;
    if (node["kind"].asString() == "Label") out.push_back(node["extra"]["text"].asString());
    for (const Json::Value& c : node["children"])
        for (std::string& t : labelTexts(c)) out.push_back(std::move(t));
    return out;
}

int countNamedPrefix(const Json::Value& node, const std::string& prefix) {
    // rfind from position 0 can match only at the very start. The node passed in counts as well as
    // its descendants.
    int n = node["name"].asString().rfind(prefix, 0) == 0 ? 1 : 0;
    for (const Json::Value& c : node["children"]) n += countNamedPrefix(c, prefix);
    return n;
}

}  // namespace testing_support
