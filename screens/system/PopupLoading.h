#pragma once
// The wait box over a screen while a game-server request is open. It watches the client's reply
// flag and closes itself: 0.2 s after "Success" once a reply arrived, or 0.6 s after "Fail" when
// five seconds passed without one. The back key is locked while it is up.
#include "ui/C_PLAIN_POP.h"

class C_TEXTBOX;

class PopupLoading : public C_PLAIN_POP {
public:
    static PopupLoading* create();
    bool onInit() override;
    // The reply watch, every 0.1 s.
    void update(float dt) override;
    // Frees the back key and closes the box.
    void doClose(eng::Ref* box);

    float getTimeLeft() const { return m_fTimeLeft; }
    C_TEXTBOX* getTextbox() const { return m_pTextbox; }

protected:
    // What a kind of wait box waits for: its time limit, its picture and the reply flag.
    virtual float waitSeconds() const { return 5.0f; }
    virtual const char* backgroundFrame() const { return "02_Loading_Slime.png"; }
    virtual bool replied() const;

private:
    eng::Size m_winSize;
    float m_fTimeLeft = 5.0f;
    C_TEXTBOX* m_pTextbox = nullptr;
};
