#pragma once
// The floating damage number over a unit that was hit: it pops up, rises, fades and removes
// itself after about 1.4 s, never rising past the window's top. Critical hits are red; otherwise the hit type picks the tint.
#include "engine/core/Node.h"

namespace eng { class Label; }

class C_DAMAGE : public eng::Node {
public:
    static C_DAMAGE* create();
    bool init() override { return true; }
    // Shows `damage` without decimals at `position` on `layer` (nothing when `layer` is null).
    void setDamage(double damage, const eng::Vec2& position, eng::Node* layer, bool critical, int hitType);
    // The tint of a hit: red for criticals and type 1, then green, blue, purple, amber; white
    // (the image's own colour) for any other type.
    static eng::Color3B tintFor(bool critical, int hitType);
    eng::Label* getLabel() const { return m_pLabel; }
    // The y on `parent` at or under `at` whose point `reach` higher stays under the window's top:
    // where a number that climbs `reach` starts (or ends) so it never leaves the window.
    static float underTop(const eng::Node* parent, const eng::Vec2& at, float reach);

private:
    static constexpr float kRise = 55;         // how far the number climbs over its life
    static constexpr float kShownScale = 0.7f;  // its size once popped up
    static constexpr int kGlyphHeight = 56;

    eng::Label* m_pLabel = nullptr;
};
