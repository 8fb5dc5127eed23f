// Construction, first-load defaults, load-time rules, language and font tables, game mode and
// the reload's fixed order through the item, rune and stat hooks.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/PlatformRecorder.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;
using TA = C_DATA_MANAGER_TestAccess;

namespace {

// Each test starts with dm already loaded once from an empty save, because the fixture's SetUp
// runs initDataAll.
class StoreCoreTest : public StoreFixture {};

TEST_F(StoreCoreTest, GetInstanceIsNullBeforeInit) {
    // The fixture has already made a store, so it must be released before getInstance can be null.
    C_DATA_MANAGER::release();
    EXPECT_EQ(C_DATA_MANAGER::getInstance(), nullptr);
    C_DATA_MANAGER* a = C_DATA_MANAGER::init();
    EXPECT_EQ(C_DATA_MANAGER::init(), a);
    EXPECT_EQ(C_DATA_MANAGER::getInstance(), a);
}

// Members as the constructor leaves them, with no initDataAll. Some differ from a first load of an
// empty save: game speed is 1.0 here and 0.0 there, the selected pet -1 here and 0 there.
TEST_F(StoreCoreTest, ConstructionDefaultsBeforeAnyLoad) {
    C_DATA_MANAGER::release();
    // dm was taken before the release, so the checks go through the new pointer.
    C_DATA_MANAGER* d = C_DATA_MANAGER::init();
    EXPECT_EQ(d->getLangType(), 2);
    EXPECT_FLOAT_EQ(d->getGameSpeed(), 1.0f);
    EXPECT_EQ(d->getInGameWaveLeftNum(), 1);
    EXPECT_EQ(d->getInGameWaveRightNum(), 1);
    EXPECT_EQ(d->getAttendanceRemainingTime(), 86400);
    EXPECT_EQ(d->getBossDifficulty(), 1);
    EXPECT_EQ(d->getBossWeekDifficulty(3), 1);
    EXPECT_EQ(d->getServerListLatestNumber(), 1);
    EXPECT_FLOAT_EQ(d->getSwingGagePoint(), 1.0f);
    EXPECT_EQ(TA::stageInfinityNum(d), 1);
    EXPECT_EQ(TA::selectedPet(d), -1);
    EXPECT_EQ(TA::princessLv(d, 0), 1);
    EXPECT_EQ(TA::angelLv(d, 21), 1);
    // The constructor's last font size is 16, although the language is already 2; setting language
    // 2 through setLangType gives 15.
    EXPECT_EQ(d->getFontSize()[5], 16.0f);
}

TEST_F(StoreCoreTest, FirstLoadOfAnEmptySave) {
    // No keys at all (before first-run defaults are written).
    EXPECT_EQ(dm->getLangType(), 2);
    // The load lifts an absent capacity to its floor, 150 for each of the five inventories and 50
    // for stones.
    for (int h = 0; h < 5; ++h) EXPECT_EQ(dm->getInventoryMax(h), 150) << h;
    EXPECT_EQ(dm->getStoneInventoryMax(), 50);
    // An absent level loads as 1, not 0, in all seven families of 22.
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(TA::artifactLv(dm, i), 1);
        EXPECT_EQ(TA::princessLv(dm, i), 1);
        EXPECT_EQ(TA::manageLv(dm, i), 1);
        EXPECT_EQ(TA::devilLv(dm, i), 1);
        EXPECT_EQ(TA::angelLv(dm, i), 1);
        EXPECT_EQ(TA::costumeLv(dm, i), 1);
        EXPECT_EQ(TA::purchaseCostumeLv(dm, i), 1);
    }
    for (int n = 0; n < 5; ++n) EXPECT_EQ(dm->getBossWeekDifficulty(n), 1);
    for (int g = 0; g < 3; ++g) EXPECT_EQ(dm->getBossGuildDifficulty(g), 1);
    EXPECT_EQ(TA::stageInfinityNum(dm), 1);
    EXPECT_EQ(TA::selectedPet(dm), 0);  // the load replaces the construction's -1
    EXPECT_STREQ(dm->getUUID(), "Default");
    EXPECT_STREQ(dm->getBackupCode(), "Default");
    EXPECT_EQ(dm->getUserName(), "Default");
    EXPECT_EQ(dm->getChattingBlockListTotalCount(), 0);
    EXPECT_FALSE(dm->getIsDamageLog());
    EXPECT_FLOAT_EQ(dm->getGameSpeed(), 0.0f);  // a missing key is 0.0 until first-run defaults exist
}

