/*
 * Emits short-lived particles, moves them each frame and draws them as one batch of textured
 * quads. Settings come from a property list or from the presets at the end, and emit rolls each
 * particle's start values and per-second changes from them. onEnter schedules update, which emits,
 * ages and moves the particles; draw then only reads them. init has to run before the settings are
 * filled in, since it provides the fallback texture. After stopSystem the living particles still
 * play out, and with autoRemove_ set the node then leaves its parent.
 */
#include "engine/visuals/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/visuals/Placeholder.h"
#include "engine/visuals/PropertyList.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

namespace {
// Maps the GL blend constants to the engine's factors. A value without a case here, such as 0x305,
// gives the caller's fallback.
BlendFactor factor(int gl, BlendFactor fallback) {
    switch (gl) {
        case 0: return BlendFactor::ZERO;
        case 1: return BlendFactor::ONE;
        case 0x302: return BlendFactor::SRC_ALPHA;
        case 0x303: return BlendFactor::ONE_MINUS_SRC_ALPHA;
        case 0x304: return BlendFactor::DST_ALPHA;
        case 0x306: return BlendFactor::DST_COLOR;
        case 0x307: return BlendFactor::ONE_MINUS_DST_COLOR;
        default: return fallback;
    }
}
Color4F clamp01(const Color4F& c) {
    auto k = [](float f) { return std::clamp(f, 0.0f, 1.0f); };
    return {k(c.r), k(c.g), k(c.b), k(c.a)};
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* p = new ParticleSystem();
    p->init();
    // The result is not passed on: an unreadable file still gives a system, but one with active_
    // false that emits nothing.
    p->initWithFile(plistFile);
    p->autorelease();
    return p;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    auto* p = new ParticleSystem();
    p->init();
    p->setTotalParticles(count);
    p->autorelease();
    return p;
}

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

bool ParticleSystem::init() {
    anchor_ = {0.5f, 0.5f};
    ignoreAnchor_ = true;  // the emitter sits at the node's position
    // Set first, so that a file without a usable image still has something to draw.
    setTexture(defaultTexture());
    return true;
}

Texture* ParticleSystem::defaultTexture() {
    // Built once, on first use, and shared by the systems that have no image of their own. The
    // extra retain belongs to the static pointer, so a system releasing the dot never drops the
    // last reference.
    static Texture* dot = [] {
        const int n = 32;
        std::vector<uint8_t> px(n * n * 4);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Maps pixel centres to -1..1, so the distance is 0 in the middle and 1 at the
                // edge. Squaring the falloff softens the rim: pixel (16, 16) gets alpha 233 and
                // the corner (0, 0) gets 0.
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                uint8_t* p = &px[(y * n + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(std::lround(a * a * 255));
            }
        Texture* t = Texture::create(n, n, std::move(px), "<particle dot>");
        t->retain();
        return t;
    }();
    return dot;
}

void ParticleSystem::setTexture(Texture* t) {
    // Null keeps the current texture, so texture_ stays set once init has run.
    if (!t || t == texture_) return;
    t->retain();
    if (texture_) texture_->release();
    texture_ = t;
}

void ParticleSystem::setTotalParticles(int n) {
    total_ = std::max(0, n);
    // Lowering the limit drops the surplus particles at once, from the end of the list. The
    // emission rate is not changed here.
    if (static_cast<int>(particles_.size()) > total_) particles_.resize(static_cast<size_t>(total_));
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    file_ = plistFile;
    std::string xml = FileUtils::getInstance()->getStringFromFile(plistFile);
    Json::Value d;
    if (xml.empty() || !PropertyList::parse(xml, d) || !d.isObject()) {
        Placeholder::noteMissing("particles", plistFile);
        active_ = false;
        return false;
    }
    loadedFromFile_ = true;
    // Reads a number, or the default when the key is absent, so a sparse file loads with zeros in
    // most fields.
    auto f = [&d](const char* k, float def = 0) { return d.isMember(k) ? d[k].asFloat() : def; };
    total_ = static_cast<int>(f("maxParticles", 100));
    angle_ = f("angle");
    angleVar_ = f("angleVariance");
    duration_ = f("duration", kDurationInfinity);
    blend_.src = factor(static_cast<int>(f("blendFuncSource", 1)), BlendFactor::ONE);
    blend_.dst = factor(static_cast<int>(f("blendFuncDestination", 0x303)), BlendFactor::ONE_MINUS_SRC_ALPHA);
    startColor_ = {f("startColorRed"), f("startColorGreen"), f("startColorBlue"), f("startColorAlpha")};
    startColorVar_ = {f("startColorVarianceRed"), f("startColorVarianceGreen"), f("startColorVarianceBlue"),
                      f("startColorVarianceAlpha")};
    endColor_ = {f("finishColorRed"), f("finishColorGreen"), f("finishColorBlue"), f("finishColorAlpha")};
    endColorVar_ = {f("finishColorVarianceRed"), f("finishColorVarianceGreen"), f("finishColorVarianceBlue"),
                    f("finishColorVarianceAlpha")};
    startSize_ = f("startParticleSize");
    startSizeVar_ = f("startParticleSizeVariance");
    endSize_ = f("finishParticleSize");
    endSizeVar_ = f("finishParticleSizeVariance");
    sourcePosition_ = {f("sourcePositionx"), f("sourcePositiony")};
    posVar_ = {f("sourcePositionVariancex"), f("sourcePositionVariancey")};
    startSpin_ = f("rotationStart");
    startSpinVar_ = f("rotationStartVariance");
    endSpin_ = f("rotationEnd");
    endSpinVar_ = f("rotationEndVariance");
    mode_ = f("emitterType") == 1 ? Mode::RADIUS : Mode::GRAVITY;
    gravity_ = {f("gravityx"), f("gravityy")};
    speed_ = f("speed");
    speedVar_ = f("speedVariance");
    radialAccel_ = f("radialAcceleration");
    radialAccelVar_ = f("radialAccelVariance");
    tangentialAccel_ = f("tangentialAcceleration");
    tangentialAccelVar_ = f("tangentialAccelVariance");
    // The start radius comes from maxRadius and the end radius from minRadius, so particles move
    // inwards when the maximum is the larger.
    startRadius_ = f("maxRadius");
    startRadiusVar_ = f("maxRadiusVariance");
    endRadius_ = f("minRadius");
    endRadiusVar_ = f("minRadiusVariance");
    rotatePerSecond_ = f("rotatePerSecond");
    rotatePerSecondVar_ = f("rotatePerSecondVariance");
    life_ = f("particleLifespan", 1);
    lifeVar_ = f("particleLifespanVariance");
    // Spreads the births over one lifetime, so the count levels off near the limit: 100 particles
    // living 2 seconds give 50 a second. A life of zero or less would break the division, so the
    // total is used instead.
    emissionRate_ = life_ > 0 ? total_ / life_ : static_cast<float>(total_);
    std::string tex = d["textureFileName"].asString();
    if (!tex.empty()) {
        // The image is looked for beside the property list first, then under its bare name:
        // "fx/rain.plist" with "drop.png" tries "fx/drop.png", then "drop.png". If both fail, the
        // present texture stays.
        size_t slash = plistFile.find_last_of('/');
        std::string local = slash == std::string::npos ? tex : plistFile.substr(0, slash + 1) + tex;
        Texture* t = TextureCache::getInstance()->addImage(local);
        if (!t) t = TextureCache::getInstance()->addImage(tex);
        if (t) setTexture(t);
        else Placeholder::noteMissing("image", tex);
    }
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Each variance is multiplied by a fresh draw, so a base of 130 with a variance of 30 ranges from
// 100 to 160.
float ParticleSystem::rnd() const { return EngineRandom::instance().minusOneToOne(); }

void ParticleSystem::emit() {
    Particle p{};
    p.life = std::max(0.0f, life_ + lifeVar_ * rnd());
    p.pos = {sourcePosition_.x + posVar_.x * rnd(), sourcePosition_.y + posVar_.y * rnd()};
    Color4F s = clamp01({startColor_.r + startColorVar_.r * rnd(), startColor_.g + startColorVar_.g * rnd(),
                         startColor_.b + startColorVar_.b * rnd(), startColor_.a + startColorVar_.a * rnd()});
    Color4F e = clamp01({endColor_.r + endColorVar_.r * rnd(), endColor_.g + endColorVar_.g * rnd(),
                         endColor_.b + endColorVar_.b * rnd(), endColor_.a + endColorVar_.a * rnd()});
    p.color = s;
    // The rates below divide by the lifetime, and this floor keeps them finite when the variance
    // brings it down to 0.
    const float life = std::max(p.life, 1e-4f);
    p.deltaColor = {(e.r - s.r) / life, (e.g - s.g) / life, (e.b - s.b) / life, (e.a - s.a) / life};
    p.size = std::max(0.0f, startSize_ + startSizeVar_ * rnd());
    // A negative end size means "keep the size it was born with": deltaSize then comes out as 0.
    float end = endSize_ < 0 ? p.size : std::max(0.0f, endSize_ + endSizeVar_ * rnd());
    p.deltaSize = (end - p.size) / life;
    float spin0 = startSpin_ + startSpinVar_ * rnd(), spin1 = endSpin_ + endSpinVar_ * rnd();
    p.rotation = spin0;
    p.deltaRotation = (spin1 - spin0) / life;
    // Free particles remember where the emitter was in the world when they left it.
    p.start = positionType_ == PositionType::FREE ? emitWorld_.apply({0, 0}) : Vec2();
    float a = degToRad(angle_ + angleVar_ * rnd());
    if (mode_ == Mode::GRAVITY) {
        float sp = speed_ + speedVar_ * rnd();
        p.dir = Vec2(std::cos(a), std::sin(a)) * sp;
        p.radialAccel = radialAccel_ + radialAccelVar_ * rnd();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * rnd();
    } else {
        p.radius = startRadius_ + startRadiusVar_ * rnd();
        float endR = endRadius_ + endRadiusVar_ * rnd();
        p.deltaRadius = (endR - p.radius) / life;
        p.angle = a;
        // Holds radians a second after the conversion, to match p.angle, which update advances
        // with it.
        p.degreesPerSecond = degToRad(rotatePerSecond_ + rotatePerSecondVar_ * rnd());
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Refreshed before emitting, because emit takes the start point of free particles from it.
    emitWorld_ = getNodeToWorldTransform();
    if (active_ && emissionRate_ > 0) {
        const float rate = 1.0f / emissionRate_;
        // Time is not saved up while the list is full, otherwise a burst would follow as soon as
        // places came free.
        if (static_cast<int>(particles_.size()) < total_) emitCounter_ += dt;
        // Emits as many as the elapsed time covers and carries the rest over. At 20 a second the
        // step is 0.05, so a frame of 0.12 emits two and leaves 0.02.
        while (static_cast<int>(particles_.size()) < total_ && emitCounter_ > rate) {
            emit();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        // Checked after emitting, so the frame that passes the duration still gives its particles.
        if (duration_ != kDurationInfinity && elapsed_ > duration_) stopSystem();
    }
    // New particles go through this loop too, so they age and move in the frame they are born.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, which makes removal cheap but does not keep the
            // order. i stays put, because the particle now in this slot has not been updated yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (mode_ == Mode::GRAVITY) {
            // The radial direction points away from the source, so a negative radial acceleration
            // pulls particles back. The tangent is that direction turned a quarter
            // counter-clockwise: (1, 0) becomes (0, 1).
            Vec2 radial = (p.pos - sourcePosition_).getNormalized();
            Vec2 tangential{-radial.y, radial.x};
            Vec2 acc = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
            p.dir += acc * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The minus signs put angle 0 to the left of the source: a radius of 10 gives (-10,
            // 0).
            p.pos = sourcePosition_ + Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color = clamp01({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                           p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Has to stay the last step, since leaving the parent may drop the last reference to this
    // node.
    if (!active_ && particles_.empty() && autoRemove_ && parent_) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::stopSystem() {
    active_ = false;
    // Marks the run as used up; resetSystem sets it back to 0 for a new one.
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    particles_.clear();
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (!ctx.renderer || particles_.empty() || !texture_) return;
    std::vector<Vertex> v;
    std::vector<int> idx;
    v.reserve(particles_.size() * 4);
    idx.reserve(particles_.size() * 6);
    // drawTriangles applies the world transform to every vertex, so free particles, placed in
    // world space, are first taken back through its inverse.
    const Affine toNode = ctx.world.inverse();
    Affine linear = ctx.world;
    linear.tx = linear.ty = 0;
    for (const Particle& p : particles_) {
        Vec2 c = p.pos;
        // Only the emitter's position is frozen at birth; its present rotation and scale still
        // apply. With the node now at x 100, a start of 40 and a pos of 5 give world 45, hence
        // local -55, which is drawn at 45 again.
        if (positionType_ == PositionType::FREE) c = toNode.apply(p.start + linear.apply(p.pos));
        // Negated so that a positive rotation turns clockwise with y pointing up. Half the size is
        // folded into cr and sr, so corners of plus or minus 1 span the full size: 30 gives 15
        // each way.
        const float h = p.size / 2, rad = -degToRad(p.rotation);
        const float cr = std::cos(rad) * h, sr = std::sin(rad) * h;
        // update and emit clamp the particle's colour to 0..1, so these products cannot exceed the
        // node's own colour and opacity.
        Color4B col(static_cast<uint8_t>(p.color.r * displayedColor_.r), static_cast<uint8_t>(p.color.g * displayedColor_.g),
                    static_cast<uint8_t>(p.color.b * displayedColor_.b),
                    static_cast<uint8_t>(p.color.a * displayedOpacity_));
        const int base = static_cast<int>(v.size());
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int k = 0; k < 4; ++k) {
            Vertex x;
            x.pos = c + Vec2(corners[k].x * cr - corners[k].y * sr, corners[k].x * sr + corners[k].y * cr);
            x.uv = uvs[k];
            x.color = col;
            v.push_back(x);
        }
        // Two triangles share the diagonal between the second and third corner. base shifts them
        // to this particle's four vertices.
        idx.insert(idx.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    DrawState st;
    st.texture = texture_;
    st.blend = blend_;
    ctx.renderer->drawTriangles(ctx.world, v, idx, st);
}

void ParticleSystem::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    // The name is stored before loading is tried, so a file that failed to load is listed as well.
    if (!file_.empty()) out.emplace_back("file", file_);
    out.emplace_back("active", active_ ? "true" : "false");
    out.emplace_back("particles", std::to_string(particles_.size()));
}

ParticleRain* ParticleRain::create() { return createWithTotalParticles(1000); }

ParticleRain* ParticleRain::createWithTotalParticles(int count) {
    auto* p = new ParticleRain();
    p->initWithTotalParticles(count);
    p->autorelease();
    return p;
}

bool ParticleRain::initWithTotalParticles(int count) {
    // Comes before the settings, as it sets the anchor and the texture that the rest relies on.
    init();
    setTotalParticles(count);
    duration_ = kDurationInfinity;
    mode_ = Mode::GRAVITY;
    gravity_ = {10, -10};
    angle_ = -90;
    angleVar_ = 5;
    speed_ = 130;
    speedVar_ = 30;
    radialAccel_ = 0;
    tangentialAccel_ = 0;
    // A line across the top of the visible area.
    Size win = Director::getInstance()->getWinSize();
    posVar_ = {win.width / 2, 0};
    setPosition(win.width / 2, win.height);
    // At the mean speed a drop falls about 686 points in this time: 130 x 4.5 plus some 101 from
    // gravity.
    life_ = 4.5f;
    lifeVar_ = 0;
    startSize_ = 4;
    startSizeVar_ = 2;
    endSize_ = -1;
    // With a life of 4.5 seconds about 90 drops are alive at once, so a limit above that never
    // fills up.
    emissionRate_ = 20;
    startColor_ = {0.7f, 0.8f, 1.0f, 1.0f};
    startColorVar_ = {0, 0, 0, 0};
    endColor_ = {0.7f, 0.8f, 1.0f, 0.5f};
    endColorVar_ = {0, 0, 0, 0};
    blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    return true;
}

ParticleFlower* ParticleFlower::create() { return createWithTotalParticles(250); }

ParticleFlower* ParticleFlower::createWithTotalParticles(int count) {
    auto* p = new ParticleFlower();
    p->initWithTotalParticles(count);
    p->autorelease();
    return p;
}

bool ParticleFlower::initWithTotalParticles(int count) {
    init();
    setTotalParticles(count);
    duration_ = kDurationInfinity;
    mode_ = Mode::GRAVITY;
    gravity_ = {0, 0};
    speed_ = 80;
    speedVar_ = 10;
    // Works against the outward speed, so petals slow down and bend back while the tangential part
    // swirls them.
    radialAccel_ = -60;
    radialAccelVar_ = 0;
    tangentialAccel_ = 15;
    tangentialAccelVar_ = 0;
    angle_ = 90;
    // Covers every direction, so the base angle has no visible effect.
    angleVar_ = 360;
    Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    posVar_ = {0, 0};
    life_ = 4;
    lifeVar_ = 1;
    startSize_ = 30;
    startSizeVar_ = 10;
    endSize_ = -1;
    // Needs total_ and life_ from above. 250 over 4 seconds is 62.5 a second, which holds the
    // count near the limit.
    emissionRate_ = total_ / life_;
    startColor_ = {0.5f, 0.5f, 0.5f, 1.0f};
    // Colours spread over the full 0..1 range; alpha goes from 0.5 to 1.5 before emit clamps it to
    // 1.
    startColorVar_ = {0.5f, 0.5f, 0.5f, 0.5f};
    // Under additive blending black adds nothing, so the particles fade out as they near this
    // colour.
    endColor_ = {0, 0, 0, 1};
    endColorVar_ = {0, 0, 0, 0};
    blend_ = BlendFunc::ADDITIVE;
    return true;
}

}  // namespace eng
