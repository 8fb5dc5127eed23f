/*
 * Slows and restores the battle by writing the scheduler's global time scale; exact compares with
 * 0.5 and 1.0 decide whether a slow motion may begin or end.
 */
#include "battle/units/C_BATTLE_CLOCK.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

float C_BATTLE_CLOCK::s_fNormalSpeed = 1.0f;
bool C_BATTLE_CLOCK::s_isRecorded = false;

void C_BATTLE_CLOCK::setTimeScale(float scale) { eng::Director::getInstance()->getScheduler()->setTimeScale(scale); }

float C_BATTLE_CLOCK::getTimeScale() { return eng::Director::getInstance()->getScheduler()->getTimeScale(); }

bool C_BATTLE_CLOCK::releaseHalfSpeed() {
    const float now = getTimeScale();
    if (now != 0.5f || now == s_fNormalSpeed) return false;
    setTimeScale(s_fNormalSpeed);
    return true;
}

bool C_BATTLE_CLOCK::startHalfSpeed() {
    // At a scale of 1.5, or already at 0.5, nothing changes and the caller gets false.
    if (getTimeScale() != 1.0f) return false;
    setTimeScale(0.5f);
    return true;
}

void C_BATTLE_CLOCK::endCancelledHalfSpeed() {
    if (getTimeScale() == 0.5f) restoreNormalSpeed();
}
