// Hero stat totals from the level row plus item and rune sums (through a fake of the item and
// rune managers), spent points, collection marks, pets, skins and the guild level.
#include <map>

#include "tests/state/StoreFixture.h"

using namespace state_test;
using DM = C_DATA_MANAGER;

namespace {

// 0.01f widened to double is about 0.00999999978, not 0.01. EXPECT_DOUBLE_EQ allows only a few
// units in the last place, so expected values built with a plain 0.01 would fail.
const double kPct = static_cast<double>(0.01f);

// Sums of the equipped items and runes, by stat kind, and which loads the store asked for.
struct FakeGear : C_DATA_MANAGER_HOOKS {
    std::map<int, double> item, basic, option;
    std::vector<int> loads;
    void loadItemData(int hero) override { loads.push_back(hero); }
    // A kind that was not set gives 0. The count() test comes first because operator[] alone would
    // insert an entry for each kind asked about.
    double getEquipmentStatPoint(int k) override { return item.count(k) ? item[k] : 0; }
    double getEquipmentBasicStatPoint(int k) override { return basic.count(k) ? basic[k] : 0; }
    double getEquipmentOptionStatPoint(int k) override { return option.count(k) ? option[k] : 0; }
};

class HeroStatsTest : public StoreFixture {
protected:
    // The level is written and the hooks are set before initDataAll(), so that the load already
    // sees level 10 and asks this fake for gear sums.
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        json()->setIntegerForKey("character_01_level", kLevel, true);
        dm->setHooks(&gear);
        dm->initDataAll();
    }
    // The gear is a member of the fixture and dies with it, so the store has to let go of the
    // pointer first.
    void TearDown() override {
        dm->setHooks(nullptr);
        StoreFixture::TearDown();
    }
    double lv(int column) { return dm->getXmlGameDouble("level", kLevel, column); }
    // Marks count from 1 and their bonuses start at column 3, so coll(5, 2) reads row 5, column 4.
    double coll(int s, int k) { return dm->getXmlGameDouble("collection", s, k + 2); }
    // Totals do not follow a change of gear by themselves; a test calls this after its changes and
    // before it reads hero 0's figures.
    void recalc() { dm->setStateAll(0); }
    static constexpr int kLevel = 10;
    FakeGear gear;
};

// With no gear, points, pets or skins, each total must equal one cell of the level row. Crit
// damage and magic penetration both start from column 8. The four figures after the loop take
// nothing from the row and start at 0.
TEST_F(HeroStatsTest, BareHeroStandsOnItsLevelRow) {
    struct Case {
        const char* name;
        double (DM::*get)(int) const;
        int column;
    };
    const std::vector<Case> cases = {
        {"hp", &DM::getHp, 13},           {"min attack", &DM::getATK_Min, 4}, {"max attack", &DM::getATK_Max, 5},
        {"magic", &DM::getMAGIC, 6},      {"defence", &DM::getDEF, 14},       {"accuracy", &DM::getACC, 11},
        {"dodge", &DM::getDOD, 16},       {"crit", &DM::getCRTP, 7},          {"crit damage", &DM::getCrtDmg, 8},
        {"pen", &DM::getPEN, 9},          {"magic pen", &DM::getPEN_Magic, 8}, {"magic def", &DM::getMagicDEF, 15},
        {"resistance", &DM::getEffectResistance, 21}, {"crit res", &DM::getCRTP_DEF, 17},
        {"crit dmg res", &DM::getCrtDmg_DEF, 18},     {"hp regen", &DM::getHP_RES, 19},
    };
    recalc();
    for (const Case& c : cases) EXPECT_DOUBLE_EQ((dm->*c.get)(0), lv(c.column)) << c.name;
    EXPECT_DOUBLE_EQ(dm->getDIE(0), 0);
    EXPECT_DOUBLE_EQ(dm->getMP_RES(0), 0);
    EXPECT_DOUBLE_EQ(dm->getMp(0), 0);
    EXPECT_DOUBLE_EQ(dm->getATK_FIRE(0), 0);
}

