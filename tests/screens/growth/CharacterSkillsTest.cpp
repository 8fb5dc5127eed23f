// The skills tab (grid, markers, presets, preset reset) and the skill box cells on it (upgrade,
// equip and icon toggles, locks, texts).
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_SKILL_PRESET.h"
#include "screens/growth/C_SkillBoxArcher_Slot.h"
#include "screens/growth/C_SkillBox_Slot.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace screens_test {
namespace {

using CharacterSkillsTest = CharacterFixture;
using SkillBoxTest = CharacterFixture;
using SkillPresetRuleTest = CharacterFixture;

// The hero's skill table with every required level at `level`, except skill `skill` at `own`.
void requireLevels(testing_support::TableOverrides& tables, const char* table, int level, int skill = -1, int own = 0) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    std::vector<testing_support::TableOverrides::Row> rows;
    // Row 0 is left out, so skill n stands in row n + 1. The default skill of -1 matches no row,
    // because r - 1 starts at 0, and then every row gets `level`.
    for (int r = 1; r <= 18; ++r) {
        testing_support::TableOverrides::Row row;
        // The columns are copied from the present table, so costs, effects and cooldowns stay real
        // and column 3, the required level, is the one that differs.
        for (int c = 0; c <= 15; ++c) row.push_back(dm->getXmlGameData(table, r, c));
        row[3] = std::to_string(r - 1 == skill ? own : level);
        rows.push_back(row);
    }
    // The whole table is replaced in one go. Callers do this before open(), so that the cells and
    // icons are built from the changed levels.
    tables.set(table, rows);
}

TEST_F(CharacterSkillsTest, AnIconIsDimmedOnlyBelowItsLevel) {
    setLevel(0, 5);
    setLevel(1, 5);
    // Both heroes are level 5. Every skill asks for 5 except skill 7, which asks for 6, so skill 0
    // tests equality (5 against 5, open) and skill 7 the first level that is short.
    for (const char* table : {"character_01_skill", "character_02_skill"}) requireLevels(tables, table, 5, 7, 6);
    open();
    for (int h : {0, 1}) {
        EXPECT_EQ(screen->getSkillButton(h, 0)->getOpacity(), 255) << "level equal to the hero's";
        EXPECT_EQ(screen->getSkillButton(h, 7)->getOpacity(), 100);
        EXPECT_TRUE(screen->getSkillCell(h, 7)->isLocked());
        EXPECT_FALSE(screen->getSkillCell(h, 0)->isLocked());
    }
}

TEST_F(CharacterSkillsTest, IconsStandInThreeColumnsEndingAtTheViewsEdge) {
    open();
    const float W = screen->getTabScroll(0, 1)->getContentSize().width;
    C_Button* third = screen->getSkillButton(0, 2);
    // Positions are button centres, so half the width is added to reach the right edge. A third
    // column placed any further right would be cut by the view.
    EXPECT_FLOAT_EQ(third->getPositionX() + third->getContentSize().width / 2, W);
    // Skills 0 and 3 share a column in neighbouring rows, so their distance is one row step: the
    // button's height with 5 above and 5 below. A height of 100 would give 110.
    EXPECT_FLOAT_EQ(screen->getSkillButton(0, 0)->getPositionY() - screen->getSkillButton(0, 3)->getPositionY(),
                    5 + third->getContentSize().height + 5);
}

TEST_F(CharacterSkillsTest, AnIconShowsItsCellOnly) {
    open();
    tap(screen->getPageTabButton(0, 1));
    // Nothing has been pressed in the grid yet; the first skill's cell is what the tab shows by
    // default.
    EXPECT_TRUE(screen->getSkillCell(0, 0)->isVisible());
    tap(screen->getSkillButton(0, 5));
    // Checks the 18 cells rather than just the pressed one, so a cell left open under the new one
    // is noticed.
    for (int n = 0; n < 18; ++n) EXPECT_EQ(screen->getSkillCell(0, n)->isVisible(), n == 5) << n;
    EXPECT_TRUE(screen->getSkillDetailBox(0)->isVisible());
    // The detail box, the preset buttons and the preset reset have to be hidden when the tab
    // changes, or they would stay over the stats.
    tap(screen->getPageTabButton(0, 0));
    EXPECT_FALSE(screen->getSkillDetailBox(0)->isVisible());
    EXPECT_FALSE(screen->getPresetButton(0, 0)->isVisible());
    EXPECT_FALSE(screen->getSkillResetButton()->isVisible());
}

