#pragma once
// The artifact screens' tests: the English texts, a hero level and an endless-stage reset count
// set as a save would hold them (levels above the cap included), soul stones and coins, and the
// tutorial, help, soul-coin and princess-dialogue popups as stand-ins.
#include <string>

#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace screens_test {

class ArtifactFixture : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        loadEnglishTexts();
        for (int value : {C_POPUP_MGR::POPUP_TUTORIAL, C_POPUP_MGR::POPUP_HELP, C_POPUP_MGR::POPUP_SOUL_COIN_EXCHANGE,
                          C_POPUP_MGR::POPUP_SOUL_COIN_BUY, C_POPUP_MGR::POPUP_PRINCESS_TEXT})
            standIn(value);
        setHeroLevel(0, 50);
    }
    // The hero's level as the save holds it (the store reads it back).
    void setHeroLevel(int hero, int level) {
        C_JSON_MGR::getInstance()->setIntegerForKey(eng::stringFormat("character_%02d_level", hero + 1).c_str(), level,
                                                    false);
        dm->initLevel();
    }
    void setResets(int n) {
        C_JSON_MGR::getInstance()->setIntegerForKey("cumulative_reset_value", n, false);
        dm->initCumulativeResetCount();
    }
    void setSoulStones(double n) {
        dm->minSoulStone(dm->getSoulStone());
        dm->addSoulStone(n, false);
    }
    void setSoulCoins(double n) {
        dm->minSoulCoin(dm->getSoulCoin());
        dm->addSoulCoin(n, false);
    }
    static void tap(C_Button* b) { b->releaseUpEvent(); }
    static std::string frameOf(C_Button* b) {
        return b && b->getRendererNormal() ? b->getRendererNormal()->getFrameName() : "";
    }
    std::string lastBox(eng::Node* layer) const {
        const std::vector<std::string> boxes = boxTexts(layer);
        return boxes.empty() ? "" : boxes.back();
    }
    std::string text(const char* key) const { return dm->getTextData(key); }
    int madeOf(int value) const {
        int n = 0;
        for (StandInPopup* p : made())
            if (p->getPopIndex() == value) ++n;
        return n;
    }
};

}  // namespace screens_test
