// The story's progression through the real game: a hero of a stage's level in that stage's kit,
// set up through the command channel (experience, points spent, the kit crafted, enhanced and worn
// by the equipment screen's wear-best button), clears the stage on its own automatic play within
// the stage's 300 s.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/generated/TableScales.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/StatFigures.h"

namespace {

class ProgressionEndToEnd : public testing_support::PlayedGameTest {
protected:
    // Enters the stage with its automatic play and skills on and plays it to its end: the game
    // time of the clear, or a negative number when the hero fell or the time ran out.
    double autoPlay(int type, int stage) {
        send("progress cleared " + std::to_string(type) + " " + std::to_string(stage));
        EXPECT_TRUE(send("stage_enter " + std::to_string(type) + " " + std::to_string(stage) + " 0")["ok"].asBool());
        EXPECT_TRUE(met("run_until scene TEST_SCENE 10"));
        send("advance 1");
        send("tap_node TEST_SCENE/joystick_layer/auto_play_button");
        send("tap_node TEST_SCENE/joystick_layer/auto_skill_button");
        Json::Value s;
        for (int step = 0; step < 700; ++step) {
            send("advance 0.5");
            s = send("stage")["stage"];
            if (s["cleared"].asBool()) return s["play_time"].asDouble();
            if (std::getenv("THORNWICK_STAT_TRACE") && step % 10 == 0) {
                std::string bosses;
                for (const Json::Value& u : send("dump-json")["dump"]["sections"]["battle"]["units"])
                    if (u["type"].asInt() >= 10) bosses += " " + u["class"].asString() + " " + u["type"].asString() + " " + u["hp"].asString() + "/" + u["max_hp"].asString();
                std::printf("t %.0f room %d hero %.0f enemies %d%s\n", s["play_time"].asDouble(), s["room"].asInt(),
                            s["hero"].asDouble(), static_cast<int>(s["enemies"].size()), bosses.c_str());
            }
            if (s["hero"].isNull() || s["hero"].asDouble() <= 0 || s["play_time"].asDouble() > 300) break;
        }
        if (testing_support::statFigures()) {
            std::printf("lost: %s", Json::FastWriter().write(s).c_str());
            for (const Json::Value& u : send("dump-json")["dump"]["sections"]["battle"]["units"])
                if (u["class"].asString() == "C_TEST_HERO" || u["type"].asInt() == 71)
                    std::printf("%s %s\n", u["class"].asString().c_str(),
                                Json::FastWriter().write(u["hits_taken"]).c_str());
        }
        return -s["play_time"].asDouble();
    }

    // The hero of a stage in the stage's kit on its automatic play: the clear's time.
    double heroOfTheStage(int type, int stage) {
        const int level = table_scales::kStageHeroLevel[40 * (type - 1) + stage - 1];
        EXPECT_TRUE(bootToHub());
        dressKit(table_scales::kitOf(level));
        const double t = autoPlay(type, stage);
        if (testing_support::statFigures())
            std::printf("stage %d-%d, hero level %d: %.1f s\n", type, stage, level, t);
        return t;
    }
};

struct StoryStage {
    int type, stage;
};
class HeroOfTheStage : public ProgressionEndToEnd, public ::testing::WithParamInterface<StoryStage> {};

// The story's first boss, three boss stages spread over it and its last stage.
TEST_P(HeroOfTheStage, ClearsItOnAutomaticPlayWithinTheLimit) {
    const double t = heroOfTheStage(GetParam().type, GetParam().stage);
    EXPECT_GT(t, 0) << "the hero fell (or the time ran out) at " << -t << " s";
    EXPECT_LE(t, 300);
    EXPECT_EQ(quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Story, HeroOfTheStage,
                         ::testing::Values(StoryStage{1, 5}, StoryStage{4, 10}, StoryStage{10, 10}, StoryStage{16, 10},
                                           StoryStage{22, 40}),
                         [](const ::testing::TestParamInfo<StoryStage>& i) {
                             return "Stage" + std::to_string(i.param.type) + "_" + std::to_string(i.param.stage);
                         });

TEST_F(ProgressionEndToEnd, ALevel99HeroInTheBestKitClearsTheLastStage) {
    ASSERT_TRUE(bootToHub());
    dressKit(table_scales::kBestKit);
    const double t = autoPlay(22, 40);
    if (testing_support::statFigures()) std::printf("stage 22-40, best kit: %.1f s\n", t);
    EXPECT_GT(t, 0) << "the hero fell (or the time ran out) at " << -t << " s";
    EXPECT_LE(t, 300);
    EXPECT_EQ(quit(), 0);
}

}  // namespace
