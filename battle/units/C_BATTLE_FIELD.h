#pragma once
// The field an automatic fight shows its fighters in, between its controls and its top bar: the
// units on its layer are drawn small enough that their figures end under the field's top (their
// hit boxes as they are), their names hang under that top, and their health bars hang clear
// above the controls that lie over the field's foot. The unit registry fits every unit it makes
// on that layer and keeps them so each frame, as they run, strike and the world zooms.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Node;
}
class C_UNIT;

class C_BATTLE_FIELD {
public:
    // A running or striking figure reaches this share of its size past its first pose.
    static constexpr float kSway = 0.1f;

    // The layer the fighters stand on, the field's top and the lowest a health bar may hang
    // (window y); a null layer ends the field.
    void set(eng::Node* layer, float top, float barFloor);
    bool holds(C_UNIT* unit) const;
    // A fight's layer is marked and still stands.
    bool isSet() const { return m_layer.get() != nullptr; }
    // The fighters' layer (null when none is marked).
    eng::Node* layer() const { return m_layer.get(); }
    float top() const { return m_top; }
    float barFloor() const { return m_barFloor; }
    // A unit on the layer: its figure shrunk to end under the top, with a tenth of the room left
    // for its sway as it runs and strikes (never enlarged), its name lowered under the top when
    // it stands higher, then its bar lifted onto the floor when it hangs lower. Others are left
    // as they are.
    void fit(C_UNIT* unit) const;
    // One frame on: a figure whose pose now reaches over the top is shrunk to end there, the
    // name hangs where it was built, or under the top while that is lower, and the bar where it
    // was built, or on the floor while that is under it (so what was moved while the world was
    // small comes back as it grows).
    void keep(C_UNIT* unit) const;
    // The unit's figure (its hit box without one) lies inside the window's width with room for
    // its sway; a unit off the field counts as shown, as nothing keeps it.
    bool shows(C_UNIT* unit) const;

    // The figure and the bar in window coordinates (empty when there is none).
    static eng::Rect figureBox(C_UNIT* unit);
    static eng::Rect barBox(C_UNIT* unit);
    // All of the unit the player sees, in window coordinates: its figure and every shown part
    // hung on it (name, bar); its hit box when it shows nothing.
    static eng::Rect shownBox(C_UNIT* unit);

    // How far the fight's camera has slid the field's layers left, in the layers' own points;
    // the camera says so as it slides them (for another layer than the field's it is not heard).
    void setSlide(const eng::Node* layer, float slid);
    float slide() const { return isSet() ? m_slide : 0; }
    // A window x the fight places something at inside its field (a post, a summons, a push's
    // bound, a counter a pickup flies to), as the slid layers read it: the window x itself
    // where the field does not slide.
    float fieldX(float windowX) const { return windowX + slide(); }
    // A window point the field's layer reads from the window's own layers (a counter a pickup
    // flies to): slid as fieldX, and raised by as much as the layer is lowered onto the field.
    eng::Vec2 fieldPoint(const eng::Vec2& window) const;
    // The other way: where a field x is seen on the window (for what the window's own layers show
    // over a fighter).
    float windowX(float fieldX) const { return fieldX - slide(); }

private:
    void shrinkUnderTop(C_UNIT* unit, float sway) const;
    void hangBar(C_UNIT* unit) const;
    void hangNames(C_UNIT* unit) const;

    eng::WeakHandle<eng::Node> m_layer;
    float m_top = 0;
    float m_barFloor = 0;
    float m_slide = 0;
};
