#pragma once
// The white, black-outlined captions the battle top bars carry (titles, stage numbers, speeds).
#include <string>

namespace eng { class Label; }

class C_BAR_TEXT {
public:
    // A TTF label of `text` at font slot `slot`, x-scaled by that slot, white with a 1-px outline.
    static eng::Label* outlined(const std::string& text, int slot);
};
