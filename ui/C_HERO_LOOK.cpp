/*
 * Maps worn parts to skeleton slots and sets one attachment per slot from the look numbers in the
 * store. Dressing again simply sets every slot anew, so it can follow a change of equipment.
 */
#include "ui/C_HERO_LOOK.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

namespace C_HERO_LOOK {

const std::vector<const char*>& slotsOf(int part) {
    // The position in this list is the part number handed to getEquipItemNum.
    static const std::vector<const char*> kSlots[kParts] = {
        {"we"},
        {"eye", "head", "neck"},
        {"GB", "body", "Mid", "L_arm1", "R_arm1", "L_skirt", "R_skirt", "L_leg1", "R_leg1", "L_shoulder", "cape_01",
         "cape_02", "cape_03", "cape_04"},
        {"L_hand", "L_arm2", "R_hand", "R_arm2"},
        {"L_foot", "L_leg2", "R_foot", "R_leg2"},
    };
    static const std::vector<const char*> kNone;
    return part >= 0 && part < kParts ? kSlots[part] : kNone;
}

void dress(eng::SkeletonNode* skeleton, int hero) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!skeleton || !dm) return;
    for (int part = 0; part < kParts; ++part) {
        // Look 7 on part 3 gives "07/", so its first slot gets "07/L_hand".
        const std::string look = eng::stringFormat("%02d/", dm->getEquipItemNum(hero, part));
        for (const char* slot : slotsOf(part)) skeleton->setAttachment(slot, look + slot);
    }
}

}  // namespace C_HERO_LOOK
