#pragma once
// The tenth stage type's copy of the buried charge: the same in every respect. No type code
// creates it.
#include "battle/effects/C_BULLET_STAGE_05.h"

class C_BULLET_STAGE_10_1 : public C_BULLET_STAGE_05 {};
