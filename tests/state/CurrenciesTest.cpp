// Currencies: caps of every adder (with the gold event), floors of every spend, which writes reach
// the file at once, the icon pop and the per-battle counters.
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;
using DM = C_DATA_MANAGER;

namespace {

// Runs each currency through its adders and spenders and checks the balance in the member, in the
// store's memory and in the file. A table carries the caps and floors, and a reload at the end of
// each case tells whether the operation wrote the file itself. Separate tests cover the gold
// event, the pop of the currency icons, and the battle counters, which are kept apart from the
// balances.
class CurrenciesTest : public StoreFixture {
protected:
    // A balance as a previous session left it in the file.
    void start(const char* k, double v) {
        json()->setDoubleForKey(k, v, true);
        // The members are filled from the store on load, so after the key is written they must be
        // read again before an operation starts from the new balance.
        dm->initDataAll();
    }
};

// One operation on one balance. The value in before is written to the file first, so a case that
// is not flushed must fall back to it on reload.
struct CurrencyCase {
    const char* name;
    const char* key;
    double before;
    std::function<void(DM*)> op;
    std::function<double(DM*)> get;
    double after;
    bool flushed;  // the new balance is in the file without a further write
};

TEST_F(CurrenciesTest, AddsStopAtTheirCapsAndSpendsAtZero) {
    // Doubles of this size lie 2 apart, so an odd difference is rounded: soulCap - 1 is held as
    // two below the cap. The cases still begin under the cap, which is all they need.
    const double goldCap = 10000000272564224.0;
    const double soulCap = 9999999999999990.0;
    // Unlike the refused counters, balances are cut to the border: dia 9999998 + 5 gives 9999999,
    // and spending 80 of 50 gold leaves 0. The bool of the adders asks for the icon pop and not
    // for a write, so mana stone with true is still unflushed. For minDia the bool does decide the
    // write. Both high roll operations write in either case.
    const std::vector<CurrencyCase> cases = {
        {"gold", "gold", 10, [](DM* d) { d->addGold(90, false); }, &DM::getGold, 100, false},
        {"gold cap", "gold", goldCap - 5, [](DM* d) { d->addGold(1e9, false); }, &DM::getGold, goldCap, false},
        {"gold spend floor", "gold", 50, [](DM* d) { d->minGold(80); }, &DM::getGold, 0, false},
        {"dia cap", "dia", 9999998, [](DM* d) { d->addDia(5, false); }, &DM::getDia, 9999999, false},
        {"dia exact cap", "dia", 9999990, [](DM* d) { d->addDia(9, false); }, &DM::getDia, 9999999, false},
        {"dia spend flush", "dia", 10, [](DM* d) { d->minDia(3, true); }, &DM::getDia, 7, true},
        {"dia spend no flush", "dia", 10, [](DM* d) { d->minDia(30, false); }, &DM::getDia, 0, false},
        {"soul stone cap", "soul_stone", soulCap - 1, [](DM* d) { d->addSoulStone(100, false); },
         &DM::getSoulStone, soulCap, false},
        {"soul stone floor", "soul_stone", 1, [](DM* d) { d->minSoulStone(2); }, &DM::getSoulStone, 0, false},
        {"soul coin cap", "soul_coin", soulCap, [](DM* d) { d->addSoulCoin(1, false); }, &DM::getSoulCoin, soulCap,
         false},
        {"soul coin floor", "soul_coin", 4, [](DM* d) { d->minSoulCoin(5); }, &DM::getSoulCoin, 0, false},
        {"guild coin cap", "guild_coin", 9999000, [](DM* d) { d->addGuildCoin(5000, false); }, &DM::getGuildCoin,
         9999999, false},
        {"guild coin floor", "guild_coin", 4, [](DM* d) { d->minGuildCoin(5); }, &DM::getGuildCoin, 0, false},
        {"enhance roll cap", "upgrade_stone", 9999999, [](DM* d) { d->addEnhanceRoll(1, false); },
         &DM::getEnhanceRoll, 9999999, false},
        {"enhance roll spend flushes", "upgrade_stone", 25, [](DM* d) { d->minEnhanceRoll(5); },
         &DM::getEnhanceRoll, 20, true},
        {"mana stone cap", "mana_stone", 9999990, [](DM* d) { d->addManaStone(50, true); }, &DM::getManaStone,
         9999999, false},
        {"mana stone spend flushes", "mana_stone", 3, [](DM* d) { d->minManaStone(5); }, &DM::getManaStone, 0, true},
        {"high roll add flushes", "high_enhance_roll", 1, [](DM* d) { d->addHighEnhanceRoll(2, false); },
         &DM::getHighEnhanceRoll, 3, true},
        {"high roll floor", "high_enhance_roll", 2, [](DM* d) { d->minHighEnhanceRoll(3); },
         &DM::getHighEnhanceRoll, 0, true},
        {"power roll cap", "power_roll", 9980, [](DM* d) { d->addPowerRoll(50); }, &DM::getPowerRoll, 10000, false},
        {"power roll floor flushes", "power_roll", 20, [](DM* d) { d->minPowerRoll(30); }, &DM::getPowerRoll, 0,
         true},
    };
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.key, c.before);
        c.op(dm);
        EXPECT_DOUBLE_EQ(c.get(dm), c.after);
        // The key in memory follows at once even where the file does not.
        EXPECT_DOUBLE_EQ(json()->getDoubleForKey(c.key), c.after);
        reload();
        // The reload throws away what was not written, so an unflushed case shows the old balance
        // again.
        EXPECT_DOUBLE_EQ(c.get(dm), c.flushed ? c.after : c.before);
    }
}

