/*
 * Derives the sheet, plist and description paths of an effect armature from its name and hands
 * them to the engine's armature loader. Both entry points go through one list, so a new armature
 * needs an entry there.
 */
#include "battle/effects/C_EFFECT_ARMATURES.h"

#include <cstring>
#include <string>

#include "engine/anim/ArmatureDataManager.h"

namespace {
// Each armature lives in images/effects/NAME/ with NAME.ExportJson and the sheet NAME0.
const char* const kEffects[] = {"effect_evolt", "effect", "effect_heal", "effect_hit", "pung", "spark_01"};

bool add(const char* name) {
    const std::string dir = std::string("images/effects/") + name + "/" + name;
    return eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(dir + "0.png", dir + "0.plist",
                                                                        dir + ".ExportJson");
}
}  // namespace

// The results are dropped, so one armature that fails to load does not stop the rest.
void C_EFFECT_ARMATURES::registerAll() {
    for (const char* e : kEffects) add(e);
}

bool C_EFFECT_ARMATURES::registerOne(const char* name) {
    for (const char* e : kEffects)
        if (name && std::strcmp(e, name) == 0) return add(e);
    return false;
}
