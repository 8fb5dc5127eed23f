#pragma once
// The previews of a level package (the selected package type, 101..109): one preview item per
// equipment part in a 2 x 6 grid (eight cells, four empty frames), a tap on one opens its detail,
// and buy checks the purchases left and the hero's level. Each opening starts from an empty
// preview list.
#include <array>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Sprite; }
class C_Button;
class C_Inventory_Slot;

class PopupPackageList : public Custom_Pop {
public:
    static PopupPackageList* create();
    bool onInit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    void popCallback_Ok(eng::Ref* child);

    // The package index of a type (0..8), -1 outside 101..109.
    static int packageIndex(int type);
    // The buy button's checks, after closing the list.
    static void buy(int type);

    C_Inventory_Slot* getCell(int i) const { return m_cells[static_cast<size_t>(i)]; }
    eng::Sprite* getFrame(int i) const { return m_frames[static_cast<size_t>(i)]; }
    eng::Sprite* getBackground() const { return m_pBackground; }
    C_Button* getBuyButton() const { return m_pBuy; }
    C_Button* getCancelButton() const { return m_pCancel; }

private:
    eng::Sprite* m_pBackground = nullptr;
    std::array<C_Inventory_Slot*, 12> m_cells{};
    std::array<eng::Sprite*, 12> m_frames{};
    C_Button* m_pBuy = nullptr;
    C_Button* m_pCancel = nullptr;
};
