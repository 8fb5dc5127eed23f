/*
 * Fills SkeletonData from parsed JSON in the order the references need: bones, then slots that
 * name bones, then the default skin that names slots, then animations that name both. Names become
 * indices through out's own find methods, so each stage relies on the one before it and out should
 * start empty. A false return leaves out partly filled with the reason in error, and the caller
 * should discard it.
 */
#include "engine/anim/SkeletonDataReader.h"

#include <algorithm>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace eng {

// Takes two digits per channel, so "ff8000" gives 1, 128/255 (about 0.502), 0 and alpha 1. The
// length test keeps both the digit pairs and out[i / 2] in range. A bad digit returns false after
// earlier channels may have been written.
bool parseHexColor(const std::string& text, float out[4]) {
    if (text.size() != 8 && text.size() != 6) return false;
    // Set first, so six digits mean opaque; a fourth pair overwrites it.
    out[3] = 1;
    for (size_t i = 0; i < text.size(); i += 2) {
        int v = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char c = text[k];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        out[i / 2] = static_cast<float>(v) / 255.0f;
    }
    return true;
}

namespace {

// A missing key reads as JSON null, which is not numeric, so it gives the default, as does a
// quoted number.
float num(const Json::Value& v, const char* key, float def) {
    const Json::Value& x = v[key];
    return x.isNumeric() ? x.asFloat() : def;
}

std::string str(const Json::Value& v, const char* key) {
    const Json::Value& x = v[key];
    return x.isString() ? x.asString() : std::string();
}

// An absent key is a success that leaves out at the caller's default; only a value that is present
// and malformed fails.
bool color(const Json::Value& v, const char* key, Color4F& out, std::string& error) {
    if (!v.isMember(key)) return true;
    float c[4];
    if (!v[key].isString() || !parseHexColor(v[key].asString(), c)) {
        error = std::string("bad colour in ") + key;
        return false;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// The type is tested first, since a curve may also be something other than a string; such a key
// counts as not stepped.
bool stepped(const Json::Value& k) { return k["curve"].isString() && k["curve"].asString() == "stepped"; }

// Stable, so keys with equal times keep their order from the file.
template <class K> void sortKeys(std::vector<K>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

}  // namespace

bool SkeletonDataReader::read(const Json::Value& root, SkeletonData& out, std::string& error) const {
    if (!root.isObject()) {
        error = "not a JSON object";
        return false;
    }
    const Json::Value& bones = root["bones"];
    if (!bones.isArray() || bones.empty()) {
        error = "no bones";
        return false;
    }
    // Each bone is appended before the next is read, so findBone knows only earlier ones. That
    // catches repeated names and makes a parent's index lower than its child's, which
    // SkeletonPose::updateWorldTransform needs for its single pass.
    for (const Json::Value& b : bones) {
        BoneData bd;
        bd.name = str(b, "name");
        if (bd.name.empty() || out.findBone(bd.name) >= 0) {
            error = "a bone without a name or named twice";
            return false;
        }
        std::string parent = str(b, "parent");
        if (!parent.empty()) {
            bd.parent = out.findBone(parent);
            if (bd.parent < 0) {
                error = "bone " + bd.name + " has an unknown or later parent " + parent;
                return false;
            }
        }
        // Only lengths and positions take the scale: at 0.5 an x of 40 becomes 20, while a
        // rotation of 90 stays 90 and the scale factors stay as they are.
        bd.x = num(b, "x", 0) * scale_;
        bd.y = num(b, "y", 0) * scale_;
        bd.rotation = num(b, "rotation", 0);
        bd.scaleX = num(b, "scaleX", 1);
        bd.scaleY = num(b, "scaleY", 1);
        bd.length = num(b, "length", 0) * scale_;
        out.bones_.push_back(bd);
    }
    // A missing "slots" iterates as nothing and is no error. The order is kept because a slot's
    // index is also its place in the draw order.
    for (const Json::Value& s : root["slots"]) {
        SlotData sd;
        sd.name = str(s, "name");
        sd.bone = out.findBone(str(s, "bone"));
        if (sd.name.empty() || sd.bone < 0 || out.findSlot(sd.name) >= 0) {
            error = "slot " + sd.name + " has no name, is named twice or has an unknown bone";
            return false;
        }
        if (!color(s, "color", sd.color, error)) return false;
        sd.attachment = str(s, "attachment");
        out.slots_.push_back(sd);
    }
    // The default skin, either {"default": {...}} or [{"name": "default", "attachments": {...}}].
    Json::Value skin;
    const Json::Value& skins = root["skins"];
    if (skins.isObject()) skin = skins["default"];
    else if (skins.isArray())
        for (const Json::Value& s : skins)
            if (str(s, "name") == "default") skin = s["attachments"];
    // With no default skin the value is still null and the skeleton loads without attachments.
    if (skin.isObject()) {
        for (const std::string& slotName : skin.getMemberNames()) {
            int slot = out.findSlot(slotName);
            // Entries for unknown slots are skipped, whereas a slot with an unknown bone fails the
            // whole read.
            if (slot < 0) continue;
            const Json::Value& entries = skin[slotName];
            if (!entries.isObject()) continue;
            for (const std::string& name : entries.getMemberNames()) {
                const Json::Value& a = entries[name];
                std::string type = str(a, "type");
                // No type means a region; other kinds are left out.
                if (!type.empty() && type != "region") continue;
                RegionAttachment ra;
                ra.name = name;
                // The atlas name comes from "path", then "name", then the entry's key. An entry
                // "hand" with name "r_hand" draws region "r_hand" but is still looked up as
                // "hand".
                ra.path = a.isMember("path") ? str(a, "path") : (a.isMember("name") ? str(a, "name") : name);
                ra.x = num(a, "x", 0) * scale_;
                ra.y = num(a, "y", 0) * scale_;
                ra.rotation = num(a, "rotation", 0);
                ra.scaleX = num(a, "scaleX", 1);
                ra.scaleY = num(a, "scaleY", 1);
                ra.width = num(a, "width", 0) * scale_;
                ra.height = num(a, "height", 0) * scale_;
                if (!color(a, "color", ra.color, error)) return false;
                // A region that is not found is only logged. The pointer refers into the atlas,
                // which therefore has to outlive the data.
                if (atlas_) {
                    ra.region = atlas_->findRegion(ra.path);
                    if (!ra.region) log("skeleton: region %s is not in the atlas", ra.path.c_str());
                }
                out.skin_[{slot, name}] = ra;
            }
        }
    }
    const Json::Value& anims = root["animations"];
    if (anims.isObject())
        for (const std::string& name : anims.getMemberNames())
            if (!readAnimation(name, anims[name], out, error)) return false;
    return true;
}

// Timelines for unknown bones or slots are skipped and their keys do not count towards the
// duration. The animation is appended only at the end, so a bad colour leaves no half-read one
// behind.
bool SkeletonDataReader::readAnimation(const std::string& name, const Json::Value& v, SkeletonData& out,
                                       std::string& error) const {
    SkeletonAnimation anim;
    anim.name = name;
    float last = 0;
    auto seen = [&](float t) { last = std::max(last, t); };
    const Json::Value& bones = v["bones"];
    if (bones.isObject())
        for (const std::string& boneName : bones.getMemberNames()) {
            BoneTimeline tl;
            tl.bone = out.findBone(boneName);
            if (tl.bone < 0) continue;
            const Json::Value& b = bones[boneName];
            for (const Json::Value& k : b["rotate"]) {
                float t = num(k, "time", 0);
                // "angle" wins over "value", and with neither the key means 0.
                tl.rotate.push_back({t, num(k, "angle", num(k, "value", 0)), stepped(k)});
                seen(t);
            }
            for (const Json::Value& k : b["translate"]) {
                float t = num(k, "time", 0);
                tl.translate.push_back({t, num(k, "x", 0) * scale_, num(k, "y", 0) * scale_, stepped(k)});
                seen(t);
            }
            for (const Json::Value& k : b["scale"]) {
                float t = num(k, "time", 0);
                // Missing factors default to 1, not 0, so a key with only "x" does not flatten the
                // other axis.
                tl.scale.push_back({t, num(k, "x", 1), num(k, "y", 1), stepped(k)});
                seen(t);
            }
            sortKeys(tl.rotate);
            sortKeys(tl.translate);
            sortKeys(tl.scale);
            anim.bones.push_back(std::move(tl));
        }
    const Json::Value& slots = v["slots"];
    if (slots.isObject())
        for (const std::string& slotName : slots.getMemberNames()) {
            SlotTimeline tl;
            tl.slot = out.findSlot(slotName);
            if (tl.slot < 0) continue;
            const Json::Value& s = slots[slotName];
            for (const Json::Value& k : s["attachment"]) {
                float t = num(k, "time", 0);
                // A null or missing name becomes "", which stands for no attachment.
                tl.attachment.push_back({t, str(k, "name")});
                seen(t);
            }
            for (const Json::Value& k : s["color"]) {
                ColorKey ck;
                ck.time = num(k, "time", 0);
                ck.stepped = stepped(k);
                if (!color(k, "color", ck.color, error)) {
                    error = "animation " + name + ": " + error;
                    return false;
                }
                tl.color.push_back(ck);
                seen(ck.time);
            }
            std::stable_sort(tl.attachment.begin(), tl.attachment.end(),
                             [](const AttachmentKey& a, const AttachmentKey& b) { return a.time < b.time; });
            sortKeys(tl.color);
            anim.slots.push_back(std::move(tl));
        }
    // The latest key time read: keys at 0, 0.4 and 1.2 give 1.2, and a single key at 0 gives 0.
    anim.duration = last;
    out.animations_.push_back(std::move(anim));
    return true;
}

}  // namespace eng