// Stores one value under one key, restarts, and reads what the load made of it. Later cases run
// over the file the earlier ones left, so a key keeps its last stored value until a case replaces
// it.
TEST_F(StoreCoreTest, LoadRulesRepairLowValues) {
    struct Case {
        const char* key;
        int stored;
        // The reader takes the store as a parameter because reload replaces dm; a pointer captured
        // when the table is built would be out of date.
        std::function<int(C_DATA_MANAGER*)> read;
        int expected;
    };
    // Most rules clamp to the nearest bound: a stage number of 41 becomes 40, a week difficulty of
    // 99 becomes 9. The language does not: both 0 and 10 fall back to 2, while 9 is kept.
    // Inventory keys count heroes from one, so cha_03 is read with index 2.
    const std::vector<Case> cases = {
        {"cha_03_inventory_max", 120, [](C_DATA_MANAGER* d) { return d->getInventoryMax(2); }, 150},
        {"cha_03_inventory_max", 150, [](C_DATA_MANAGER* d) { return d->getInventoryMax(2); }, 150},
        {"cha_03_inventory_max", 151, [](C_DATA_MANAGER* d) { return d->getInventoryMax(2); }, 151},
        {"stone_inventory_max", 49, [](C_DATA_MANAGER* d) { return d->getStoneInventoryMax(); }, 50},
        {"stone_inventory_max", 50, [](C_DATA_MANAGER* d) { return d->getStoneInventoryMax(); }, 50},
        {"stone_inventory_max", 77, [](C_DATA_MANAGER* d) { return d->getStoneInventoryMax(); }, 77},
        {"artifact_level_05", 0, [](C_DATA_MANAGER* d) { return TA::artifactLv(d, 5); }, 1},
        {"artifact_level_05", 42, [](C_DATA_MANAGER* d) { return TA::artifactLv(d, 5); }, 42},
        {"costume_level_21", -3, [](C_DATA_MANAGER* d) { return TA::costumeLv(d, 21); }, 1},
        {"boss_week_difficulty_02", 0, [](C_DATA_MANAGER* d) { return d->getBossWeekDifficulty(2); }, 1},
        {"boss_week_difficulty_02", 9, [](C_DATA_MANAGER* d) { return d->getBossWeekDifficulty(2); }, 9},
        {"boss_guild_difficulty_01", -1, [](C_DATA_MANAGER* d) { return d->getBossGuildDifficulty(1); }, 1},
        {"stage_infinity_num", 0, [](C_DATA_MANAGER* d) { return TA::stageInfinityNum(d); }, 1},
        {"potion_ea_03", -4, [](C_DATA_MANAGER* d) { return TA::potionEa(d, 3); }, 0},
        {"languagetype", 0, [](C_DATA_MANAGER* d) { return d->getLangType(); }, 2},
        {"languagetype", 10, [](C_DATA_MANAGER* d) { return d->getLangType(); }, 2},
        {"languagetype", 9, [](C_DATA_MANAGER* d) { return d->getLangType(); }, 9},
        // Numbers that index a table, an array or the stage list's circles stay in their range.
        {"stage_01_stage_clear_latest_num", -5, [](C_DATA_MANAGER* d) { return d->getStageClearLatestNum(1); }, 0},
        {"stage_01_stage_clear_latest_num", 41, [](C_DATA_MANAGER* d) { return d->getStageClearLatestNum(1); }, 40},
        {"stage_01_stage_clear_latest_num", 40, [](C_DATA_MANAGER* d) { return d->getStageClearLatestNum(1); }, 40},
        {"stage_difficulty_04", -1, [](C_DATA_MANAGER* d) { return d->getStageDifficulty(4); }, 0},
        {"stage_difficulty_04", 7, [](C_DATA_MANAGER* d) { return d->getStageDifficulty(4); }, 3},
        {"boss_week_difficulty_02", 99, [](C_DATA_MANAGER* d) { return d->getBossWeekDifficulty(2); }, 9},
        {"boss_week_difficulty_02", -2, [](C_DATA_MANAGER* d) { return d->getBossWeekDifficulty(2); }, 1},
        {"selected_pet_number", 21, [](C_DATA_MANAGER* d) { return d->getPetSelectedNum(); }, 20},
        {"selected_pet_number", -9, [](C_DATA_MANAGER* d) { return d->getPetSelectedNum(); }, -1},
        {"character_type", 7, [](C_DATA_MANAGER* d) { return d->getCharacterType(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // The last argument flushes to disk; without it the reload would drop the value along with
        // the save store.
        json()->setIntegerForKey(c.key, c.stored, true);
        reload();
        EXPECT_EQ(c.read(dm), c.expected);
    }
    // A language repaired in memory is not written back.
    EXPECT_EQ(json()->getIntegerForKey("languagetype"), 9);
    // An index out of range is said once, naming its key.
    eng::LogCapture::instance().clear();
    // The capture is cleared first, so the count covers only this reload and not the out-of-range
    // cases above.
    json()->setIntegerForKey("stage_03_stage_clear_latest_num", -7, true);
    reload();
    int said = 0;
    // Adds 1 for each log line holding the full message, so a repeated warning would give 2 and
    // fail.
    for (const std::string& l : eng::LogCapture::instance().lines())
        said += l.find("stage_03_stage_clear_latest_num = -7 is outside 0..40") != std::string::npos;
    EXPECT_EQ(said, 1);
}

// The two key families number heroes differently. character_01 is the second hero in an equip key,
// read at [1][0], but the first hero in a stat key, read at [0][5].
TEST_F(StoreCoreTest, EquipmentSlotsCountHeroesFromZeroStatsFromOne) {
    json()->setIntegerForKey("character_00_equip_05", 31, false);
    json()->setIntegerForKey("character_01_stat_05", 7, false);
    // Only the last write flushes, and it carries the two before it into the file.
    json()->setIntegerForKey("character_01_equip_00", 12, true);
    reload();
    EXPECT_EQ(TA::equip(dm, 0, 5), 31);
    EXPECT_EQ(TA::stat(dm, 0, 5), 7);
    EXPECT_EQ(TA::equip(dm, 1, 0), 12);
}

// Stage and sub-stage numbers in these keys count from zero and match the array indexes directly:
// stage_22_clear_star_040 lands in [22][40].
TEST_F(StoreCoreTest, StageRecordsAndCollectionFamilies) {
    json()->setIntegerForKey("stage_22_clear_star_040", 3, false);
    json()->setBoolForKey("stage_00_star_mission_03_000", true, false);
    json()->setBoolForKey("achieve_collection_stage22_05", true, true);
    reload();
    EXPECT_EQ(TA::stageStar(dm, 22, 40), 3);
    EXPECT_TRUE(TA::stageMission3(dm, 0, 0));
    EXPECT_TRUE(TA::achieve(dm, 22, 5));
    // The neighbouring row stays false, which shows that the stage number in the key is not
    // shifted by one.
    EXPECT_FALSE(TA::achieve(dm, 21, 5));
}

// Each language picks six sizes and six horizontal scales, matched by position. Changing the
// language swaps both tables at once, with no reload.
TEST_F(StoreCoreTest, FontTablesFollowTheLanguage) {
    struct Case {
        int lang;
        std::array<float, 6> sizes, scales;
    };
    const std::vector<Case> cases = {
        {1, {4, 5, 7, 9, 12, 16}, {1, 1, 1, 1, 1, 1}},
        {2, {4, 5, 7, 8, 11, 15}, {1.0f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}},
        {3, {4, 5, 7, 8, 11, 15}, {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}},
        {6, {4, 5, 6.5f, 8.5f, 11, 15}, {0.9f, 0.9f, 0.85f, 0.85f, 0.8f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        dm->setLangType(static_cast<NAMEINFO::E_LANGUAGE>(c.lang));
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(dm->getFontSize()[i], c.sizes[i]);
            EXPECT_FLOAT_EQ(dm->getFontScaleX()[i], c.scales[i]);
        }
    }
    // The loop ends on language 6, so this is the font of that language.
    EXPECT_STREQ(dm->getFontList(), "fonts/KaiGenGothicKR-Bold.ttf");
    dm->setLangType(NAMEINFO::E_LANGUAGE_KOREAN);
    EXPECT_STREQ(dm->getFontList(), "fonts/NanumBarunGothicBold.ttf");
    dm->setLangType(NAMEINFO::E_LANGUAGE_FRENCH);
    EXPECT_STREQ(dm->getFontList(), "fonts/KaiGenGothicKR.ttf");
}

// Setting language 4 changes the language number but leaves the sizes and scales alone, so the 15
// and 0.9 read here are the ones English put in place. The result therefore depends on the
// language set before it.
TEST_F(StoreCoreTest, LanguageFourKeepsTheTableOfTheLanguageBefore) {
    dm->setLangType(NAMEINFO::E_LANGUAGE_ENGLISH);
    dm->setLangType(NAMEINFO::E_LANGUAGE_CHINESE_SIMPLIFIED);
    EXPECT_EQ(dm->getLangType(), 4);
    EXPECT_FLOAT_EQ(dm->getFontSize()[5], 15.0f);
    EXPECT_FLOAT_EQ(dm->getFontScaleX()[1], 0.9f);
}

// The mode follows the setting at once, without a reload. The fixture resets setting overrides
// before and after each test, so the value set here does not reach the next one.
TEST_F(StoreCoreTest, GameModeIsASettingThatDefaultsToTwo) {
    EXPECT_EQ(dm->getGameMode(), 2);
    C_SETTINGS::init()->set("game_mode", "1");
    EXPECT_EQ(dm->getGameMode(), 1);
    C_SETTINGS::init()->set("game_mode", "2");
    EXPECT_EQ(dm->getGameMode(), 2);
}

// The f suffix matters: 1.0141 has no exact binary form, so the double literal would not equal the
// float value.
TEST_F(StoreCoreTest, GameVersion) { EXPECT_EQ(dm->getGameVersion(), 1.0141f); }

// Records what the reload asks of the item and rune managers and the stat rules.
struct RecordingHooks : C_DATA_MANAGER_HOOKS {
    // One list for all three steps, so the order between items, runes and stats can be compared as
    // well as the order of heroes.
    std::vector<std::string> calls;
    C_POWER_INPUT input;
    void loadItemData(int hero) override { calls.push_back("items " + std::to_string(hero)); }
    void loadStoneData() override { calls.push_back("runes"); }
    void calcHeroStats(int hero) override { calls.push_back("stats " + std::to_string(hero)); }
    // Only hero 1 gets the prepared sums; the others get an empty input, which makes hero 0 the
    // baseline for the power comparison.
    C_POWER_INPUT getPowerInput(int hero) override { return hero == 1 ? input : C_POWER_INPUT{}; }
};

TEST_F(StoreCoreTest, ReloadRunsItemRuneAndStatStepsForThreeHeroesInOrder) {
    RecordingHooks hooks;
    hooks.input.HP = 3000;
    // The fixture's own load ran before the hooks were set, so the list holds the calls of the
    // next initDataAll alone.
    dm->setHooks(&hooks);
    dm->initDataAll();
    // Each hero finishes items, runes and stats before the next hero begins, and the rune step
    // runs again for each of them.
    const std::vector<std::string> expected = {"items 0", "runes", "stats 0", "items 1", "runes",
                                               "stats 1", "items 2", "runes", "stats 2"};
    EXPECT_EQ(hooks.calls, expected);
    // The hooks' sums add to the store's own totals (both heroes stand on the same level row).
    EXPECT_NEAR(dm->getAttackPower(1) - dm->getAttackPower(0), 10.0, 1e-9);  // 3000 / 300
    EXPECT_GE(dm->getAttackPower(0), 0.0);
    // hooks lives on this test's stack, so the store must let go of the pointer before the test
    // returns.
    dm->setHooks(nullptr);
}

// Checks the power sum term by term: life, attack with defence, then critical and element parts on
// top. The function is static and takes all its input from the argument, so no loaded hero is
// involved.
TEST_F(StoreCoreTest, CombatPowerFormula) {
    // The factor is the float 0.01 widened to double. A plain 0.01 differs from it by more than
    // EXPECT_DOUBLE_EQ allows, and the expected values would no longer match.
    const double c = static_cast<double>(0.01f);
    struct Case {
        const char* name;
        C_POWER_INPUT in;
        double expected;
    };
    C_POWER_INPUT hp;
    hp.HP = 600;
    hp.MP = 300;
    hp.Weight = 100;
    C_POWER_INPUT atk;
    atk.ATK_Min = 10;
    atk.ATK_Max = 20;
    atk.MAGIC = 30;
    atk.ACC = 50;
    atk.DEF = 40;
    atk.MagicDEF = 60;
    // Starts from the attack input, so the expected value is the earlier case plus the critical
    // and element terms.
    C_POWER_INPUT crit = atk;
    crit.CRTP = 25;
    crit.CrtDmg = 150;
    crit.ATK_FIRE = 10;
    crit.ATK_DARK = 5;
    const double b = 20;
    // In round numbers, life is (600 + 300 + 1200) / 300 = 7. Attack is 20 * 50 * 0.01 = 10, and
    // defence adds 20 * (0.6 + 0.4) * 0.5 = 10, giving 20. The critical term adds 150 * 5 * 0.01 =
    // 7.5 and the elements 20 * 15 * 0.01 * 0.2 = 0.6, giving 28.1.
    const std::vector<Case> cases = {
        {"empty", C_POWER_INPUT{}, 0.0},
        {"life", hp, (600 + 300 + 600 * 100 / 50.0) / 300},
        {"attack and defence", atk, b * 50 * c + b * (60 * c + 40 * c) * 0.5},
        {"crit and elements", crit,
         b * 50 * c + b * (60 * c + 40 * c) * 0.5 + 150 * (b * 25 * c) * c + b * (15 * c * static_cast<double>(0.2f))},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_DOUBLE_EQ(C_DATA_MANAGER::calcAttackPower(k.in), k.expected);
    }
}

TEST_F(StoreCoreTest, SaveDataAllWritesItsSubset) {
    // These go straight into the members and bypass the saving setters, so only saveDataAll can
    // carry them to the save.
    TA::setGold(dm, 1234);
    TA::setArtifactLv(dm, 3, 9);
    dm->saveDataAll();
    // The level families are written without flush: they reach the file with the next write.
    flush();
    reload();
    EXPECT_DOUBLE_EQ(TA::gold(dm), 1234);
    EXPECT_EQ(TA::artifactLv(dm, 3), 9);
}

}  // namespace

namespace {

// The store registers itself as listener with three services that outlive it. Releasing it must
// clear each registration, or a later callback would reach a deleted object.
TEST_F(StoreCoreTest, ListenersAreRegisteredAndDroppedWithTheStore) {
    // Emptied first so that any admob call found below was recorded after this point.
    platform::PlatformRecorder::instance().clear();
    dm->setPlayServicesListener();
    dm->initAd();
    EXPECT_EQ(platform::PlayServices::instance().getListener(), dm);
    EXPECT_EQ(platform::AdMob::instance().getListener(), dm);
    EXPECT_EQ(platform::UnityAds::instance().getListener(), dm);
    EXPECT_FALSE(platform::PlatformRecorder::instance().callsOf("admob").empty());
    C_DATA_MANAGER::release();
    EXPECT_EQ(platform::PlayServices::instance().getListener(), nullptr);
    EXPECT_EQ(platform::AdMob::instance().getListener(), nullptr);
    EXPECT_EQ(platform::UnityAds::instance().getListener(), nullptr);
    // Gives dm a live store again after the release above.
    dm = C_DATA_MANAGER::init();
}

}  // namespace
