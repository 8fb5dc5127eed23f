/*
 * Hands out an autoreleased joystick built from two images, or deletes it and returns null if
 * setup fails.
 */
#include "core/rivet1/Joystick1.h"

namespace rivet1 {

Joystick1* Joystick1::create(const char* baseImage, const char* handleImage, eng::ui::TextureResType resType) {
    auto* j = new Joystick1();
    if (!j->initWithImages(baseImage, handleImage, resType)) {
        delete j;
        return nullptr;
    }
    j->autorelease();
    return j;
}

}  // namespace rivet1
