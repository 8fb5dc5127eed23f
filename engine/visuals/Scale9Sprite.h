#pragma once
// A 9-slice sprite: corners keep their size, edges stretch one way, the centre both ways, so a
// frame image can take any preferred size. Insets default to a third of the image each side.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

class Sprite;
class SpriteFrame;

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    ~Scale9Sprite() override;
    bool init() override;

    // Size drawn; same as the content size.
    void setPreferredSize(const Size& s) { setContentSize(s); }
    Size getPreferredSize() const { return contentSize_; }
    // The image's centre part, in its own pixels (zero = a third each side).
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    Rect getCapInsets() const;
    Size getOriginalSize() const;
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    Sprite* getSprite() const { return sprite_; }

    // Nine quads in node space.
    void geometry(std::vector<Vertex>& vertices, std::vector<int>& indices) const;
    void draw(DrawContext& ctx) override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    void useSprite(Sprite* s, const Rect& capInsets);
    Sprite* sprite_ = nullptr;  // retained; the source image, never drawn itself
    Rect capInsets_;
};

}  // namespace eng
