// Draws, crafting, compose and wake-up, packages and arena copies for given seeds and tables.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/items/GeneratorFixture.h"

namespace items_test {
namespace {

// SetUp gives the level table evenly spaced bands so that singleLevel can predict a level from a
// raw roll; tests about other levels or columns replace the table. Tests that compare against
// rolls() depend on the order of draws: for a single weapon draw r[0] is the grade, r[1] the
// level, r[2] the refine stone and r[3] onwards the options.
class GachaTest : public GeneratorFixture {
protected:
    void SetUp() override {
        GeneratorFixture::SetUp();
        // Single bands: row i + 1 threshold i x 400 (parts of 10000); band levels 2 i.
        std::vector<Row> lv;
        for (int r = 1; r <= 27; ++r) {
            Row row(5, "0");
            row[1] = std::to_string(2 * (r - 1));
            // Column 2 runs on a scale of 10000 and column 4 on one of 1000. Both reach their full
            // value at row 26, which closes the last band.
            row[2] = std::to_string(r <= 26 ? (r - 1) * 400 : 10000);
            row[4] = std::to_string((r - 1) * 40 > 1000 ? 1000 : (r - 1) * 40);
            lv.push_back(row);
        }
        setTable("item_level_group_gacha_prob", lv);
    }
    // A roll between two thresholds takes the level of the row holding the upper one: 1000 lies in
    // 800 to 1199, so i is 2 and the level is 6. From 4800 up the band level is 26 or more and
    // reads as 1.
    int singleLevel(int r2) {
        int level = 1;
        for (int i = 0; i <= 24; ++i)
            if (i * 400 <= r2 && r2 < (i + 1) * 400) level = 2 * (i + 1);
        return (level <= 1 || level > 24) ? 1 : level;
    }
};

TEST_F(GachaTest, SingleDrawKindsPickTheirParts) {
    struct Case { ITEM::E_GACHA_TYPE kind; int lo, hi; } cases[] = {
        {ITEM::GACHA_WEAPON, 0, 0}, {ITEM::GACHA_ARMOR, 1, 4}, {ITEM::GACHA_ACCESSORY, 5, 7}, {ITEM::GACHA_ALL, 0, 7}};
    // The part is random, so twelve draws for each kind check the range of part numbers, both ends
    // included.
    for (const Case& c : cases)
        for (int k = 0; k < 12; ++k) {
            C_ITEM* it = im->createGachaItem(0, c.kind, 0, false, false, false);
            ASSERT_NE(it, nullptr);
            EXPECT_GE(it->eType, c.lo);
            EXPECT_LE(it->eType, c.hi);
        }
}

TEST_F(GachaTest, SingleDrawExactOutput) {
    setGradeColumn(3, {20, 40, 60, 80, 90});
    const int story = store::getQuest_Story_Value(11);
    for (unsigned seed : {5u, 77u, 901u}) {
        const std::vector<int> r = rolls(seed, 10);
        C_ITEM* it = im->createGachaItem(0, ITEM::GACHA_WEAPON, 0, false, false, false);
        const int g = r[0] % 100;
        // Five thresholds count here. g 85 is grade 4, while 90 to 99 passes the last one and
        // gives 0, even though the table rows after it hold 100.
        const int grade = g < 80 ? g / 20 : (g < 90 ? 4 : 0);
        const int level = singleLevel(r[1] % 10000);
        EXPECT_EQ(it->eGrade, grade) << seed;
        EXPECT_EQ(it->nNum, level);
        EXPECT_FLOAT_EQ(static_cast<float>(it->fRefineStoneValue), refine(r[2], 4));
        const int kinds[4] = {1, 2, 3, 5};
        for (int pos = 1; pos <= 4; ++pos) {
            if (pos > grade) {
                EXPECT_EQ(it->optionType(pos), 0);
                continue;
            }
            EXPECT_EQ(it->optionType(pos), kinds[pos - 1]);
            EXPECT_NEAR(it->optionValue(pos), optionStep0001(kinds[pos - 1], r[2 + pos]), 1e-9);
        }
        EXPECT_EQ(it->nBasicType_4, 0);
        EXPECT_TRUE(json()->userDataObject().isMember(C_ITEM::recordKey(0, it->nItemNum)));
    }
    EXPECT_EQ(store::getQuest_Story_Value(11), story + 3);
    EXPECT_TRUE(store::getIsEquipment());
    EXPECT_EQ(im->getItemCountMax(), 3);
}

TEST_F(GachaTest, SingleDrawLevelsAboveTwentyFourReadAsOne) {
    // Every roll lands in band 14 (level 28).
    auto lv = filled(27, 5, "0");
    for (int r = 1; r <= 27; ++r) {
        lv[r - 1][1] = "28";
        // Rows 1 to 14 share threshold 0 and row 15 starts at 10000, so the one band with any
        // width runs from row 14 to row 15.
        lv[r - 1][2] = r <= 14 ? "0" : "10000";
    }
    setTable("item_level_group_gacha_prob", lv);
    C_ITEM* it = im->createGachaItem(0, ITEM::GACHA_WEAPON, 0, false, false, false);
    EXPECT_EQ(it->nNum, 1);
}

TEST_F(GachaTest, SecondFlagSwitchesBothColumns) {
    setGradeColumn(3, {0, 0, 0, 0, 0});
    // The fifth argument moves the grade from column 3 to 5 and the level from column 2 to 4. The
    // columns disagree on purpose: a plain draw gives grade 0 and level 1, a flagged one grade 3
    // and level 6, so a switch of just one column would show.
    setGradeColumn(5, {0, 0, 0, 100, 100});
    auto lv = filled(27, 5, "0");
    for (int r = 1; r <= 27; ++r) {
        lv[r - 1][1] = "6";
        lv[r - 1][2] = "0";       // no band: level 1
        lv[r - 1][4] = r == 1 ? "0" : "10000";
    }
    setTable("item_level_group_gacha_prob", lv);
    C_ITEM* a = im->createGachaItem(0, ITEM::GACHA_WEAPON, 0, false, false, false);
    C_ITEM* b = im->createGachaItem(0, ITEM::GACHA_WEAPON, 0, false, true, false);
    EXPECT_EQ(a->eGrade, 0);
    EXPECT_EQ(a->nNum, 1);
    EXPECT_EQ(b->eGrade, 3);
    EXPECT_EQ(b->nNum, 6);
}

TEST_F(GachaTest, GroupDrawLevelsFloorsAndTop) {
    setGradeColumn(7, {10, 20, 30, 40, 50, 60, 70, 100});
    struct Case { int levelArg; int part; bool top; } cases[] = {{1, 3, false}, {50, 1, false}, {20, 0, true}};
    for (const Case& c : cases) {
        const std::vector<int> r = rolls(31, 12);
        C_ITEM* it = im->createGroupGachaItem(0, ITEM::GACHA_ALL, 0, c.levelArg, c.top, false, false, c.part);
        ASSERT_NE(it, nullptr);
        int next = c.part == 0 ? 1 : 0;
        // A part argument of 0 has the part rolled from r[0]. A value above 0 is the part number
        // plus one and uses no roll, so the grade moves forward to r[0].
        const int part = c.part == 0 ? r[0] % 8 : c.part - 1;
        EXPECT_EQ(it->eType, part);
        int grade = std::min(7, (r[next++] % 100) / 10);
        int level = c.levelArg;
        // An argument of 50 skips the level roll, and the variant then follows the grade directly.
        // Up to 49 the argument gives way to the rolled band: roll 100 gives level 6, which the
        // floor below raises to 26.
        if (c.levelArg <= 49) {
            const int r2 = r[next++] % 1000;
            for (int i = 0; i <= 25; ++i)
                if (i * 40 <= r2 && r2 < (i + 1) * 40) level = 2 * (i + 1);
        }
        level = std::min(std::max(level, 26), 50);
        // The top flag replaces the grade after its roll has been used up, so the later rolls keep
        // their places.
        if (c.top) grade = 7;
        EXPECT_EQ(it->eGrade, grade);
        int variant = 0;
        // Weapons have four variants, parts 1, 2 and 4 have three, and the others have none and
        // use no roll. The highest row, 50 + 75 = 125, stays inside the fixture's 130.
        if (part == 0) variant = r[next++] % 4;
        else if (part == 1 || part == 2 || part == 4) variant = r[next++] % 3;
        EXPECT_EQ(it->nNum, level + 25 * variant) << c.levelArg;
        if (c.top) {
            for (int pos = 1; pos <= 4; ++pos) {
                if (it->optionType(pos) != 0) {
                    // Top items sit exactly on the upper bound, which a rolled option cannot
                    // reach: its largest value is the kind plus 2.999.
                    EXPECT_DOUBLE_EQ(it->optionValue(pos), static_cast<int>(it->optionType(pos)) + 3.0);
                }
            }
        }
    }
    // Unlike single draws, group draws leave story value 11 alone.
    EXPECT_EQ(store::getQuest_Story_Value(11), 0);
}

TEST_F(GachaTest, CraftUsesTheLevelRowAndCountsTheDailyQuestOnce) {
    C_ITEM* a = im->createCraftItem(0, ITEM::WEAPON, 20, 4);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->nNum, 20);
    const int kinds[4] = {1, 2, 3, 5};
    for (int pos = 1; pos <= 4; ++pos) EXPECT_EQ(a->optionType(pos), kinds[pos - 1]);
    EXPECT_EQ(a->nBasicType_3, 3);
    // Grade 7 puts the options on their upper bound and grade 0 has none. The daily value still
    // stands at 1 after these three crafts.
    C_ITEM* top = im->createCraftItem(0, ITEM::RING, 5, 7);
    for (int pos = 1; pos <= 4; ++pos) EXPECT_DOUBLE_EQ(top->optionValue(pos), static_cast<int>(top->optionType(pos)) + 3.0);
    C_ITEM* none = im->createCraftItem(0, ITEM::HELMET, 5, 0);
    EXPECT_EQ(none->nOptionType_1, 0);
    EXPECT_EQ(store::getQuest_Daily_Value(6), 1);
    // Written at once: the file holds it after a reload.
    json()->readJson(false);
    EXPECT_TRUE(json()->userDataObject().isMember(C_ITEM::recordKey(0, a->nItemNum)));
}

TEST_F(GachaTest, SavingGeneratorsRefuseOnAFullInventory) {
    const int max = dm->getInventoryMax(0);
    for (int n = 1; n <= max; ++n) {
        C_ITEM i;
        i.nItemNum = n;
        i.saveItem(0, false);
    }
    // The loop above saved its records directly, without the manager. A refused call must return
    // null without changing this count or writing a record numbered 0, which the checks after the
    // calls confirm.
    const int unique = im->getItemCountMax();
    EXPECT_EQ(im->createGachaItem(0, ITEM::GACHA_WEAPON, 0, false, false, false), nullptr);
    EXPECT_EQ(im->createGroupGachaItem(0, ITEM::GACHA_ALL, 0, 1, false, false, false, 0), nullptr);
    EXPECT_EQ(im->createCraftItem(0, ITEM::WEAPON, 5, 1), nullptr);
    EXPECT_EQ(im->composeItem(0, ITEM::WEAPON, 2, 5, 1, 5, 1), nullptr);
    EXPECT_EQ(im->wakeupItem(0, ITEM::WEAPON, 2, 0, 0, 5, 1, 3), nullptr);
    EXPECT_EQ(im->purchasePackageItem(0, 5, ITEM::WEAPON), nullptr);
    EXPECT_EQ(im->getItemCountMax(), unique);
    EXPECT_FALSE(json()->userDataObject().isMember("cha_01_item_0"));
    // Previews are never recorded and still work.
    EXPECT_NE(im->viewPackageItem(0, 5, 1), nullptr);
}

TEST_F(GachaTest, ComposeGradeColumnAndLevelOffset) {
    auto gp = filled(8, 40, "100");
    // Column 8 x 3 + 2 - 14 = 12 for three items of average grade 2.67.
    for (int r = 1; r <= 8; ++r) gp[r - 1][12] = r < 5 ? "0" : "100";
    setTable("item_compose_grade_prob", gp);
    auto cp = filled(10, 40, "0");
    for (int r = 1; r <= 10; ++r) {
        cp[r - 1][1] = std::to_string(r * 100);
        cp[r - 1][3 + 10] = std::to_string(r - 4);  // count 3, average 21 -> bonus 10 -> column 13
    }
    setTable("item_compose_prob", cp);
    const std::vector<int> r = rolls(4, 10);
    C_ITEM* it = im->composeItem(0, ITEM::GLOVE, 3, 21.0f, 2.6666667f, 22, 3);
    ASSERT_NE(it, nullptr);
    // The other grade columns hold 100 from the first row and would give grade 0, so grade 4 shows
    // that column 12 was read.
    EXPECT_EQ(it->eGrade, 4);
    const int r2 = r[1] % 1000;
    const int offset = r2 / 100 + 1 - 4;
    // Row r2 / 100 + 1 holds the offset. A roll of 250 reads row 3, which is -1, and 21 - 1 = 20
    // is raised to the floor of 22; a roll of 850 reads row 9, which is +5, and gives 26.
    EXPECT_EQ(it->nNum, std::max(21 + offset, 22));
    EXPECT_EQ(it->eType, ITEM::GLOVE);
}

TEST_F(GachaTest, ComposeLevelBonusColumns) {
    // The column is the item count plus a bonus that grows in steps of 5 with the average level:
    // 10 gives 2 + 0, 10.5 gives 2 + 5, 40 gives 2 + 15 and 55 gives 2 + 25. At 56 the bonus is
    // back to 0.
    struct Case { float avg; int column; } cases[] = {{10.0f, 2}, {10.5f, 7}, {55.0f, 27}, {56.0f, 2}, {40.0f, 17}};
    for (const Case& c : cases) {
        auto cp = filled(10, 40, "0");
        for (int r = 1; r <= 10; ++r) {
            // With 1000 in the first row any roll is covered at once, so the column alone decides
            // the result.
            cp[r - 1][1] = "1000";
            cp[r - 1][c.column] = "-100";  // only the right column pulls the level down to the floor
        }
        setTable("item_compose_prob", cp);
        C_ITEM* it = im->composeItem(0, ITEM::GLOVE, 2, c.avg, 1.0f, 0, 1);
        EXPECT_EQ(it->nNum, 1) << c.avg;
    }
    auto cp = filled(10, 40, "4");
    for (auto& r : cp) r[1] = "1000";
    setTable("item_compose_prob", cp);
    // 51 + 4 would be 55, but the level is capped at 52.
    EXPECT_EQ(im->composeItem(0, ITEM::GLOVE, 2, 51.0f, 1.0f, 0, 1)->nNum, 52);
}

TEST_F(GachaTest, WakeUpKeepsTheGivenLevelGradeAndEnhancement) {
    C_ITEM* it = im->wakeupItem(0, ITEM::GLOVE, 2, 0, 0, 14, 0, 6);
    EXPECT_EQ(it->nNum, 14);
    EXPECT_EQ(it->nEnhance, 6);
    EXPECT_EQ(it->nOptionType_1, 0);
    // Row 14 gives 14 + 10 = 24. The enhancement is stored on the item and does not scale this
    // value, unlike in the arena copy.
    EXPECT_DOUBLE_EQ(it->fBasicValue_1, 24);
}

TEST_F(GachaTest, PackagePreviewAndGrant) {
    C_ITEM* w = im->viewPackageItem(0, 10, 0);
    C_ITEM* h = im->viewPackageItem(0, 10, 1);
    // The weapon preview is the fourth variant of level 10, 10 + 3 x 25 = 85, while the second
    // preview stays on row 10.
    EXPECT_EQ(w->nNum, 85);
    EXPECT_EQ(h->nNum, 10);
    EXPECT_EQ(h->eGrade, 6);
    const int kinds[4] = {11, 10, 3, 12};
    for (int pos = 1; pos <= 4; ++pos) EXPECT_EQ(h->optionType(pos), kinds[pos - 1]);
    EXPECT_FALSE(h->isNew);
    // Previews live in the package list and stay out of both the inventory list and the saved
    // records.
    EXPECT_EQ(im->getItemCountMax(), 0);
    EXPECT_EQ(im->getPackageItemArrary().size(), 2u);
    EXPECT_FALSE(json()->userDataObject().isMember(C_ITEM::recordKey(0, h->nItemNum)));
    im->setSelectPackageItemNum(h->nUniqueNum);
    EXPECT_EQ(im->getSelectPackageItemFromNum(), h);

    eng::LogCapture::instance().clear();
    C_ITEM* odd = im->viewPackageItem(0, 10, 9);
    EXPECT_EQ(odd->eType, ITEM::NO_PART);
    EXPECT_TRUE(eng::LogCapture::instance().contains("don't create item!!!"));

    const int story = store::getQuest_Story_Value(11);
    for (int p = 0; p < 5; ++p) {
        C_ITEM* g = im->purchasePackageItem(0, 15, static_cast<ITEM::E_ITEM_TYPE>(p));
        EXPECT_EQ(g->eGrade, 4);
        EXPECT_EQ(g->nNum, 15);
        EXPECT_TRUE(g->isNew);
        for (int pos = 1; pos <= 4; ++pos) EXPECT_NE(g->optionType(pos), 0);
    }
    EXPECT_EQ(store::getQuest_Story_Value(11), story + 5);
    EXPECT_EQ(im->getItemCountMax(), 5);
}

TEST_F(GachaTest, ArenaCopyScalesByEnhancement) {
    auto up = filled(22, 9, "0");
    // Index 3 is the row for enhancement 3. Column 4 raises the weapon by 50 percent and column 8
    // the helmet by 20.
    up[3][4] = "50";
    up[3][8] = "20";
    setTable("item_upgrade_value", up);
    C_ITEM* w = im->createPvpItem(ITEM::WEAPON, 30, 4, 3, 10, 20, 30, 40, 50, 60);
    // Basic values 1 to 3 of a weapon are scaled, the first being (30 + 10) x 1.5 = 60. Option
    // values stay as passed, and their backups hold them divided by the factor, such as 30 / 1.5 =
    // 20. Position 4 is left out of both.
    for (int pos = 1; pos <= 3; ++pos) {
        EXPECT_DOUBLE_EQ(w->basicValue(pos), (30 + 10 * pos) * 1.5);
        EXPECT_DOUBLE_EQ(w->optionValue(pos), 10.0 * pos);
        EXPECT_DOUBLE_EQ(w->optionBackup(pos), 10.0 * pos / 1.5);
    }
    EXPECT_DOUBLE_EQ(w->fBasicValue_4, 70);
    EXPECT_DOUBLE_EQ(w->fOptionValueBackup_4, 40);
    EXPECT_TRUE(w->isEquipment);
    EXPECT_FALSE(w->isNew);
    C_ITEM* h = im->createPvpItem(ITEM::HELMET, 10, 2, 3, 10, 20, 30, 40, 0, 0);
    // For the helmet the second basic value is scaled and the first is not. The factor is a float,
    // and 1.2f widened to double differs from 1.2 by more than EXPECT_DOUBLE_EQ allows, so the
    // cast is needed; 1.5 is exact in both types.
    EXPECT_DOUBLE_EQ(h->fBasicValue_2, 30 * static_cast<double>(1.2f));
    EXPECT_DOUBLE_EQ(h->fBasicValue_1, 20);
    EXPECT_DOUBLE_EQ(h->fOptionValueBackup_2, 20 / static_cast<double>(1.2f));
    EXPECT_EQ(h->nOptionType_3, 0);
    EXPECT_EQ(im->getPvpItem(ITEM::HELMET), h);
    EXPECT_DOUBLE_EQ(w->fRefineStoneValue, 0.0);
}

}  // namespace
}  // namespace items_test
