#pragma once
// The package box: the random box's show with a gold (box 0) or silver (box 1) box and twelve
// frames, one result or twelve with the multi flag. It draws nothing itself and nothing fills
// its places yet, so only the box, the frames and the close button show; closing releases the
// back key.
#include "screens/shop/PopupBoxOpening.h"

class PopupPackageAni : public PopupBoxOpening {
public:
    static PopupPackageAni* create();
    bool onInit() override;
    void setPackage() {}
    void setPackageIntro();
    void setPackageAni(int box);
    void setPackageAni_Idle(int box);
    void setPackageInventory();
    void setSlotVisible(int i);
    void setSlotEffect(int m);
    void setDescriptionPop(int m);
    void setCloseBtn();
    void setPackageEffect() {}
    void setPackageEffect1() {}
    // Twelve results instead of one (set before the frames are laid out).
    void setMulti(bool multi) { m_bFlag = multi; }
    bool isMulti() const { return m_bFlag; }

private:
    static std::string boxColour(int box);
};
