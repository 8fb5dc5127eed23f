/*
 * Turns description text into armature data and works out a bone's keyed values at a given time.
 * Parsing goes from file to armature to movement to key tracks, and the first error stops it and
 * rejects the whole file. The checks made on the way, parents before children and key times that
 * never go back, are what Armature::init() and poseAt() rely on.
 */
#include "engine/anim/ArmatureData.h"

#include <json/json.h>

#include <memory>

#include "engine/core/JsonReader.h"

namespace eng {

// The first movement with the name wins; -1 when there is none.
int ArmatureData::findMovement(const std::string& n) const {
    for (size_t i = 0; i < movements.size(); ++i)
        if (movements[i].name == n) return static_cast<int>(i);
    return -1;
}

namespace {

// The value of one field at `time`: its keys in a straight line (or held, for a step value).
template <class T>
std::optional<T> valueAt(const std::vector<ArmatureKey>& keys, std::optional<T> ArmaturePose::*field, double time,
                         bool step) {
    // Finds the neighbours of `time` among the keys that name this field, skipping the others, so
    // each field runs over its own subset of keys. Since the keys are in time order, the last
    // match at or before `time` and the first one after it are the closest. When two keys share a
    // time, the later one in the list wins from that time on, which gives a sudden jump.
    const ArmatureKey* before = nullptr;
    const ArmatureKey* after = nullptr;
    for (const ArmatureKey& k : keys) {
        if (!(k.*field)) continue;
        if (k.time <= time) before = &k;
        else if (!after) after = &k;
    }
    // Before the first key its value holds. With no key for the field the result is unset, and the
    // armature then leaves that property alone.
    if (!before) return after ? after->*field : std::nullopt;
    if (!after || step) return before->*field;
    const double span = after->time - before->time;
    // For alpha 0 at 0 s and 255 at 0.5 s, time 0.2 gives f = 0.4 and a value of 102.
    const double f = span > 0 ? (time - before->time) / span : 1;
    return static_cast<T>(*(before->*field) + (*(after->*field) - *(before->*field)) * f);
}

// A missing or non-numeric value becomes unset rather than 0, so the key does not count as naming
// it.
std::optional<float> number(const Json::Value& k, const char* name) {
    return k[name].isNumeric() ? std::optional<float>(k[name].asFloat()) : std::nullopt;
}

// Needs out.bones filled already, as each track is checked against the bone names. On failure md
// may hold some tracks; the caller drops it.
bool readTracks(const Json::Value& keys, ArmatureData& out, ArmatureMovementData& md, std::string& error) {
    // Keys are optional: a movement without them simply has no tracks.
    if (keys.isNull()) return true;
    const std::string where = "armature " + out.name + ": movement " + md.name;
    if (!keys.isObject()) {
        error = where + " has keys that are not one list a bone";
        return false;
    }
    for (const std::string& bone : keys.getMemberNames()) {
        bool known = false;
        for (const auto& b : out.bones) known = known || b.name == bone;
        if (!known || !keys[bone].isArray()) {
            error = where + " keys " + (known ? "bone " + bone + " without a list" : "an unknown bone " + bone);
            return false;
        }
        ArmatureBoneTrack track;
        track.bone = bone;
        for (const Json::Value& k : keys[bone]) {
            // Equal times pass, only a step backwards is refused, as valueAt() depends on the
            // order.
            if (!k.isObject() || !k["t"].isNumeric() || k["t"].asFloat() < 0 ||
                (!track.keys.empty() && k["t"].asFloat() < track.keys.back().time)) {
                error = where + " keys bone " + bone + " with a key whose time is missing, negative or out of order";
                return false;
            }
            ArmatureKey key;
            key.time = k["t"].asFloat();
            // A fractional frame such as 1.5 is no index, so the key leaves the frame unset.
            if (k["frame"].isInt()) key.frame = k["frame"].asInt();
            key.scale = number(k, "scale");
            key.alpha = number(k, "alpha");
            key.rotation = number(k, "rotation");
            track.keys.push_back(key);
        }
        md.tracks.push_back(std::move(track));
    }
    return true;
}

// Reads bones, then checks their parents, then reads movements, whose keys refer to the bones. On
// failure `out` is left partly filled and must be discarded.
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
        // Entries that are not strings are skipped and take no index: in ["a.png", 5, "b.png"] the
        // second name is display 1.
        for (const Json::Value& d : b["displays"])
            if (d.isString()) bd.displays.push_back(d.asString());
        out.bones.push_back(std::move(bd));
    }
    for (const auto& b : out.bones) {
        if (b.parent.empty()) continue;
        bool found = false;
        for (const auto& p : out.bones) {
            // Stopping at the bone itself means only earlier ones count. "arm" with parent "body"
            // passes if "body" is listed first, and fails if it comes later or if "arm" names
            // itself.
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
        // A missing duration reads as 0, which is allowed; only negative ones are refused.
        md.duration = m["duration"].isNumeric() ? m["duration"].asFloat() : 0;
        // Only a JSON true loops; a number such as 1 reads as false.
        md.loop = m["loop"].isBool() ? m["loop"].asBool() : false;
        if (md.duration < 0) {
            error = "armature " + out.name + ": movement " + md.name + " has a negative duration";
            return false;
        }
        if (!readTracks(m["keys"], out, md, error)) return false;
        out.movements.push_back(std::move(md));
    }
    return true;
}

}  // namespace

ArmaturePose poseAt(const ArmatureBoneTrack& track, double time) {
    ArmaturePose p;
    // The frame is stepped because it is an index: blending from display 0 to 2 would show the
    // unrelated display 1 on the way.
    p.frame = valueAt(track.keys, &ArmaturePose::frame, time, true);
    p.scale = valueAt(track.keys, &ArmaturePose::scale, time, false);
    p.alpha = valueAt(track.keys, &ArmaturePose::alpha, time, false);
    p.rotation = valueAt(track.keys, &ArmaturePose::rotation, time, false);
    return p;
}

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
            // One bad armature discards those read before it, so a file is taken whole or not at
            // all.
            if (!readOne(a, file, d, error)) return {};
            out.push_back(std::move(d));
        }
    } else if (root.isObject() && root.isMember("name")) {
        ArmatureData d;
        if (!readOne(root, file, d, error)) return {};
        out.push_back(std::move(d));
    }
    // Reached for an empty "armatures" list as well as for JSON of neither form. An existing
    // reason is kept.
    if (out.empty() && error.empty()) error = "no armature";
    return out;
}

}  // namespace eng