TEST_F(CharacterSkillsTest, MarkersFollowTheCurrentPreset) {
    struct Case {
        std::vector<int> skills;
    } cases[] = {{{}}, {{2}}, {{0, 4, 9, 17}}};
    for (const Case& c : cases) {
        // Members live in the store and outlast the screen, so those of the previous case are
        // cleared first.
        clearPreset(0, 0);
        for (int s : c.skills) dm->setSkillSelectBtn(0, s, true, 0);
        open();
        for (int k = 0; k < 4; ++k) {
            // Marks are handed out in rising skill order and the spare ones are hidden. With {2},
            // mark 0 stands on skill 2 and marks 1 to 3 are invisible; with four members no mark
            // is left over.
            const bool shown = k < static_cast<int>(c.skills.size());
            EXPECT_EQ(screen->getSkillSelectMark(0, k)->isVisible(), shown) << k;
            if (shown) {
                EXPECT_EQ(screen->getSkillSelectMark(0, k)->getPosition(),
                          screen->getSkillButton(0, c.skills[k])->getPosition());
            }
        }
        close();
    }
}

TEST_F(CharacterSkillsTest, SwitchingTheArchersPresetMovesButtonsCellAndMarkers) {
    // Preset 3 is filled before opening and is not the one in use, so its members can reach the
    // marks only through the switch below.
    clearPreset(1, 3);
    dm->setSkillSelectBtn(1, 6, true, 3);
    dm->setSkillSelectBtn(1, 11, true, 3);
    open();
    tap(screen->getHeroTabButton(1));
    tap(screen->getPageTabButton(1, 1));
    // Another cell than the first is opened, so that the return to cell 0 after the preset switch
    // can be seen.
    tap(screen->getSkillButton(1, 9));
    // Lowered after the page and tab presses, so that it reports the preset switch alone.
    dm->setSkillChange(false);
    tap(screen->getPresetButton(1, 3));
    EXPECT_EQ(dm->getSkillQuickSet(1), 3);
    EXPECT_EQ(savedFile()["character_1_quicknum"].asInt(), 3);
    for (int q = 0; q < 5; ++q)
        EXPECT_EQ(normalFrame(screen->getPresetButton(1, q)), q == 3 ? "04_character_preset_02.png" : "04_character_preset_01.png");
    EXPECT_TRUE(screen->getSkillCell(1, 0)->isVisible());
    EXPECT_FALSE(screen->getSkillCell(1, 9)->isVisible());
    // Members 6 and 11 take marks 0 and 1 in that order, and mark 2 has nobody to stand on.
    EXPECT_EQ(screen->getSkillSelectMark(1, 0)->getPosition(), screen->getSkillButton(1, 6)->getPosition());
    EXPECT_EQ(screen->getSkillSelectMark(1, 1)->getPosition(), screen->getSkillButton(1, 11)->getPosition());
    EXPECT_FALSE(screen->getSkillSelectMark(1, 2)->isVisible());
    EXPECT_TRUE(dm->getSkillChange());
    // Presets count from 0 in the store and from 1 in the text, so index 3 reads as preset 4.
    EXPECT_EQ(lastToast(), "Skill preset 4");
    // Cell 6 is hidden at this moment and its caption must still be right: the switch refreshes
    // cells that are not on show as well.
    EXPECT_EQ(screen->getSkillCell(1, 6)->getEquipLabel()->getString(), dm->getTextData("TEXT_SKILL_SELECT_CANCEL"));
}

