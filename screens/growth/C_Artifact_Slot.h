#pragma once
// An artifact (20 on the artifact screen, 20 on the battle-set screen): raised for soul stones, opened by endless-stage resets.
#include "screens/growth/C_Level_Slot.h"

class C_Artifact_Slot : public C_Level_Slot {
public:
    C_Artifact_Slot() : C_Level_Slot(Kind::ARTIFACT) {}
    static C_Artifact_Slot* create();
};
