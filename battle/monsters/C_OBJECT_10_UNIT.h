#pragma once
// The aura object of stage type 10 (type code 110): it stands on the ground, fades in, and once
// a second raises the defence and magic defence of every monster within 100 px of it (itself
// included) by 50 for 5 s; it releases stage monsters when its row says so and never attacks.
#include "battle/monsters/C_STAGE_OBJECT.h"

class C_OBJECT_10_UNIT : public C_STAGE_OBJECT {
public:
    eng::SkeletonNode* getAuraEffect() const { return m_pAuraEffect; }

protected:
    Kind kind() const override {
        return {.boxWidth = 40, .skeleton = "monster/object/10stage_object", .firstAnimation = "start", .loops = false,
                .skeletonScale = 0.4f, .hpBarY = 100};
    }
    void buildExtras() override;
    // The aura pulse; the next comes a second later.
    void idleTurn(C_UNIT* target) override;
    void onAppear() override;
    void onDie() override;

private:
    // Only a ranged aura object would show it, and this one never is.
    eng::SkeletonNode* m_pBulletAttackEffect = nullptr;
    eng::SkeletonNode* m_pAuraEffect = nullptr;
};