TEST_F(CharacterSkillsTest, TheResetEmptiesOnlyTheCurrentPreset) {
    for (int q : {0, 2}) {
        clearPreset(0, q);
        // Preset 0 becomes {1, 5} and preset 2 becomes {3, 5}. Skill 5 is in both, so a reset that
        // cleared it without regard to the preset would be caught.
        dm->setSkillSelectBtn(0, 1 + q, true, q);
        dm->setSkillSelectBtn(0, 5, true, q);
    }
    dm->setSkillQuickSet(0, 2);
    open();
    tap(screen->getPageTabButton(0, 1));
    tap(screen->getSkillResetButton());
    EXPECT_TRUE(members(0, 2).empty());
    EXPECT_EQ(members(0, 0), (std::vector<int>{1, 5}));
    // The key's ending names the preset: "_q2" is preset 2, and the key without an ending is
    // preset 0. Both are read from the file, because the reset must save the one and leave the
    // other alone.
    EXPECT_FALSE(savedFile()["character_01_skill_select_btn_05_q2"].asBool());
    EXPECT_TRUE(savedFile()["character_01_skill_select_btn_05"].asBool());
    EXPECT_FALSE(screen->getSkillSelectMark(0, 0)->isVisible());
}

TEST_F(CharacterSkillsTest, TheSkillsChangedFlagRefreshesTheScreenOnTheNextFrame) {
    clearPreset(0, 0);
    open();
    // The store is changed behind the screen's back, without a press. Raising the flag is what
    // makes the open screen read it again.
    dm->setSkillSelectBtn(0, 8, true, 0);
    dm->upgradeSkillLv(0, 8, 2);
    dm->setSkillChange(true);
    step(1);
    // The screen lowers the flag once it has refreshed; left up, it would ask for the same refresh
    // on every frame.
    EXPECT_FALSE(dm->getSkillChange());
    EXPECT_EQ(screen->getSkillSelectMark(0, 0)->getPosition(), screen->getSkillButton(0, 8)->getPosition());
    EXPECT_EQ(screen->getSkillLevelLabel(0, 8)->getString(), eng::stringFormat("Lv.%02d", dm->getSkillLv(0, 8)));
}

// ------------------------------------------------------------------------ skill box cells

TEST_F(SkillBoxTest, AnUpgradePaysTheCostExactlyAndRaisesBothLevels) {
    // A skill cannot be raised past its hero's level, so the hero needs room for the two upgrades
    // made here.
    setLevel(0, 10);
    open();
    C_SkillBox_Slot* cell = screen->getSkillCell(0, 1);
    const int learned = dm->getSkillLv(0, 1), active = dm->getSkillNowLv(0, 1);
    const double cost = dm->getSkillUpgradeCost(0, 1);
    // Emptied first and then given exactly the cost, so the balance must end at 0. A price taken
    // twice or taken from the wrong level would show.
    dm->minGold(dm->getGold());
    dm->addGold(cost, false);
    // Daily quest 14 starts from nothing here, so the 1 expected below comes from this press.
    dm->resetQuest_Daily_Value();
    const int tutorial = dm->getQuest_Tutorial_Value(12);
    tap(cell->getUpgradeButton());
    EXPECT_DOUBLE_EQ(dm->getGold(), 0);
    EXPECT_EQ(dm->getSkillLv(0, 1), learned + 1);
    EXPECT_EQ(dm->getSkillNowLv(0, 1), active + 1);
    EXPECT_EQ(dm->getQuest_Daily_Value(14), 1);
    // The counter stops at its goal, read from row 13 for quest 12, so the expected value is
    // capped in the same way.
    EXPECT_EQ(dm->getQuest_Tutorial_Value(12), std::min(tutorial + 1, dm->getXmlGameInt("quest_tutorial", 13, 3)));
    EXPECT_EQ(cell->getIconLevelLabel()->getString(), eng::stringFormat("Lv.%02d", learned + 1));
    // The next level is one past the new one: a skill learned to 1 now shows Lv.02 on the icon and
    // Lv.03 here.
    EXPECT_EQ(cell->getNextLevelLabel()->getString(), eng::stringFormat("Lv.%02d", learned + 2));
    // Asked of the store after the upgrade, so this is the price of the following level and not
    // the one just paid.
    EXPECT_EQ(cell->getCostLabel()->getString(), formatAmount(dm->getSkillUpgradeCost(0, 1)));
    EXPECT_TRUE(cell->getLevelUpEffect()->isVisible());
    EXPECT_EQ(cell->getLevelUpEffect()->getCurrentAnimation(0), "Ui_effect_12");
    EXPECT_TRUE(cell->isEffectRunning());
    advance(1);
    EXPECT_FALSE(cell->isEffectRunning()) << "the label's sequence ends with the marker";

    // Daily quest 14 counts only the first upgrade of the day.
    dm->addGold(dm->getSkillUpgradeCost(0, 1), false);
    // The first press left no gold, so this one is paid from the new level's cost added just
    // above. Had it been refused, the unchanged daily count would prove nothing.
    tap(cell->getUpgradeButton());
    EXPECT_EQ(dm->getQuest_Daily_Value(14), 1);
}

