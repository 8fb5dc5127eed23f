#pragma once
// The server's made-up ranked-arena bot of a hero level as the fight model's opponent: what the
// server makes of a bot seeded at that level (server/core/ArenaCopy), read as the arena scene
// reads a copy.
#include "server/core/ArenaCopy.h"
#include "tests/model/StageFight.h"

namespace fight_model {

inline Fighter arenaBot(int level) {
    srv::CopySource src;
    src.level = level;
    src.powerMax = src.powerNow = 400.0 * level;
    return arenaCopy(srv::ArenaCopy::sanitize(srv::ArenaCopy::synthesize(src)));
}

}  // namespace fight_model
