/*
 * Gives monsters the first claim on an idle frame; only when none is handled does the pet trail
 * the lobby hero.
 */
#include "battle/units/lobby/C_LOBBY_PET.h"

#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

namespace {
constexpr float kFollowBand = 40;
}

bool C_LOBBY_PET::updateIdleState(float dt) {
    if (watchMonsters(dt, searchTime, 1.0f)) return true;
    C_UNIT* hero = C_UNITMGR::init()->getLobbyHero();
    if (hero && hero->getSprite() && m_pSprite) {
        const float x = m_pSprite->getPositionX(), hx = hero->getSprite()->getPositionX();
        // Inside the band nothing moves: with the hero at 500 the pet runs below 460 or above 540.
        if (x < hx - kFollowBand) {
            faceTowards(x + 1);
            setRunX(m_fMoveSpeed * dt);
        } else if (x > hx + kFollowBand) {
            faceTowards(x - 1);
            setRunX(-m_fMoveSpeed * dt);
        }
    }
    setOriginalColor();
    return C_UNIT::updateIdleState(dt);
}
