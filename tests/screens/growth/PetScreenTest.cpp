// The pet screen over a hub layer: its list and preview panel, the select button and the pet
// that goes with the hero, purchases while it is open, the shop shortcuts and the exits.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_Pet_Slot.h"
#include "screens/growth/PopupPet.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "tests/support/FrameBounds.h"

namespace screens_test {
namespace {

// The screen is opened through the popup manager over mainLayer, and a helper advances time after
// an action because the panel follows the store by a timed refresh rather than at once.
class PetScreenTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // The hub loads the five pets' skeletons when it starts.
        C_SPINE_MGR::init()->loadSpineDataByPet();
        // A new player's: no pet goes with the hero.
        dm->setPetSelectedNum(-1);
    }
    // Returns null if the manager makes no PopupPet, which is why the tests assert on it. The 0.15
    // seconds let the panel's first refresh run before anything is read.
    PopupPet* openPets() {
        pets = dynamic_cast<PopupPet*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_PET));
        if (pets) pets->showPopup(mainLayer);
        advance(0.15);
        return pets;
    }
    // Raises only a pet still at level 0, so a level set earlier is kept.
    void own(int n) {
        dm->setPetisPayment(n, true);
        if (dm->getPetLv(n) < 1) dm->upgradePetLv(n, 1);
    }
    // A cell touched, and the panel's refresh that follows.
    void preview(int n) {
        pets->getCell(n)->getTouchButton()->releaseUpEvent();
        advance(0.15);
    }
    // One button both selects and deselects; the outcome depends on whether the previewed pet is
    // the one with the hero. No time is advanced here, so results checked right after must be
    // immediate.
    void select() { pets->getSelectButton()->releaseUpEvent(); }
    // True only if both signs show. A false result therefore does not prove that both are hidden.
    bool marks(int n) const {
        C_Pet_Slot* c = pets->getCell(n);
        return c->getEquipMark()->isVisible() && c->getSelectSprite()->isVisible();
    }
    // Not owned here: the popup belongs to the manager's stack, and openPets replaces the pointer
    // at a further opening.
    PopupPet* pets = nullptr;
};

TEST_F(PetScreenTest, AFirstOpenPreviewsPetZeroWithoutSelect) {
    const int quest = dm->getQuest_Tutorial_Value(30);
    ASSERT_NE(openPets(), nullptr);
    // Opening the screen counts towards the quest, but the value stops at the target from the
    // table, so a quest already there stays put instead of going one over.
    EXPECT_EQ(dm->getQuest_Tutorial_Value(30), std::min(quest + 1, dm->getXmlGameInt("quest_tutorial", 31, 3)));
    EXPECT_FALSE(lobby->isVisible());
    EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_PET));
    EXPECT_EQ(dm->getPetPreviewNum(), 0);
    EXPECT_FALSE(pets->getSelectButton()->isVisible());
    EXPECT_FALSE(pets->getSelectButton()->isTouchEnabled());
    EXPECT_EQ(pets->getLevelLabel()->getString(), "Lv.00");
    EXPECT_EQ(pets->getNameLabel()->getString(), dm->getTextData("TEXT_PET_NAME_01"));
    EXPECT_EQ(pets->getAttackLabel()->getString(), "ATK : 20");
    ASSERT_NE(pets->getPreview(), nullptr);
    EXPECT_TRUE(pets->getPreview()->isVisible());
    EXPECT_EQ(pets->getPreview()->getParent(), pets);
    // The preview is a child of the screen itself, so the info layer needs the highest order to
    // stay in front of the pet.
    EXPECT_EQ(pets->getInfoLayer()->getLocalZOrder(), INT_MAX);

    // Five 47-high rows, 2 apart, fill the 245-high list from its top.
    EXPECT_FLOAT_EQ(pets->getScrollView()->getInnerContainerSize().height, 245);
    for (int n = 0; n < PopupPet::kPets; ++n) {
        C_Pet_Slot* c = pets->getCell(n);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->getSlotNum(), n);
        // 23.5 is half a row, so this is the row's middle measured from the top: row 0 sits at
        // 221.5 and row 4 at 245 - 219.5 = 25.5, which leaves 2 below it.
        EXPECT_FLOAT_EQ(c->getPositionY(), 245 - (49 * n + 23.5f)) << n;
        EXPECT_FLOAT_EQ(c->getPositionX(), 2 + 103);
    }
}

