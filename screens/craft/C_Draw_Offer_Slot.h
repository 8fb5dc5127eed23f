#pragma once
// What the older draw popup's offer rows share beyond the wide offer cell: their text keys are
// numbered ("TEXT_POP_GACHA_%d"), their toasts are timed boxes on the owner, their room tests
// count free record numbers (the lists undercount while a screen has emptied them), and their
// level ranges follow the current hero's level.
#include <string>

#include "screens/shop/C_Shop_Offer_Slot.h"

class C_Draw_Offer_Slot : public C_Shop_Offer_Slot {
public:
    // The text of key number k.
    static std::string key(int k);
    // The current hero's level.
    static int level();
    // Free equipment record numbers of the current hero, and free rune record numbers.
    static int freeItemPlaces();
    static int freeRunePlaces();

protected:
    // An offer row's look: its title, subtitle, name bar and info from text key numbers.
    Look offerLook(const std::string& icon, int title, int subtitle, int name, const std::string& info,
                   const std::string& button) const;
    // The diamond price on the buy button: the diamond picture and the price label.
    void diamondPrice(int priceKey);
    // The price label centred on the buy button, scaled 0.9.
    void plainPrice(int priceKey);
    // The green icon label under the picture.
    eng::Label* iconLabel(const std::string& text);
    // A 1-s box of `text` at the owner's centre.
    void toast(const std::string& text, float fontSize) const;
};