TEST_F(SkillBoxTest, RefusedUpgradesSpendNothing) {
    // A low hero level lets the first case reach the level limit with a few direct upgrades.
    setLevel(0, 3);
    open();
    struct Case {
        int skill;
        int learnedUpTo;   // the learned level raised to this first
        double gold;       // then the gold set to this (below 0: the cost less 1)
        const char* toast;
    } cases[] = {{2, 3, 1e9, "TEXT_MAIN_82"}, {3, 0, -1, "NOT_ENOUGH_GOLD_01"}};
    // Each case isolates one refusal. Skill 2 is raised to 3, the hero's own level, with plenty of
    // gold, so only the level can stop it; skill 3 has level to spare and is one gold short.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        while (dm->getSkillLv(0, c.skill) < c.learnedUpTo) dm->upgradeSkillLv(0, c.skill, 1);
        const double gold = c.gold < 0 ? dm->getSkillUpgradeCost(0, c.skill) - 1 : c.gold;
        dm->minGold(dm->getGold());
        dm->addGold(gold, false);
        const int learned = dm->getSkillLv(0, c.skill);
        // Lowered so that the refused press itself has to raise it, as the last check of the loop
        // wants.
        dm->setSkillChange(false);
        tap(screen->getSkillCell(0, c.skill)->getUpgradeButton());
        EXPECT_EQ(lastToast(), dm->getTextData(c.toast));
        EXPECT_DOUBLE_EQ(dm->getGold(), gold);
        EXPECT_EQ(dm->getSkillLv(0, c.skill), learned);
        EXPECT_TRUE(dm->getSkillChange()) << "the flag goes up before the checks";
    }
}

