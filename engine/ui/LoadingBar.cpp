/*
 * Shows part of one sprite by cutting its texture rectangle to the percentage. Both setters end in
 * layout, which cuts from the full rectangle kept at creation, so repeated changes do not add up.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/visuals/Sprite.h"

namespace eng::ui {

LoadingBar* LoadingBar::create(const std::string& image, TextureResType type, float percent) {
    auto* b = createWithInit<LoadingBar>();
    b->bar_ = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(image) : Sprite::create(image);
    b->fullRect_ = b->bar_->getTextureRect();
    b->setContentSize(b->bar_->getContentSize());
    b->addChild(b->bar_, -1);
    b->setPercent(percent);
    return b;
}

void LoadingBar::setDirection(Direction d) {
    direction_ = d;
    layout();
}

void LoadingBar::setPercent(float p) {
    percent_ = std::clamp(p, 0.0f, 100.0f);
    layout();
}

void LoadingBar::layout() {
    if (!bar_) return;
    Rect r = fullRect_;
    r.size.width = fullRect_.size.width * percent_ / 100.0f;
    // Keeps the right-hand part of the image: a full rectangle at x 10 and 200 wide, at 25 %,
    // becomes 50 wide at x 160.
    if (direction_ == Direction::RIGHT) r.origin.x = fullRect_.origin.x + fullRect_.size.width - r.size.width;
    bar_->setTextureRect(r);
    // Anchored on the side it grows from, so that end stays still while the width changes.
    bar_->setAnchorPoint({direction_ == Direction::LEFT ? 0.0f : 1.0f, 0.5f});
    bar_->setPosition(direction_ == Direction::LEFT ? 0 : contentSize_.width, contentSize_.height / 2);
}

void LoadingBar::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    Widget::describe(out);
    out.emplace_back("percent", std::to_string(percent_));
}

bool LoadingBar::drawsThrough(const Node* child) const {
    return child == bar_ || Widget::drawsThrough(child);
}

}  // namespace eng::ui
