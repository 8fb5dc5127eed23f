#pragma once
// The battle preparation screen opened through the factory over the main scene layer, for the
// character screens' new player (level 1, 1000 gold) with potions at level 1, and the hero's
// carry capacity settable.
#include <string>

#include "screens/growth/C_Potion_Slot.h"
#include "screens/growth/PopupPreparation.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "tests/state/StoreFixture.h"

namespace screens_test {

class PreparationFixture : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // A new player's potions start at level 1.
        for (int p = 0; p < PopupPreparation::kPotions; ++p) dm->upgradePotionLv(p, 1 - dm->getPotionLv(p));
    }
    PopupPreparation* openPreparation() {
        prep = dynamic_cast<PopupPreparation*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_PREPARATION));
        if (prep) prep->showPopup(mainLayer);
        step(1);
        return prep;
    }
    void setCapacity(double w) { C_DATA_MANAGER_TestAccess::setWeight(dm, dm->getCharacterType(), w); }
    void setGold(double g) { C_DATA_MANAGER_TestAccess::setGold(dm, g); }
    // How many timed boxes with the text of `key` the screen shows.
    int boxes(const char* key) const {
        int n = 0;
        for (const std::string& t : boxTexts(prep)) n += t == dm->getTextData(key);
        return n;
    }

    PopupPreparation* prep = nullptr;
};

}  // namespace screens_test
