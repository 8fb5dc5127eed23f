#pragma once
// The raid bosses' falling body of kind 5: an invisible swing that turns onto its point; it stuns
// (hit type 4, power 5).
#include "battle/effects/C_FALLING_BODY.h"
#include "battle/effects/C_RAID_SKILL.h"
#include "battle/effects/C_RAID_SKILLMGR.h"

class C_RAID_SKILL_05 : public C_FALLING_BODY<C_RAID_SKILL, C_RAID_SKILLMGR, 5, 350> {};
