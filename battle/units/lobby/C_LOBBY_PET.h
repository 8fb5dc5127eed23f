#pragma once
// The selected pet in the town lobby (type code 4 of the lobby list): the battle pet, following
// the lobby hero instead of a battle hero and shooting a town battle's monsters in reach.
#include "battle/units/C_PET_01.h"

class C_LOBBY_PET : public C_PET_01 {
public:
    C_LOBBY_PET() = default;
    // A monster in reach is aimed at for a second and shot; otherwise the pet keeps within 40 px
    // of the lobby hero.
    bool updateIdleState(float dt) override;
};
