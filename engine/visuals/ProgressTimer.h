#pragma once
// Shows part of a sprite by a percentage: a bar growing from its midpoint along the change rate,
// or (the default) a radial sweep clockwise from 12 o'clock around the midpoint.
#include <vector>

#include "engine/actions/ProgressTarget.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

class Sprite;

class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Type { RADIAL, BAR };
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    // Kept within 0..100.
    void setPercentage(float percent) override;
    float getPercentage() const override { return percentage_; }
    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    // Bar: where the bar grows from (0..1 in each axis); radial: the centre of the sweep.
    void setMidpoint(const Vec2& m);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Bar: 1 on an axis grows along it, 0 keeps it full.
    void setBarChangeRate(const Vec2& r) { barChangeRate_ = r; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Radial: sweep counter-clockwise instead.
    void setReverseDirection(bool on) { reverse_ = on; }
    bool isReverseDirection() const { return reverse_; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    // The visible part as triangles in node space (empty at 0 %).
    void geometry(std::vector<Vertex>& vertices, std::vector<int>& indices) const;

    void draw(DrawContext& ctx) override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    Sprite* sprite_ = nullptr;  // retained
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace eng
