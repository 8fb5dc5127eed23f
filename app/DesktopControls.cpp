#include "app/DesktopControls.h"

#include <string>

#include "engine/render/KeyboardControls.h"

void DesktopControls::install() {
    eng::KeyboardControls& keys = eng::KeyboardControls::instance();
    keys.clear();
    // The stick's own reach: a push this far is a full push.
    keys.setStick("joystick", 40);
    for (const char* k : {"j", "space"}) keys.bindKey(k, "attack_button");
    keys.bindKey("k", "jump_button");
    for (const char* k : {"l", "left shift"}) keys.bindKey(k, "dash_button");
    for (int slot = 1; slot <= 4; ++slot) keys.bindKey(std::to_string(slot), "skill_button_" + std::to_string(slot));
}
