// The week boss's automatic fight through the command channel of the real executable and the
// local servers the start script runs: refused away from the hub, then from the hub one entry
// is spent, the fight pushes in, the boss comes, the back key pauses and resumes it, and the
// fight ends in a clear or a defeat and its result popup.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

using testing_support::Script;
using testing_support::TempDir;

// Week boss 0's entries are refilled only on a Monday's week info, and a new player has none
// before that: the server's calendar is set to the middle of a Monday (a whole half-day from
// either turn), so the fights below find their three entries on any day the suite runs.
std::string mondaySettings() { return "{" + testing_support::middayMember(1) + "}\n"; }

void serverDayIsMonday(const TempDir& dir) { testing_support::writeServerSettings(dir, testing_support::middayMember(1)); }

TEST(AutoBattleEndToEnd, AWeekBossIsFoughtByItselfFromTheHub) {
    TempDir dir;
    serverDayIsMonday(dir);
    Script s;
    const int early = s.add("fight week 0 1");
    const std::vector<int> road = testing_support::addBootRoad(s);
    const int bad = s.add("fight week 7 1");
    const int entered = s.add("fight week 0 1");
    const int pushed = s.add("run_until scene BOSS_WEEK_SCENE 5");
    const int boss = s.add("run_until log \"boss 0 difficulty 1 unit 1\" 10");
    const int second = s.add("fight week 0 1");
    const int state = s.add("fight state");
    const int shot = s.add("screenshot " + dir.file("week.png"));
    s.add("key 6");
    s.add("advance 0.2");
    const int paused = s.add("dump-json");
    const int pauseShot = s.add("screenshot " + dir.file("pause.png"));
    s.add("key 6");
    s.add("advance 0.2");
    const int resumed = s.add("fight state");
    std::vector<int> looks;
    for (int i = 0; i < 40; ++i) {
        s.add("advance 5");
        looks.push_back(s.add("fight state"));
    }
    s.add("advance 5");
    const int dump = s.add("dump-json");
    const int resultShot = s.add("screenshot " + dir.file("result.png"));
    s.add("quit");
    const testing_support::GameRun run = testing_support::playScript(dir, s, "--seed 7");
    ASSERT_GT(run.replies.size(), static_cast<size_t>(dump)) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
    EXPECT_FALSE(run.replies[early]["ok"].asBool()) << "no hub runs at the title";
    for (int i : road) ASSERT_TRUE(run.replies[i]["met"].asBool()) << i;
    EXPECT_FALSE(run.replies[bad]["ok"].asBool());
    ASSERT_TRUE(run.replies[entered]["ok"].asBool()) << run.replies[entered].toStyledString();
    EXPECT_EQ(run.replies[entered]["difficulty"].asInt(), 1);
    EXPECT_TRUE(run.replies[pushed]["met"].asBool());
    EXPECT_TRUE(run.replies[boss]["met"].asBool());
    EXPECT_FALSE(run.replies[second]["ok"].asBool()) << "only from the hub";
    const Json::Value& f = run.replies[state]["fight"];
    EXPECT_EQ(f["scene"].asString(), "BOSS_WEEK_SCENE");
    EXPECT_TRUE(f["fight_running"].asBool());
    EXPECT_FALSE(f["boss"].isNull());
    EXPECT_TRUE(run.replies[shot]["ok"].asBool());
    EXPECT_TRUE(run.replies[paused]["dump"]["sections"]["fight"]["paused"].asBool());
    EXPECT_TRUE(testing_support::popupOnStack(run.replies[paused], 42, "PopupOk"));
    EXPECT_TRUE(run.replies[pauseShot]["ok"].asBool());
    EXPECT_FALSE(run.replies[resumed]["fight"]["paused"].asBool());
    std::string outcome;
    for (int i : looks)
        if (outcome.empty()) outcome = run.replies[i]["fight"]["outcome"].asString();
    EXPECT_TRUE(outcome == "clear" || outcome == "defeat") << run.replies[looks.back()].toStyledString();
    EXPECT_FALSE(run.replies[dump]["dump"]["sections"]["fight"].isNull());
    EXPECT_TRUE(testing_support::popupOnStack(run.replies[dump], 44, "PopupBattle")) << "the result popup";
    EXPECT_TRUE(run.replies[resultShot]["ok"].asBool());
}