// The previewed pet stands on its table, as large as the room under the panel's texts allows (at
// a tenth of its size it was a speck above an empty table), and the rows lie in a faint well on
// the list's plate (they lay on a black block).
TEST_F(PetScreenTest, ThePetStandsOnItsTableAndTheRowsOnTheirPlate) {
    ASSERT_NE(openPets(), nullptr);
    const eng::Rect table = pets->getTable()->getWorldBoundingBox();
    const eng::Rect texts = pets->getAttackLabel()->getWorldBoundingBox();
    // Pet 0 is already previewed on opening, so only pet 3 needs a touch.
    for (int pet : {0, 3}) {
        SCOPED_TRACE(pet);
        if (pet) preview(pet);
        ASSERT_NE(pets->getPreview(), nullptr);
        const eng::Rect figure = testing_support::poseBoxInWorld(pets->getPreview());
        const std::string box = testing_support::boxText(figure) + " table " + testing_support::boxText(table);
        EXPECT_TRUE(pets->getPreview()->isVisible());
        EXPECT_TRUE(testing_support::insideWindow(figure)) << box;
        EXPECT_GE(figure.size.width, table.size.width / 2) << box;
        // The lowest point has to fall within the table's height: lower and the pet hangs in front
        // of it, higher and it floats.
        EXPECT_TRUE(figure.getMinY() > table.getMinY() && figure.getMinY() <= table.getMaxY()) << "feet on the table " << box;
        EXPECT_TRUE(figure.getMinX() >= table.getMinX() && figure.getMaxX() <= table.getMaxX()) << box;
        EXPECT_LE(figure.getMaxY(), texts.getMinY()) << "under the panel's texts " << box;
    }

    eng::Node* well = pets->getScrollView()->getParent();
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->getName(), "pet_list_box");
    EXPECT_LE(static_cast<int>(well->getDisplayedOpacity()), 100) << "a black block over the list's plate";
    // The rows lie inside the faint well, so its opacity must not pass down to them; they stay at
    // a full 255.
    for (int n = 0; n < PopupPet::kPets; ++n) EXPECT_EQ(static_cast<int>(pets->getCell(n)->getDisplayedOpacity()), 255) << n;
}

TEST_F(PetScreenTest, TheAccompanyingPetIsPreviewedFirst) {
    own(2);
    // The accompanying pet is kept in two places, a flag per pet and one selected number. Both are
    // set before opening, because the screen picks its first preview and its marks at that point.
    dm->setPetSelectBtn(2, true, false);
    dm->setPetSelectedNum(2);
    ASSERT_NE(openPets(), nullptr);
    EXPECT_EQ(dm->getPetPreviewNum(), 2);
    EXPECT_TRUE(pets->getSelectButton()->isVisible());
    EXPECT_EQ(pets->getSelectLabel()->getString(), dm->getTextData("TEXT_DESELECT"));
    EXPECT_TRUE(marks(2));
}

TEST_F(PetScreenTest, AnUnownedPetShowsLevelZeroBaseAttackAndNoSelect) {
    own(0);
    ASSERT_NE(openPets(), nullptr);
    // Checked first with owned pet 0, so that the button missing for pet 3 is shown to be a change
    // and not its starting state.
    EXPECT_TRUE(pets->getSelectButton()->isVisible());
    preview(3);
    EXPECT_EQ(pets->getLevelLabel()->getString(), "Lv.00");
    // Table rows and text names count from 1, so pet 3 reads row 4 and description 04.
    EXPECT_EQ(pets->getAttackLabel()->getString(), eng::stringFormat("ATK : %.0f", dm->getXmlGameDouble("pet", 4, 4)));
    EXPECT_EQ(pets->getDescriptionLabel()->getString(), dm->getTextData("TEXT_PET_DESC_04"));
    EXPECT_FALSE(pets->getSelectButton()->isVisible());
    EXPECT_FALSE(pets->getSelectButton()->isTouchEnabled());
}

