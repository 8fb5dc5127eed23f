#pragma once
// The material and rune draw's result: one material (type 0), five or twenty results of a
// material or a rune by a roll of 0..999 (types 1, 2), or five of a rune or a material (type 3);
// then the save file is written and the automatic save posted.
#include "screens/craft/PopupGachaAniBase.h"

class PopupGroceryGachaAni : public PopupGachaAniBase {
public:
    static PopupGroceryGachaAni* create();
    void setGacha() override;
    // What a roll r (0..999) gives for a draw type: -1 a material, else the rune grade; the
    // material kind of type 3 is 1, of the others 0.
    static int runeGradeOf(int type, int r);
    static int resultsOf(int type);

protected:
    std::string boxColour(int type) const override { return type >= 1 && type <= 3 ? "stone" : ""; }
    bool cellsOpenItemDetail() const override { return false; }
    void selectForDetail(C_Inventory_Slot* cell) override;
    void clearResults() override;
};
