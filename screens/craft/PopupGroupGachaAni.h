#pragma once
// The group (package) draw's result: 5, 10, 15 or 20 items with every fifth of grade 7, or one
// item of the level mode 50 (of any part, or of the selected item type); then the save file is
// written and the automatic save posted.
#include "screens/craft/PopupGachaAniBase.h"

class PopupGroupGachaAni : public PopupGachaAniBase {
public:
    static PopupGroupGachaAni* create();
    void setGacha() override;

protected:
    std::string boxColour(int type) const override;
};
