/*
 * Gives strike effects their window size and forwards pausing to the nodes that do the work,
 * because the effect itself is not in the scene.
 */
#include "battle/effects/C_FIELD_EFFECT.h"

#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"

C_FIELD_EFFECT::C_FIELD_EFFECT() {
    m_winSize = eng::Director::getInstance()->getWinSize();
    C_UNITMGR::init();
}

// Either pointer can still be null, for example the skeleton of a falling body before its strike.
void C_FIELD_EFFECT::pause() {
    if (m_pSprite) m_pSprite->pause();
    if (m_pSkeleton) m_pSkeleton->pause();
}

void C_FIELD_EFFECT::resume() {
    if (m_pSprite) m_pSprite->resume();
    if (m_pSkeleton) m_pSkeleton->resume();
}

void C_FIELD_EFFECT::vibrate(float seconds) { C_SOUND_MGR::getInstance()->setVibrate(seconds); }
