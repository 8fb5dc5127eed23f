#pragma once
// A dark full-screen cover without content (it rests the screen against burn-in); the third
// touch that ends on it closes it.
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

class PopupBurnIn : public Custom_Pop {
public:
    static PopupBurnIn* create();
    bool onInit() override;
    // The same as the message box's: a touch that ends on a button reports its tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    void popCallback_Ok(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    int getTouchesLeft() const { return m_nTouchesLeft; }

private:
    int m_nTouchesLeft = 3;
};
