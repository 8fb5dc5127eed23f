/*
 * Builds a node tree from a registered armature description and moves it as playback runs. Each
 * bone becomes a child node under its parent bone, or under the armature itself, and is also kept
 * by name for lookup. Every frame update() advances the animation, which calls back into pose()
 * with the current movement and time; pose() then writes the keyed values onto the bones. The
 * animation reads its movements straight out of data_, so the two live and die together.
 */
#include "engine/anim/Armature.h"

#include <algorithm>
#include <sstream>

#include "engine/anim/ArmatureBone.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/files/MissingAssets.h"

namespace eng {

Armature* Armature::create(const std::string& name) { return createWithInit<Armature>(name); }

bool Armature::init(const std::string& name) {
    setName(name);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    const ArmatureData* d = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (d) {
        data_ = *d;
        hasData_ = true;
    } else {
        // An unregistered name still gives a working node: no bones and no movements, so the loops
        // below do nothing and every play returns false.
        data_.name = name;
        MissingAssets::instance().add("armature", name);
        log("armature: %s is not registered", name.c_str());
    }
    animation_ = std::make_unique<ArmatureAnimation>(&data_.movements);
    // The listener fires only on a play or an update, so it may be set before the bones exist.
    // Capturing this is fine because the armature owns the animation.
    animation_->setPoseListener([this](const ArmatureMovementData& m, double t) { pose(m, t); });
    for (const ArmatureBoneData& b : data_.bones) {
        ArmatureBone* bone = ArmatureBone::create(b.name);
        bone->setPosition(b.x, b.y);
        for (size_t i = 0; i < b.displays.size(); ++i) bone->addDisplay(b.displays[i], static_cast<int>(i));
        // bones_ fills up as this loop runs, so only a parent listed earlier is found; otherwise
        // the bone hangs directly under the armature.
        Node* parent = this;
        if (!b.parent.empty())
            if (auto it = bones_.find(b.parent); it != bones_.end()) parent = it->second;
        parent->addChild(bone, b.z);
        bones_[b.name] = bone;
        if (!b.displays.empty()) bone->changeDisplayWithIndex(0);
    }
    scheduleUpdate();
    return true;
}

ArmatureBone* Armature::getBone(const std::string& name) const {
    auto it = bones_.find(name);
    return it == bones_.end() ? nullptr : it->second;
}

void Armature::setBlendFunc(const BlendFunc& b) {
    blend_ = b;
    for (auto& [n, bone] : bones_) bone->setDisplayBlendFunc(b);
}

void Armature::update(float dt) { animation_->update(dt); }

void Armature::pose(const ArmatureMovementData& movement, double time) {
    for (const ArmatureBoneTrack& track : movement.tracks) {
        ArmatureBone* bone = getBone(track.bone);
        if (!bone) continue;
        const ArmaturePose p = poseAt(track, time);
        // Unforced, since a held frame comes back on every update and forcing it would detach and
        // add the same display again each time.
        if (p.frame) bone->changeDisplayWithIndex(*p.frame, false);
        if (p.scale) bone->setScale(*p.scale);
        if (p.rotation) bone->setRotation(*p.rotation);
        // Clamped before the cast, then rounded to nearest: 127.6 gives 128, and 300 gives 255
        // rather than wrapping.
        if (p.alpha) bone->setOpacity(static_cast<uint8_t>(std::clamp(*p.alpha, 0.0f, 255.0f) + 0.5f));
    }
}

void Armature::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    out.emplace_back("armature", data_.name + (hasData_ ? "" : " (missing)"));
    std::string m = animation_->getCurrentMovementID();
    out.emplace_back("movement", m.empty() ? "-" : m + (animation_->isLooping() ? " loop" : " once") +
                                                   (animation_->isPlaying() ? "" : " stopped"));
    std::ostringstream s;
    s << animation_->getSpeedScale();
    out.emplace_back("speedScale", s.str());
}

}  // namespace eng
