#pragma once
// The ranked arena's opponent (type code 15): the endless arena's opponent built from the
// client's ranked-arena copy; its death ends the copies of type 16 and drops one of its pieces
// into the player's bag (or says the bag is full).
#include "battle/units/copies/C_PVP_INFINITY_USER.h"

class C_PVP_USER : public C_PVP_INFINITY_USER {
public:
    C_PVP_USER();
    bool setDie() override;

protected:
    Json::Value readCopy() const override;
};
