#pragma once
// The character screen opened through the factory over the main scene layer, with a hub layer
// the factory hides; helpers for the levels, toasts and buttons the tests press.
#include <string>

#include "engine/ui/Widget.h"
#include "screens/growth/PopupCharacter.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace screens_test {

// The English texts, so the tests read the words players see.
void loadEnglishTexts();

class CharacterFixture : public ScreensFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    PopupCharacter* open();
    void close() { if (screen) screen->getExitButton()->releaseUpEvent(); screen = nullptr; }
    // The hero at `level` (levels only go up; the store grants their points).
    void setLevel(int hero, int level);
    // The hero's free points at `n`, saved as such.
    void setPoints(int hero, int n) {
        dm->setCharacterStatPoint(hero, n - dm->getCharacterStatPoint(hero));
        dm->saveCharacterStatPoint(hero, false);
    }
    // The text of the message toast on screen ("" without one).
    static std::string lastToast();
    bool onStack(int value) const;
    Custom_Pop* topPopup() const;
    static void tap(C_Button* b) { b->releaseUpEvent(); }
    // The frame a button draws in its normal state.
    static std::string normalFrame(eng::ui::Button* b);
    static bool isGray(C_Button* b);
    // The preset's members among the hero's 18 skills.
    std::vector<int> members(int hero, int preset) const;
    void clearPreset(int hero, int preset);

    PopupCharacter* screen = nullptr;
    eng::Layer* lobby = nullptr;
};

}  // namespace screens_test
