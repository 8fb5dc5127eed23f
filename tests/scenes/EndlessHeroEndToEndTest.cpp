// The endless stage's hero through the real executable: the first-run tutorial gives its hero
// fixed stats, the endless stage (stored at the same game position) fights with the player's own
// hero, and a dozen waves of the climb are all fought on the window the player sees.
#include <gtest/gtest.h>
#include <json/json.h>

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

}  // namespace
