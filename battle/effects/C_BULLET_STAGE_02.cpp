/*
 * Supplies the spike trap's timings, animation names and strike, while C_STAGE_TRAP runs the
 * cycle.
 */
#include "battle/effects/C_BULLET_STAGE_02.h"

#include "battle/units/C_UNIT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

C_BULLET_STAGE_02::C_BULLET_STAGE_02() {
    // Inside a constructor this call reaches this class's own idleLength, even when a derived
    // class overrides it.
    m_fIdleTime = idleLength();
    m_fActiveLength = m_fActiveTime = 1;
    m_strWarning = "2stage_object2_attack";
    m_strIdle = "2stage_object";
}

// The remainder plus one runs from 1 to 30; a draw of 14 gives 3 + 15 * 0.1 = 4.5 s.
float C_BULLET_STAGE_02::idleLength() { return 3.0f + static_cast<float>(eng::crand() % 30 + 1) * 0.1f; }

void C_BULLET_STAGE_02::setBullet(float atk, int prop, int kind) {
    makeBoxSprite(eng::Rect(0.5f, 0.5f, 50, 200), 0);
    makeSkeleton("monster/object/2stage_object", "2stage_object", 0.35f);
    keepArguments(atk, prop, kind);
}

void C_BULLET_STAGE_02::strikeUnit(C_UNIT* u) {
    stopUnit(u);
    u->setJumpDown();
    u->setIsJumpAttackMotion(false);
    u->setThornHit(100);
}
