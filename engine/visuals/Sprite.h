#pragma once
// A textured rectangle: an image, a part of one, or a sprite frame. Missing art gives a labelled
// placeholder of the manifest size, never a null sprite.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/visuals/BlendFunc.h"

namespace eng {

class Program;
class ProgramState;
class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* tex);
    static Sprite* createWithTexture(Texture* tex, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture* tex, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // --- Texture and region
    virtual void setTexture(Texture* tex);
    void setTexture(const std::string& file);
    Texture* getTexture() const { return texture_; }
    // Region in texture pixels; the content size becomes its size over the density, in points.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    // Pixels a design point of what it shows: the frame's, else the texture's.
    float getDensity() const;
    bool isTextureRectRotated() const { return rotated_; }
    // Bottom-left of the drawn quad inside the content box (trimmed frames sit off-centre).
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    // --- Frames (a live sprite can swap its frame)
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    // The frame shown now (made from the texture and rectangle when none was set).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;
    const std::string& getFrameName() const { return frameName_; }
    // True while the sprite shows stand-in art for a missing image or frame.
    bool isPlaceholder() const;

    void setFlippedX(bool f) { flippedX_ = f; }
    void setFlippedY(bool f) { flippedY_ = f; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // --- Blending and colour programs
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setProgram(Program* p);
    void setProgram(const std::string& name);
    Program* getProgram() const { return program_; }
    void setProgramState(ProgramState* s);
    ProgramState* getProgramState() const { return programState_; }
    DrawState drawState() const;

    // The quad in node space (bottom-left, bottom-right, top-left, top-right) with its texture
    // coordinates and displayed colour.
    void quad(Vertex out[4]) const;
    // A point of the quad at (sx, sy) in 0..1 across and up, with its texture coordinate.
    static Vertex lerpQuad(const Vertex q[4], float sx, float sy);

    void draw(DrawContext& ctx) override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

protected:
    void usePlaceholder(const std::string& kind, const std::string& name);

    Texture* texture_ = nullptr;         // retained
    mutable SpriteFrame* frame_ = nullptr;  // retained
    Rect rect_;
    bool rotated_ = false;
    Vec2 offsetPosition_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_;
    Program* program_ = nullptr;         // retained
    ProgramState* programState_ = nullptr;  // retained
    std::string frameName_;
};

}  // namespace eng
