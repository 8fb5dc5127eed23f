#pragma once
// The device records for the harness: the `device` command and the "device" dump section.
#include <json/json.h>

namespace eng {

class Harness;
// Vibrations, message boxes, opened URLs, keep-screen-on, language and platform.
Json::Value deviceStateJson();
void installDeviceHarness(Harness& h);

}  // namespace eng
