#pragma once
// Horizontal slider: a track, a progress image over it and a thumb. The value runs from a
// minimum to a maximum; dragging or tapping the track sets it and tells the listener.
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Sprite;

namespace ui {

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using ccSliderCallback = std::function<void(Ref* sender, EventType type)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& ball, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                              TextureResType type = TextureResType::LOCAL);

    void setMinimumValue(float v);
    void setMaximumValue(float v);
    float getMinimumValue() const { return min_; }
    float getMaximumValue() const { return max_; }
    // Clamped to the range; a listener attached now hears the change.
    void setValue(float v);
    float getValue() const { return value_; }
    // 0..100 over the range.
    void setPercent(float p);
    float getPercent() const;

    // The sprites of the track and of the filled part (null until loaded); screens tint them.
    Sprite* getBarRenderer() const { return bar_; }
    Sprite* getProgressBarRenderer() const { return progress_; }
    Sprite* getBallRenderer() const { return ball_; }

    // The listener sees only changes made after it was attached.
    void addEventListener(ccSliderCallback cb) { sliderCallback_ = std::move(cb); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;
    // The bar, its progress and the ball draw at the slider's opacity and in its tint.
    bool drawsThrough(const Node* child) const override;

private:
    Sprite* load(const std::string& name, TextureResType type) const;
    void layout();
    void valueFromPoint(const Vec2& world);
    void notify(EventType t);

    Sprite* bar_ = nullptr;
    Sprite* progress_ = nullptr;
    Rect progressRect_;
    Sprite* ball_ = nullptr;
    float min_ = 0, max_ = 100, value_ = 0;
    ccSliderCallback sliderCallback_;
};

}  // namespace ui
}  // namespace eng
