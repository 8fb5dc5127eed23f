#pragma once
// The raid bosses' falling body of kind 3: a large shard slanting down from the right; it strikes with hit type 3.
#include "battle/effects/C_FALLING_BODY.h"
#include "battle/effects/C_RAID_SKILL.h"
#include "battle/effects/C_RAID_SKILLMGR.h"

class C_RAID_SKILL_03 : public C_FALLING_BODY<C_RAID_SKILL, C_RAID_SKILLMGR, 3, 350> {};