TEST_F(HeroStatsTest, ItemAndRuneSumsAddAndRuneOptionsMultiply) {
    // The same kind acts differently by source. Kind 1 as an item or basic rune line adds 20 and 5
    // to min attack, but as a rune option its 50 multiplies the sum by about 1.5. Kind 11 as an
    // option stays flat, so defence gains 7 + 3.
    gear.item = {{10, 500}, {1, 20}, {11, 7}, {9, 2}};
    gear.basic = {{10, 100}, {1, 5}, {19, 3}, {23, 4}};
    gear.option = {{22, 10}, {1, 50}, {11, 3}, {19, 2}, {17, 1.5}, {23, 6}};
    recalc();
    EXPECT_DOUBLE_EQ(dm->getHp(0), (lv(13) + 500 + 100) * (1 + 10 * kPct));
    EXPECT_DOUBLE_EQ(dm->getATK_Min(0), (lv(4) + 20 + 5) * (1 + 50 * kPct));
    EXPECT_DOUBLE_EQ(dm->getDEF(0), lv(14) + 7 + 3);
    EXPECT_DOUBLE_EQ(dm->getDIE(0), 2);
    EXPECT_DOUBLE_EQ(dm->getDIE_DEF(0), 1.5);
    // Percent kinds are summed over basic and option lines, 3 + 2 here. The hp percent further
    // down still reads 10 although it has already been applied to hp.
    EXPECT_DOUBLE_EQ(dm->getAtkPer(0), 3 + 2);
    EXPECT_DOUBLE_EQ(dm->getGoldInc(0), 4 + 6);
    EXPECT_DOUBLE_EQ(dm->getHpPer(0), 10);
    // The managers were asked for this hero's items, then the runes.
    EXPECT_EQ(gear.loads.back(), 0);
}

