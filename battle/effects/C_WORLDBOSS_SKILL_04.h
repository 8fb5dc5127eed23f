#pragma once
// The world boss's falling body of kind 4: an invisible blow falling from high above with its
// trail; it strikes with hit type 11.
#include "battle/effects/C_FALLING_BODY.h"
#include "battle/effects/C_WORLDBOSS_SKILL.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"

class C_WORLDBOSS_SKILL_04 : public C_FALLING_BODY<C_WORLDBOSS_SKILL, C_WORLDBOSS_SKILLMGR, 4, 400> {};
