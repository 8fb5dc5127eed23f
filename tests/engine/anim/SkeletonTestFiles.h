/*
 * Holds the hero skeleton and its atlas as text and writes both into a folder the test supplies.
 * The JSON also carries ik, events and a mesh, which the loader has to pass over. Tests rely on
 * the exact values: moving idle's last key from 1 s, for instance, shifts the frame numbers they
 * expect.
 */
#pragma once
// A small skeleton and atlas written into a temporary folder for the skeleton tests.
#include <string>

#include "engine/files/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace skeleton_test {

// The text opens with an empty line, which the parser has to skip. 01/we is stored rotated, 02/we
// leaves out rotate, orig and offset, and the skeleton's icon has no region here, so each of these
// cases is covered by one atlas.
inline const char* kAtlas = R"(
hero.png
size: 64,64
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 20, 30
  orig: 20, 30
  offset: 0, 0
  index: -1
01/we
  rotate: true
  xy: 20, 0
  size: 8, 24
  orig: 8, 24
  offset: 0, 0
  index: -1
02/we
  xy: 30, 0
  size: 10, 26
)";

// idle: 1 s loop candidate (body turns 0 -> 90 -> 0); attack: 0.5 s (weapon swaps, arm moves);
// hit: 0.25 s; blink: 0.5 s slot colour; frozen: 0 s.
inline const char* kSkeleton = R"({
  "skeleton": {"width": 40, "height": 60},
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 10},
    {"name": "arm", "parent": "body", "x": 5, "length": 12}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "we", "bone": "arm", "color": "ffffff80", "attachment": "01/we"},
    {"name": "icon", "bone": "root"}
  ],
  "skins": {"default": {
    "body": {"body": {"width": 20, "height": 30}},
    "we": {"01/we": {"x": 4, "width": 8, "height": 24}, "02/we": {"width": 10, "height": 26, "color": "ff0000ff"}},
    "icon": {"icon": {"width": 4, "height": 4}, "mesh": {"type": "mesh", "vertices": [1, 2]}}
  }},
  "ik": [{"name": "ignored"}],
  "events": {"hit": {}},
  "animations": {
    "idle": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}, {"time": 1, "angle": 0}]}}},
    "attack": {
      "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 10, "y": 0}]}},
      "slots": {"we": {"attachment": [{"time": 0, "name": "02/we"}]}}
    },
    "hit": {"bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.25, "x": 2, "y": 2}]}}},
    "blink": {"slots": {"body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "00000000"}]}}},
    "frozen": {"slots": {"icon": {"attachment": [{"time": 0, "name": "icon"}]}}}
  }
})";

// The resource root is not changed here; a test must point it at dir before loading hero.json by
// name.
inline void writeFiles(const testing_support::TempDir& dir) {
    auto* fu = eng::FileUtils::getInstance();
    fu->writeStringToFile(kAtlas, dir.file("hero.atlas"));
    fu->writeStringToFile(kSkeleton, dir.file("hero.json"));
}

}  // namespace skeleton_test
