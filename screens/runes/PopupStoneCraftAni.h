#pragma once
// The four-second rune animation over a dark veil: sparks, two sounds and the compound skeleton;
// then it closes itself and opens a result popup on the main scene layer. After a craft the
// crafting screens' recipe number picks the result: 25 or less the crafted rune (89), above
// that the crafted equipment (90). After an option reset it always shows the reset rune (89).
//
// Craft screens: select the new rune or item and store the recipe number, then
// createPopup(88) and showPopup(layer). Reset handlers also call setAfterReset().
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class SkeletonNode; }

class PopupStoneCraftAni : public Custom_Pop {
public:
    static PopupStoneCraftAni* create();
    bool onInit() override;
    // Sparks, sounds, the skeleton, and setClosePop 4 s after the popup is shown.
    void setCompose();
    // Closes the animation and opens its result popup.
    void setClosePop();
    // The animation follows an option reset: its result is the reset rune, not the recipe's.
    void setAfterReset() { m_bAfterReset = true; }
    bool isAfterReset() const { return m_bAfterReset; }
    // Bound to no button: reports the sender's tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The popup value that ends the animation (89 or 90).
    virtual int resultPopup() const;
    eng::SkeletonNode* getSkeleton() const { return m_pSkeleton; }
    static constexpr float kSeconds = 4.0f;

protected:
    // The sound played as the result opens.
    virtual const char* endSound() const { return "sounds/upgrade_success.mp3"; }

private:
    eng::SkeletonNode* m_pSkeleton = nullptr;
    bool m_bAfterReset = false;
};
