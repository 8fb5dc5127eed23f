// The skins tab, its skin cells and the skin manager that moves their marks.
#include <gtest/gtest.h>

#include "core/C_SETTINGS.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ImageView.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "screens/growth/C_Skin_Archer_Slot.h"
#include "tests/screens/growth/CharacterFixture.h"

namespace screens_test {
namespace {

using SkinsTest = CharacterFixture;
using SkinManagerTest = CharacterFixture;

// Worn numbers are the cell's index plus one, and 0 means no skin. The third step taps the cell
// already worn, which takes the skin off: the flags are raised again and the save is written, but
// no box appears.
TEST_F(SkinsTest, PuttingOnAndTakingOffMovesTheMarkAndRaisesBothFlags) {
    open();
    C_Skin_Warrior_Slot* first = screen->getSkinCell(0, 0);
    C_Skin_Warrior_Slot* second = screen->getSkinCell(0, 1);
    struct Step {
        C_Skin_Warrior_Slot* cell;
        int worn;
        bool message;
    } steps[] = {{first, 1, true}, {second, 2, true}, {second, 0, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.worn);
        // Both flags are lowered before each tap, or one left up by the step before would pass the
        // check.
        dm->setCostumeChanged(false);
        dm->setCostumeChangedPop(false);
        const size_t boxes = boxTexts(screen).size();
        tap(s.cell->getSelectButton());
        EXPECT_EQ(dm->getCostumeSelectedNum(0), s.worn);
        EXPECT_EQ(savedFile()["selected_costume_number_01"].asInt(), s.worn);
        EXPECT_EQ(dm->getIsSelectCostume(0), s.worn != 0);
        EXPECT_TRUE(dm->getCostumeChanged());
        EXPECT_TRUE(dm->getCostumeChangedPop());
        EXPECT_EQ(boxTexts(screen).size(), boxes + (s.message ? 1 : 0));
        if (s.message) {
            EXPECT_EQ(boxTexts(screen).back(), dm->getTextData("TEXT_MAIN_105"));
        }
        // The marks are read before the next frame, so the tap itself must have moved them; the
        // hero's skeleton is checked after step(1).
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(screen->getSkinCell(0, i)->getSelectSprite()->isVisible(), i + 1 == s.worn) << i;
        step(1);
        if (s.worn)
            EXPECT_EQ(screen->getHeroSkeleton(0)->getSkeletonData()->file(), std::string(dm->getXmlGameData("skin_warrior", s.worn, 11)));
        else
            EXPECT_EQ(screen->getHeroSkeleton(0)->getAttachment("body"), "01/body") << "the equipped base again";
    }
}

// The archer's cells derive from the warrior's, so getSkinCell hands both out as the base type and
// the cast proves which one was built. Index 2 is skin 3, and hero 0's choice and marks must stay
// as they were.
TEST_F(SkinsTest, TheArchersCellsWorkOnTheArcher) {
    open();
    C_Skin_Warrior_Slot* cell = screen->getSkinCell(1, 2);
    ASSERT_NE(dynamic_cast<C_Skin_Archer_Slot*>(cell), nullptr);
    EXPECT_EQ(cell->getSlotNum(), 3);
    tap(cell->getSelectButton());
    EXPECT_EQ(dm->getCostumeSelectedNum(1), 3);
    EXPECT_EQ(dm->getCostumeSelectedNum(0), 0);
    EXPECT_TRUE(cell->getSelectSprite()->isVisible());
    EXPECT_FALSE(screen->getSkinCell(0, 2)->getSelectSprite()->isVisible());
}

// Mode "2" shows the button without ownership; in mode "1" ownership decides. A hidden button must
// refuse touches as well.
TEST_F(SkinsTest, OnlyTheDevelopersModeShowsTheSelectOfAnUnownedSkin) {
    struct Case {
        const char* mode;
        bool owned;
        bool shown;
    } cases[] = {{"2", false, true}, {"1", false, false}, {"1", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.owned);
        C_SETTINGS::init()->set("game_mode", c.mode);
        // Skin number 2 is the cell at index 1. Mode and ownership are set before open(), which
        // builds the cells, and each case closes the popup so that the next one builds them
        // afresh.
        dm->setPurchaseSkinIsPayment(0, 2, c.owned);
        open();
        C_Skin_Warrior_Slot* cell = screen->getSkinCell(0, 1);
        EXPECT_EQ(cell->getSelectButton()->isVisible(), c.shown);
        EXPECT_EQ(cell->getSelectButton()->isTouchEnabled(), c.shown);
        close();
    }
}

TEST_F(SkinsTest, TheCellsStandInARowAndShowTheWornSkin) {
    dm->setCostumeSelectedNum(0, 3);
    open();
    for (int i = 0; i < 3; ++i) {
        C_Skin_Warrior_Slot* cell = screen->getSkinCell(0, i);
        const eng::Size s = cell->getSlot()->getContentSize();
        // Neighbours stand two widths less 4 apart. For a picture 100 wide and 100 high, x runs
        // 102, 298, 494 and y is 180 - 94 = 86.
        EXPECT_EQ(cell->getPosition(), eng::Vec2(s.width + 2 + (2 * s.width - 4) * i, 180 - (s.height - 6)));
        EXPECT_FLOAT_EQ(cell->getScale(), 1.75f);
        EXPECT_EQ(cell->getSelectSprite()->isVisible(), i == 2);
    }
}

TEST_F(SkinsTest, TheLevelUpEffectShowsOnlyItsLabel) {
    open();
    C_Skin_Warrior_Slot* cell = screen->getSkinCell(0, 0);
    cell->setLevelupEffect();
    EXPECT_NE(cell->getSelectButton()->getChildByName("level_up_label"), nullptr);
    EXPECT_TRUE(cell->isEffectRunning());
}

// ------------------------------------------------------------------------ the manager

TEST_F(SkinManagerTest, ReopeningHoldsExactlyTheNewCells) {
    open();
    close();
    EXPECT_EQ(C_SKIN_MGR::getInstance()->getListSizeWarriorSlot(), 0);
    open();
    EXPECT_EQ(C_SKIN_MGR::getInstance()->getListSizeWarriorSlot(), 3);
    EXPECT_EQ(C_SKIN_MGR::getInstance()->getListSizeArcherSlot(), 3);
    const auto list = C_SKIN_MGR::getInstance()->getWarriorSlotArrary();
    int i = 0;
    for (C_Skin_Warrior_Slot* cell : list) EXPECT_EQ(cell, screen->getSkinCell(0, i++));
}

TEST_F(SkinManagerTest, EntriesEmptyThemselvesWhenTheirCellsGo) {
    open();
    C_POPUP_MGR::getInstance()->deletePopup(screen);  // what popup_close does, past the buttons
    // The popup is gone, so the fixture's pointer is dropped before anything can use it.
    screen = nullptr;
    step(1);
    C_SKIN_MGR* skins = C_SKIN_MGR::getInstance();
    EXPECT_EQ(skins->getListSizeWarriorSlot(), 0) << "the close empties the lists";

    // Cells freed behind the manager's back leave empty entries that every walk skips.
    C_Skin_Warrior_Slot* cell = skins->createWarriorSlot();
    // The manager lists the cell when it is created but doesn't keep it alive. Without a parent it
    // goes at the end of the frame, and its entry turns null while still counting towards the
    // size.
    cell->setSlot(0);
    step(1);  // nothing holds it: freed with the frame's pool
    EXPECT_EQ(skins->getListSizeWarriorSlot(), 1);
    EXPECT_EQ(skins->getWarriorSlotArrary().front(), nullptr);
    // Both walks meet the null entry here and must step over it rather than call into it.
    skins->selectSkinWarrior(1);
    skins->deleteAll();
    EXPECT_EQ(skins->getListSizeWarriorSlot(), 0);
}

TEST_F(SkinManagerTest, SelectFlipsTheMatchingMarkAndHidesTheRest) {
    C_SKIN_MGR* skins = C_SKIN_MGR::init();
    eng::Layer* host = eng::Layer::create();
    // The host layer keeps the cells alive; without a parent they would be freed with the frame's
    // pool.
    scene->addChild(host);
    for (int i = 0; i < 3; ++i) {
        C_Skin_Warrior_Slot* c = skins->createWarriorSlot();
        c->setSlot(i);
        host->addChild(c);
    }
    // Reads every entry without a null check, so it may only be called while all three cells live,
    // that is, before deleteWarriorSlot below.
    auto marks = [&] {
        std::vector<bool> out;
        for (C_Skin_Warrior_Slot* c : skins->getWarriorSlotArrary()) out.push_back(c->getSelectSprite()->isVisible());
        return out;
    };
    skins->selectSkinWarrior(2);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
    // The same number again flips the mark off, so selecting is a toggle and not a plain set.
    skins->selectSkinWarrior(2);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));
    // Skin 3 is marked first so that 9, which matches no cell, has a mark to hide.
    skins->selectSkinWarrior(3);
    skins->selectSkinWarrior(9);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false})) << "a number no cell has hides every mark";

    auto list = skins->getWarriorSlotArrary();
    C_Skin_Warrior_Slot* middle = *std::next(list.begin());
    // Deleting takes the cell off its parent, leaving the host two children, but keeps the list's
    // length. Code that walks the list must therefore expect null entries.
    skins->deleteWarriorSlot(middle);
    EXPECT_EQ(skins->getListSizeWarriorSlot(), 3) << "the entry stays, empty";
    EXPECT_EQ(host->getChildrenCount(), 2u);
    // A null cell is accepted and changes nothing here.
    skins->deleteArcherSlot(nullptr);
    // deleteAll also takes the two remaining cells off the host, besides clearing the lists.
    skins->deleteAll();
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace screens_test
