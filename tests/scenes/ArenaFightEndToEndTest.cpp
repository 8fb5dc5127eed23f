// The arena fighters through the command channel of the real executable, from the hub with the
// local server: a pet bought and made the companion on the pet screen, the player's hero against
// its mirror and the mirror's pet, the mirror's casts at the hero, the slow motion of a death and
// the pet falling at the win; the armature knight, its copy and the princess built from the
// progress record; then the endless arena's next opponent from the server, rebuilt from its
// stored copy. The bare fight's hero on the arena scenes' automatic skills.
#include <gtest/gtest.h>
#include <json/json.h>

#include <map>
#include <string>

#include "tests/support/PlayRun.h"

namespace {

using testing_support::Script;

const Json::Value* unitOf(const Json::Value& dumpReply, const std::string& cls) {
    for (const Json::Value& u : dumpReply["dump"]["sections"]["battle"]["units"])
        if (u["class"].asString() == cls) return &u;
    return nullptr;
}

int countOf(const Json::Value& dumpReply, const std::string& cls) {
    int n = 0;
    for (const Json::Value& u : dumpReply["dump"]["sections"]["battle"]["units"]) n += u["class"].asString() == cls;
    return n;
}

TEST(ArenaFightEndToEnd, TheMirrorFightsTheHeroAndTheEndlessOpponentRisesFromItsCopy) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> road = testing_support::addBootRoad(s);
    const int store = s.add("store");
    // A new player has no pet: the first one is bought on the pet screen and made the companion.
    const std::string cell = "LOBBY_SCENE_01/PopupPet/pet_info_layer/pet_list_box/pet_list/ui::Layout/pet_cell_0/pet_back";
    s.add("tap_node LOBBY_SCENE_01/bottomLayer/petButton");
    s.add("advance 0.5");
    s.add("tap_node " + cell + "/pet_buy");
    s.add("advance 0.3");
    s.add("tap_node LOBBY_SCENE_01/PopupOk/#200");
    s.add("advance 1.2");
    s.add("tap_node LOBBY_SCENE_01/PopupPet/pet_info_layer/pet_select");
    s.add("advance 0.3");
    const int selected = s.add("save_file selected_pet_number");
    s.add("tap_node LOBBY_SCENE_01/PopupPet/close_button");
    s.add("advance 0.5");
    const int hero = s.add("fight start C_HERO_PVP");
    const int mirror = s.add("fight add C_MIRROR_HERO");
    // One pet per selected pet: the one selected comes, a second is refused.
    const int pet = s.add("fight add C_MIRROR_PET");
    const int pet2 = s.add("fight add C_MIRROR_PET");
    s.add("advance 3");
    const int look = s.add("dump-json");
    const int cast = s.add("fight cast C_MIRROR_HERO 0");
    s.add("advance 1.5");
    const int struck = s.add("dump-json");
    // The mirror falls to one blow: the battle slows while it dies, then runs at its own speed.
    const int blow = s.add("fight hit skill 3 100000000");
    s.add("advance 0.5");
    const int dying = s.add("fight gains");
    const int clear = s.add("run_until log fight 20");
    const int after = s.add("fight gains");
    const int won = s.add("dump-json");
    // The armature units beside the hero: the knight, its copy and the princess.
    const int knight = s.add("fight add C_PVP_UNIT");
    const int copy = s.add("fight add C_PVP_COPY");
    const int princess = s.add("fight add C_PVP_PRINCESS");
    s.add("advance 2");
    const int armatures = s.add("dump-json");
    // Their bodies, skins, speech boxes, hit sparks and the fights' effects all draw drawn frames.
    const int missing = s.add("missing_assets");
    const int ended = s.add("fight end");
    s.add("advance 1");
    // The endless start reply opens the endless arena over the hub, its opponent from the copy.
    const int next = s.add("server send pvp_infinity_next");
    s.add("server wait 10");
    const int endless = s.add("run_until scene PVP_INFINITY_SCENE 5");
    s.add("advance 1");
    const int endlessLook = s.add("dump-json");
    s.add("quit");
    const testing_support::GameRun run = testing_support::playScript(dir, s, "--seed 7");
    ASSERT_GT(run.replies.size(), static_cast<size_t>(endlessLook)) << run.err;
    for (int i : road) ASSERT_TRUE(run.replies[i]["met"].asBool()) << i;
    (void)store;