// The controls and results of a week fight: the auto button stepped twice is stored, the result
// popup names the entries left, home is the hub again at normal speed, and a second fight's bonus
// by a completed ad puts 30 diamonds in the file.
TEST(AutoBattleEndToEnd, TheAutoButtonTheResultHomeAndTheAdBonus) {
    TempDir dir;
    serverDayIsMonday(dir);
    Script s;
    const std::vector<int> road = testing_support::addBootRoad(s);
    const int entered = s.add("fight week 0 1");
    s.add("run_until scene BOSS_WEEK_SCENE 5");
    const int boss = s.add("run_until log \"boss 0 difficulty 1 unit 1\" 10");
    const int hud = s.add("dump-json");
    const std::string autoButton = "tap_node BOSS_WEEK_SCENE/ui_layer/gauge_frame/auto_button";
    s.add(autoButton);
    s.add("advance 0.2");
    s.add(autoButton);
    s.add("advance 0.2");
    const int stepped = s.add("fight state");
    std::vector<int> looks;
    for (int i = 0; i < 40; ++i) {
        s.add("advance 5");
        looks.push_back(s.add("fight state"));
    }
    const int result = s.add("dump-json");
    const int saved = s.add("save_file auto_type boss_week_count_00");
    s.add("tap_node BOSS_WEEK_SCENE/result_popup/home_button");
    const int home = s.add("run_until scene LOBBY_SCENE_01 5");
    const int gains = s.add("fight gains");
    const int before = s.add("save_file dia");
    s.add("ad complete");
    const int second = s.add("fight week 0 10");
    s.add("run_until scene BOSS_WEEK_SCENE 5");
    std::vector<int> looks2;
    for (int i = 0; i < 40; ++i) {
        s.add("advance 5");
        looks2.push_back(s.add("fight state"));
    }
    s.add("tap_node BOSS_WEEK_SCENE/result_popup/bonus_button");
    s.add("advance 5");
    const int after = s.add("save_file dia");
    // `fight end` leaves any fight by its home road: a week fight, then a day dungeon.
    const int third = s.add("fight week 0 1");
    s.add("run_until scene BOSS_WEEK_SCENE 5");
    s.add("advance 1");
    const int ended = s.add("fight end");
    const int back = s.add("run_until scene LOBBY_SCENE_01 5");
    s.add("dungeon_enter 0 1");
    s.add("run_until scene DAY_DUNGEON_SCENE 5");
    s.add("advance 2");
    const int ended2 = s.add("fight end");
    const int back2 = s.add("run_until scene LOBBY_SCENE_01 5");
    const int none = s.add("fight end");
    s.add("quit");
    const testing_support::GameRun run = testing_support::playScript(dir, s, "--seed 7");
    ASSERT_GT(run.replies.size(), static_cast<size_t>(none)) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
    for (int i : road) ASSERT_TRUE(run.replies[i]["met"].asBool()) << i;
    ASSERT_TRUE(run.replies[entered]["ok"].asBool()) << run.replies[entered].toStyledString();
    EXPECT_EQ(run.replies[entered]["entries"].asInt(), 2);
    EXPECT_TRUE(run.replies[boss]["met"].asBool());
    const Json::Value& f = run.replies[hud]["dump"]["sections"]["fight"];
    EXPECT_EQ(f["phase"].asString(), "fighting");
    EXPECT_EQ(f["potions"].size(), 6u);
    EXPECT_EQ(f["skill_slots"].size(), 3u);
    EXPECT_EQ(run.replies[stepped]["fight"]["auto_type"].asInt(), 2);
    std::string outcome;
    for (int i : looks)
        if (outcome.empty()) outcome = run.replies[i]["fight"]["outcome"].asString();
    ASSERT_TRUE(outcome == "clear" || outcome == "defeat") << run.replies[looks.back()].toStyledString();
    EXPECT_TRUE(testing_support::popupOnStack(run.replies[result], 44, "PopupBattle"));
    const Json::Value* box = testing_support::findNamed(run.replies[result]["dump"]["scene"], "result_popup");
    ASSERT_NE(box, nullptr);
    bool entries = false;
    for (const std::string& t : testing_support::labelTexts(*box)) entries |= t.find("2") != std::string::npos && t.find("left") != std::string::npos;
    EXPECT_TRUE(entries) << "the second message names the 2 entries left";
    EXPECT_EQ(run.replies[saved]["values"]["auto_type"].asInt(), 2);
    EXPECT_EQ(run.replies[saved]["values"]["boss_week_count_00"].asInt(), 2);
    EXPECT_TRUE(run.replies[home]["met"].asBool());
    EXPECT_DOUBLE_EQ(run.replies[gains]["gains"]["time_scale"].asDouble(), 1.0);
    ASSERT_TRUE(run.replies[second]["ok"].asBool()) << run.replies[second].toStyledString();
    std::string outcome2;
    for (int i : looks2)
        if (outcome2.empty()) outcome2 = run.replies[i]["fight"]["outcome"].asString();
    EXPECT_EQ(outcome2, "defeat");
    EXPECT_DOUBLE_EQ(run.replies[after]["values"]["dia"].asDouble(), run.replies[before]["values"]["dia"].asDouble() + 30);
    ASSERT_GT(run.replies.size(), static_cast<size_t>(none));
    EXPECT_TRUE(run.replies[third]["ok"].asBool()) << run.replies[third].toStyledString();
    EXPECT_EQ(run.replies[ended]["left"].asString(), "BOSS_WEEK_SCENE") << run.replies[ended].toStyledString();
    EXPECT_TRUE(run.replies[back]["met"].asBool());
    EXPECT_EQ(run.replies[ended2]["left"].asString(), "DAY_DUNGEON_SCENE") << run.replies[ended2].toStyledString();
    EXPECT_TRUE(run.replies[back2]["met"].asBool());
    EXPECT_FALSE(run.replies[none]["ok"].asBool()) << "no fight runs at the hub";
}

