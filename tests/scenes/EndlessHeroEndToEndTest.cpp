// The endless stage's hero through the real executable: the first-run tutorial gives its hero
// fixed stats, the endless stage (stored at the same game position) fights with the player's own
// hero, and a dozen waves of the climb, and a climb over several boss waves with the hero's
// skills, are all fought on the window the player sees.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

constexpr double kTutorialHp = 99999;
constexpr double kWindowWidth = 480;

class EndlessHeroEndToEnd : public testing_support::PlayedGameTest {
protected:
    bool met(const std::string& command) { return send(command)["met"].asBool(); }
    Json::Value fight() { return send("fight state")["fight"]; }
    Json::Value units() { return send("dump-json")["dump"]["sections"]["battle"]["units"]; }
    static const Json::Value* hero(const Json::Value& list) {
        for (const Json::Value& u : list)
            if (u["type"].asInt() == 0 && !u["die"].asBool()) return &u;
        return nullptr;
    }
    static bool onWindow(const Json::Value& box) {
        return box.size() == 4 && box[0].asDouble() >= 0 && box[0].asDouble() + box[2].asDouble() <= kWindowWidth;
    }
    // The boot road of a new player, with the tutorial battle's hero read once its battle runs.
    double bootThroughTheTutorial() {
        testing_support::Script boot;
        const auto reached = testing_support::addBootRoad(boot);
        double tutorialHp = 0;
        bool read = false;
        for (size_t i = 0; i < boot.lines.size(); ++i) {
            // The tutorial's first blow is due: the battle and its hero stand.
            if (!read && boot.lines[i] == "key 6") {
                const Json::Value list = units();
                if (const Json::Value* h = hero(list)) tutorialHp = (*h)["max_hp"].asDouble();
                read = true;
            }
            const Json::Value r = send(boot.lines[i], true);
            for (int at : reached) {
                if (at == static_cast<int>(i)) {
                    EXPECT_TRUE(r["met"].asBool()) << boot.lines[i];
                }
            }
        }
        return tutorialHp;
    }
};

TEST_F(EndlessHeroEndToEnd, TheClimbFightsWithThePlayersOwnHeroOnTheWindow) {
    EXPECT_DOUBLE_EQ(bootThroughTheTutorial(), kTutorialHp) << "the tutorial's fixed hero";
    const long long exp = std::stoll(send("table level 19 3")["text"].asString());
    send("progress exp 0 " + std::to_string(exp));
    send("fight endless");
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    EXPECT_EQ(send("store")["store"]["position"].asInt(), 1) << "the endless stage keeps its stored position";
    ASSERT_TRUE(passEndlessTeachingRuns());

    // The hero and every struck monster sampled each second of the fight over a dozen waves and
    // more: stage 1's ten and its boss, then stage 2's first two. Each stage's hero runs in from
    // the window's left edge; once in, it stays.
    double ownHp = 0;
    int waves = 0, lastWave = 0, samples = 0;
    bool entered = false;
    for (int i = 0; i < 600 && waves < 13; ++i) {
        send("advance 1");
        const Json::Value f = fight();
        if (f["scene"].asString() != "BATTLE_SCENE") continue;
        const int wave = f["wave"].asInt();
        if (wave != lastWave && wave > 0) ++waves;
        if (wave == 0) entered = false;
        lastWave = wave;
        const Json::Value list = units();
        const Json::Value* h = hero(list);
        if (!h || wave == 0) continue;
        ++samples;
        const double maxHp = (*h)["max_hp"].asDouble();
        if (ownHp == 0) ownHp = maxHp;
        EXPECT_DOUBLE_EQ(maxHp, ownHp) << "wave " << waves;
        const Json::Value& box = (*h)["screen_box"];
        if (!entered)
            entered = onWindow(box);
        else
            EXPECT_TRUE(onWindow(box)) << "wave " << waves << ": the hero at " << box;
        for (const Json::Value& u : list) {
            const int type = u["type"].asInt();
            if (type < 10 || u["die"].asBool() || u["hp"].asDouble() >= u["max_hp"].asDouble()) continue;
            EXPECT_TRUE(onWindow(u["screen_box"])) << "wave " << waves << ": a struck monster at " << u["screen_box"];
        }
    }
    EXPECT_EQ(waves, 13) << "the climb went on into stage 2";
    EXPECT_GT(samples, 24);
    EXPECT_GT(ownHp, 0);
    EXPECT_LT(ownHp, kTutorialHp) << "a level-20 hero's own HP, not the tutorial's";
}

