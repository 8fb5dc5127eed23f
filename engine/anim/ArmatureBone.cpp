/*
 * Holds a bone's list of displays and keeps at most one of them attached as a child. Displays come
 * in through put(), and show() swaps the attached node, making sprites for frame names the first
 * time they are needed. The list holds one reference to each node it has, separate from the one
 * the node tree holds, so a hidden display survives being detached.
 */
#include "engine/anim/ArmatureBone.h"

#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"

namespace eng {

ArmatureBone* ArmatureBone::create(const std::string& name) { return createWithInit<ArmatureBone>(name); }

bool ArmatureBone::init(const std::string& name) {
    setName(name);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

// Gives back the reference taken in addDisplay() or show(). A frame display that was never shown
// has no node yet.
ArmatureBone::~ArmatureBone() {
    for (auto& d : displays_)
        if (d.node) d.node->release();
}

void ArmatureBone::put(Display d, int index) {
    if (index >= 0 && index < getDisplayCount()) {
        Display& old = displays_[static_cast<size_t>(index)];
        // The outgoing node must leave the tree and current_ must be cleared before the release,
        // or current_ could point at a freed node.
        if (old.node == current_ && current_) {
            current_->removeFromParentAndCleanup(false);
            current_ = nullptr;
        }
        if (old.node) old.node->release();
        old = std::move(d);
        // Replacing the shown entry detached its node, so the new one has to be put up in its
        // place.
        if (index == shown_) show();
    } else {
        displays_.push_back(std::move(d));
    }
}

void ArmatureBone::addDisplay(const std::string& frameName, int index) { put({frameName, nullptr}, index); }

void ArmatureBone::addDisplay(Node* skin, int index) {
    if (!skin) return;
    // Retained before put() releases the old entry, so putting a skin back into its own place does
    // not free it.
    skin->retain();
    put({"", skin}, index);
}

bool ArmatureBone::changeDisplayWithIndex(int index, bool force) {
    if (index < -1 || index >= getDisplayCount()) {
        log("armature bone %s: no display %d (of %d)", getName().c_str(), index, getDisplayCount());
        return false;
    }
    // Already showing this one: an unforced call leaves the tree untouched.
    if (index == shown_ && !force) return true;
    shown_ = index;
    show();
    return true;
}

void ArmatureBone::show() {
    if (current_) {
        current_->removeFromParentAndCleanup(false);
        current_ = nullptr;
    }
    // With -1 the old display has been taken down and nothing replaces it.
    if (shown_ < 0) return;
    Display& d = displays_[static_cast<size_t>(shown_)];
    if (!d.node) {
        d.node = Sprite::createWithSpriteFrameName(d.frame);
        d.node->retain();
    }
    // Set on each show, because a blend function chosen earlier reached only the display shown at
    // that time. Without a chosen one the sprite keeps its own.
    if (hasBlend_)
        if (auto* s = dynamic_cast<Sprite*>(d.node)) s->setBlendFunc(blend_);
    current_ = d.node;
    // A skin node can still hang under another parent; it is detached first so that it has only
    // one.
    if (current_->getParent()) current_->removeFromParentAndCleanup(false);
    addChild(current_);
}

void ArmatureBone::setDisplayBlendFunc(const BlendFunc& b) {
    blend_ = b;
    hasBlend_ = true;
    if (auto* s = dynamic_cast<Sprite*>(current_)) s->setBlendFunc(b);
}

std::string ArmatureBone::getDisplayName(int index) const {
    return index >= 0 && index < getDisplayCount() ? displays_[static_cast<size_t>(index)].frame : std::string();
}

void ArmatureBone::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    out.emplace_back("display", std::to_string(shown_) + "/" + std::to_string(getDisplayCount()));
}

}  // namespace eng
