#pragma once
// A rune draw and its show. While it is built it makes the drawn runes (one or five, of a grade
// the draw type fixes or rolls), saves them and uploads the save, so the draw stands whatever
// happens to the show. Then: an intro flash, the box opening, a white flash, one result cell per
// rune flying into its frame, the last rune's drawn-rune detail and a close button. The back key
// stays locked until that detail opens or the close button is used.
//
// Draw screens: setGachaType(type) on the store, then createPopup(23) and showPopup(layer).
// Types 1..8 (odd one rune, even five; grades 0, 0, 1, 1 ... 3, 3), 10 and 11 (one or five of
// rolled grades), 20 and 21 (one or five of grade 4, the box staying open); any other draws
// nothing.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class SkeletonNode; }
class C_Button;
class C_Inventory_Slot;

class PopupStoneGachaAni : public Custom_Pop {
public:
    static PopupStoneGachaAni* create();
    bool onInit() override;

    // The draw: runes made, listed, saved and uploaded, one hidden result cell each.
    void setGacha();
    // The timed steps, each started by a delay on the popup.
    void setGachaIntro();
    void setGachaEffect() {}
    void setGachaEffect1() {}
    void setGachaAni(int type);
    void setGachaAni_Idle(int type);
    void setBgEffect();
    void setGachaInventory();
    void setSlotVisible(int index);
    void setSlotEffect(int index);
    void setDescriptionPop(int index);
    void setCloseBtn();
    // A bulk draw of 5000 runes for type 11 (no cells), stopping at the first the inventory
    // refuses; then the popup closes. Nothing calls it.
    void setGacha_test();
    // Bound to no button: reports the sender's tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // How many runes a draw type makes, and the grade it fixes (-1 rolled, -2 no draw).
    static int countOf(int type);
    static int gradeOf(int type);
    // A rolled grade from c in 1..1000, with or without the rune draw event.
    static int rolledGrade(int c, bool event);
    static int testRolledGrade(int c, bool event);
    // Whether the box plays its opening, and its idle loop after.
    static bool opensBox(int type) { return countOf(type) > 0; }
    static bool idlesBox(int type) { return countOf(type) > 0 && type != 20 && type != 21; }

    int getCount() const { return m_nCount; }
    C_Inventory_Slot* getCell(int index) const;
    eng::SkeletonNode* getBox() const { return m_pBox; }
    C_Button* getCloseButton() const { return m_pClose; }

private:
    eng::Vec2 framePosition(int index) const;

    int m_nType = 0;
    int m_nCount = 0;
    std::array<eng::WeakHandle<C_Inventory_Slot>, 5> m_cells;
    eng::Size m_win;
    eng::SkeletonNode* m_pBox = nullptr;
    eng::SkeletonNode* m_pIntro = nullptr;
    C_Button* m_pClose = nullptr;
};
