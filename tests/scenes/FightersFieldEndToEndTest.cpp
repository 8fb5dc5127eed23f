// The automatic fights a new player meets, through the real executable and the dump: the week
// boss, the ranked arena and the endless stage. Every fighter standing on a fight's field keeps
// its figure under the top bar and its health bar over the skill cells as it runs and strikes,
// once it has come onto the window it stays there, and no caption, count or skill cell the HUD
// lays on the field is drawn over it.
#include <gtest/gtest.h>
#include <json/json.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenes/FieldCaptions.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

constexpr double kWindowWidth = 480, kWindowHeight = 270;
// Window points lost to rounding as boxes pass between the layers' spaces.
constexpr double kNear = 0.01;

class FightersFieldEndToEnd : public testing_support::PlayedGameTest {
protected:
    // The arena's bot opponent.
    std::string serverSeed() const override { return testing_support::sourceDir() + "/tests/fixtures/arena_seed.json"; }
    // Week boss 0's entries are refilled on a Monday's week info: the server's calendar stands in
    // the middle of one.
    std::string serverSettings() const override { return "{" + testing_support::middayMember(1) + "}\n"; }
    bool met(const std::string& command) { return send(command)["met"].asBool(); }

    static bool inWindow(const Json::Value& box) {
        if (box.size() != 4 || box[3].asDouble() <= 0) return true;
        const double x = box[0].asDouble(), y = box[1].asDouble();
        return x >= 0 && x + box[2].asDouble() <= kWindowWidth && y >= 0 && y + box[3].asDouble() <= kWindowHeight;
    }
    static std::string text(const Json::Value& box) {
        std::ostringstream o;
        o << "[";
        for (const Json::Value& v : box) o << v.asDouble() << " ";
        o << "]";
        return o.str();
    }

    // The field captions the player sees in the dump's tree (shown, not wholly faded), with
    // their window boxes and where they came in the drawing.
    static void shownCaptions(const Json::Value& node, std::vector<const Json::Value*>& out) {
        if (!node["visible"].asBool()) return;
        if (scenes_test::isFieldCaption(node["name"].asString()) && node["opacity"].asInt() > 0) out.push_back(&node);
        for (const Json::Value& c : node["children"]) shownCaptions(c, out);
    }
    static bool meet(const Json::Value& a, const Json::Value& b) {
        if (a.size() != 4 || b.size() != 4 || a[2].asDouble() <= 0 || b[2].asDouble() <= 0) return false;
        return a[0].asDouble() < b[0].asDouble() + b[2].asDouble() && b[0].asDouble() < a[0].asDouble() + a[2].asDouble() &&
               a[1].asDouble() < b[1].asDouble() + b[3].asDouble() && b[1].asDouble() < a[1].asDouble() + a[3].asDouble();
    }

    // Samples the running fight every half second for `seconds` of game time (or until it has an
    // outcome) and checks each standing fighter on its field; the number of fighters seen.
    int watchTheField(const std::string& fight, double seconds) {
        SCOPED_TRACE(fight);
        // A fighter's place in the units list changes as others come and go: each is known by
        // its class and its serial (the next monster of a wave may share its class and unit
        // number and come in at the edge while the one before still falls), and forgotten when
        // it falls.
        std::map<std::string, bool> cameIn;
        int seen = 0;
        for (double t = 0; t < seconds; t += 0.5) {
            send("advance 0.5");
            const Json::Value dump = send("dump-json")["dump"];
            const Json::Value& battle = dump["sections"]["battle"];
            const Json::Value& field = battle["field"];
            if (field.isNull()) break;  // the fight has ended
            const double top = field["top"].asDouble(), floor = field["bar_floor"].asDouble();
            std::vector<const Json::Value*> captions;
            shownCaptions(dump["scene"], captions);
            std::map<std::string, bool> standing;
            for (const Json::Value& u : battle["units"]) {
                if (u.isNull() || !u["on_field"].asBool() || u["die"].asBool() || u["dead"].asBool()) continue;
                const std::string key = u["class"].asString() + "#" + std::to_string(u["unit"].asInt()) + "@" +
                                        std::to_string(u["type"].asInt()) + "/" + std::to_string(u["serial"].asInt64());
                const Json::Value& figure = u["figure_box"];
                const Json::Value& bar = u["bar_box"];
                const std::string who = key + " " + u["state"].asString() + " at +" + std::to_string(t + 0.5) +
                                        " s: figure " + text(figure) + " bar " + text(bar);
                ++seen;
                const bool in = inWindow(figure) && inWindow(bar);
                const auto was = cameIn.find(key);
                if (was != cameIn.end() && was->second) {
                    EXPECT_TRUE(in) << who;
                }
                standing[key] = (was != cameIn.end() && was->second) || in;
                if (figure.size() == 4 && figure[3].asDouble() > 0) {
                    EXPECT_LE(figure[1].asDouble() + figure[3].asDouble(), top + kNear) << who;
                }
                if (bar.size() == 4 && bar[3].asDouble() > 0) {
                    EXPECT_GE(bar[1].asDouble(), floor - kNear) << who;
                }
                // A caption it meets lies under the fighters' layer (`unit_layer`, the arenas'
                // `battle_layer`): drawn before it.
                for (const Json::Value* c : captions) {
                    if (!meet((*c)["bounds"], figure)) continue;
                    ++m_captionsMet;
                    EXPECT_LT((*c)["drawn"].asUInt64(), field["layer_drawn"].asUInt64())
                        << (*c)["name"].asString() << " " << text((*c)["bounds"]) << " drawn over " << who << " on "
                        << field["layer"].asString();
                }
            }
            cameIn = standing;
        }
        return seen;
    }
    // How often a caption met a fighter's figure.
    int m_captionsMet = 0;
};

TEST_F(FightersFieldEndToEnd, TheWeekBossTheArenaAndTheEndlessStageKeepTheirFightersOnTheField) {
    ASSERT_TRUE(bootToHub());

    // The week boss, fought by itself.
    ASSERT_TRUE(send("fight week 0 1")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene BOSS_WEEK_SCENE 5"));
    ASSERT_TRUE(met("run_until log \"boss 0 difficulty 1 unit 1\" 10"));
    EXPECT_GT(watchTheField("week boss", 20), 0);
    send("fight end", true);
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));

    // The endless stage past its two teaching runs, over its first waves.
    const long long exp = std::stoll(send("table level 19 3")["text"].asString());
    send("progress exp 0 " + std::to_string(exp));
    send("fight endless");
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    ASSERT_TRUE(passEndlessTeachingRuns());
    EXPECT_GT(watchTheField("endless stage", 30), 0);
    // The climb fades from stage to stage (and into a restart): leave once no fade runs.
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    send("fight end", true);
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));

    // The ranked arena against the seeded bot, through its zoom and the fight.
    send("server send sync");
    send("server send sync");
    send("server wait 10");
    send("server send pvp_opponent");
    send("server wait 10");
    send("server send pvp_start");
    send("server wait 10");
    ASSERT_TRUE(met("run_until scene PVP_SCENE 5"));
    send("advance 1");
    EXPECT_GT(watchTheField("ranked arena", 20), 0);
    EXPECT_GT(m_captionsMet, 0) << "the fighters meet the captions and cells somewhere";
}

}  // namespace
