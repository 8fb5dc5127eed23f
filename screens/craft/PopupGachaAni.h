#pragma once
// The purchased draw's result: 5 or 10 weapons, armour pieces or accessories for draw types
// 1..6 from the premium grade columns; it writes the save file after rolling.
#include "screens/craft/PopupGachaAniBase.h"

class PopupGachaAni : public PopupGachaAniBase {
public:
    static PopupGachaAni* create();
    void setGacha() override;
    // The results of a draw type (0 outside 1..6).
    static int resultsOf(int type);

protected:
    std::string boxColour(int type) const override;
    bool twoRowGrid() const override { return true; }
    void clearResults() override;
};
