#pragma once
// Labels in the current language's font by font slot: slot n is the language's font size n and,
// unless a screen says otherwise, its horizontal scale n. Screens build most of their texts
// through these, so a language change reaches every label the same way.
#include <string>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; }

class C_FONT_SLOT {
public:
    // A TTF label of `text` at font size slot `slot`, x-scaled by scale slot `slot`.
    static eng::Label* label(const std::string& text, int slot);
    // The same with the black outline of width 1 that captions on buttons and plates carry.
    static eng::Label* outlined(const std::string& text, int slot);
    // A label added at the centre of `parent` (moved by `offset`); outlined when asked.
    static eng::Label* centred(eng::Node* parent, const std::string& text, int slot, bool outline,
                               const eng::Vec2& offset = eng::Vec2::ZERO);
    // An outlined label of `colour` added to `parent` at `at` (z order `z`).
    static eng::Label* outlinedAt(eng::Node* parent, const std::string& text, int slot, const eng::Vec2& at,
                                  const eng::Color3B& colour = eng::Color3B::WHITE, int z = 2);
};
