/*
 * Turns a key's name or decimal number into its code, trying the case-sensitive names first.
 */
#include "engine/input/KeyCode.h"

#include <cerrno>
#include <cstdlib>
#include <map>

namespace eng {

bool keyCodeFromString(const std::string& text, KeyCode& out) {
    static const std::map<std::string, KeyCode> names = {
        {"back", KeyCode::KEY_BACK},   {"escape", KeyCode::KEY_ESCAPE}, {"backspace", KeyCode::KEY_BACKSPACE},
        {"menu", KeyCode::KEY_MENU},   {"enter", KeyCode::KEY_ENTER},   {"space", KeyCode::KEY_SPACE},
        {"test", KeyCode::KEY_TEST},
    };
    auto it = names.find(text);
    if (it != names.end()) {
        out = it->second;
        return true;
    }
    // At most six digits keep the value within int, so atoi cannot overflow. Numbers without an
    // enumerator are accepted too.
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = static_cast<KeyCode>(std::atoi(text.c_str()));
    return true;
}

}  // namespace eng