TEST_F(PetScreenTest, SelectAndDeselectTheOwnedPet) {
    own(0);
    ASSERT_NE(openPets(), nullptr);
    select();
    EXPECT_EQ(boxTexts(mainLayer).back(), dm->getTextData("TEXT_MAIN_105"));
    EXPECT_EQ(pets->getSelectLabel()->getString(), dm->getTextData("TEXT_DESELECT"));
    EXPECT_TRUE(marks(0));
    EXPECT_EQ(dm->getPetSelectedNum(), 0);
    EXPECT_TRUE(dm->getPetSelectBtn(0));
    EXPECT_TRUE(dm->getPetChanged());
    EXPECT_EQ(savedFile()["selected_pet_number"].asInt(), 0);

    // The same press now takes the pet away again: the number goes to -1 and not to 0, since 0 is
    // a pet.
    select();
    EXPECT_EQ(boxTexts(mainLayer).back(), dm->getTextData("TEXT_MAIN_106"));
    EXPECT_EQ(pets->getSelectLabel()->getString(), dm->getTextData("TEXT_SELECT"));
    EXPECT_FALSE(marks(0));
    EXPECT_EQ(dm->getPetSelectedNum(), -1);
    EXPECT_FALSE(dm->getPetSelectBtn(0));
    EXPECT_EQ(savedFile()["selected_pet_number"].asInt(), -1);
}

TEST_F(PetScreenTest, PreviewingAnotherPetKeepsTheAccompanyingPetsFlag) {
    own(0);
    own(1);
    ASSERT_NE(openPets(), nullptr);
    select();
    // Taken while pet 0 goes with the hero, so the comparison after the preview shows that looking
    // at another pet costs no stats.
    const double bonus = dm->getPetSelectAddStatValue(dm->getPetType(0));
    preview(1);
    EXPECT_TRUE(dm->getPetSelectBtn(0)) << "the flag feeds the stat bonus of the pet with the hero";
    EXPECT_DOUBLE_EQ(dm->getPetSelectAddStatValue(dm->getPetType(0)), bonus);
    EXPECT_FALSE(dm->getPetSelectBtn(1));
    EXPECT_EQ(pets->getSelectLabel()->getString(), dm->getTextData("TEXT_SELECT"));
    EXPECT_TRUE(marks(0));
    EXPECT_FALSE(marks(1));

    // Selecting B while A goes with the hero hides A's marks and moves the hero's pet to B.
    select();
    EXPECT_FALSE(marks(0));
    EXPECT_TRUE(marks(1));
    EXPECT_FALSE(dm->getPetSelectBtn(0));
    EXPECT_TRUE(dm->getPetSelectBtn(1));
    EXPECT_EQ(dm->getPetSelectedNum(), 1);
    // Pet 0 has lost its place to pet 1, so its preview must offer selecting again, not
    // deselecting.
    preview(0);
    EXPECT_EQ(pets->getSelectLabel()->getString(), dm->getTextData("TEXT_SELECT"));
}

TEST_F(PetScreenTest, APurchaseShowsInTheCellAndThePanel) {
    // Exactly the price of pet 0, the least that opens the confirmation.
    dm->addDia(C_Pet_Slot::price(0) - dm->getDia(), false);
    ASSERT_NE(openPets(), nullptr);
    pets->getCell(0)->getBuyButton()->releaseUpEvent();
    Custom_Pop* box = topPopup();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getPopIndex(), C_POPUP_MGR::POPUP_OK);
    // Stands in for pressing the confirming button: 200 plus pet 0.
    box->setTagNum(200);
    box->onCallBackFunc();
    EXPECT_EQ(topPopup(), pets);
    // The panel refreshes within 0.15 seconds, while the cell waits for its own one-second check;
    // the further second below brings it to 1.15 in total.
    advance(0.15);
    EXPECT_EQ(pets->getLevelLabel()->getString(), "Lv.01");
    EXPECT_TRUE(pets->getSelectButton()->isVisible());
    advance(1.0);
    EXPECT_TRUE(pets->getCell(0)->getUpgradeButton()->isVisible());
    EXPECT_FALSE(pets->getCell(0)->getBuyButton()->isVisible());
}

