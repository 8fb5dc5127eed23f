// The live damage board: the rows built from a ranking reply, the player's row climbing as the
// store's damage grows, the bars against the best damage, the sort and the layout.
#include <gtest/gtest.h>
#include <json/json.h>

#include <vector>

#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "screens/boss/C_DAMAGE_SLOT_MGR.h"
#include "tests/screens/boss/BossFixture.h"

using namespace eng;

namespace screens_test {
namespace {

// Each test fills the raid or world-boss list through buildBoard from a made-up reply. Most then
// move the player's damage with tick() and read the rows back from the top, through rows() or cell
// by cell. The board comes from a static init() and is given back with release(), so a test's rows
// have to be gone before the next test starts.
class DamageBoardTest : public BossFixture {
protected:
    // The base SetUp goes first because the layer is added to its scene. The layer is 480 wide, so
    // its middle is x 240 and the rows expected at x 160 stand 80 left of it.
    void SetUp() override {
        BossFixture::SetUp();
        board = C_DAMAGE_SLOT_MGR::init();
        ui = Layer::create();
        ui->setContentSize({480, 270});
        scene->addChild(ui);
    }
    // The reverse of SetUp: rows of both lists go while the manager still exists, then the
    // manager, then the base fixture.
    void TearDown() override {
        board->deleteAllDamageSlotRaid();
        board->deleteAllDamageSlotWorldBoss();
        C_DAMAGE_SLOT_MGR::release();
        BossFixture::TearDown();
    }
    // Entries keep the order given and are named by it, bot1 first; nothing is sorted here, so
    // callers pass the best damage first. An empty list still gives the member as an empty array,
    // which buildBoard accepts, unlike a reply without the member.
    static Json::Value ranking(std::vector<double> damages, const char* member = "raid_rank") {
        Json::Value r(Json::objectValue);
        r[member] = Json::Value(Json::arrayValue);
        for (size_t i = 0; i < damages.size(); ++i) {
            Json::Value e;
            e["user_name"] = stringFormat("bot%d", static_cast<int>(i + 1));
            e["damage"] = damages[i];
            r[member].append(e);
        }
        return r;
    }
    // The player's damage now, then the fight's once-a-second board update.
    void tick(double playerDamage) {
        // playerDamage is a total, not an addition: ticks of 0, 600 and 1200 on one board must end
        // with a top of 1200, not 1800.
        dm->resetRaidDamage();
        dm->setRaidDamage(playerDamage);
        // The order matters: the new damage has to be in the rows before they are sorted, and
        // places and positions follow from the sorted order.
        board->updateDamage();
        board->sortDamageSlotRaid();
        board->resetDamageSlotRaidPosition();
    }
    struct Row {
        std::string place, name;
        float percent;
    };
    std::vector<Row> rows() const {
        std::vector<Row> out;
        // The list size counts emptied cells too, so a null slot is skipped and the result can be
        // shorter than the list.
        for (int i = 0; i < board->getDamageSlotRaidListSize(); ++i)
            if (C_Damage_Slot* s = board->getDamageSlotRaid(i))
                out.push_back({s->getRankLabel()->getString(), s->getUserName(), s->getBar()->getPercentage()});
        return out;
    }

