#pragma once
// Base of the world boss's falling-body effects, kept by C_WORLDBOSS_SKILLMGR; the twins of the
// raid bosses' effects.
#include "battle/effects/C_FALLING_EFFECT.h"

class C_WORLDBOSS_SKILL : public C_FALLING_EFFECT {};
