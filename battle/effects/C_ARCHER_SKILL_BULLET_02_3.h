#pragma once
// The straight shot of archer skill 5 (projectile type 20022, kind 2002): it pierces up to twenty
// monsters, striking each once (kind 2002 also stuns a stage monster), and ends with a boom.
#include "battle/effects/C_ARCHER_ARROW.h"

class C_ARCHER_SKILL_BULLET_02_3 : public C_ARCHER_ARROW {
public:
    void setBullet(float atk, int prop, int kind) override;
    void setHitAnimation() override;

protected:
    void beginEnd() override;
};
