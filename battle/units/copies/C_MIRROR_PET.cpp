/*
 * Reads the pet's attack from the player's own data, ignoring the level argument, and falls back
 * to 0 without a manager.
 */
#include "battle/units/copies/C_MIRROR_PET.h"

#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

double C_MIRROR_PET::attackValue(int pet, int) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getPetAttackValue(pet) : 0;
}

double C_MIRROR_PET::attackBonus() const {
    C_STONE_MGR* stones = C_STONE_MGR::getInstance();
    return stones ? stones->getEquipmentOptionStatPoint(21) : 0;
}
