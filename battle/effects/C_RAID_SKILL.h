#pragma once
// Base of the raid bosses' falling-body effects, kept by C_RAID_SKILLMGR. While a body is on its
// way the whole game runs at half speed.
#include "battle/effects/C_FALLING_EFFECT.h"

class C_RAID_SKILL : public C_FALLING_EFFECT {};
