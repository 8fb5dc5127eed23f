#pragma once
// Keeps an automatic fight on the window. Blows knock the monsters back and the hero follows
// them, so wave after wave the fight would creep right and off the screen: when the hero stands
// past the window's middle, its layers slide left until it stands there again, fighters and
// effects together (every hit test reads boxes in those layers, so nothing between them moves).
// A hero pushed or drawn back left of its post brings them back the same way, never past where
// they started, so no fight stays pinned at an edge. New fighters come in at window places
// through `fieldX`; the units read the slide from the unit registry's field.
class C_UNIT;
namespace eng {
class Node;
}

class C_FIELD_CAMERA {
public:
    // The hero's post in every automatic fight: this far short of the window's middle.
    static constexpr float kPostShort = 65.0f;

    // The layers the fighters and their effects stand in; they slide together.
    void set(eng::Node* unitLayer, eng::Node* effectLayer);
    // One frame of `dt` seconds: the share of the hero's lead past the middle taken back, or of
    // its lag behind its post given back while the layers stand slid; the field hears the slide.
    void follow(C_UNIT* hero, float dt);
    // A window x as the fighters' layer reads it (where a fighter must start to be seen there).
    float fieldX(float windowX) const;
    // How far the layers have slid left, in window points.
    float slid() const { return m_slid; }

private:
    eng::Node* m_unitLayer = nullptr;
    eng::Node* m_effectLayer = nullptr;
    float m_slid = 0;
    // The same in the layers' own points.
    float m_slidLocal = 0;
};