TEST_F(CurrenciesTest, GoldEventPaysHalfAgainButTheCapHolds) {
    // Event 5 multiplies gold by 1.5, so 100 becomes 150, and both gold getters agree. The cap is
    // applied after the multiplier.
    dm->setEventInfo(5, true);
    dm->addGold(100, false);
    EXPECT_DOUBLE_EQ(dm->getGold(), 150);
    EXPECT_DOUBLE_EQ(dm->getGold1(), 150);
    dm->addGold(1e17, false);
    EXPECT_DOUBLE_EQ(dm->getGold(), 10000000272564224.0);
    // The event touches no other currency.
    dm->addDia(100, false);
    EXPECT_DOUBLE_EQ(dm->getDia(), 100);
    dm->setEventInfo(5, false);
    // Emptying the balance first leaves room under the cap, so the plain 100 can be seen.
    dm->minGold(dm->getGold());
    dm->addGold(100, false);
    EXPECT_DOUBLE_EQ(dm->getGold(), 100);
}

TEST_F(CurrenciesTest, AnimatedAddsPopTheirIconOnly) {
    eng::Scene* scene = runScene();
    eng::Node* dia = eng::Node::create();
    eng::Node* gold = eng::Node::create();
    scene->addChild(dia);
    scene->addChild(gold);
    dm->setDiaSprite(dia);
    dm->setGoldSprite(gold);
    // Starts one below the cap, so the add is cut to 1 and the pop must still run.
    json()->setDoubleForKey("dia", 9999998, true);
    dm->initDataAll();
    dm->addDia(5, true);
    EXPECT_DOUBLE_EQ(dm->getDia(), 9999999);
    EXPECT_EQ(dia->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(gold->getNumberOfRunningActions(), 0u);
    // A second pop replaces the first instead of stacking.
    dm->addDia(1, true);
    EXPECT_EQ(dia->getNumberOfRunningActions(), 1u);
    // Long enough for the pop to end, and the icon must be back at its normal scale.
    advance(0.2f);
    EXPECT_FLOAT_EQ(dia->getScale(), 1.0f);
    // No icon slot: nothing to pop, and a cleared slot is skipped.
    dm->addManaStone(5, true);
    dm->setGoldSprite(nullptr);
    dm->addGold(5, true);
    EXPECT_EQ(gold->getNumberOfRunningActions(), 0u);
    // The store keeps the plain pointer it was given, so the slot is emptied before the scene goes
    // away.
    dm->setDiaSprite(nullptr);
}

TEST_F(CurrenciesTest, BattleCountersAndBonusPercents) {
    dm->addInGameGold(30);
    // The battle counters add up, 30 + 12 = 42, until their own reset is called.
    dm->addInGameGold(12);
    dm->addInGameEnhanceRoll(2);
    dm->addInGameManaStone(3);
    dm->addInGameSoulStone(4);
    EXPECT_DOUBLE_EQ(dm->getInGameGold(), 42);
    EXPECT_DOUBLE_EQ(dm->getInGameEnhanceRoll(), 2);
    EXPECT_DOUBLE_EQ(dm->getInGameManaStone(), 3);
    EXPECT_DOUBLE_EQ(dm->getInGameSoulStone(), 4);
    dm->initInGameGold();
    dm->initInGameEnhanceRoll();
    dm->initInGameManaStone();
    dm->setInGameSoulStoneZero();
    EXPECT_DOUBLE_EQ(dm->getInGameGold() + dm->getInGameEnhanceRoll() + dm->getInGameManaStone() +
                         dm->getInGameSoulStone(),
                     0);
    // The caller reads the current percent and passes the sum; from a start of 0 that gives 10.
    dm->setDestGoldPercent(dm->getDestGoldPercent() + 10);
    dm->setDestExpPercent(5);
    dm->setDestGroceryPercent(2.5f);
    EXPECT_FLOAT_EQ(dm->getDestGoldPercent(), 10);
    EXPECT_FLOAT_EQ(dm->getDestExpPercent(), 5);
    EXPECT_FLOAT_EQ(dm->getDestGroceryPercent(), 2.5f);
}

}  // namespace
