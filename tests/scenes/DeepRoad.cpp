#include "tests/scenes/DeepRoad.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace scenes_test {

namespace {

// Game seconds a fight may take to its goal: the slowest, a defeat by the week boss at its
// hardest, takes about 120; the headless game plays them in a moment of wall time.
constexpr double kMostSeconds = 400;
// The stick of the stage, raid and town layouts, pushed right to walk on.
const char* const kStickDown = "down 1 90 50";
const char* const kStickRight = "move 1 130 50";
const char* const kStickUp = "up 1 130 50";

// Game seconds between two looks for a screen over the fight (a look reads the whole tree, so
// not every round): one at the start, where the game greets an entry, and then now and again.
constexpr double kScreenLook = 10;
// A screen's own ways out, in the order a player reaches for them (a part of the button's name).
const char* const kWaysOut[] = {"confirm", "ok", "close", "exit", "cancel"};

// The layer a goal's node path starts with: the scene that runs while its fight goes on.
std::string layerOf(const std::string& path) { return path.substr(0, path.find('/')); }

// The first shown node of this kind in a dump's tree, and its path of names from the running
// scene; null when none is shown.
const Json::Value* shownOfKind(const Json::Value& node, const std::string& kind, const std::string& path,
                               std::string& found) {
    if (!node["visible"].asBool()) return nullptr;
    if (node["kind"].asString() == kind) {
        found = path;
        return &node;
    }
    for (const Json::Value& c : node["children"]) {
        const std::string name = c["name"].asString();
        if (const Json::Value* n = shownOfKind(c, kind, path.empty() ? name : path + "/" + name, found)) return n;
    }
    return nullptr;
}

// Where a player taps to close a screen: its way out, its only button, or its middle.
std::string wayOut(const Json::Value& screen) {
    const std::vector<RoadGame::Button> shown = RoadGame::buttons(screen);
    for (const char* way : kWaysOut)
        for (const RoadGame::Button& b : shown) {
            std::string name = b.name;
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // A full-window catcher closes on a tap beside the box, and its middle is on the box.
            if (name.find(way) != std::string::npos && name.find("catcher") == std::string::npos) return b.tap();
        }
    if (shown.size() == 1) return shown[0].tap();
    const Json::Value& b = screen["bounds"];
    if (b.size() != 4 || b[2].asFloat() <= 0 || b[3].asFloat() <= 0) return "tap 240 135";
    return RoadGame::Button{"", std::clamp(b[0].asFloat() + b[2].asFloat() / 2, 0.f, 480.f),
                            std::clamp(b[1].asFloat() + b[3].asFloat() / 2, 0.f, 270.f)}
        .tap();
}

}  // namespace

bool DeepRoad::enter(const std::string& into) {
    if (m_depth.prepare) m_depth.prepare(m_game);
    return alive() && m_kind.enterBy(m_game, m_depth.enter, into);
}

std::vector<DeepRoad::End> DeepRoad::endsOn(std::vector<End> ends, const std::string& layer,
                                            const std::string& besides) const {
    for (const Depth& d : m_kind.depths) {
        if (d.goal.empty() || layerOf(d.goal) != layer || d.goal == besides) continue;
        if (std::none_of(ends.begin(), ends.end(), [&](const End& e) { return e.box == d.goal; }))
            ends.push_back({d.goal, &d});
    }
    return ends;
}

bool DeepRoad::play(bool second) {
    // A deep road's own entry may end in another scene than the kind's (a stage over the hub's
    // town, an arena from its hub): the one its goal stands in.
    const std::string layer = m_depth.goal.empty() ? m_kind.layer : layerOf(m_depth.goal);
    m_entered = enter(layer);
    if (!m_entered) return alive();
    const std::vector<End> ends =
        endsOn(m_depth.goal.empty() ? std::vector<End>{} : std::vector<End>{{m_depth.goal, &m_depth}}, layer, "");
    bool room = false;
    const End* end = fightTo(ends, room);
    m_reached = m_depth.room > 0 ? room : end != nullptr;
    if (end && end->of != &m_depth) m_endedIn = end->box;
    if (!second || !end || !alive()) return alive();
    // On from the box that showed, by the way its own depth goes on.
    const Depth& by = *end->of;
    if (!by.hasSecond()) return alive();
    for (const std::string& line : by.again)
        if (m_game.send(line).isNull()) return false;
    const std::string goal = by.secondGoal.empty() ? end->box : by.secondGoal;
    if (by.reenter) {
        m_secondEntered = enter(layerOf(goal));
    } else {
        m_secondEntered = m_game.send("run_until scene " + layerOf(goal) + " 10")["met"].asBool() &&
                          m_game.runningLayer() == layerOf(goal);
    }
    // A second goal of its own follows the first box (a revive after a fall), which may still be
    // closing then.
    const std::vector<End> again = by.secondGoal.empty() ? endsOn({{goal, &by}}, layerOf(goal), "")
                                                         : endsOn({{goal, &by}}, layerOf(goal), end->box);
    if (m_secondEntered) m_secondReached = fightTo(again, room) != nullptr;
    return alive();
}

