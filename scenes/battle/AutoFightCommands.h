#pragma once
// The harness's roads into the automatic fights, under the `fight` command: `fight week N D`,
// `fight guild N D [training]`, `fight endless` and `fight state`; the dump's "fight" section; and
// `endless open`, the endless setup over the live lobby.
#include <string>
#include <vector>

#include <json/json.h>

// True when the `fight` sub-command is one of these; the answer or the refusal goes in r/return.
bool isAutoFightCommand(const std::string& what);
std::string autoFightCommand(const std::vector<std::string>& a, Json::Value& r);
// The dump's section and the `endless open` command.
void installAutoFightDump();
// Ends the running game fight (an automatic fight, a stage, a day dungeon, the tutorial battle)
// by its own way home, as the pause popup's home does; refused while none runs on screen.
std::string endGameFight(Json::Value& r);
