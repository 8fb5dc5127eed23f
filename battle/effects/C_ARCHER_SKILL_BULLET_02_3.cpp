/*
 * Supplies the picture, limits and ending of a piercing shot that otherwise flies and strikes as
 * C_ARCHER_ARROW does.
 */
#include "battle/effects/C_ARCHER_SKILL_BULLET_02_3.h"

#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"

void C_ARCHER_SKILL_BULLET_02_3::setBullet(float atk, int prop, int kind) {
    build("11_Battle_boss_hp_reddot.png", 2, "character_skill/archer/02/02_archer_skill_03_arrow",
          "02_archer_skill_03_arrow", 0.1f);
    // The minus sign mirrors the picture and keeps its size; build has to come first.
    m_pSkeleton->setScaleX(-0.1f);
    keep(atk, prop, kind, 3, 20, 600);
}

// The picture is hidden here, so setHitAnimation only adds the sound.
void C_ARCHER_SKILL_BULLET_02_3::beginEnd() {
    if (m_pSkeleton) m_pSkeleton->setVisible(false);
}

void C_ARCHER_SKILL_BULLET_02_3::setHitAnimation() {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect("sounds/big_boom.mp3", false, 1.0f, nullptr);
}
