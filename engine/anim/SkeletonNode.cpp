/*
 * Plays skeleton data on a node: update advances the tracks, writes them into the pose and
 * recomputes the bones' world transforms, and draw turns the pose into triangles batched by atlas
 * page. The data may be shared by many nodes and is not changed here; pose, tracks and tint belong
 * to the node, so each plays on its own. The pose exists exactly when the data does, and the
 * methods that need either test for it first. After a change to bone values the world transforms
 * must be recomputed before quads or bone positions are read; slot changes need no such step.
 */
#include "engine/anim/SkeletonNode.h"

#include <cmath>
#include <sstream>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

// The cache keeps its own reference and init takes another, so nothing is released here. Null data
// gives an empty node.
SkeletonNode* SkeletonNode::createWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    SkeletonData* data = SkeletonDataCache::get(jsonFile, atlasFile, scale);
    return createWithInit<SkeletonNode>(data);
}

SkeletonNode* SkeletonNode::createWithData(SkeletonData* data) {
    if (!data) log("skeleton: node built without data stays empty");
    return createWithInit<SkeletonNode>(data);
}

bool SkeletonNode::init(SkeletonData* data) {
    // Children (effects on the skeleton) fade with it.
    setCascadeOpacityEnabled(true);
    // The pose keeps only a bare pointer, so the reference taken here is what keeps its data
    // alive.
    if (data) {
        data_ = data;
        data_->retain();
        pose_ = std::make_unique<SkeletonPose>(data_);
    }
    scheduleUpdate();
    return true;
}

// Page entries may be null, for pages that failed or were not asked for. The pose goes before the
// data it points to.
SkeletonNode::~SkeletonNode() {
    for (Texture* t : pageTextures_)
        if (t) t->release();
    pose_.reset();
    if (data_) data_->release();
}

// Shared check for setAnimation and addAnimation. A node without data returns null silently; a bad
// track or name is logged.
const SkeletonAnimation* SkeletonNode::animationOrLog(const std::string& name, int track) const {
    if (!data_) return nullptr;
    if (track < 0 || track >= AnimationTracks::kTrackCount) {
        log("skeleton %s: no track %d", data_->file().c_str(), track);
        return nullptr;
    }
    const SkeletonAnimation* a = data_->findAnimation(name);
    if (!a) log("skeleton %s: no animation %s", data_->file().c_str(), name.c_str());
    return a;
}

bool SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    const SkeletonAnimation* a = animationOrLog(name, track);
    if (!a || !tracks_.set(track, a, loop)) return false;
    // Shown at once in its first frame, not a frame late.
    refreshPose();
    return true;
}

bool SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const SkeletonAnimation* a = animationOrLog(name, track);
    // Read before add changes the track. Only a track that was empty has its pose refreshed here;
    // otherwise the next update does it.
    bool wasEmpty = !tracks_.current(track);
    if (!a || !tracks_.add(track, a, loop, delay)) return false;
    if (wasEmpty) refreshPose();
    return true;
}

// Neither call refreshes the pose, so the figure does not jump back by itself; setToSetupPose does
// that.
void SkeletonNode::clearTrack(int track) { tracks_.clear(track); }
void SkeletonNode::clearTracks() { tracks_.clearAll(); }

std::string SkeletonNode::getCurrentAnimation(int track) const {
    const auto* e = tracks_.current(track);
    return e ? e->animation->name : std::string();
}

bool SkeletonNode::isCurrentLoop(int track) const {
    const auto* e = tracks_.current(track);
    return e && e->loop;
}

bool SkeletonNode::hasAnimation(const std::string& name) const { return data_ && data_->findAnimation(name); }

bool SkeletonNode::setAttachment(const std::string& slot, const std::string& attachment) {
    if (!data_) return false;
    int s = data_->findSlot(slot);
    if (s < 0) {
        log("skeleton %s: no slot %s", data_->file().c_str(), slot.c_str());
        return false;
    }
    if (!attachment.empty() && !data_->findAttachment(s, attachment)) {
        log("skeleton %s: slot %s has no attachment %s", data_->file().c_str(), slot.c_str(), attachment.c_str());
        return false;
    }
    // The index fits because the pose has one slot for each slot of the data, in the same order.
    // Only this node's pose changes.
    pose_->slots()[static_cast<size_t>(s)].attachment = attachment;
    return true;
}