TEST_F(PetScreenTest, APreviewWithoutSkeletonDataShowsNoneAndLogsOnce) {
    // Undoes the loading done in SetUp, so the screen opens without data for its preview.
    C_SPINE_MGR::getInstance()->deleteAll_Pet();
    // Lines from the set-up are dropped, so the count covers this opening only.
    eng::LogCapture::instance().clear();
    ASSERT_NE(openPets(), nullptr);
    EXPECT_EQ(pets->getPreview(), nullptr);
    int lines = 0;
    for (const std::string& l : eng::LogCapture::instance().lines())
        if (l.find("no skeleton data for pet 0") != std::string::npos) ++lines;
    // The panel's refresh runs during the opening too, so more than one line would mean that the
    // failed load is repeated.
    EXPECT_EQ(lines, 1);
    preview(1);
    EXPECT_EQ(pets->getPreview(), nullptr);
    EXPECT_TRUE(eng::LogCapture::instance().contains("no skeleton data for pet 1"));
}

TEST_F(PetScreenTest, PlusButtonsOpenTheShopOnTheirTabs) {
    standIn(C_POPUP_MGR::POPUP_SHOP);
    ASSERT_NE(openPets(), nullptr);
    const C_CURRENCY_BAR& bar = pets->getCurrencyBar();
    EXPECT_EQ(bar.energyPlus, nullptr) << "mana stones have no shop shortcut";
    for (C_Button* plus : {bar.goldPlus, bar.diaPlus}) tap(plus);
    ASSERT_EQ(made().size(), 2u);
    // Gold opens tab 5 and diamonds tab 4, in the order the buttons were tapped.
    EXPECT_EQ(made()[0]->tabs, std::vector<int>{5});
    EXPECT_EQ(made()[1]->tabs, std::vector<int>{4});
    EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_PET));
}

TEST_F(PetScreenTest, TutorialBoxesNineToElevenOnceEach) {
    ASSERT_NE(openPets(), nullptr);
    struct Case { int t; int box; };
    // Steps 0 to 2 map to boxes 9 to 11, step + 9. The steps on either side, -1 and 3, must open
    // nothing.
    for (const Case& k : {Case{0, 9}, Case{1, 10}, Case{2, 11}, Case{3, -1}, Case{-1, -1}}) {
        const size_t before = made().size();
        pets->setTutorial(k.t);
        ASSERT_EQ(made().size(), before + (k.box > 0 ? 1 : 0)) << k.t;
        if (k.box < 0) continue;
        EXPECT_EQ(dm->getTutorialPopNow(), k.box);
        // Its result closes it and buys nothing.
        StandInPopup* box = lastMade();
        box->report(0);
        EXPECT_EQ(topPopup(), pets);
        // Once shown, the same box never opens again.
        dm->setIsTutorialPop(true, k.box);
        pets->setTutorial(k.t);
        // Still one more than before the step, namely the box from the first call; the repeated
        // call added none.
        EXPECT_EQ(made().size(), before + 1) << k.t;
    }
}

TEST_F(PetScreenTest, AmountsFollowTheStore) {
    ASSERT_NE(openPets(), nullptr);
    // Added as a difference, so the total is exactly 1234567 whatever the store held, and the
    // label must group it by thousands.
    dm->addManaStone(1234567 - dm->getManaStone(), false);
    advance(0.15);
    EXPECT_EQ(pets->getCurrencyBar().energyLabel->getString(), "1,234,567");
}

TEST_F(PetScreenTest, ExitAndBackShowTheLobbyAndClose) {
    // The second round also proves that the screen can be opened again after it was closed, hiding
    // the lobby once more.
    for (const char* button : {"close_button", "back_button"}) {
        ASSERT_NE(openPets(), nullptr);
        EXPECT_FALSE(lobby->isVisible());
        tap(dynamic_cast<C_Button*>(pets->getChildByName(button)));
        // The result is checked only after one more frame has run.
        step(1);
        EXPECT_TRUE(lobby->isVisible()) << button;
        EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_PET)) << button;
    }
}

}  // namespace
}  // namespace screens_test
