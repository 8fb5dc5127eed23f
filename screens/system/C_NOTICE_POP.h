#pragma once
// The layout the blocking notices share (server notices and the block notice): the box, its
// title, one button, a message and a second line, with the back key locked and the box popping
// in. They differ in their texts, a few places and colours, and what the button does.
#include <functional>
#include <string>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class C_NOTICE_POP : public C_PLAIN_POP {
public:
    struct Texts {
        const char* title;
        const char* message;  // null: an empty message
        const char* second;   // null: no second line
        const char* caption;
    };
    // Where the pieces stand (the server notices' layout by default).
    struct Look {
        const char* box = "00_box_L.png";
        int titleSlot = 3;
        eng::Color3B titleColour{166, 161, 139};
        float titleFromTop = 35;
        const char* button = "00_box01.png";
        float buttonY = 35;
        float secondBelowMiddle = 32;
    };

    eng::Sprite* getBox() const { return m_pBox; }
    C_Button* getButton() const { return m_pButton; }
    eng::Label* getTitle() const { return m_pTitle; }
    eng::Label* getMessage() const { return m_pMessage; }
    eng::Label* getSecond() const { return m_pSecond; }

protected:
    // Builds the notice; `pressed` runs at the end of a touch on the button.
    void buildNotice(const Texts& texts, std::function<void()> pressed, const Look& look);
    void buildNotice(const Texts& texts, std::function<void()> pressed) { buildNotice(texts, std::move(pressed), Look()); }
    // Lays the second line again where the look puts it, clear of the button and of the message
    // as it reads now (a notice that rewrites its message calls it after).
    void placeSecondLine();

    eng::Sprite* m_pBox = nullptr;
    C_Button* m_pButton = nullptr;
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pMessage = nullptr;
    eng::Label* m_pSecond = nullptr;
    float m_fSecondY = 0;  // where the look lays the second line, before it makes way for the button
};