// Each case measures the total before and after three points in one slot. Slot 1 feeds two totals,
// so its three points are worth 450 hp and about 0.24 defence; slot 0 likewise raises both ends of
// the attack range.
TEST_F(HeroStatsTest, StatPointsUseTheirSlotFactors) {
    struct Case {
        const char* name;
        int slot;
        double (DM::*get)(int) const;
        double perPoint;
    };
    const std::vector<Case> cases = {
        {"hp", 1, &DM::getHp, 150},
        {"defence", 1, &DM::getDEF, static_cast<double>(0.08f)},
        {"min attack", 0, &DM::getATK_Min, 6},
        {"max attack", 0, &DM::getATK_Max, 9},
        {"magic", 3, &DM::getMAGIC, 8},
        {"accuracy", 2, &DM::getACC, static_cast<double>(0.1f)},
        {"instant kill", 4, &DM::getDIE, static_cast<double>(0.0015f)},
        {"crit", 5, &DM::getCRTP, static_cast<double>(0.08f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recalc();
        const double before = (dm->*c.get)(0);
        // The balance goes in through the store and a reload, which overwrites whatever the
        // previous case's reset handed back.
        json()->setIntegerForKey("character_01_statpoint", 3, false);
        dm->initDataAll();
        dm->addCharacterStat(0, c.slot, 3);
        recalc();
        // The difference of two large totals loses low digits, so a small tolerance replaces the
        // exact comparison.
        EXPECT_NEAR((dm->*c.get)(0) - before, 3 * c.perPoint, 1e-9);
        // Puts the slot back to 0, so the next case starts from an unspent hero.
        dm->resetAllCharacterStatPoint(0);
    }
}

TEST_F(HeroStatsTest, GuildLevelIsFlatOnSixStatsAndAPercentElsewhere) {
    recalc();
    // The figures are taken before the guild level is set, since the checks below compare against
    // them and not against the table.
    const double def = dm->getDEF(0), acc = dm->getACC(0), dod = dm->getDOD(0), crt = dm->getCRTP(0),
                 pen = dm->getPEN(0), mpen = dm->getPEN_Magic(0), dmg = dm->getCrtDmg(0), magic = dm->getMAGIC(0);
    dm->setGuildLevel(5);
    recalc();
    for (auto [got, was] : std::vector<std::pair<double, double>>{
             {dm->getDEF(0), def}, {dm->getACC(0), acc}, {dm->getDOD(0), dod}, {dm->getCRTP(0), crt},
             {dm->getPEN(0), pen}, {dm->getPEN_Magic(0), mpen}})
        EXPECT_DOUBLE_EQ(got, was + 5);
    // Crit damage takes neither the flat nor the percent form, while level 5 multiplies hp by
    // about 1.05.
    EXPECT_DOUBLE_EQ(dm->getCrtDmg(0), dmg);
    EXPECT_DOUBLE_EQ(dm->getHp(0), lv(13) * (1 + 5 * kPct));
    // Without skin 4 the guild level leaves magic attack alone; with it, both percents apply.
    EXPECT_DOUBLE_EQ(dm->getMAGIC(0), magic);
    dm->setPurchaseSkinIsPayment(0, 4, true);
    recalc();
    // Skin indexes count from 0 and table rows from 1, so skin 4 is row 5.
    const double skin4 = dm->getXmlGameDouble("pay_costume_info", 5, 14);
    // The two percents are added inside one factor and not multiplied with each other: 10 and 5
    // would give 1.15, not 1.155.
    EXPECT_DOUBLE_EQ(dm->getMAGIC(0), lv(6) * (1 + skin4 * kPct + 5 * kPct));
}

TEST_F(HeroStatsTest, SkinsMultiplyOnlyWhenOwnedAndOnlyForTheirHero) {
    const double skin5 = dm->getXmlGameDouble("pay_costume_info", 6, 14);
    // Hero 1 owns the skin first, and hero 0's defence must stay on its level row until hero 0
    // owns it too.
    dm->setPurchaseSkinIsPayment(1, 5, true);
    recalc();
    EXPECT_DOUBLE_EQ(dm->getDEF(0), lv(14));
    dm->setPurchaseSkinIsPayment(0, 5, true);
    recalc();
    EXPECT_DOUBLE_EQ(dm->getDEF(0), lv(14) * (1 + skin5 * kPct));
}

TEST_F(HeroStatsTest, CollectionMarksAddTheirRowsStatBonus) {
    // Two marks in row 5 show that bonuses within a row add up; rows 4 and 19 show that each row
    // feeds its own stat.
    dm->achieveCollection(5, 1);
    dm->achieveCollection(5, 2);
    dm->achieveCollection(4, 3);
    dm->achieveCollection(19, 1);
    recalc();
    EXPECT_FLOAT_EQ(dm->getAchieveCollectionBonusStatStageTotal(5), static_cast<float>(coll(5, 1) + coll(5, 2)));
    // The collection sum passes through float, so the totals are compared with a tolerance of
    // 1e-5.
    EXPECT_NEAR(dm->getCrtDmg(0), lv(8) + coll(5, 1) + coll(5, 2), 1e-5);
    EXPECT_NEAR(dm->getCRTP(0), lv(7) + coll(4, 3), 1e-5);
    EXPECT_NEAR(dm->getAtkPer(0), coll(19, 1), 1e-5);
    // The marks count from the first load of a launch, before their own step in the order.
    reload();
    // The hooks are set again after the reload, and recalc() is left out on purpose: the load
    // alone must bring the marks into the totals.
    dm->setHooks(&gear);
    dm->initDataAll();
    EXPECT_NEAR(dm->getCrtDmg(0), lv(8) + coll(5, 1) + coll(5, 2), 1e-5);
}

TEST_F(HeroStatsTest, AccompanyingPetsAddByKind) {
    // This key counts pets from 0, so pet_level_02 is pet 2, whose table row is 3. Its value is
    // column 14 plus column 15 times the level, here 3.
    json()->setIntegerForKey("pet_level_02", 3, false);
    dm->initDataAll();
    const double pet2 = dm->getPetAddStatValue(2);
    EXPECT_DOUBLE_EQ(pet2, dm->getXmlGameDouble("pet", 3, 14) + dm->getXmlGameDouble("pet", 3, 15) * 3);
    dm->setPetSelectBtn(2, true, false);   // kind 1: flat on defence
    dm->setPetSelectBtn(5, true, false);   // kind 4: flat on accuracy
    dm->setPetSelectBtn(16, true, false);  // in no kind
    recalc();
    EXPECT_DOUBLE_EQ(dm->getPetSelectAddStatValue(1), pet2);
    EXPECT_DOUBLE_EQ(dm->getDEF(0), lv(14) + pet2);
    EXPECT_DOUBLE_EQ(dm->getACC(0), lv(11) + dm->getPetAddStatValue(5));
    // Pet 16 is picked but belongs to no kind, so it must not turn up under kind 5.
    EXPECT_DOUBLE_EQ(dm->getPetSelectAddStatValue(5), 0);
}

// The best is compared with the power as it stood when a calculation began. The second recalc()
// raises the power but records only the first one as best; it takes a third, with nothing changed,
// for the best to catch up.
TEST_F(HeroStatsTest, AttackPowerBestsRiseFromThePreviousCalculation) {
    recalc();
    const double first = dm->getAttackPower(0);
    EXPECT_GT(first, 0);
    gear.item = {{10, 5000}, {1, 300}, {2, 300}};
    recalc();  // the totals changed; the best is still the earlier power
    EXPECT_GT(dm->getAttackPower(0), first);
    EXPECT_DOUBLE_EQ(dm->getAttackPowerMax(0), first);
    recalc();
    EXPECT_DOUBLE_EQ(dm->getAttackPowerMax(0), dm->getAttackPower(0));
    EXPECT_DOUBLE_EQ(dm->getAttackPowerMaxTop(), dm->getAttackPower(0));
    double sum = 0;
    // The all-hero figure is checked as the sum over heroes 0 to 4, whereas the top figure above
    // it equals hero 0's power alone.
    for (int h = 0; h < 5; ++h) sum += dm->getAttackPower(h);
    EXPECT_DOUBLE_EQ(dm->getAttackPowerMaxAll(), sum);
}

}  // namespace
