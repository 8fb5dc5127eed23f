#pragma once
// The spawning object of stage type 3 (type code 100): it hangs in the air, shows itself with a
// small shake, fires a fan of four shots while the hero is within 250 px, releases stage
// monsters when its row says so, and falls to the ground when destroyed.
#include "battle/monsters/C_STAGE_OBJECT.h"

class C_OBJECT_UNIT : public C_STAGE_OBJECT {
protected:
    Kind kind() const override {
        return {.boxWidth = 30, .skeleton = "monster/object/3stage_object", .skeletonScale = 0.2f, .centred = true,
                .ranged = true, .shotKind = 103, .stopsSkeletonOnIdle = true};
    }
    // Attacks the hero within its 250 px.
    void idleTurn(C_UNIT* target) override;
};
