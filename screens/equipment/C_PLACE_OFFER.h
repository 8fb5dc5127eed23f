#pragma once
// The offer of one more inventory place for diamonds, as the equipment screens make it: at the
// cap a short "cannot grow" text, below it a confirmation box whose buy and cancel buttons
// report their tags to the screen's popCallback_Ok (the screen then pays and grows the size).
#include <string>

namespace eng { class Node; }
class Custom_Pop;

class C_PLACE_OFFER {
public:
    struct Look {
        const char* background;
        const char* buyImage;
        const char* cancelImage;
        float buttonDx;      // the buttons at (-dx, -58) and (dx, -58) from the box's centre
        int buyTag, cancelTag;
        const char* title;   // text keys
        const char* message;
        const char* adsLine; // a format taking the day's watched ads
    };
    // The equipment screen's item places.
    static Look itemPlaces();
    // The rune places of both equipment screens.
    static Look runePlaces();
    // The windowed equipment popup's item places.
    static Look windowItemPlaces();

    // The confirmation, shown on `owner` with its result going to the owner's handler.
    static Custom_Pop* confirm(eng::Node* owner, const Look& look);
    // "The inventory cannot grow": a 1-s text box 150 below the owner's centre.
    static void refuse(eng::Node* owner);

    // The purchases the confirmations' buy tags make: one item place of `hero` for 100 diamonds
    // (tag 100), one rune place for 200 (tag 110), the diamonds written at once. False, and
    // nothing spent, without the diamonds or at the cap (200 item, 100 rune places): a purchase
    // there would spend them for no place.
    static bool buyItemPlace(int hero);
    static bool buyRunePlace();
    static constexpr int kMaxItemPlaces = 200;
    static constexpr int kMaxRunePlaces = 100;
};
