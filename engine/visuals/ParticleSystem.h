/*
 * Declares an emitter node that keeps its settings as plain fields and its live particles as a
 * vector of value structs. The inline setters only store a value, so they neither touch particles
 * already in the vector nor recompute a related setting. Those settings, emit() and rnd() are
 * protected, which lets the two built-in effects at the end work on them directly. These effects
 * add no fields of their own, only factories and an initialiser that takes a count.
 */
#pragma once
// Particle systems: from a property-list description (gravity or radius emitters) or built in
// (rain, flower). Randomness comes from the engine's own stream, so the game's rolls stay put.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/visuals/BlendFunc.h"

namespace eng {

// A forward declaration is enough because only pointers to it appear here; code that calls into a
// texture must include its header itself.
class Texture;

class ParticleSystem : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    enum class Mode { GRAVITY, RADIUS };
    // This is a marker, not a length of time: getDuration() hands back -1 unchanged, so compare
    // with the constant before doing arithmetic on the result.
    static constexpr float kDurationInfinity = -1;

    // A missing or unreadable description gives an idle system (listed as missing art).
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int count);
    ~ParticleSystem() override;
    bool init() override;
    bool initWithFile(const std::string& plistFile);

    void onEnter() override;
    void update(float dt) override;

    // --- Emission
    void setTotalParticles(int n);
    int getTotalParticles() const { return total_; }
    // Counts the particles alive now, while getTotalParticles() gives the configured number: a
    // newly constructed system reports 0 here and 100 there.
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    // Leaves elapsed_ as it is, so changing the duration does not by itself restart the count.
    void setDuration(float s) { duration_ = s; }
    float getDuration() const { return duration_; }
    void setEmissionRate(float r) { emissionRate_ = r; }
    float getEmissionRate() const { return emissionRate_; }
    void setLife(float s) { life_ = s; }
    void setLifeVar(float s) { lifeVar_ = s; }
    void setAngle(float d) { angle_ = d; }
    void setAngleVar(float d) { angleVar_ = d; }
    void setSpeed(float s) { speed_ = s; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float s) { speedVar_ = s; }
    void setGravity(const Vec2& g) { gravity_ = g; }
    void setRadialAccel(float a) { radialAccel_ = a; }
    void setTangentialAccel(float a) { tangentialAccel_ = a; }
    void setPosVar(const Vec2& v) { posVar_ = v; }
    const Vec2& getPosVar() const { return posVar_; }
    void setSourcePosition(const Vec2& p) { sourcePosition_ = p; }
    void setStartSize(float s) { startSize_ = s; }
    void setStartSizeVar(float s) { startSizeVar_ = s; }
    void setEndSize(float s) { endSize_ = s; }
    void setStartSpin(float d) { startSpin_ = d; }
    void setEndSpin(float d) { endSpin_ = d; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    // The reference points into the system, so it follows later setStartColor() calls and must not
    // outlive the node; copy the colour to keep it.
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    void setEndColorVar(const Color4F& c) { endColorVar_ = c; }
    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType getPositionType() const { return positionType_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // Both modes keep their settings in separate fields, so switching the mode loses nothing and
    // switching back finds the earlier values.
    void setEmitterMode(Mode m) { mode_ = m; }
    void setStartRadius(float r) { startRadius_ = r; }
    void setEndRadius(float r) { endRadius_ = r; }
    void setRotatePerSecond(float d) { rotatePerSecond_ = d; }

    // Not an inline store like its neighbours, because texture_ is an owned reference: assigning
    // the field directly would upset the retain count.
    void setTexture(Texture* t);
    Texture* getTexture() const { return texture_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // Replaces the whole blend function. Passing false selects premultiplied alpha; it does not
    // bring back what setBlendFunc() had set before.
    void setBlendAdditive(bool on) { blend_ = on ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED; }

    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    const std::string& getFile() const { return file_; }

    // A soft white dot used when a description names no texture that loads.
    static Texture* defaultTexture();

    void draw(DrawContext& ctx) override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

protected:
    // The float members have no initialisers, so a plain local Particle starts with indeterminate
    // numbers and has to be filled in before it is stored.
    struct Particle {
        Vec2 pos, start, dir;
        float radialAccel, tangentialAccel;
        Color4F color, deltaColor;
        float size, deltaSize, rotation, deltaRotation, life;
        // Used beside the gravity fields rather than in a union, so a particle carries room for
        // both modes whichever one is active.
        float angle, degreesPerSecond, radius, deltaRadius;
    };
    void emit();
    // Being const, it keeps no generator state in the system. Scaled by a variance and added to a
    // base, the result reaches both sides: base 90 with variance 10 spans 80 to 100.
    float rnd() const;  // -1..1

    std::string file_;
    std::vector<Particle> particles_;
    int total_ = 100;
    float duration_ = kDurationInfinity, elapsed_ = 0, emitCounter_ = 0, emissionRate_ = 10;
    float life_ = 1, lifeVar_ = 0, angle_ = 90, angleVar_ = 0, speed_ = 0, speedVar_ = 0;
    Vec2 gravity_, posVar_, sourcePosition_;
    // The two variances here have no public setter, unlike their base values, so they stay 0
    // unless the class or a subclass changes them.
    float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    float startSize_ = 8, startSizeVar_ = 0, endSize_ = -1, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    // The defaults go from opaque white to white with zero alpha, and both variances are zero, so
    // there is no colour spread until one is set.
    Color4F startColor_{1, 1, 1, 1}, startColorVar_{0, 0, 0, 0}, endColor_{1, 1, 1, 0}, endColorVar_{0, 0, 0, 0};
    Mode mode_ = Mode::GRAVITY;
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0, rotatePerSecond_ = 0,
          rotatePerSecondVar_ = 0;
    PositionType positionType_ = PositionType::FREE;
    // A new system counts as active straight away, and it stays in the tree when finished unless
    // automatic removal is asked for.
    bool autoRemove_ = false, active_ = true;
    Texture* texture_ = nullptr;  // retained
    BlendFunc blend_;
    Affine emitWorld_;  // world transform at the last update (free particles live in world space)
    bool loadedFromFile_ = false;
};

// Rain falling from a line across the top of its area.
class ParticleRain : public ParticleSystem {
public:
    // Hides the base class's create(plistFile): a call through ParticleRain cannot take a file
    // name, so use ParticleSystem::create() for that.
    static ParticleRain* create();
    static ParticleRain* createWithTotalParticles(int count);
    bool initWithTotalParticles(int count);
};

// A blooming ring of petals in changing colours.
class ParticleFlower : public ParticleSystem {
public:
    static ParticleFlower* create();
    static ParticleFlower* createWithTotalParticles(int count);
    bool initWithTotalParticles(int count);
};

}  // namespace eng
