#pragma once
// The raid bosses' falling body of kind 4: an invisible blow falling from high above with its
// trail; it strikes with hit type 11.
#include "battle/effects/C_FALLING_BODY.h"
#include "battle/effects/C_RAID_SKILL.h"
#include "battle/effects/C_RAID_SKILLMGR.h"

class C_RAID_SKILL_04 : public C_FALLING_BODY<C_RAID_SKILL, C_RAID_SKILLMGR, 4, 350> {};
