#pragma once
// Reads the skeleton JSON subset the game uses into SkeletonData; the rest of a file (meshes,
// constraints, events, other skins ...) is ignored.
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