// The climb over several stages, each ending in its boss wave, with the hero casting its skills:
// its quick-bar skills by the auto mode, and every few seconds the stunning ones (4 and 10, which
// snap a monster to its stun post). The blows and skills push the monsters on and the fight's
// field slides far left, yet every fighter, once it has come onto the window, is on it at every
// sample, and the hero stays on it from its first entrance on.
TEST_F(EndlessHeroEndToEnd, AClimbOverBossWavesWithTheHerosSkillsStaysOnTheWindow) {
    bootThroughTheTutorial();
    const long long exp = std::stoll(send("table level 19 3")["text"].asString());
    send("progress exp 0 " + std::to_string(exp));
    send("fight endless");
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    ASSERT_TRUE(passEndlessTeachingRuns());
    ASSERT_TRUE(autoSkills("BATTLE_SCENE")) << "the auto mode casts the skills";

    const int firstStage = fight()["stage"].asInt();
    // A fighter is known by its serial while it stands; a fall forgets it.
    std::map<std::string, bool> cameIn;
    std::set<int> bossWaves;
    int lastStage = firstStage, skillUses = 0, samples = 0, casts = 0, lastCast = -6;
    const int castSkills[] = {4, 10};
    double slid = 0;
    // Until three boss waves came and the stunning skills were cast often enough to have a say.
    for (int i = 0; i < 2400 && (static_cast<int>(bossWaves.size()) < 3 || casts <= 10); ++i) {
        send("advance 0.5");
        const Json::Value f = fight();
        if (f["scene"].asString() != "BATTLE_SCENE" || f["wave"].asInt() == 0) {
            cameIn.clear();
            continue;
        }
        const int stage = f["stage"].asInt();
        if (stage != lastStage) cameIn.clear();
        lastStage = stage;
        skillUses = std::max(skillUses, f["skill_uses"].asInt());
        if (f["wave"].asInt() == 11) bossWaves.insert(stage);
        ++samples;
        const Json::Value list = units();
        const Json::Value* h = hero(list);
        // Cast as the auto mode casts: while the hero is engaged in a blow.
        if (h && (*h)["state"].asString() == "Attack" && samples - lastCast >= 6) {
            lastCast = samples;
            const int skill = castSkills[casts % 2];
            casts += send("fight cast " + (*h)["class"].asString() + " " + std::to_string(skill))["done"].asBool();
        }
        std::map<std::string, bool> standing;
        for (const Json::Value& u : list) {
            if (u.isNull() || u["die"].asBool() || u["dead"].asBool()) continue;
            const std::string key = u["class"].asString() + "#" + std::to_string(u["unit"].asInt()) + "@" +
                                    std::to_string(u["type"].asInt()) + "/" + u["serial"].asString();
            const Json::Value& box = u["screen_box"];
            const bool in = onWindow(box);
            const auto was = cameIn.find(key);
            const bool cameBefore = was != cameIn.end() && was->second;
            if (cameBefore) {
                EXPECT_TRUE(in) << "stage " << stage << " wave " << f["wave"].asInt() << ": " << key << " "
                                << u["state"].asString() << " at " << box;
            }
            standing[key] = cameBefore || in;
            // How far the layers have slid: the hero's layer place less its window place.
            if (u["type"].asInt() == 0 && box.size() == 4)
                slid = std::max(slid, u["position"][0].asDouble() - box[0].asDouble() - box[2].asDouble() / 2);
        }
        cameIn = standing;
    }
    EXPECT_GE(bossWaves.size(), 3u) << "three stages fought to their boss wave from stage " << firstStage;
    EXPECT_GT(lastStage, firstStage + 1) << "the climb went on";
    EXPECT_GT(skillUses, 0) << "the auto mode cast the quick bar's skills";
    EXPECT_GT(casts, 10) << "the stunning skills were cast";
    EXPECT_GT(slid, 300) << "the field slid far left on the way";
    EXPECT_GT(samples, 100);
}

}  // namespace
