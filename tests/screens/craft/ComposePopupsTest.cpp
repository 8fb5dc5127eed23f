// The compose animation and the compose result: the animation's life and its particles, the
// result's title colour, rows and formats, and no result without its item.
#include <gtest/gtest.h>

#include "engine/visuals/Label.h"
#include "screens/craft/PopupComposeResult.h"
#include "screens/craft/PopupItemComposeAni.h"
#include "tests/screens/craft/CraftFixture.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

using ComposePopupsTest = CraftFixture;

// The popup must still be on the stack at 1.4 s and gone at 1.6 s, so nothing but stepping time
// closes it. Both saving modes run the same timeline, which shows that leaving out the particles
// does not change how long the popup lives.
TEST_F(ComposePopupsTest, TheAnimationClosesItselfAndSavesTheParticlesWhenAsked) {
    for (bool saving : {false, true}) {
        SCOPED_TRACE(saving);
        dm->setIsBatterySaving(saving);
        auto* p = dynamic_cast<PopupItemComposeAni*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_ITEM_COMPOSE_ANI));
        ASSERT_NE(p, nullptr);
        p->showPopup(mainLayer);
        // One comparison covers both modes: particles must exist with saving off and be null with
        // saving on.
        EXPECT_EQ(p->getParticles() == nullptr, saving);
        ASSERT_NE(p->getSkeleton(), nullptr);
        advance(1.4);
        EXPECT_TRUE(onStack(p));
        advance(0.2);
        EXPECT_FALSE(onStack(p));
    }
}

TEST_F(ComposePopupsTest, AnArcherWeaponOfGradeThreeIsTitledInItsGradeColour) {
    dm->setCharacterType(1, false);
    C_ITEM* weapon = makeItem(0, 12, {{NAMEINFO::ATK_MIN, 40.4}, {NAMEINFO::CRT_DMG, 5.26}},
                              {{NAMEINFO::HP, 7.25}, {NAMEINFO::ATK_MAX, 3}});
    weapon->eGrade = ITEM::GRADE_3;
    weapon->saveItem(1, false);
    // Kept before loadItemData, so that nothing after the reload goes through the weapon pointer.
    // The popup finds its item through this selected number.
    const int unique = weapon->nUniqueNum;
    im->loadItemData(1, -1);
    im->setSelectItemNum(unique);
    auto* p = dynamic_cast<PopupComposeResult*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_COMPOSE_RESULT));
    ASSERT_NE(p, nullptr);
    p->showPopup(mainLayer);
    EXPECT_EQ(p->getTitle()->getString(), dm->getTextData("ITEM_ARCHER_WEAPON_12"));
    const eng::Color4B c = p->getTitle()->getTextColor();
    EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{31, 246, 255}));
    // The values carry more decimals than are shown, so the format is visible: 40.4 under "%.0f"
    // gives 40, while 5.26 keeps both its decimals.
    EXPECT_EQ(p->getBasicValue(0)->getString(), "40");
    EXPECT_EQ(p->getBasicValue(1)->getString(), "5.26%");
    EXPECT_EQ(p->getOptionValue(0)->getString(), "7") << "HP option, whole";
    EXPECT_EQ(p->getOptionValue(1)->getString(), "3.0%") << "the row's basic type 5 makes it a one-decimal percentage";
    EXPECT_EQ(p->getBasicValue(2), nullptr);
    p->getBottomButton()->releaseUpEvent();
    EXPECT_FALSE(onStack(p));
}

TEST_F(ComposePopupsTest, FormatsByType) {
    struct Case {
        int basic, option;
        const char* basicFormat;
        const char* optionFormat;
    };
    // optionFormat also takes the basic type of its row, so each case pairs the two. The doubled
    // percent sign prints one, so 5.26 under "%.2f%%" reads 5.26%.
    for (const Case& c : {Case{1, 1, "%.0f", "%.0f"}, Case{4, 4, "%.2f%%", "%.1f%%"}, Case{5, 10, "%.2f%%", "%.1f%%"},
                          Case{10, 13, "%.0f", "%.1f%%"}, Case{14, 14, "%.0f", "%.0f"}}) {
        EXPECT_STREQ(PopupComposeResult::basicFormat(c.basic), c.basicFormat) << c.basic;
        EXPECT_STREQ(PopupComposeResult::optionFormat(c.option, c.basic), c.optionFormat) << c.option;
    }
}

TEST_F(ComposePopupsTest, NoResultWithoutTheSelectedItem) {
    // The null must come from createPopup itself, before anything is shown, so whoever opens a
    // result has to check for it.
    im->setSelectItemNum(-1);
    EXPECT_EQ(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_COMPOSE_RESULT), nullptr);
}

}  // namespace
}  // namespace screens_test
