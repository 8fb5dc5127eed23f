#pragma once
// A node that plays an armature registered with ArmatureDataManager: bones by name, each
// showing one of its displays, and one movement at a time. An unknown name gives an empty
// armature (logged, listed as missing) that ignores every call. Colour and opacity apply to
// every bone; playback advances from the node's update, so pausing the node holds it.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureData.h"
#include "engine/core/Node.h"
#include "engine/visuals/BlendFunc.h"

namespace eng {

class ArmatureBone;

class Armature : public Node {
public:
    static Armature* create(const std::string& name);
    using Node::init;
    bool init(const std::string& name);

    // The armature a node is, or null (null in, null out): the "is there an armature?" query.
    static Armature* from(Node* node) { return dynamic_cast<Armature*>(node); }

    bool hasData() const { return hasData_; }
    ArmatureAnimation* getAnimation() { return animation_.get(); }
    ArmatureBone* getBone(const std::string& name) const;
    const std::map<std::string, ArmatureBone*>& getBoneDic() const { return bones_; }

    // Applied to every display of every bone.
    void setBlendFunc(const BlendFunc& b);
    const BlendFunc& getBlendFunc() const { return blend_; }

    void update(float dt) override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    // Sets the bones the movement keys to their values at `time`.
    void pose(const ArmatureMovementData& movement, double time);
    ArmatureData data_;  // a copy: the registry may drop or replace its entry meanwhile
    bool hasData_ = false;
    std::unique_ptr<ArmatureAnimation> animation_;
    std::map<std::string, ArmatureBone*> bones_;  // children
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
