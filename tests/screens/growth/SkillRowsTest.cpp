// The older skill rows on a stand-in owner, and the skill list screen that stacks them.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Log.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_SkillArcher_Slot.h"
#include "screens/growth/C_Skill_Slot.h"
#include "screens/growth/PopupSkill.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "tests/support/FrameBounds.h"

namespace screens_test {
namespace {

// The rows hang on a plain layer under mainLayer instead of on the skill popup, so the boxes a row
// opens are looked up under `owner`. The layer is made anew for each test.
class SkillRowsTest : public CharacterFixture {
protected:
    // The archer's row comes back through the warrior row's type, so one test body can drive both
    // kinds. `skill` counts from 0, while the skill tables' rows count from 1: skill 5 reads table
    // row 6.
    C_Skill_Slot* row(int skill, bool archer = false) {
        C_Skill_Slot* r = archer ? C_SkillArcher_Slot::create() : C_Skill_Slot::create();
        r->setLayer(owner);
        r->setSlot(skill);
        owner->addChild(r);
        return r;
    }
    void SetUp() override {
        CharacterFixture::SetUp();
        owner = eng::Layer::create();
        mainLayer->addChild(owner);
    }
    eng::Layer* owner = nullptr;
};
using SkillListTest = CharacterFixture;

// Skills below sixteen and those from sixteen up are counted apart. With {0, 1, 2} a tap on 3 is
// refused, because three low skills are the limit; with {0, 16, 17} a tap on 4 is accepted, as it
// is only the second low one. {0, 1, 16, 17} is full at four in all. A tap on a member takes it
// off again, whatever the count.
TEST_F(SkillRowsTest, TheIconKeepsThreeAmongSixteenAndNeverAFifth) {
    setLevel(0, 40);
    struct Case {
        std::vector<int> members;
        int target;
        const char* message;
        bool memberAfter;
    } cases[] = {
        {{0, 1}, 2, "TEXT_MAIN_103", true},
        {{0, 1, 2}, 3, "TEXT_MAIN_104", false},
        {{0, 1, 2}, 2, "TEXT_MAIN_102", false},
        {{0, 16, 17}, 4, "TEXT_MAIN_103", true},
        {{0, 1, 16, 17}, 4, "TEXT_MAIN_104", false},
        {{0, 1, 2, 3}, 3, "TEXT_MAIN_102", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.members.size() << " -> " << c.target);
        // Preset 0 of hero 0 outlives each pass, so it is emptied before the next case fills it.
        clearPreset(0, 0);
        // The members go straight into the data, past the icon's own limits, which is how {0, 1,
        // 2, 3} can start with four low skills. They are set before the row is built.
        for (int s : c.members) dm->setSkillSelectBtn(0, s, true, 0);
        C_Skill_Slot* r = row(c.target);
        tap(r->getIconButton());
        EXPECT_EQ(dm->getSkillSelectBtn(0, c.target, 0), c.memberAfter);
        EXPECT_EQ(r->getSetMark()->isVisible(), c.memberAfter);
        // Stops here when no box came up, since back() on an empty list is undefined. The last
        // text belongs to the newest box.
        ASSERT_FALSE(boxTexts(owner).empty());
        EXPECT_EQ(boxTexts(owner).back(), dm->getTextData(c.message));
        EXPECT_LE(members(0, 0).size(), 4u);
        r->removeFromParent();
    }
}

// Both heroes' tables get the same made-up opening levels, so the expected lock doesn't hang on
// the game's balance. The loop then takes one locked row per hero through setBtn, before and after
// the level that opens it.
TEST_F(SkillRowsTest, RowsLockByTheHerosOwnTableAndOpenOnSetBtn) {
    for (const char* table : {"character_01_skill", "character_02_skill"}) {
        std::vector<testing_support::TableOverrides::Row> rows;
        for (int r = 1; r <= 18; ++r) {
            testing_support::TableOverrides::Row cells;
            // Columns 0 to 15 are copied as they are, so that only column 3, the opening level,
            // differs from the game's table. Row 6, which is skill 5, gets "4" and the other rows
            // "1".
            for (int c = 0; c <= 15; ++c) cells.push_back(dm->getXmlGameData(table, r, c));
            cells[3] = r == 6 ? "4" : "1";
            rows.push_back(cells);
        }
        tables.set(table, rows);
    }
    for (bool archer : {false, true}) {
        SCOPED_TRACE(archer);
        const int h = archer ? 1 : 0;
        C_Skill_Slot* r = row(5, archer);
        EXPECT_FALSE(r->getIconButton()->isTouchEnabled());
        EXPECT_EQ(r->getIconButton()->getOpacity(), 150);
        EXPECT_EQ(r->getUpgradeLabel()->getString(), "Opens at Lv.4");
        // setBtn alone doesn't open a row: it compares the hero's level again, and that hasn't
        // moved yet.
        r->setBtn();
        EXPECT_FALSE(r->getUpgradeButton()->isTouchEnabled()) << "still locked: unchanged";
        setLevel(h, 4);
        r->setBtn();
        EXPECT_TRUE(r->getIconButton()->isTouchEnabled());
        EXPECT_EQ(r->getIconButton()->getOpacity(), 255);
        EXPECT_EQ(normalFrame(r->getUpgradeButton()), "popup_btn_on.png");
        // Once the row is open, the label that named the opening level shows the cost of the next
        // upgrade in its short number form.
        EXPECT_EQ(r->getUpgradeLabel()->getString(), dm->setBigNum1(dm->getSkillUpgradeCost(h, 5)));
    }
}

TEST_F(SkillRowsTest, AnUpgradeLeavesTheLabelUntilTheNextSetBtn) {
    setLevel(0, 5);
    C_Skill_Slot* r = row(2);
    dm->addGold(1e6, false);
    // The daily counters start from zero, so the 1 read at index 14 comes from this one upgrade.
    dm->resetQuest_Daily_Value();
    const int learned = dm->getSkillLv(0, 2);
    // Cleared just before the tap, so a raised flag could only come from the upgrade.
    dm->setSkillChange(false);
    tap(r->getUpgradeButton());
    EXPECT_EQ(dm->getSkillLv(0, 2), learned + 1);
    EXPECT_EQ(r->getLevelLabel()->getString(), eng::stringFormat("Lv.%02d", learned + 1));
    // The tap refreshes the level label at once but leaves the plain word here. The cost, now that
    // of the new level, comes back only with setBtn below.
    EXPECT_EQ(r->getUpgradeLabel()->getString(), "UPGRADE");
    EXPECT_EQ(dm->getQuest_Daily_Value(14), 1);
    EXPECT_FALSE(dm->getSkillChange()) << "the rows raise no flag";
    EXPECT_EQ(r->getLevelUpEffect()->getCurrentAnimation(0), "idle");
    r->setBtn();
    EXPECT_EQ(r->getUpgradeLabel()->getString(), dm->setBigNum1(dm->getSkillUpgradeCost(0, 2)));
}

TEST_F(SkillRowsTest, RefusedUpgradesShowTheirBoxes) {
    C_Skill_Slot* r = row(1);
    // Plenty of gold leaves the hero's level as the one reason for the first refusal.
    dm->addGold(1e9, false);
    tap(r->getUpgradeButton());  // learned level 1 at hero level 1
    EXPECT_EQ(boxTexts(owner).back(), dm->getTextData("TEXT_MAIN_82"));
    // Hero level 3 lifts the level limit, then all the gold is taken away, so the second refusal
    // can only be about gold.
    setLevel(0, 3);
    dm->minGold(dm->getGold());
    tap(r->getUpgradeButton());
    EXPECT_EQ(boxTexts(owner).back(), dm->getTextData("NOT_ENOUGH_GOLD_01"));
}

// The step methods are scheduled directly, in place of a finger held on the buttons. Each must
// stop at its end, the learned level going up and 1 going down, take its own timer off and show a
// box.
TEST_F(SkillRowsTest, TheHeldActiveLevelStepsStopAtTheirEnds) {
    setLevel(0, 10);
    C_Skill_Slot* r = row(3);
    while (dm->getSkillLv(0, 3) < 3) dm->upgradeSkillLv(0, 3, 1);
    while (dm->getSkillNowLv(0, 3) < 2) dm->addSkillNowLv(0, 3, 1);
    // A step each 0.01 s over 0.1 s leaves room for about ten, though going from 2 to 3 needs one.
    // A step that ran past the learned level would show. The key must be the method's own name, as
    // the step unschedules itself by it.
    r->schedule([r](float dt) { r->autoAddLevel(dt); }, "autoAddLevel", 0.01f);
    advance(0.1);
    EXPECT_EQ(dm->getSkillNowLv(0, 3), 3);
    EXPECT_FALSE(r->isScheduled("autoAddLevel"));
    EXPECT_EQ(boxTexts(owner).back(), dm->getTextData("TEXT_POP_SKILL_SLOT_2"));
    r->schedule([r](float dt) { r->autoMinLevel(dt); }, "autoMinLevel", 0.01f);
    advance(0.1);
    EXPECT_EQ(dm->getSkillNowLv(0, 3), 1);
    EXPECT_FALSE(r->isScheduled("autoMinLevel"));
    EXPECT_EQ(boxTexts(owner).back(), dm->getTextData("TEXT_POP_SKILL_SLOT_3"));
}

// Icon names carry the skill's index plus one, so archer skill 4 shows 05. Index 16 falls back to
// the first icon, and to the file without "archer" in its name even on an archer's row.
TEST_F(SkillRowsTest, SkillsPastFifteenShowTheFirstIcon) {
    C_Skill_Slot* r = row(16, true);
    EXPECT_EQ(normalFrame(r->getIconButton()), "04_character_skill_01.png");
    EXPECT_EQ(normalFrame(row(4, true)->getIconButton()), "04_character_archer_skill_05.png");
}

// ------------------------------------------------------------------------ the skill list

// The skill rows, as wide as their picture, stay between the plate's sides; the plate runs from
// under the tabs to the window's foot, inside the game's window.
TEST_F(SkillListTest, TheRowsStayBetweenThePlatesSides) {
    auto* screen3 = dynamic_cast<PopupSkill*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_SKILL));
    ASSERT_NE(screen3, nullptr);
    screen3->showPopup(mainLayer);
    step(1);
    const eng::Rect window = screen3->getBackground()->getWorldBoundingBox();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    EXPECT_TRUE(window.getMinX() >= 0 && window.getMinY() >= 0 && window.getMaxX() <= win.width &&
                window.getMaxY() <= win.height);
    EXPECT_EQ(testing_support::partsOutsideAcross(screen3->getList(0), screen3->getPanel()), std::vector<std::string>{});
    // The rows were checked across only, so the list is hidden before the background's parts are
    // checked on all sides.
    screen3->getList(0)->setVisible(false);
    EXPECT_EQ(testing_support::partsOutsideFrame(screen3->getBackground()), std::vector<std::string>{});
    // Y grows upward, so the plate's top edge must not pass the tab's bottom edge.
    EXPECT_LE(screen3->getPanel()->getWorldBoundingBox().getMaxY(), screen3->getTabButton(0)->getWorldBoundingBox().getMinY());
    EXPECT_GE(screen3->getList(0)->getContentSize().height, 140);
}