// An unknown slot and a hidden one both give "".
std::string SkeletonNode::getAttachment(const std::string& slot) const {
    if (!data_) return {};
    int s = data_->findSlot(slot);
    return s < 0 ? std::string() : pose_->slots()[static_cast<size_t>(s)].attachment;
}

// Replaces the slot's colour instead of multiplying it; the attachment's colour and the node's
// tint are multiplied in later.
bool SkeletonNode::setSlotColor(const std::string& slot, const Color4B& color) {
    if (!data_) return false;
    int s = data_->findSlot(slot);
    if (s < 0) return false;
    pose_->slots()[static_cast<size_t>(s)].color = Color4F(color);
    return true;
}

Color4B SkeletonNode::getSlotColor(const std::string& slot) const {
    if (!data_) return Color4B::WHITE;
    int s = data_->findSlot(slot);
    if (s < 0) return Color4B::WHITE;
    const Color4F& c = pose_->slots()[static_cast<size_t>(s)].color;
    // Clamped before the cast, since a value outside 0 to 1 would not fit a byte. 0.5 becomes
    // 127.5 and rounds to 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The tracks keep running, so the next update applies them again on top of this pose.
void SkeletonNode::setToSetupPose() {
    if (!pose_) return;
    pose_->setToSetupPose();
    pose_->updateWorldTransform();
}

void SkeletonNode::setBonesToSetupPose() {
    if (!pose_) return;
    pose_->setBonesToSetupPose();
    pose_->updateWorldTransform();
}

// Slots hold only an attachment and a colour, so no transform has to be recomputed.
void SkeletonNode::setSlotsToSetupPose() {
    if (pose_) pose_->setSlotsToSetupPose();
}

bool SkeletonNode::getBonePosition(const std::string& bone, Vec2& out) const {
    if (!data_) return false;
    int b = data_->findBone(bone);
    if (b < 0) return false;
    // The bone's origin as of the last world update; out is left alone on failure.
    const Affine& w = pose_->bones()[static_cast<size_t>(b)].world;
    out = {w.tx, w.ty};
    return true;
}

void SkeletonNode::refreshPose() {
    if (!pose_) return;
    tracks_.apply(*pose_);
    pose_->updateWorldTransform();
}

void SkeletonNode::update(float dt) {
    if (!pose_) return;
    // Finished passes are collected first and reported after the pose is refreshed, so a listener
    // never changes the tracks in the middle of their own update.
    std::vector<AnimationTracks::Complete> completes;
    tracks_.update(static_cast<double>(dt) * timeScale_, completes);
    refreshPose();
    if (completes.empty() || !onComplete_) return;
    // The listener may replace animations or remove this node.
    retain();
    // Called through a copy, so a listener that installs another one does not destroy the function
    // while it runs.
    CompleteListener fn = onComplete_;
    for (const auto& c : completes) fn(c.track, c.animation);
    // This may delete the node, so no member may be touched after it.
    release();
}

// The pose's quads already hold attachment times slot colour; only the node's share is added here.
// An alpha of 0.5 at opacity 128 ends as about 0.251.
std::vector<SkeletonQuad> SkeletonNode::getQuads() const {
    if (!pose_) return {};
    std::vector<SkeletonQuad> quads = pose_->quads();
    const Color3B& tint = getDisplayedColor();
    float alpha = getDisplayedOpacity() / 255.0f;
    bool white = shader_ == "color_white";
    for (SkeletonQuad& q : quads) {
        if (white) q.color = {1, 1, 1, q.color.a};
        else {
            q.color.r *= tint.r / 255.0f;
            q.color.g *= tint.g / 255.0f;
            q.color.b *= tint.b / 255.0f;
        }
        q.color.a *= alpha;
    }
    return quads;
}

Rect SkeletonNode::getPoseBounds() const {
    const std::vector<SkeletonQuad> quads = getQuads();
    if (quads.empty()) return Rect();
    // Starts from a real corner, not from 0, so a figure away from the origin does not stretch the
    // box to it. Corners from (-10, 0) to (30, 80) give the box (-10, 0, 40, 80).
    float minX = quads[0].corners[0].x, maxX = minX, minY = quads[0].corners[0].y, maxY = minY;
    for (const SkeletonQuad& q : quads)
        for (const Vec2& c : q.corners) {
            minX = std::fmin(minX, c.x);
            maxX = std::fmax(maxX, c.x);
            minY = std::fmin(minY, c.y);
            maxY = std::fmax(maxY, c.y);
        }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Texture* SkeletonNode::pageTexture(int page) {
    if (!data_ || !data_->atlas()) return nullptr;
    const auto& pages = data_->atlas()->pages();
    if (page < 0 || static_cast<size_t>(page) >= pages.size()) return nullptr;
    if (pageTextures_.empty()) {
        pageTextures_.resize(pages.size(), nullptr);
        pageLoaded_.resize(pages.size(), false);
    }
    if (!pageLoaded_[static_cast<size_t>(page)]) {
        // Marked before the load and kept apart from the pointer, so a page that fails is tried
        // and logged once, not every frame.
        pageLoaded_[static_cast<size_t>(page)] = true;
        Texture* t = TextureCache::getInstance()->addImage(pages[static_cast<size_t>(page)].path);
        if (t) t->retain();
        else log("skeleton %s: page %s did not load", data_->file().c_str(), pages[static_cast<size_t>(page)].path.c_str());
        pageTextures_[static_cast<size_t>(page)] = t;
    }
    return pageTextures_[static_cast<size_t>(page)];
}

// Neighbouring quads on the same page share one draw call. Quads are not regrouped, as that would
// change what covers what: pages 0, 0, 1, 0 take three calls.
void SkeletonNode::draw(DrawContext& ctx) {
    if (!ctx.renderer || !pose_ || getDisplayedOpacity() == 0) return;
    std::vector<SkeletonQuad> quads = getQuads();
    DrawState state;
    state.op = Program::opForName(shader_);
    std::vector<Vertex> verts;
    std::vector<int> idx;
    const Texture* batch = nullptr;
    auto flush = [&] {
        if (verts.empty()) return;
        state.texture = batch;
        ctx.renderer->drawTriangles(ctx.world, verts, idx, state);
        verts.clear();
        idx.clear();
    };
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    for (const SkeletonQuad& q : quads) {
        const AtlasRegion* r = q.attachment->region;
        // Tested before pageTexture, so a page used only by invisible parts is not loaded.
        if (!r || q.color.a <= 0) continue;
        Texture* tex = pageTexture(r->page);
        if (tex != batch) {
            // Must come before batch changes, because flush draws the collected vertices with the
            // old texture.
            flush();
            batch = tex;
        }
        float tw = tex ? static_cast<float>(tex->getPixelsWide()) : 1, th = tex ? static_cast<float>(tex->getPixelsHigh()) : 1;
        // Width and height are those of the upright region; a turned one of 40 x 100 covers 100 x
        // 40 on the page.
        float pw = r->rotated ? r->height : r->width, ph = r->rotated ? r->width : r->height;
        float u0 = r->x / tw, u1 = (r->x + pw) / tw, v0 = r->y / th, v1 = (r->y + ph) / th;
        // Corners BL, BR, TR, TL; a region packed turned clockwise has its left edge on top.
        Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        if (r->rotated) {
            uv[0] = {u0, v0};
            uv[1] = {u0, v1};
            uv[2] = {u1, v1};
            uv[3] = {u1, v0};
        }
        Color4B c(byte(q.color.r), byte(q.color.g), byte(q.color.b), byte(q.color.a));
        // Indices count within the batch: its third quad starts at 8 and adds 8, 9, 10, 10, 11, 8.
        int base = static_cast<int>(verts.size());
        for (int i = 0; i < 4; ++i) verts.push_back({q.corners[i], uv[i], c});
        for (int i : {0, 1, 2, 2, 3, 0}) idx.push_back(base + i);
    }
    // No page change follows the last batch, so it is drawn here.
    flush();
}

void SkeletonNode::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    out.emplace_back("skeleton", data_ ? data_->file() : std::string("(none)"));
    for (int t = 0; t < AnimationTracks::kTrackCount; ++t) {
        const auto* e = tracks_.current(t);
        std::string v = "-";
        if (e) v = e->animation->name + (e->loop ? " loop" : " once");
        out.emplace_back("track" + std::to_string(t), v);
    }
    std::ostringstream s;
    s << timeScale_;
    out.emplace_back("timeScale", s.str());
    if (!shader_.empty()) out.emplace_back("shader", shader_);
}

}  // namespace eng
