#pragma once
// Empties every visual cache (textures, frames, placeholders, programs, fonts, the missing-asset
// list): tests start from nothing, and a restart of the game's resources drops stale art.
namespace eng {

void resetVisualCaches();

}  // namespace eng
