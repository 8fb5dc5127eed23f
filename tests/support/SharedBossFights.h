#pragma once
// The default seed's raids and world boss (data/generated/server_seed.json, the one ./run.sh
// starts its server with), each fought by the hero of the level it asks in that level's kit, on
// the raid's automatic play. The fight model (tests/items/SideModesTableTest.cpp) and the real
// game (tests/scenes/SharedBossFightEndToEndTest.cpp, one game seed) must both fall inside these
// bounds: the hero wins, in a time and at a cost of HP inside them. That is how far the two may
// stand apart: the game's own spread over game seeds is as wide or wider (its pushes and draws
// decide how often the boss gets to choose). Over dice seeds 1..14 the hero won every fight and
// lost 4-61 %, 1-40 %, 2-58 % and 8-75 % of its HP in the rows' order, in 29-41, 6.5-12, 24.5-35
// and 22-37 s, its HP never below 24 %.
//
// Raid 1 (raid boss 2) is the short one: its first buff, 10 s in at the earliest, calls the hero's
// double, after which no lone hero fells it, so its boss falls before that buff.
namespace testing_support {

struct SharedBossFight {
    const char* start;  // the command channel's `fight ...`
    const char* scene;
    int boss;           // the fight model's numbering: raids 0..2, 3 the world boss
    int level;          // the hero level it asks (raid_list's and worldboss_list's column 4)
    double shortest, longest;      // seconds from the first blow to the boss's fall
    double leastTaken, mostTaken;  // the share of its HP the hero has lost when the boss falls
};

inline constexpr SharedBossFight kSharedBossFights[] = {
    {"raid 0", "RAID_SCENE", 0, 10, 25, 45, 0.1, 0.5},
    {"raid 1", "RAID_SCENE", 1, 30, 5, 12, 0.15, 0.5},
    {"raid 2", "RAID_SCENE", 2, 60, 24, 45, 0.05, 0.45},
    {"worldboss", "WORLDBOSS_SCENE", 3, 20, 22, 40, 0.35, 0.85},
};

}  // namespace testing_support
