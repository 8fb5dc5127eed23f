#pragma once
// A bar image shown from one side up to a percentage.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Sprite;

namespace ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };
    static LoadingBar* create(const std::string& image, TextureResType type = TextureResType::LOCAL, float percent = 0);
    void setDirection(Direction d);
    Direction getDirection() const { return direction_; }
    // Kept within 0..100.
    void setPercent(float p);
    float getPercent() const { return percent_; }
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;
    // The bar draws at the widget's opacity and in its tint.
    bool drawsThrough(const Node* child) const override;

private:
    void layout();
    Sprite* bar_ = nullptr;
    Rect fullRect_;
    Direction direction_ = Direction::LEFT;
    float percent_ = 0;
};

}  // namespace ui
}  // namespace eng
