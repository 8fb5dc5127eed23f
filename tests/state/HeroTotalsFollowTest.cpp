// The current hero's totals (what the game uploads as its arena copy) follow every change of a
// figure the Hero screen shows, without a screen recounting them: each change is marked once,
// and the next look recounts.
#include <functional>
#include <string>
#include <vector>

#include "state/C_HERO_TOTALS.h"
#include "tests/state/FakeLinks.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Adds a count of how often the store reports that the totals need recounting.
struct CountingLink : FakeServerLink {
    int due = 0;
    void onHeroTotalsDue() override { ++due; }
};

class HeroTotalsFollowTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        dm->setServerLink(&link);
        // Gives hero 0 a first set of totals, so the cases have a figure to compare against.
        dm->setStateFromMemory(0);
    }
    // The link is a member of this fixture, so the store must drop it before the fixture goes
    // away.
    void TearDown() override {
        dm->setServerLink(nullptr);
        StoreFixture::TearDown();
    }
    // Reads the totals as they stand and triggers no recount, which is what lets a test see the
    // old figure after a change.
    double total(const char* name) { return C_HERO_TOTALS::of(*dm, 0)[name].asDouble(); }
    CountingLink link;
};

TEST_F(HeroTotalsFollowTest, EachChangeOfAFigureTheHeroScreenShowsIsCountedOnTheNextLook) {
    struct Case {
        const char* name;
        std::function<void(C_DATA_MANAGER*)> change;
        const char* total;  // a total the change raises
    };
    // The cases run in order on one store and build on each other: the pet is levelled after it
    // was picked, so its new level shows in hp.
    const std::vector<Case> cases = {
        {"a level-up", [](C_DATA_MANAGER* d) { d->AddExp(0, 1e6); }, "hp"},
        {"points spent",
         [](C_DATA_MANAGER* d) {
             // Two calls touch the stat, yet the test expects a single mark for the pair.
             d->addCharacterStat(0, 0, 3);
             d->saveCharacterStat(0, 0, true);
         },
         "atk_max"},
        {"a pet picked", [](C_DATA_MANAGER* d) { d->setPetSelectBtn(0, true, true); }, "hp"},
        {"that pet levelled", [](C_DATA_MANAGER* d) { d->upgradePetLv(0, 5); }, "hp"},
        {"a skin bought", [](C_DATA_MANAGER* d) { d->setPurchaseSkinIsPayment(0, 0, true); }, "hp"},
        {"the guild's level", [](C_DATA_MANAGER* d) { d->setGuildLevel(5); }, "hp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double before = total(c.total);
        // Clears the marks left by set-up or by the previous case, so the count below belongs to
        // this change alone.
        link.due = 0;
        c.change(dm);
        EXPECT_EQ(link.due, 1) << "marked once, however many members the change wrote";
        EXPECT_DOUBLE_EQ(total(c.total), before) << "not recounted until looked at";
        dm->recountTotalsIfDue();
        EXPECT_GT(total(c.total), before);
        // A second look finds nothing due.
        const Json::Value now = C_HERO_TOTALS::of(*dm, 0);
        // The full set of totals is compared, not just the one figure, so a needless second
        // recount that altered another member would show.
        dm->recountTotalsIfDue();
        EXPECT_EQ(C_HERO_TOTALS::of(*dm, 0), now);
    }
}

TEST_F(HeroTotalsFollowTest, OnlyTheMembersTheTotalsAreMadeOfMarkThem) {
    struct Case {
        const char* key;
        bool reads;
    };
    // Stored keys are matched by their whole shape, not by prefix: character_01_level counts but
    // character_01_exp does not, and the bare prefix character_ must be refused too. Unspent
    // points do not count, since only spent ones reach a total.
    const Case cases[] = {
        {"character_01_level", true},       {"character_03_stat_05", true},  {"character_00_equip_07", true},
        {"cha_01_item_12", true},           {"cha_01_stone_3", true},        {"pet_level_04", true},
        {"pet_select_btn_11", true},        {"skin_01_payment_02", true},    {"guild_level", true},
        {"achieve_collection_stage03_02", true},
        {"character_01_exp", false},        {"character_01_statpoint", false}, {"character_01_skill_level_02", false},
        {"cha_01_attack_power_max", false}, {"gold", false},                 {"dia", false},
        {"cha_01_inventory_max", false},    {"character_", false},
    };
    for (const Case& c : cases) EXPECT_EQ(C_HERO_TOTALS::readsKey(c.key), c.reads) << c.key;

    link.due = 0;
    dm->addGold(100, false);
    // A best is raised by the calculation itself, so a mark here would make every recount that
    // sets a new best call for another.
    dm->setAttackPowerMaxTop(1e9);
    EXPECT_EQ(link.due, 0);
}

}  // namespace