    ASSERT_TRUE(run.replies[hero]["ok"].asBool()) << run.replies[hero];
    EXPECT_EQ(run.replies[hero]["type"].asInt(), 2);
    ASSERT_TRUE(run.replies[mirror]["ok"].asBool()) << run.replies[mirror];
    EXPECT_EQ(run.replies[mirror]["type"].asInt(), 40);
    EXPECT_TRUE(run.replies[selected]["ok"].asBool()) << run.replies[selected];
    ASSERT_TRUE(run.replies[pet]["ok"].asBool()) << run.replies[pet];
    EXPECT_EQ(run.replies[pet]["type"].asInt(), 42);
    EXPECT_FALSE(run.replies[pet2]["ok"].asBool()) << "one pet is selected";

    const Json::Value* h = unitOf(run.replies[look], "C_HERO_PVP");
    const Json::Value* m = unitOf(run.replies[look], "C_MIRROR_HERO");
    ASSERT_NE(h, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ((*h)["type"].asInt(), 2);
    EXPECT_EQ((*m)["type"].asInt(), 40);
    EXPECT_EQ((*m)["facing"].asInt(), -1);
    EXPECT_EQ((*m)["name"].asString(), (*h)["name"].asString()) << "the player's level and name";
    EXPECT_EQ((*m)["name"].asString().rfind("Lv.", 0), 0u);
    ASSERT_EQ(countOf(run.replies[look], "C_MIRROR_PET"), 1);
    const Json::Value* mp = unitOf(run.replies[look], "C_MIRROR_PET");
    EXPECT_EQ((*mp)["type"].asInt(), 42);
    EXPECT_TRUE((*mp)["god"].asBool()) << "the opponent's pets are never found or hit";
    EXPECT_EQ((*m)["slots"].size(), 3u);

    // The mirror's cast strikes the hero side.
    ASSERT_TRUE(run.replies[cast]["ok"].asBool()) << run.replies[cast];
    bool heroSide = false;
    for (const Json::Value& k : run.replies[struck]["dump"]["sections"]["battle"]["skills"])
        heroSide = heroSide || (k["target_mode"].asInt() == 1 && k["facing"].asInt() == 0);
    EXPECT_TRUE(heroSide || !run.replies[cast]["done"].asBool());
    const Json::Value* h2 = unitOf(run.replies[struck], "C_HERO_PVP");
    ASSERT_NE(h2, nullptr);
    EXPECT_LT((*h2)["hp"].asDouble(), (*h2)["max_hp"].asDouble());

    ASSERT_TRUE(run.replies[blow]["ok"].asBool()) << run.replies[blow];
    EXPECT_TRUE(run.replies[blow]["die"].asBool());
    EXPECT_FLOAT_EQ(run.replies[dying]["gains"]["time_scale"].asFloat(), 0.5f);
    EXPECT_TRUE(run.replies[clear]["met"].asBool());
    EXPECT_FLOAT_EQ(run.replies[after]["gains"]["time_scale"].asFloat(),
                    run.replies[after]["gains"]["normal_speed"].asFloat());
    EXPECT_TRUE(run.replies[after]["gains"]["over"].asBool());
    const Json::Value* fallen = unitOf(run.replies[won], "C_MIRROR_PET");
    EXPECT_TRUE(fallen == nullptr || (*fallen)["die"].asBool()) << "the mirror's pet falls with it";

    struct Armature {
        int reply;
        const char* cls;
        int type;
        const char* look;
    } armatureUnits[] = {{knight, "C_PVP_UNIT", 1, "knights001"},
                         {copy, "C_PVP_COPY", 3, "knightscopy"},
                         {princess, "C_PVP_PRINCESS", 1, "princess000"}};
    for (const Armature& a : armatureUnits) {
        ASSERT_TRUE(run.replies[a.reply]["ok"].asBool()) << run.replies[a.reply];
        EXPECT_EQ(run.replies[a.reply]["type"].asInt(), a.type) << a.cls;
        EXPECT_EQ(run.replies[a.reply]["armature"].asString(), a.look) << a.cls;
        EXPECT_NE(unitOf(run.replies[armatures], a.cls), nullptr) << a.cls;
    }
    EXPECT_TRUE(run.replies[missing]["assets"].isArray());
    EXPECT_TRUE(run.replies[missing]["assets"].empty()) << run.replies[missing]["assets"];
    EXPECT_TRUE(run.replies[ended]["ok"].asBool());

    // The endless opponent is the copy the server sent.
    EXPECT_TRUE(run.replies[next]["ok"].asBool());
    ASSERT_TRUE(run.replies[endless]["met"].asBool()) << run.err;
    const Json::Value& slots = run.replies[endlessLook]["dump"]["sections"]["arena"];
    const std::string copyName = slots["endless_slot"].asString();
    EXPECT_FALSE(copyName.empty()) << "the server sent an opponent";
    EXPECT_GT(slots["endless_slot_hp"].asDouble(), 0);
    const Json::Value* u = unitOf(run.replies[endlessLook], "C_PVP_INFINITY_USER");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ((*u)["type"].asInt(), 50);
    EXPECT_NE((*u)["name"].asString().find(copyName), std::string::npos);
    EXPECT_LE((*u)["hp"].asDouble(), slots["endless_slot_hp"].asDouble());
}

// Asked, the bare fight's arena hero casts as an arena scene's automatic skills cast: its quick
// bar's skills (an unfilled slot casting skill 0), nothing in the first 3 s, then at most one cast
// a second and each skill no sooner than its cool time allows. Unasked it casts nothing; no fight,
// or a fight whose hero is no arena fighter, refuses.
TEST(ArenaFightEndToEnd, TheBareFightsArenaHeroCastsAsTheArenaScenesAutomaticSkillsDo) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> road = testing_support::addBootRoad(s);
    const int none = s.add("fight auto_skills");
    std::map<int, int> coolOf;  // skill -> the line reading its cool time
    for (int skill = 0; skill < 16; ++skill)
        coolOf[skill] = s.add("table character_01_skill " + std::to_string(skill + 1) + " 6");
    // Unasked, then asked, each against its mirror, an even fight of some fifty seconds.
    s.add("fight start C_HERO_PVP");
    s.add("fight add C_MIRROR_HERO");
    s.add("advance 20");
    const int unasked = s.add("battle");
    s.add("fight end");
    s.add("advance 0.5");
    s.add("fight start C_HERO_PVP");
    s.add("fight add C_MIRROR_HERO");
    const int asked = s.add("fight auto_skills");
    s.add("advance 2.9");
    const int early = s.add("battle");
    constexpr double kSeconds = 30;
    s.add("advance " + std::to_string(kSeconds - 2.9));
    const int later = s.add("battle");
    s.add("fight end");
    s.add("advance 0.5");
    s.add("fight start 10");
    s.add("advance 0.2");
    const int stage = s.add("fight auto_skills");
    s.add("quit");
    const testing_support::GameRun run = testing_support::playScript(dir, s, "--seed 7");
    ASSERT_GT(run.replies.size(), static_cast<size_t>(stage)) << run.err;
    for (int i : road) ASSERT_TRUE(run.replies[i]["met"].asBool()) << i;

