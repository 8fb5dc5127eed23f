#pragma once
// The floating damage number over a unit that was hit: it pops up, rises, fades and removes
// itself after about 1.4 s, never rising past the window's top, nor, in a fight that gives a
// ceiling, into its top bar. Critical hits are red; otherwise the hit type picks the tint.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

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
    // The y on `parent` at or under `at` whose point `reach` higher stays under the ceiling over
    // `parent` (through its scale and place): where a number that climbs `reach` starts (or ends)
    // so it never leaves the window nor climbs into a fight's top bar.
    static float underTop(const eng::Node* parent, const eng::Vec2& at, float reach);
    // How much lower than `end` on `parent` a rise must end (and so start) for its point `reach`
    // higher to stay under the ceiling; 0 when it has room.
    static float lowering(const eng::Node* parent, const eng::Vec2& end, float reach);
    // The y on `parent` at or over `at` whose point `reach` lower stays over the floor under
    // `parent` (through its scale and place): where a number `reach` tall at its foot starts so it
    // never sinks onto a fight's controls. A fight without a floor leaves `at` as it is.
    static float overFloor(const eng::Node* parent, const eng::Vec2& at, float reach);
    // Each frame from now, lowers `mover` on its parent as far as `shown` (itself or a child it
    // carries) is drawn over the ceiling, and raises it as far as `shown` is drawn under the
    // floor while that keeps it under the ceiling: the world under a number may still be zooming.
    static void keepUnderCeiling(eng::Node* mover, const eng::Node* shown);
    // While `fight` stands, the numbers drawn in it keep under window y `y` (its top bar's foot)
    // and over window y `floor` (the controls lying over its field's foot); null gives the
    // window's top back to every number and takes the floor away.
    static void setCeiling(eng::Node* fight, float y, float floor = 0);
    // The window y the numbers on `parent` stay under: the fight's ceiling when `parent` lies in
    // that fight and it is lower than the window's top, else the window's top.
    static float ceilingOver(const eng::Node* parent);
    // The window y the numbers on `parent` stay over: the fight's floor when `parent` lies in
    // that fight, else the window's foot.
    static float floorUnder(const eng::Node* parent);

private:
    static constexpr float kRise = 55;         // how far the number climbs over its life
    static constexpr float kShownScale = 0.7f;  // its size once popped up

    eng::Label* m_pLabel = nullptr;
};
