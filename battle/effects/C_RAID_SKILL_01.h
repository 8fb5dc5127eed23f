#pragma once
// The raid bosses' falling body of kind 1: a bright body dropping straight down; it strikes with hit type 1.
#include "battle/effects/C_FALLING_BODY.h"
#include "battle/effects/C_RAID_SKILL.h"
#include "battle/effects/C_RAID_SKILLMGR.h"

class C_RAID_SKILL_01 : public C_FALLING_BODY<C_RAID_SKILL, C_RAID_SKILLMGR, 1, 350> {};
