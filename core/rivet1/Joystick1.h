#pragma once
// The lobby's joystick: the battle joystick in every respect, under its own name.
#include "core/rivet/Joystick.h"

namespace rivet1 {

class Joystick1 : public rivet::Joystick {
public:
    static Joystick1* create(const char* baseImage, const char* handleImage, eng::ui::TextureResType resType);
};

}  // namespace rivet1
