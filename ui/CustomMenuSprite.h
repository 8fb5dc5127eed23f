#pragma once
// A menu item that swells while it is pressed and springs back when released.
#include "engine/visuals/Menu.h"

class CustomMenuSprite : public eng::MenuItemSprite {
public:
    static CustomMenuSprite* create(eng::Node* normal, Callback callback);
    // Normal image only; the item takes its size; colour and opacity reach the image.
    bool initWithNormalSprite(eng::Node* normal, Callback callback);
    // Grows to 1.1 times the rest scale; a second press while growing keeps the rest scale.
    void selected() override;
    void unselected() override;
    float getRestScale() const { return m_fRestScale; }

private:
    float m_fRestScale = 1;
};