TEST_F(SkillBoxTest, EquipAndIconKeepTheirLimits) {
    // (fourth slot open, members before, target a member, icon or equip) -> outcome.
    struct Case {
        bool fourth;
        int count;
        bool member;
        bool icon;
        const char* message;
        bool memberAfter;
    } cases[] = {
        {false, 2, false, false, "TEXT_MAIN_103", true}, {false, 3, false, false, "TEXT_MAIN_104", false},
        {false, 3, false, true, "TEXT_MAIN_103", true},  {true, 3, false, false, "TEXT_MAIN_103", true},
        {true, 4, false, false, "TEXT_MAIN_104", false}, {true, 4, false, true, "TEXT_MAIN_104", false},
        {true, 4, true, false, "TEXT_MAIN_102", false},  {false, 4, true, true, "TEXT_MAIN_102", false},
        {false, 3, true, false, "TEXT_MAIN_102", false},
    };
    // A locked cell hides its equip button and blocks its icon, so the hero is raised before the
    // screen is built.
    setLevel(0, 40);
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fourth << " " << c.count << " " << c.member << " " << c.icon);
        dm->setIsSkillSlot_04_Unlock(0, c.fourth, false);
        clearPreset(0, 0);
        // Members are skills 0 to count - 1 and count is at most 4, so skill 0 is in the preset
        // and skill 10 is outside it in every case.
        const int target = c.member ? 0 : 10;
        for (int s = 0; s < c.count; ++s) dm->setSkillSelectBtn(0, s, true, 0);
        C_SkillBox_Slot* cell = screen->getSkillCell(0, target);
        // The preset was rewritten in the store while the screen was open, so the cell is brought
        // into line before its flag is read.
        cell->setBtn();
        // Neighbouring cases can expect the same text, so toasts of earlier rounds are removed and
        // cannot stand in for a new one.
        C_SIMPLEPOP_MGR::init()->deleteAllSlot();
        // The icon answers with a text on the screen itself, not with a toast. Counting the texts
        // first shows that the last one is new.
        const int before = boxTexts(screen).size();
        const bool flagBefore = cell->getIsSelect();
        const bool refused = std::string(c.message) == "TEXT_MAIN_104";
        tap(c.icon ? cell->getIconButton() : cell->getEquipButton());
        EXPECT_EQ(dm->getSkillSelectBtn(0, target, 0), c.memberAfter);
        EXPECT_EQ(cell->getSelectFrame()->isVisible(), c.memberAfter);
        EXPECT_EQ(cell->getIsSelect(), refused ? flagBefore : c.memberAfter) << "a refusal changes nothing else";
        if (c.icon) {
            ASSERT_GT(boxTexts(screen).size(), static_cast<size_t>(before));
            EXPECT_EQ(boxTexts(screen).back(), dm->getTextData(c.message));
        } else {
            EXPECT_EQ(lastToast(), dm->getTextData(c.message));
        }
        EXPECT_EQ(cell->getEquipLabel()->getString(),
                  dm->getTextData(c.memberAfter ? "TEXT_SKILL_SELECT_CANCEL" : "TEXT_SKILL_SELECT"));
    }
}

TEST_F(SkillBoxTest, OnlyTheEquipButtonCountsGuideStepEleven) {
    clearPreset(0, 0);
    open();
    const int before = dm->getQuest_Tutorial_Value(11);
    // The icon goes first, so a count made by it would be seen before the equip button adds its
    // own. The second press uses another skill, which makes it an add and not a removal.
    tap(screen->getSkillCell(0, 4)->getIconButton());
    EXPECT_EQ(dm->getQuest_Tutorial_Value(11), before);
    tap(screen->getSkillCell(0, 5)->getEquipButton());
    EXPECT_EQ(dm->getQuest_Tutorial_Value(11), std::min(before + 1, dm->getXmlGameInt("quest_tutorial", 12, 3)));
}

TEST_F(SkillBoxTest, ALockedCellSaysItsLevelAndTakesNoTouch) {
    // Skill 12 asks for level 40 and the others for 1, in both tables, so the lock comes from this
    // one number for both heroes.
    for (const char* table : {"character_01_skill", "character_02_skill"}) requireLevels(tables, table, 1, 12, 40);
    open();
    for (int h : {0, 1}) {
        C_SkillBox_Slot* cell = screen->getSkillCell(h, 12);
        EXPECT_EQ(cell->getRequiredLevel(), 40);
        EXPECT_EQ(cell->getUpgradeLabel()->getString(), "Opens at Lv.40");
        EXPECT_FALSE(cell->getUpgradeButton()->isTouchEnabled());
        EXPECT_FALSE(cell->getIconButton()->isTouchEnabled());
        // The upgrade button stays in view because its label carries the required level; the equip
        // button has nothing to say and is hidden.
        EXPECT_FALSE(cell->getEquipButton()->isVisible());
        EXPECT_EQ(cell->getIconButton()->getOpacity(), 150);
    }
}

