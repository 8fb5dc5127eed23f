#include "engine/anim/ArmatureData.h"

#include <json/json.h>

#include <memory>

#include "engine/core/JsonReader.h"

namespace eng {

int ArmatureData::findMovement(const std::string& n) const {
    for (size_t i = 0; i < movements.size(); ++i)
        if (movements[i].name == n) return static_cast<int>(i);
    return -1;
}

namespace {

bool readOne(const Json::Value& v, const std::string& file, ArmatureData& out, std::string& error) {
    if (!v.isObject() || !v["name"].isString() || v["name"].asString().empty()) {
        error = "an armature without a name";
        return false;
    }
    out.name = v["name"].asString();
    out.file = file;
    for (const Json::Value& b : v["bones"]) {
        ArmatureBoneData bd;
        bd.name = b["name"].asString();
        if (bd.name.empty()) {
            error = "armature " + out.name + ": a bone without a name";
            return false;
        }
        bd.parent = b["parent"].isString() ? b["parent"].asString() : "";
        bd.x = b["x"].isNumeric() ? b["x"].asFloat() : 0;
        bd.y = b["y"].isNumeric() ? b["y"].asFloat() : 0;
        bd.z = b["z"].isNumeric() ? b["z"].asInt() : 0;
        for (const Json::Value& d : b["displays"])
            if (d.isString()) bd.displays.push_back(d.asString());
        out.bones.push_back(std::move(bd));
    }
    for (const auto& b : out.bones) {
        if (b.parent.empty()) continue;
        bool found = false;
        for (const auto& p : out.bones) {
            if (&p == &b) break;  // parents come first
            if (p.name == b.parent) found = true;
        }
        if (!found) {
            error = "armature " + out.name + ": bone " + b.name + " has an unknown or later parent";
            return false;
        }
    }
    for (const Json::Value& m : v["movements"]) {
        ArmatureMovementData md;
        md.name = m["name"].asString();
        md.duration = m["duration"].isNumeric() ? m["duration"].asFloat() : 0;
        md.loop = m["loop"].isBool() ? m["loop"].asBool() : false;
        if (md.duration < 0) {
            error = "armature " + out.name + ": movement " + md.name + " has a negative duration";
            return false;
        }
        out.movements.push_back(std::move(md));
    }
    return true;
}

}  // namespace

std::vector<ArmatureData> parseArmatureFile(const std::string& text, const std::string& file, std::string& error) {
    Json::Value root;
    std::string parseError;
    if (!JsonReader::parse(text, root, &parseError)) {
        error = "not JSON: " + parseError;
        return {};
    }
    std::vector<ArmatureData> out;
    if (root.isObject() && root["armatures"].isArray()) {
        for (const Json::Value& a : root["armatures"]) {
            ArmatureData d;
            if (!readOne(a, file, d, error)) return {};
            out.push_back(std::move(d));
        }
    } else if (root.isObject() && root.isMember("name")) {
        ArmatureData d;
        if (!readOne(root, file, d, error)) return {};
        out.push_back(std::move(d));
    }
    if (out.empty() && error.empty()) error = "no armature";
    return out;
}

}  // namespace eng
