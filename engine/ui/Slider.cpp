/*
 * Keeps a value between a minimum and a maximum and shows it with up to three sprites: bar,
 * progress and ball. A touch becomes a fraction of the widget's width and then a value; setValue
 * stores it, and layout places the sprites from it. The load methods can be called in any order,
 * since each ends in layout, which skips sprites not yet loaded.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/visuals/Sprite.h"

namespace eng::ui {

Slider* Slider::create() { return createWithInit<Slider>(); }

Slider* Slider::create(const std::string& bar, const std::string& ball, TextureResType type) {
    Slider* s = create();
    s->loadBarTexture(bar, type);
    s->loadSlidBallTextures(ball, "", "", type);
    return s;
}

bool Slider::init() {
    Widget::init();
    setTouchEnabled(true);
    return true;
}

Sprite* Slider::load(const std::string& name, TextureResType type) const {
    return type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
    if (bar_) bar_->removeFromParent();
    bar_ = load(name, type);
    // The z orders -3, -2 and -1 stack bar, progress and ball in that order, behind children at 0
    // or above.
    addChild(bar_, -3);
    // The bar sets the widget's size, and with it the width over which touches and the ball range.
    setContentSize(bar_->getContentSize());
    layout();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
    if (progress_) progress_->removeFromParent();
    progress_ = load(name, type);
    // Kept uncut, so that layout can widen the progress image again after narrowing it.
    progressRect_ = progress_->getTextureRect();
    progress_->setAnchorPoint({0, 0.5f});
    addChild(progress_, -2);
    layout();
}

// Only the first image is used; the other two names are ignored.
void Slider::loadSlidBallTextures(const std::string& normal, const std::string&, const std::string&, TextureResType type) {
    if (ball_) ball_->removeFromParent();
    ball_ = load(normal, type);
    addChild(ball_, -1);
    layout();
}

// A range of 10 to 30 with value 15 gives 25. An empty range gives 0 instead of dividing by zero.
float Slider::getPercent() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) * 100.0f : 0.0f; }

void Slider::layout() {
    const float frac = getPercent() / 100.0f;
    if (bar_) bar_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
    if (progress_) {
        // Show the left part of the progress image, as far as the value reaches.
        Rect r = progressRect_;
        r.size.width = std::max(0.0f, progressRect_.size.width * frac);
        progress_->setTextureRect(r);
        // Centres the image by its full width, not the cut one, so its left end stays put as the
        // value changes. With a widget 200 wide, a rectangle of 360 and density 2, x is (200 -
        // 180) / 2 = 10.
        progress_->setPosition((contentSize_.width - progressRect_.size.width / progress_->getDensity()) / 2,
                               contentSize_.height / 2);
    }
    if (ball_) ball_->setPosition(contentSize_.width * frac, contentSize_.height / 2);
}

void Slider::notify(EventType t) {
    if (sliderCallback_) {
        auto cb = sliderCallback_;
        cb(this, t);
    }
}

void Slider::setMinimumValue(float v) {
    min_ = v;
    // Pushes the maximum along, because clamping needs min_ <= max_: a minimum of 50 over a
    // maximum of 30 makes both 50. The value may move with the limits, but no event is sent.
    if (max_ < min_) max_ = min_;
    value_ = std::clamp(value_, min_, max_);
    layout();
}

void Slider::setMaximumValue(float v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    value_ = std::clamp(value_, min_, max_);
    layout();
}

// Reports only a real change after clamping, so dragging on beyond an end stays silent.
void Slider::setValue(float v) {
    float nv = std::clamp(v, min_, max_);
    bool changed = nv != value_;
    value_ = nv;
    layout();
    if (changed) notify(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::setPercent(float p) { setValue(min_ + (max_ - min_) * std::clamp(p, 0.0f, 100.0f) / 100.0f); }

void Slider::valueFromPoint(const Vec2& world) {
    Vec2 local = convertToNodeSpace(world);
    // Points beside the bar count as its nearest end, and a widget without width gives the
    // minimum.
    float frac = contentSize_.width > 0 ? std::clamp(local.x / contentSize_.width, 0.0f, 1.0f) : 0.0f;
    setValue(min_ + (max_ - min_) * frac);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    // The value is set before the down event, so a listener hears any change first and then reads
    // the new value.
    valueFromPoint(touch->getLocation());
    notify(EventType::ON_SLIDEBALL_DOWN);
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    // Once the touch has been interrupted, the value no longer follows the finger.
    if (!interrupted_) valueFromPoint(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    notify(EventType::ON_SLIDEBALL_UP);
}

// The value reached so far is kept; cancelling does not restore the one from before the touch.
void Slider::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    notify(EventType::ON_SLIDEBALL_CANCEL);
}

void Slider::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    Widget::describe(out);
    out.emplace_back("value", std::to_string(value_));
}

bool Slider::drawsThrough(const Node* child) const {
    return child == bar_ || child == progress_ || child == ball_ || Widget::drawsThrough(child);
}

}  // namespace eng::ui
