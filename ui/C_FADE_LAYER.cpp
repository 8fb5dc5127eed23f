/*
 * Sets up a layer that starts invisible together with its children, after the base init succeeds.
 */
#include "ui/C_FADE_LAYER.h"

C_FADE_LAYER* C_FADE_LAYER::create() { return eng::createWithInit<C_FADE_LAYER>(); }

bool C_FADE_LAYER::init() {
    if (!eng::LayerColor::init()) return false;
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    return true;
}