TEST_F(SkillListTest, SixteenRowsInTheFirstTabOnlyTheFirstTabTakesTouches) {
    auto* screen3 = dynamic_cast<PopupSkill*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_SKILL));
    ASSERT_NE(screen3, nullptr);
    screen3->showPopup(mainLayer);
    step(1);
    EXPECT_EQ(screen3->getScreenName(), "pop_skill");
    EXPECT_EQ(screen3->getTabCount(), 1);
    EXPECT_EQ(screen3->getList(0)->getInnerContainer()->getChildrenCount(), 17u) << "backing and sixteen rows";
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(screen3->getTabButton(i)->isTouchEnabled()) << i;
        EXPECT_FALSE(screen3->getList(i)->isVisible()) << i;
        // With a tab count of 1, asking for tabs 1 to 4 must change nothing.
        screen3->setTab(i);
        EXPECT_FALSE(screen3->getList(i)->isVisible()) << "tabs past the count are left alone";
    }
    EXPECT_TRUE(screen3->getTabButton(0)->isTouchEnabled());
    // Scrolled away first, so that the tap on the tab already chosen has something to undo.
    screen3->getList(0)->jumpToBottom();
    tap(screen3->getTabButton(0));
    EXPECT_TRUE(screen3->getList(0)->isVisible());
    // The inner container stands at the top when its y is the view's height less its own. With a
    // view of 200 and rows of 1000 that is -800, while 0 would be the bottom.
    EXPECT_FLOAT_EQ(screen3->getList(0)->getInnerContainerPosition().y,
                    screen3->getList(0)->getContentSize().height - PopupSkill::kListHeight)
        << "scrolled to the top";

    dm->setStatChange(false);
    tap(screen3->getGoldPlus());
    EXPECT_TRUE(dm->getStatChange());
    const size_t popups = C_POPUP_MGR::getInstance()->getPopupList().size();
    tap(screen3->getDiaPlus());
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupList().size(), popups);

    // Adding the difference brings the gold to exactly 4321 from any starting sum; the short wait
    // lets the label catch up.
    dm->addGold(4321 - dm->getGold(), false);
    advance(0.15);
    EXPECT_EQ(screen3->getGoldLabel()->getString(), "4,321");

    EXPECT_FALSE(mainLayer->isTouchEnabled());
    tap(screen3->getExitButton());
    EXPECT_FALSE(onStack(3));
    EXPECT_TRUE(mainLayer->isTouchEnabled()) << "the covered layer has its touch back";
}

}  // namespace
}  // namespace screens_test