const DeepRoad::End* DeepRoad::fightTo(const std::vector<End>& ends, bool& room) {
    const bool striking = m_depth.play != Play::Wait;
    const bool walking = m_depth.play == Play::StrikeWalking;
    // Struck fights are looked at often, as a monster falls at each look; a waited one less.
    const double round = striking ? 0.5 : 2;
    const std::string layer = ends.empty() ? m_kind.layer : layerOf(ends[0].box);
    if (walking) {
        // The controls take the stick once the fight's entrance has played.
        for (const char* line : {"advance 3", kStickDown, kStickRight}) m_game.send(line);
    }
    room = false;
    const End* shown = nullptr;
    for (double t = 0; t < kMostSeconds && !shown && !room && alive(); t += round) {
        if (striking) {
            // Up to four monsters a round, the first live one each time, until none is left.
            for (int n = 0; n < 4; ++n)
                if (!RoadGame::ok(m_game.send("fight hit touch 1e15"))) break;
        }
        // A prompt over the controls took the stick's touch: it is pressed again once answered.
        const bool look = std::fmod(t, kScreenLook) < round;
        if (answerPrompts(layer, ends, look) && walking)
            for (const char* line : {kStickUp, kStickDown, kStickRight}) m_game.send(line);
        // The round is played while waiting for the road's own box (or, on a room depth, before
        // the room is read); the other boxes are looked for at its end.
        if (m_depth.room > 0 || ends.empty()) m_game.send("advance " + std::to_string(round));
        for (size_t i = 0; i < ends.size() && !shown; ++i) {
            const double wait = i == 0 && m_depth.room == 0 ? round : 0;
            if (m_game.send("run_until node " + ends[i].box + " " + std::to_string(wait))["met"].asBool())
                shown = &ends[i];
        }
        if (m_depth.room > 0) room = m_game.send("town")["town"]["room"].asInt() >= m_depth.room;
    }
    if (walking) m_game.send(kStickUp);
    // How far into the town the road got, when it fought in one (the hub's town mode answers
    // under a fight pushed over it too).
    const Json::Value town = m_game.send("town")["town"];
    if (town["scene"].asString() == layer) m_room = std::max(m_room, town["rooms_entered"].asInt());
    return shown;
}

bool DeepRoad::answerPrompts(const std::string& layer, const std::vector<End>& ends, bool screens) {
    bool answered = false;
    // A battle card's choice holds a hand-played battle until a card is taken: the middle one,
    // or the only one, stands at the window's centre.
    if (m_game.send("stage")["stage"]["card_choice"].asInt() > 0) answered = RoadGame::ok(m_game.send("tap 240 135"));
    // A guide's box (the town's, the endless stage's lessons) takes the controls until tapped.
    const std::string guide = layer + "/PopupTutorial";
    if (m_game.send("run_until node " + guide + " 0")["met"].asBool())
        answered = RoadGame::ok(m_game.send("tap_node " + guide)) || answered;
    if (screens) answered = closeScreen(ends) || answered;
    return answered;
}

bool DeepRoad::closeScreen(const std::vector<End>& ends) {
    if (!RoadGame::ok(m_game.send("dump-json " + m_game.dumpFile()))) return false;
    const Json::Value d = m_game.dump();
    const Json::Value& popups = d["sections"]["popups"];
    for (Json::ArrayIndex i = popups.size(); i-- > 0;) {
        const Json::Value& p = popups[i];
        const std::string kind = p["class"].asString();
        // A loading box goes by itself once its reply is in; a guide's box is tapped above.
        if (!p["visible"].asBool() || kind == "PopupLoading" || kind == "PopupTutorial") continue;
        std::string path;
        const Json::Value* screen = shownOfKind(d["scene"], kind, "", path);
        // A fight's own result box is what the road waits for.
        if (!screen || std::any_of(ends.begin(), ends.end(), [&](const End& e) {
                return e.box == path || e.box.rfind(path + "/", 0) == 0;
            }))
            continue;
        return RoadGame::ok(m_game.send(wayOut(*screen)));
    }
    return false;
}

}  // namespace scenes_test
