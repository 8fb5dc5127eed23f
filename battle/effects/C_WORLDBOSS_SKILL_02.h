#pragma once
// The world boss's falling body of kind 2: a red shard slanting down from the right; it strikes with hit type 2.
#include "battle/effects/C_FALLING_BODY.h"
#include "battle/effects/C_WORLDBOSS_SKILL.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"

class C_WORLDBOSS_SKILL_02 : public C_FALLING_BODY<C_WORLDBOSS_SKILL, C_WORLDBOSS_SKILLMGR, 2, 400> {};
