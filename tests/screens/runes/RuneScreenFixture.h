#pragma once
// The rune screen opened through the factory over the main scene layer, with a hub layer the
// factory hides, runes with the stats a test gives them, children that report tags to the
// screen, and a server link that counts the save uploads.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "screens/runes/PopupRune.h"
#include "state/C_DATA_MANAGER_SERVER_LINK.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/C_POPUP_MGR.h"

namespace screens_test {

struct CountingLink : C_DATA_MANAGER_SERVER_LINK {
    int autoSaves = 0;
    void onHttpPostUserDataAutoSave() override { ++autoSaves; }
};

class RuneScreenFixture : public ScreensFixture {
protected:
    using Stats = std::initializer_list<std::pair<int, double>>;
    void SetUp() override;
    void TearDown() override;

    PopupRune* open();
    // A stored rune with these basic and option (kind, value) pairs in slots 1.. in order; the
    // rune list is reloaded. A kind of 0 leaves its slot empty.
    C_STONE* rune(int type, int grade, Stats basic = {}, Stats options = {}, double price = 50, double refine = 4);
    // The same rune worn.
    C_STONE* wornRune(int type, int grade, Stats basic = {}, Stats options = {});
    // A child on the stack that reports `tag` to the screen (which deletes it).
    StandInPopup* report(int tag, int value = C_POPUP_MGR::POPUP_RUNE_ITEM);
    // Rune objects are freed whenever the list is reloaded (the screen does it on every rebuild):
    // tests keep unique numbers across an open() or a result.
    void select(const C_STONE* r) { sm->setSelectStoneNum(r ? r->nStoneUniqueNum : 0); }
    void select(int unique) { sm->setSelectStoneNum(unique); }
    bool onStack(int value) const;
    Custom_Pop* topPopup() const;
    // The unique numbers of the grid's cells in the order they were placed.
    std::vector<int> gridOrder() const;
    static int countNamed(eng::Node* root, const std::string& name);
    Json::Value record(int stoneNum) const;
    // How often a sound was started since the test began.
    static int played(const std::string& sound);

    PopupRune* screen = nullptr;
    eng::Layer* lobby = nullptr;
    CountingLink link;
};

}  // namespace screens_test
