#pragma once
// The world boss's falling body of kind 5: an invisible swing that turns onto its point; it stuns
// (hit type 4, power 5).
#include "battle/effects/C_FALLING_BODY.h"
#include "battle/effects/C_WORLDBOSS_SKILL.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"

class C_WORLDBOSS_SKILL_05 : public C_FALLING_BODY<C_WORLDBOSS_SKILL, C_WORLDBOSS_SKILLMGR, 5, 400> {};
