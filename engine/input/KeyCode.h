#pragma once
// Key codes the game compares against. Escape and the phone's back key share one code.
#include <string>

namespace eng {

enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_ESCAPE = 6,
    KEY_BACK = 6,
    KEY_BACKSPACE = 7,
    KEY_MENU = 15,
    KEY_ENTER = 35,
    KEY_SPACE = 59,
    KEY_TEST = 124,
};

// "back", "escape", "backspace", "menu", "enter", "space", "test" or a decimal code >= 0.
// False (and `out` untouched) for anything else.
bool keyCodeFromString(const std::string& text, KeyCode& out);

}  // namespace eng
