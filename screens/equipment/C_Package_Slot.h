#pragma once
// A cell of the package views: what a reward cell shows for an item, rune or material, with its
// marks and detail popup.
#include "ui/C_Reward_Slot.h"

class C_Package_Slot : public C_Reward_Slot {
public:
    static C_Package_Slot* create();
};
