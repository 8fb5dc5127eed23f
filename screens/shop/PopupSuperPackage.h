#pragma once
// A super package's four rewards with buy and cancel (the selected package type: 150 or 151).
// The buy closes the popup and refuses a package taken this month or a hero below its level;
// an eligible player is only let through (the package's delivery belongs to the store).
#include <array>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Sprite; }
class C_Button;

class PopupSuperPackage : public Custom_Pop {
public:
    static PopupSuperPackage* create();
    bool onInit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    void popCallback_Ok(eng::Ref* child);
    // The buy button's checks, after closing the popup.
    static void buy(int packageType);

    eng::Sprite* getBox(int i) const { return m_boxes[static_cast<size_t>(i)]; }
    // The picture in box i (null for an empty box).
    eng::Sprite* getBoxIcon(int i) const { return m_icons[static_cast<size_t>(i)]; }
    C_Button* getBuyButton() const { return m_pBuy; }
    C_Button* getCancelButton() const { return m_pCancel; }

private:
    eng::Sprite* m_pBackground = nullptr;
    std::array<eng::Sprite*, 4> m_boxes{};
    std::array<eng::Sprite*, 4> m_icons{};
    C_Button* m_pBuy = nullptr;
    C_Button* m_pCancel = nullptr;
};
