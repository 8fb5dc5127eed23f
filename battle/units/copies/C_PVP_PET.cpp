/*
 * Looks up the attack by pet and level, and reads the bonus afresh from the ranked copy on each
 * call. A missing or non-numeric bonus counts as 0, and 130 is cut to 100.
 */
#include "battle/units/copies/C_PVP_PET.h"

#include <algorithm>

#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

double C_PVP_PET::attackValue(int pet, int level) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getPvpPetAttackValue(pet, level) : 0;
}

double C_PVP_PET::attackBonus() const {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance();
    if (!server) return 0;
    const Json::Value copy = server->getJsonPvpCopy();
    const Json::Value& v = copy.isObject() ? copy["pet_atk_dest"] : Json::Value::nullSingleton();
    return std::clamp(v.isNumeric() ? v.asDouble() : 0.0, 0.0, 100.0);
}
