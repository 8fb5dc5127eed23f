#pragma once
// A text box that shows a line for a given time and hides itself; it stays in its parent,
// hidden, between uses. A new text always gets its full time.
#include "engine/core/Node.h"

namespace eng { class Label; class Sprite; }

class C_TEXTBOX : public eng::Node {
public:
    static C_TEXTBOX* create();
    bool init() override { return true; }
    // Adopts the background, builds the empty label on it and hides the box.
    void setTextboxBg(eng::Sprite* background);
    // Shows `text` at system font size `size` for `seconds`, cutting short a show still running.
    void setTextbox(const char* text, int size, float seconds);
    // Hides `node` (the end of the show).
    void setTextboxOff(eng::Node* node);

    eng::Label* getLabel() const { return m_pLabel; }
    eng::Sprite* getBackground() const { return m_pBackground; }

private:
    eng::Sprite* m_pBackground = nullptr;
    eng::Label* m_pLabel = nullptr;
};
