#pragma once
// What the archer's arrows share: a hit-box sprite with the arrow skeleton on it, a flight along
// the angle at the set speed, the arrow hit test of the unit registry (the lobby NPCs in a lobby
// scene), a number of monsters it may still strike, and the end sequence that plays the end
// animation and destroys the arrow a second later. The plain update flies straight, strikes and
// ends at its last strike, at the ground (y below 95) or when its life runs out.
#include <string>

#include "battle/effects/C_BULLET.h"

class C_ARCHER_ARROW : public C_BULLET {
public:
    int update1(float dt) override;
    void setDie() override;
    bool isDie() override { return m_isDie; }
    float getAtk() override { return m_fAtk; }
    eng::Sprite* getSprite() override { return m_pSprite; }

    C_UNIT* getHitUnit() const { return m_pHitUnit; }
    float getLifeTime() const { return m_fLifeTime; }
    int getPierceCount() const { return m_nPierce; }

    static constexpr float kGroundY = 95;

protected:
    // The look: `frame` at `spriteScale` (opacity 0), the skeleton `stem` looping `animation`.
    void build(const std::string& frame, float spriteScale, const std::string& stem, const std::string& animation,
               float skeletonScale);
    // What setBullet stores: the carried values, seconds of life, strikes and speed.
    void keep(float atk, int prop, int kind, float life, int pierce, float speed);
    // Turns toward `aim` and flies there, the vertical part slowed to nine tenths.
    void steerAt(eng::Vec2 aim, float dt);
    // The unit the arrow touches now (kept as the last hit unit), or null.
    C_UNIT* arrowTest();
    // One strike: the pierce count drops and the unit takes the arrow.
    void arrowStrike(C_UNIT* unit);
    // Marks the arrow dead and runs the end: the end look (when asked), a second, then setDie.
    void endSequence(bool withAnimation);

    // One frame's flight (straight along the angle).
    virtual void move(float dt) { flyByAngle(dt); }
    // One frame's hit test and strike: nothing met, met and flying on, or met for the last time.
    enum Strike { MISSED, PIERCED, SPENT };
    virtual Strike strikeStep();
    // The kind the struck monster is told, and whether it keeps its arrow-hit guard down.
    virtual int strikeKind() const { return m_nBulletType; }
    virtual bool guardFlag() const { return false; }
    // The end when the life runs out in the air.
    virtual void expire() { endSequence(true); }
    // First thing of every end sequence.
    virtual void beginEnd() {}

    const double kPi = 3.1415926;
    int m_nPierce = 1;
};
