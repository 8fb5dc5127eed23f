#pragma once
// The archer's basic arrow (projectile type 1001): flies straight along its angle, passes through
// up to three monsters, striking each once, and ends at the ground, after its third strike or
// after 2 s. Its look follows the archer's costume (the kind, 1001 + costume); every struck
// monster is told kind 1001 whatever the look.
#include "battle/effects/C_ARCHER_ARROW.h"

class C_ARCHER_BULLET_01 : public C_ARCHER_ARROW {
public:
    void setBullet(float atk, int prop, int kind) override;
    // The arrow vanishes; the monster shows the hit.
    void setHitAnimation() override;

protected:
    int strikeKind() const override { return 1001; }
};
