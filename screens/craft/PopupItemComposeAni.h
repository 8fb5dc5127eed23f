#pragma once
// The compose animation over the smithy: the screen darkened, the compose skeleton, a burst of
// particles (none while the player saves battery) and two sounds; it closes itself after 1.5 s.
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { struct DrawContext; class ParticleSystem; class SkeletonNode; class Sprite; }

class PopupItemComposeAni : public Custom_Pop {
public:
    static PopupItemComposeAni* create();
    bool onInit() override;
    void draw(eng::DrawContext&) override {}
    // Bound to no control.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The effects, the sounds, the skeleton and the timed close.
    void setCompose();
    void setClosePop();

    static constexpr float kLife = 1.5f;
    eng::SkeletonNode* getSkeleton() const { return m_pSkeleton; }
    eng::ParticleSystem* getParticles() const { return m_pParticles; }

private:
    eng::Sprite* m_pBackground = nullptr;
    eng::SkeletonNode* m_pSkeleton = nullptr;
    eng::ParticleSystem* m_pParticles = nullptr;
};
