#pragma once
// The aura object of stage type 6 (type code 106): the twin of type 104 with its own look (a
// slower idle and its own death), the same +10 % attack aura every second.
#include "battle/monsters/C_ACTIVE_STAGE_OBJECT.h"

class C_OBJECT_06_UNIT : public C_ACTIVE_STAGE_OBJECT {
public:
    eng::SkeletonNode* getAuraEffect() const { return m_pAuraEffect; }

protected:
    Kind kind() const override {
        return {.boxWidth = 40, .skeleton = "monster/object/6stage_object", .skeletonScale = 0.25f, .fadeIn = 1.0f,
                .hpBarY = 115, .idleTimeScale = 0.5f, .dieAnimation = "6stage_object_die"};
    }
    void buildExtras() override;
    void idleTurn(C_UNIT*) override { pulseAura(); }
    void onDie() override;

private:
    eng::SkeletonNode* m_pAuraEffect = nullptr;
};
