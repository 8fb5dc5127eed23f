#pragma once
// The option reset's animation: the rune animation, always ending on the reset rune's result.
#include "screens/runes/PopupStoneCraftAni.h"

class PopupStoneResetAni : public PopupStoneCraftAni {
public:
    static PopupStoneResetAni* create();
    int resultPopup() const override;

protected:
    const char* endSound() const override { return "sounds/item_upgrade.mp3"; }
};
