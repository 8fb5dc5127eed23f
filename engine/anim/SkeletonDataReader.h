#pragma once
// Reads the skeleton JSON subset the game uses into SkeletonData; the rest of a file (meshes,
// constraints, events, other skins ...) is ignored. What is read:
//   "bones": [{"name", "parent" (an earlier bone), "x", "y", "rotation" (degrees, counter-
//             clockwise), "scaleX", "scaleY", "length"}]
//   "slots": [{"name", "bone", "color" ("rrggbbaa"), "attachment" (default)}]   draw order
//   "skins": {"default": {slot: {name: {"x", "y", "rotation", "scaleX", "scaleY", "width",
//             "height", "color", "path" (region name, default the attachment name)}}}}
//            (or [{"name": "default", "attachments": {...}}])
//   "animations": {name: {"bones": {bone: {"rotate": [{"time", "angle"}], "translate":
//             [{"time", "x", "y"}], "scale": [{"time", "x", "y"}]}},
//             "slots": {slot: {"attachment": [{"time", "name"}], "color": [{"time", "color"}]}}}}
//   A key with "curve": "stepped" holds its value; other keys blend linearly.
#include <json/json.h>

#include <string>

namespace eng {

class SkeletonData;
class TextureAtlas;

class SkeletonDataReader {
public:
    SkeletonDataReader(const TextureAtlas* atlas, float scale) : atlas_(atlas), scale_(scale) {}
    // False with a reason when the document is not a usable skeleton.
    bool read(const Json::Value& root, SkeletonData& out, std::string& error) const;

private:
    bool readAnimation(const std::string& name, const Json::Value& v, SkeletonData& out, std::string& error) const;
    const TextureAtlas* atlas_;
    float scale_;
};

// "rrggbbaa" or "rrggbb" hexadecimal; false when malformed.
bool parseHexColor(const std::string& text, float out[4]);

}  // namespace eng
