#pragma once
// A node that plays a skeleton. Built from files (it then holds its own data) or from shared
// data (kept alive while the node lives, never changed). Missing data gives an empty node
// that ignores every call. Playback advances from the node's own update, so pausing the node
// holds it; the global time scale and the node's time scale both apply.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationTracks.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/Node.h"

namespace eng {

class SkeletonData;
class Texture;

class SkeletonNode : public Node {
public:
    using CompleteListener = std::function<void(int track, const std::string& animation)>;

    // Built from the files' data, parsed once for every node of the same files (SkeletonDataCache).
    static SkeletonNode* createWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);
    static SkeletonNode* createWithData(SkeletonData* data);
    bool init() override { return init(nullptr); }
    bool init(SkeletonData* data);
    ~SkeletonNode() override;

    SkeletonData* getSkeletonData() const { return data_; }
    bool hasSkeleton() const { return data_ != nullptr; }

    // --- Tracks 0 and 1. An unknown animation or track logs and changes nothing (false).
    bool setAnimation(int track, const std::string& name, bool loop);
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track = 0);
    void clearTracks();
    // Name of the track's entry ("" when empty) and its loop flag.
    std::string getCurrentAnimation(int track = 0) const;
    bool isCurrentLoop(int track = 0) const;
    bool hasAnimation(const std::string& name) const;
    // Called at the end of every pass of every track.
    void setCompleteListener(CompleteListener fn) { onComplete_ = std::move(fn); }

    // On top of the global time scale.
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    // --- Slots. An unknown slot or attachment logs and changes nothing (false); "" hides it.
    bool setAttachment(const std::string& slot, const std::string& attachment);
    std::string getAttachment(const std::string& slot) const;
    // Slot tint (the colour-skin slots); false for an unknown slot.
    bool setSlotColor(const std::string& slot, const Color4B& color);
    Color4B getSlotColor(const std::string& slot) const;
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Bone position in the node's space, for hanging effects on a bone.
    bool getBonePosition(const std::string& bone, Vec2& out) const;

    // --- Look. Colour and opacity tint the whole skeleton; children follow the opacity.
    // "color_white" draws the skeleton as a white silhouette; any other name draws normally.
    void setShaderProgramName(const std::string& name) { shader_ = name; }
    const std::string& getShaderProgramName() const { return shader_; }
    // Debug drawing is not offered; the switches are kept so callers stay simple.
    void setDebugBonesEnabled(bool) {}
    void setDebugSlotsEnabled(bool) {}
    void setDebugMeshesEnabled(bool) {}
    // +1 facing right, -1 facing left: the sign of the x scale.
    int getFacing() const { return getScaleX() < 0 ? -1 : 1; }

    // Visible attachments in node space, in draw order, with the final colour (attachment x
    // slot x node tint and displayed opacity; white for "color_white").
    std::vector<SkeletonQuad> getQuads() const;
    // The box round those attachments in node space (empty when nothing draws): what a window
    // sizes a figure by.
    Rect getPoseBounds() const;

    void update(float dt) override;
    void draw(DrawContext& ctx) override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    const SkeletonAnimation* animationOrLog(const std::string& name, int track) const;
    void refreshPose();
    // The atlas page's image, loaded on first draw (null when it is missing).
    Texture* pageTexture(int page);

    SkeletonData* data_ = nullptr;  // retained
    std::unique_ptr<SkeletonPose> pose_;
    AnimationTracks tracks_;
    CompleteListener onComplete_;
    float timeScale_ = 1;
    std::string shader_;
    std::vector<Texture*> pageTextures_;  // retained
    std::vector<bool> pageLoaded_;
};

}  // namespace eng
