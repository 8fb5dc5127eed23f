#pragma once
// The world boss's falling body of kind 1: a bright body dropping straight down; it strikes with hit type 1.
#include "battle/effects/C_FALLING_BODY.h"
#include "battle/effects/C_WORLDBOSS_SKILL.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"

class C_WORLDBOSS_SKILL_01 : public C_FALLING_BODY<C_WORLDBOSS_SKILL, C_WORLDBOSS_SKILLMGR, 1, 400> {};
