#pragma once
// The audio state for the harness: the `audio` command and the "audio" dump section.
#include <json/json.h>

namespace eng {

class Harness;
// Playing ids (file, loop, volume, paused), finished ids and the device in use.
Json::Value audioStateJson();
void installAudioHarness(Harness& h);

}  // namespace eng
