#pragma once
// The battle controls' layout editor: the eleven on-screen controls shown at their stored places,
// dragged with one finger; save stores the layout, reset goes back to the standard one. The
// battle screens pick the layout up through the store's layout-changed flag.
#include <array>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Node; class Sprite; }
class C_Button;

class PopupJoystickSetting : public C_PLAIN_POP {
public:
    static constexpr int kControls = 11;

    // The standard place of control `i` on a window `width` points wide.
    static eng::Vec2 standardPosition(int i, float width);
    // Whether a touch at `p` (within radius 1) meets a control's box.
    static bool touches(const eng::Rect& box, const eng::Vec2& p);

    static PopupJoystickSetting* create();
    bool onInit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The drag by a point of the box's space (the touch handlers pass theirs).
    void touchBeganAt(const eng::Vec2& p);
    void touchMovedAt(const eng::Vec2& p);
    void touchEndedAt(const eng::Vec2& p);

    void saveLayout();
    void resetLayout();
    void exitEditor();

    eng::Node* getControl(int i) const { return m_pControl[i]; }
    int getSelected() const { return m_nSelected; }
    bool isMoving(int i) const { return m_bMove[i]; }
    C_Button* getSaveButton() const { return m_pSave; }
    C_Button* getResetButton() const { return m_pReset; }

private:
    void follow(const eng::Vec2& p);

    std::array<bool, kControls> m_bMove{};
    int m_nSelected = 0;
    std::array<eng::Node*, kControls> m_pControl{};
    C_Button* m_pSave = nullptr;
    C_Button* m_pReset = nullptr;
};
