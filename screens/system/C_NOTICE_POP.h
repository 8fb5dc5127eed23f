#pragma once
// The layout the blocking server notices share: the box, its title, one button, a message and a
// second line, with the back key locked and the box popping in. The notices differ in their
// texts and in what the button does.
#include <string>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class C_NOTICE_POP : public C_PLAIN_POP {
public:
    struct Texts {
        const char* title;
        const char* message;
        const char* second;  // null: no second line
        const char* caption;
    };

    eng::Sprite* getBox() const { return m_pBox; }
    C_Button* getButton() const { return m_pButton; }
    eng::Label* getTitle() const { return m_pTitle; }
    eng::Label* getMessage() const { return m_pMessage; }
    eng::Label* getSecond() const { return m_pSecond; }

protected:
    // Builds the notice; `pressed` runs at the end of a touch on the button.
    void buildNotice(const Texts& texts, void (*pressed)(C_NOTICE_POP*));

    eng::Sprite* m_pBox = nullptr;
    C_Button* m_pButton = nullptr;
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pMessage = nullptr;
    eng::Label* m_pSecond = nullptr;
};
