#pragma once
// The names of the damage boards the raid, world-boss and tower fights add to: a raid type's and
// the world boss's board belong to the current cycle, a tower type's board lasts.
#include <cstdint>
#include <string>

namespace srv {

struct ServerContext;

// The board `kind` ("raid", "worldboss" or "tower") of `type` (1..3; the world boss has one)
// as it stands now; empty for a kind or type that has no board.
std::string currentBoardName(const ServerContext& ctx, const std::string& kind, int64_t type);

}  // namespace srv
