#pragma once
// The aura object of stage type 4 (type code 104): it stands on the ground and, after a short
// random first wait, once a second gives every monster within 100 px (itself included) +10 %
// attack and magic attack for 5 s; it releases stage monsters when its row says so and never
// attacks.
#include "battle/monsters/C_ACTIVE_STAGE_OBJECT.h"

class C_OBJECT_04_UNIT : public C_ACTIVE_STAGE_OBJECT {
public:
    eng::SkeletonNode* getAuraEffect() const { return m_pAuraEffect; }

protected:
    Kind kind() const override {
        return {.boxWidth = 30, .skeleton = "monster/object/4stage_object", .skeletonScale = 0.3f, .fadeIn = 1.0f,
                .hpBarY = 135};
    }
    void buildExtras() override;
    void idleTurn(C_UNIT*) override { pulseAura(); }
    void onDie() override;

private:
    eng::SkeletonNode* m_pAuraEffect = nullptr;
};