TEST_F(SkillBoxTest, TheArchersFourteenthSkillIsABuff) {
    open();
    // Skills count from 0 here. The neighbours 13 and 15 are checked as attacks, so a marker
    // shifted by one either way fails.
    for (int n : {13, 14, 15}) {
        C_SkillBox_Slot* cell = screen->getSkillCell(1, n);
        const std::string kind = "[" + dm->getTextData(n == 14 ? "TEXT_SKILL_BUFF" : "TEXT_SKILL_ATK") + "]";
        EXPECT_EQ(cell->getNowKindLabel()->getString(), kind) << n;
        EXPECT_EQ(cell->getNextKindLabel()->getString(), kind) << n;
    }
    // The warrior's skill with the same number is an attack, so the kind depends on the hero as
    // well as on the number.
    EXPECT_EQ(screen->getSkillCell(0, 14)->getNowKindLabel()->getString(), "[" + dm->getTextData("TEXT_SKILL_ATK") + "]");
}

TEST_F(SkillBoxTest, CellsShowTheStoresValues) {
    open();
    for (int h : {0, 1}) {
        C_SkillBox_Slot* cell = screen->getSkillCell(h, 4);
        // The cooldown is printed without decimals and the effects with one, so a store value of
        // 12.34 would read 12.3%.
        EXPECT_EQ(cell->getCoolTimeLabel()->getString(), eng::stringFormat("CoolTime : %.0fs", dm->getSkillCooltimeValue(h, 4)));
        EXPECT_EQ(cell->getNowEffectLabel()->getString(), eng::stringFormat("%.1f%%", dm->getSkillEffectValue(h, 4)));
        EXPECT_EQ(cell->getNextEffectLabel()->getString(), eng::stringFormat("%.1f%%", dm->getSkillEffectNextValue(h, 4)));
    }
    // getSkillCell gives back the common cell type for both heroes. The cast yields null unless
    // the object really is the archer's own kind.
    EXPECT_NE(dynamic_cast<C_SkillBoxArcher_Slot*>(screen->getSkillCell(1, 0)), nullptr);
}

// ------------------------------------------------------------------------ the preset rule

TEST_F(SkillPresetRuleTest, APresetNeverTakesAFifthSkill) {
    // (limit, counted skills, members, target) -> result and membership.
    struct Case {
        // `limit` applies to members whose number is below `counted`. A second bound of four
        // members in all holds whatever the limit: {0, 16, 17} has one counted member and three in
        // all, so 5 is added, while {0, 1, 16, 17} has two counted but four in all, so 5 is
        // refused.
        int limit, counted;
        std::vector<int> members;
        int target;
        C_SKILL_PRESET::Result result;
    } cases[] = {
        {3, 16, {0, 1}, 2, C_SKILL_PRESET::Result::Added},
        {3, 16, {0, 1, 2}, 3, C_SKILL_PRESET::Result::Refused},
        {3, 16, {0, 1, 2}, 1, C_SKILL_PRESET::Result::Removed},
        {3, 16, {0, 16, 17}, 5, C_SKILL_PRESET::Result::Added},  // 16 and 17 do not count
        {3, 16, {0, 1, 16, 17}, 5, C_SKILL_PRESET::Result::Refused},  // but a fifth in all is refused
        {3, 16, {0, 1, 16, 17}, 16, C_SKILL_PRESET::Result::Removed},
        {4, 18, {0, 1, 2}, 9, C_SKILL_PRESET::Result::Added},
        {4, 18, {0, 1, 2, 3}, 9, C_SKILL_PRESET::Result::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.members.size() << " -> " << c.target);
        // The cases share preset 1, so what the previous one left behind must go before the
        // members are set.
        clearPreset(0, 1);
        for (int s : c.members) dm->setSkillSelectBtn(0, s, true, 1);
        EXPECT_EQ(C_SKILL_PRESET::toggle(0, c.target, 1, c.limit, c.counted), c.result);
        // Membership follows from the result alone: a removed skill is out, and a refused one was
        // not in before.
        EXPECT_EQ(dm->getSkillSelectBtn(0, c.target, 1), c.result == C_SKILL_PRESET::Result::Added);
        EXPECT_LE(C_SKILL_PRESET::count(0, 1), 4);
    }
}

}  // namespace
}  // namespace screens_test