    EXPECT_FALSE(run.replies[none]["ok"].asBool()) << "no fight runs";
    EXPECT_FALSE(run.replies[stage]["ok"].asBool()) << "the stage hero is no arena fighter";
    ASSERT_TRUE(run.replies[asked]["ok"].asBool()) << run.replies[asked];
    const Json::Value& slots = run.replies[asked]["slots"];
    ASSERT_EQ(slots.size(), 3u);
    const auto castsAt = [&](int line) {
        for (const Json::Value& u : run.replies[line]["battle"]["units"])
            if (u["class"].asString() == "C_HERO_PVP") return u["casts"];
        ADD_FAILURE() << "no hero at line " << line;
        return Json::Value();
    };
    EXPECT_EQ(castsAt(unasked).size(), 0u) << "unasked, the hero casts nothing: " << castsAt(unasked);
    EXPECT_EQ(castsAt(early).size(), 0u) << "nothing before 3 s: " << castsAt(early);
    const Json::Value cast = castsAt(later);
    int total = 0;
    for (const std::string& name : cast.getMemberNames()) {
        const int skill = std::stoi(name), times = cast[name].asInt();
        SCOPED_TRACE("skill " + name);
        int held = 0;
        for (const Json::Value& slot : slots) held += slot.asInt() == skill ? 1 : 0;
        EXPECT_GT(held, 0) << "a skill of the quick bar";
        ASSERT_TRUE(coolOf.count(skill));
        const double cool = std::stod(run.replies[coolOf[skill]]["text"].asString());
        EXPECT_LE(times, held * (1 + static_cast<int>((kSeconds - 3) / cool)))
            << "its cool time of " << cool << " s kept";
        total += times;
    }
    EXPECT_GT(total, 0) << "the hero cast";
    EXPECT_LE(total, 1 + static_cast<int>(kSeconds - 3)) << "one look a second";
}

}  // namespace
