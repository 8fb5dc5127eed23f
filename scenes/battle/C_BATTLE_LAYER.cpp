#include "scenes/battle/C_BATTLE_LAYER.h"

#include "battle/units/C_BATTLE_REGISTRIES.h"

void C_BATTLE_LAYER::cleanup() {
    // The whole scene: some fights lay their fighters' layers beside this one.
    C_BATTLE_REGISTRIES::deleteUnder(getParent() ? getParent() : this);
    eng::Layer::cleanup();
}