// A hero's quick-bar skills in the week boss's fight: a tap on the first slot casts its skill, and
// with the auto button stepped to skills the hero casts them by itself.
class AutoBattleSkills : public testing_support::PlayedGameTest {
protected:
    std::string serverSettings() const override { return mondaySettings(); }
    Json::Value fight() { return send("fight state")["fight"]; }
};

TEST_F(AutoBattleSkills, TheHeroCastsItsQuickBarSkillsByHandAndByTheAutoMode) {
    ASSERT_TRUE(bootToHub());
    // The first week boss is a boss of level 5: a hero of its level stands it through the casts.
    ASSERT_EQ(levelTo(5), 5);
    ASSERT_TRUE(send("fight week 0 1")["ok"].asBool());
    ASSERT_TRUE(send("run_until scene BOSS_WEEK_SCENE 5")["met"].asBool());
    ASSERT_TRUE(send("run_until log \"boss 0 difficulty 1 unit 1\" 10")["met"].asBool());
    bool shown = false;
    for (int i = 0; i < 40 && !shown; ++i) {
        send("advance 0.25");
        shown = fight()["skill_slots"][0]["shown"].asBool();
    }
    ASSERT_TRUE(shown) << "the first slot's button shows: " << fight().toStyledString();
    ASSERT_EQ(fight()["skill_uses"].asInt(), 0);
    send("tap_node BOSS_WEEK_SCENE/ui_layer/skill_button_0");
    send("advance 0.1");
    const Json::Value tapped = fight();
    EXPECT_EQ(tapped["skill_uses"].asInt(), 1) << "the tap casts the slot's skill";
    EXPECT_TRUE(tapped["skill_slots"][0]["cooling"].asBool());

    const std::string autoButton = "tap_node BOSS_WEEK_SCENE/ui_layer/gauge_frame/auto_button";
    send(autoButton);
    send("advance 0.2");
    send(autoButton);
    send("advance 0.2");
    ASSERT_EQ(fight()["auto_type"].asInt(), 2);
    int uses = 0;
    for (int i = 0; i < 60 && uses < 3; ++i) {
        send("advance 0.5");
        const Json::Value f = fight();
        if (!f["outcome"].asString().empty()) break;
        uses = f["skill_uses"].asInt();
    }
    EXPECT_GE(uses, 3) << "the auto mode casts again as the cooldowns allow: " << fight().toStyledString();
}

}  // namespace
