// The raid's Ruvir group played through the command channel in a bare fight over whatever scene
// runs: sealed behind its stone, released when the stone falls, a hand lost to each crystal,
// handless at last it casts its body skill under its bar, takes blows and dies with the field.
// The fight is left running (its clear logged) for the caller to end.
#pragma once
#include <json/json.h>

#include <functional>
#include <string>

namespace scenes_test {

using Send = std::function<Json::Value(const std::string&)>;

// `send` answers one command's reply; `dumpFile` is where the dumps are written to be read back,
// `screenshot` where the handless Ruvir under its bar is shot.
void playRuvirRoad(const Send& send, const std::string& dumpFile, const std::string& screenshot);

}  // namespace scenes_test