    C_DAMAGE_SLOT_MGR* board = nullptr;
    Layer* ui = nullptr;
};

TEST_F(DamageBoardTest, ThePlayersRowClimbsTheBoardAsItsDamageGrows) {
    ASSERT_TRUE(board->buildBoard(C_DAMAGE_SLOT_MGR::RAID, ranking({900, 700, 500, 300, 100}), "raid_rank", ui, "me"));
    struct Case {
        double player;
        std::vector<const char*> order;
        // The sixth row reads "-" whoever stands there: the player at 0, bot5 once the player has
        // passed it.
        std::vector<const char*> places;
        // Each bar is damage * 100 / top. With the player at 600 the top is still 900, so 600
        // gives 66.7; at 1200 the player is the top, and bot1's 900 drops to 75.
        std::vector<float> bars;
    } cases[] = {
        {0, {"bot1", "bot2", "bot3", "bot4", "bot5", "me"}, {"1.", "2.", "3.", "4.", "5.", "-"}, {100, 77.8f, 55.6f, 33.3f, 11.1f, 0}},
        {600, {"bot1", "bot2", "me", "bot3", "bot4", "bot5"}, {"1.", "2.", "3.", "4.", "5.", "-"}, {100, 77.8f, 66.7f, 55.6f, 33.3f, 11.1f}},
        {1200, {"me", "bot1", "bot2", "bot3", "bot4", "bot5"}, {"1.", "2.", "3.", "4.", "5.", "-"}, {100, 75, 58.3f, 41.7f, 25, 8.3f}},
    };
    for (const Case& c : cases) {
        tick(c.player);
        const std::vector<Row> now = rows();
        ASSERT_EQ(now.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(now[i].name, c.order[i]) << "player at " << c.player << ", row " << i;
            EXPECT_EQ(now[i].place, c.places[i]) << "player at " << c.player << ", row " << i;
            // The expected bars are rounded to one decimal, which can be off by up to 0.05, so the
            // tolerance sits just above that.
            EXPECT_NEAR(now[i].percent, c.bars[i], 0.06) << "player at " << c.player << ", row " << i;
        }
    }
    EXPECT_DOUBLE_EQ(board->getTopDamage(), 1200);
}

TEST_F(DamageBoardTest, ThePlayersBarIsOrangeAndRowsStandNineApartLeftOfTheMiddle) {
    ASSERT_TRUE(board->buildBoard(C_DAMAGE_SLOT_MGR::RAID, ranking({900, 700, 500, 300, 100}), "raid_rank", ui, "me"));
    tick(0);
    for (int i = 0; i < 6; ++i) {
        C_Damage_Slot* s = board->getDamageSlotRaid(i);
        // The first row stands at y 111 and the sixth at 111 - 45 = 66.
        EXPECT_EQ(s->getPosition(), Vec2(160, 111 - 9.0f * i)) << i;
        EXPECT_EQ(s->getParent(), ui);
        EXPECT_EQ(s->getBarSprite()->getColor(), s->isHeroDamage() ? Color3B(255, 127, 0) : Color3B(255, 0, 0)) << i;
    }
}

TEST_F(DamageBoardTest, ReplyEdgesAndAZeroTopGiveEmptyBars) {
    // The best entry has no damage that is a number and a name that is no text; three are missing.
    Json::Value reply = ranking({0, 500});
    reply["raid_rank"][0]["user_name"] = 7;
    reply["raid_rank"][0]["damage"] = "lots";
    // The malformed entry still gets a row, so two entries and the player make three.
    ASSERT_TRUE(board->buildBoard(C_DAMAGE_SLOT_MGR::RAID, reply, "raid_rank", ui, "me"));
    // The top is 0 although bot2 has 500: it comes from the first entry, whose text damage counts
    // as 0, not from a search for the largest.
    EXPECT_DOUBLE_EQ(board->getTopDamage(), 0);
    tick(0);
    const std::vector<Row> now = rows();
    ASSERT_EQ(now.size(), 3u);
    const char* order[3] = {"bot2", "no_name", "me"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(now[i].name, order[i]) << i << ": equal damages keep their order";
        // bot2's 500 sorts it first, yet its bar stays empty, since 500 * 100 / 0 has no usable
        // result.
        EXPECT_EQ(now[i].percent, 0) << i << ": a top of 0 measures nothing";
    }
}

// A ranking of fewer than five (a new cycle's board, or none at all) gives no rows for nobody: the
// player passing the entries there are stands first, and no "- no_name 0" row is pushed under the
// board in the own standing's place; the player's row shows the name and damage all along.
TEST_F(DamageBoardTest, AShortRankingGivesAShortBoardWithThePlayersOwnRow) {
    struct Case {
        std::vector<double> ranked;
        double player;
        std::vector<std::string> board;  // place, name and damage of each row, top down
    } cases[] = {
        {{}, 0, {"1. me 0"}},
        {{}, 926, {"1. me 926"}},
        {{300}, 0, {"1. bot1 300", "2. me 0"}},
        {{300}, 500, {"1. me 500", "2. bot1 300"}},
        {{900, 700, 500, 300}, 800, {"1. bot1 900", "2. me 800", "3. bot2 700", "4. bot3 500", "5. bot4 300"}},
        {{900, 700, 500, 300, 100}, 1000, {"1. me 1000", "2. bot1 900", "3. bot2 700", "4. bot3 500", "5. bot4 300", "- bot5 100"}},
    };
    for (const Case& c : cases) {
        // The board outlives each case, so the rows of the previous one are removed before
        // building again.
        board->deleteAllDamageSlotRaid();
        ASSERT_TRUE(board->buildBoard(C_DAMAGE_SLOT_MGR::RAID, ranking(c.ranked), "raid_rank", ui, "me"));
        tick(c.player);
        std::vector<std::string> shown;
        for (int i = 0; i < board->getDamageSlotRaidListSize(); ++i)
            if (C_Damage_Slot* s = board->getDamageSlotRaid(i)) {
                shown.push_back(s->getRankLabel()->getString() + " " + s->getNameLabel()->getString() + " " +
                                s->getDamageLabel()->getString());
                EXPECT_EQ(s->getBarSprite()->getColor(), s->isHeroDamage() ? Color3B(255, 127, 0) : Color3B(255, 0, 0))
                    << shown.back() << ": the player's bar is orange wherever its row was built";
            }
        // Comparing the whole list also catches a row too many or too few, not just a wrong text.
        EXPECT_EQ(shown, c.board) << c.ranked.size() << " ranked, the player at " << c.player;
    }
}

TEST_F(DamageBoardTest, ADamageWithAFractionShowsWholeWhileTheBarTakesItExactly) {
    ASSERT_TRUE(board->buildBoard(C_DAMAGE_SLOT_MGR::RAID, ranking({900, 700, 500, 300, 100}), "raid_rank", ui, "me"));
    tick(12.6);
    C_Damage_Slot* me = board->getDamageSlotRaid(5);
    ASSERT_TRUE(me && me->isHeroDamage());
    // 12.6 is rounded, not cut, to 13. The bar keeps the fraction: 12.6 gives 1.4 percent, while
    // 13 would give 1.44 and miss the 0.001 tolerance.
    EXPECT_EQ(me->getDamageLabel()->getString(), "13");
    EXPECT_NEAR(me->getBar()->getPercentage(), 12.6f * 100 / 900, 0.001);
}

TEST_F(DamageBoardTest, ADeletedRowLeavesItsCellAndTheRestCloseUp) {
    ASSERT_TRUE(board->buildBoard(C_DAMAGE_SLOT_MGR::RAID, ranking({900, 700, 500, 300, 100}), "raid_rank", ui, "me"));
    board->deleteDamageSlotRaid(board->getDamageSlotRaid(2));
    // Deleting a null slot must change nothing; the size below stays 6 because a deleted row
    // leaves a null cell.
    board->deleteDamageSlotRaid(nullptr);
    EXPECT_EQ(board->getDamageSlotRaidListSize(), 6);
    EXPECT_EQ(board->getDamageSlotRaid(2), nullptr);
    // No tick here: sorting and positioning alone must cope with the null cell and renumber the
    // five rows left from 0 to 4.
    board->sortDamageSlotRaid();
    board->resetDamageSlotRaidPosition();
    std::vector<int> places;
    for (int i = 0; i < 6; ++i)
        if (C_Damage_Slot* s = board->getDamageSlotRaid(i)) places.push_back(s->getSlotNum());
    EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(board->getDamageSlotRaid(5), nullptr) << "the emptied cell sorts last";
}

TEST_F(DamageBoardTest, NoRankingYetBuildsNothingAndTheBoardsAreApart) {
    EXPECT_FALSE(board->buildBoard(C_DAMAGE_SLOT_MGR::RAID, Json::Value(Json::objectValue), "raid_rank", ui, "me"));
    EXPECT_EQ(board->getDamageSlotRaidListSize(), 0);
    ASSERT_TRUE(board->buildBoard(C_DAMAGE_SLOT_MGR::WORLD_BOSS, ranking({50}, "worldboss_rank"), "worldboss_rank", ui, "me"));
    EXPECT_EQ(board->getDamageSlotWorldBossListSize(), 2) << "the one ranked entry and the player";
    EXPECT_EQ(board->getDamageSlotRaidListSize(), 0);
    dm->resetWorldBossDamage();
    dm->setWorldBossDamage(80);
    // No sort follows: the update alone lifts the top to the player's 80, past the ranked 50.
    // getTopDamage takes no board kind and is read here after a world-boss update, as in the raid
    // tests.
    board->updateDamageWorldBoss();
    EXPECT_DOUBLE_EQ(board->getTopDamage(), 80);
}

}  // namespace
}  // namespace screens_test
