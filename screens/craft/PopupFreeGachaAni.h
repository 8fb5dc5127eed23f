#pragma once
// The free draw's result: 1, 3, 5, 10, 15 or 20 items of any part for draw types 1..6, in the
// silver box; it counts one free draw and writes the save file (the countdown of the cell that
// opened it has already restarted, so an unsaved draw would be lost on quit).
#include "screens/craft/PopupGachaAniBase.h"

class PopupFreeGachaAni : public PopupGachaAniBase {
public:
    static PopupFreeGachaAni* create();
    void setGacha() override;
    // The results of a draw type (0 outside 1..6).
    static int resultsOf(int type);

protected:
    std::string boxColour(int) const override { return "silver"; }
    const char* introFrame() const override { return "free_gacha.png"; }
    float introDrop() const override { return 50; }
    bool twoRowGrid() const override { return true; }
    void clearResults() override;
};
