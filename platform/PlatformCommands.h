#pragma once
// Harness commands that script the desktop stand-ins and show what was called:
//   platform [SERVICE]           recorded calls (all, or of one service)
//   signin ok|fail [next]        answer sign-ins (or only the next one) with success or failure
//   ad complete|skip|fail        how the next ad ends
//   ad_seconds SECONDS           how long an ad plays
//   cloud_set NAME DATA          put a saved game into the cloud
namespace platform {

void installPlatformCommands();

}  // namespace platform
