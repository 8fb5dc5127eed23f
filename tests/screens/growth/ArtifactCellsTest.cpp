// The five kinds of artifact level rows: their first level and price, the level-up with its
// refusals and spend, and the unlock rules (endless-stage resets, hero level, a rescued princess).
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "screens/growth/C_Angel_Slot.h"
#include "screens/growth/C_Artifact_Slot.h"
#include "screens/growth/C_Devil_Slot.h"
#include "screens/growth/C_Manage_Slot.h"
#include "screens/growth/C_Princess_Slot.h"
#include "tests/screens/growth/ArtifactFixture.h"

namespace screens_test {
namespace {

// Runs one set of checks over five kinds of level row, then tests the unlock rules that differ
// between them. KindCase holds what varies: how to build the row, its icon, price table, saved
// level, currency and refusal text. The fixture's cell() builds a row on the main layer, a tap
// goes to its level-up button, and the results are read from the labels, the data manager and the
// JSON store. A row decides its lock when built and again in updateBtn(), so tests that change a
// rule's input call that before looking. Rows are removed between kinds, so no messages or
// children carry over.
struct KindCase {
    const char* name;
    std::function<C_Level_Slot*()> make;
    const char* icon;  // of item 0
    // The row number in this table is the current level, and column 2 holds the price of leaving
    // it.
    const char* table;
    const char* levelKey;  // of item 0
    // True for rows paid in soul coins, false for soul stones. It also decides which currency
    // picture is expected.
    bool coins;
    // The message key shown when the currency falls short. It differs by currency, as coins and
    // stones have separate texts.
    const char* shortKey;
};

// The lambdas turn five unrelated create() calls into one signature returning the shared base
// type, which lets a single loop cover all kinds.
const KindCase kKinds[] = {
    {"artifact", [] { return C_Artifact_Slot::create(); }, "popup_artifact_icon_01.png", "artifact", "artifact_level_00",
     false, "TEXT_MAIN_81"},
    {"angel", [] { return C_Angel_Slot::create(); }, "popup_god_icon_01.png", "angel_arti", "angel_arti_level_00", true,
     "TEXT_MAIN_348"},
    {"devil", [] { return C_Devil_Slot::create(); }, "popup_devil_icon_01.png", "devil_arti", "devil_arti_level_00", true,
     "TEXT_MAIN_348"},
    {"manage", [] { return C_Manage_Slot::create(); }, "popup_kingdom_icon_01.png", "manage", "k_manage_level_00", false,
     "TEXT_MAIN_81"},
    {"princess", [] { return C_Princess_Slot::create(); }, "princess_001.png", "princess", "princess_level_00", false,
     "TEXT_MAIN_81"},
};

class ArtifactCellsTest : public ArtifactFixture {
protected:
    // Princess 0 is marked as rescued after the base has set up the data. Her row would otherwise
    // start locked and fail the checks shared with the other kinds.
    void SetUp() override {
        ArtifactFixture::SetUp();
        dm->setIsPrincessGet(true, 0);
    }
    // The layer is set before the index, and both before the row joins the main layer. That layer
    // owns the row afterwards, so the pointer is good until the row is removed.
    template <class Make>
    C_Level_Slot* cell(Make make, int index = 0) {
        C_Level_Slot* c = make();
        c->setLayer(mainLayer);
        c->setSlot(index);
        mainLayer->addChild(c);
        return c;
    }
    // Level 1 reads row 1, the price of reaching level 2; after that level-up the label must show
    // row 2.
    double price(const char* table, int level) { return dm->getXmlGameDouble(table, level, 2); }
    double currency(const KindCase& k) const { return k.coins ? dm->getSoulCoin() : dm->getSoulStone(); }
    void setCurrency(const KindCase& k, double n) { k.coins ? setSoulCoins(n) : setSoulStones(n); }
    // Looks through the direct children alone, by name. The floating label is found where the
    // level-up puts it, on the icon button.
    static bool hasLevelUpLabel(eng::Node* node) {
        for (eng::Node* c : node->getChildren())
            if (c->getName() == "level_up_label") return true;
        return false;
    }
};

TEST_F(ArtifactCellsTest, ANewItemShowsLevelOneAndThePriceOfRowOne) {
    for (const KindCase& k : kKinds) {
        C_Level_Slot* c = cell(k.make);
        EXPECT_EQ(c->getLevelLabel()->getString(), "Lv.001") << k.name;
        // The expected text comes from the table through the game's own number format, so a change
        // of price in the data does not break the test.
        EXPECT_EQ(c->getPriceLabel()->getString(), dm->setBigNum1(price(k.table, 1))) << k.name;
        EXPECT_EQ(frameOf(c->getIconButton()), k.icon) << k.name;
        EXPECT_EQ(c->getCurrencyIcon()->getFrameName(), k.coins ? "stone_coin.png" : "stone.png") << k.name;
        EXPECT_TRUE(c->getCurrencyIcon()->isVisible()) << k.name;
        EXPECT_EQ(frameOf(c->getLevelUpButton()), "popup_btn_on.png") << k.name;
        EXPECT_TRUE(c->getLevelUpButton()->isTouchEnabled()) << k.name;
        EXPECT_EQ(c->getEffectLabel()->getString(), "") << "nothing fills the effect line's texts";
        EXPECT_FLOAT_EQ(c->getSlot()->getContentSize().height, 48);
        c->removeFromParent();
    }
}

// Holding exactly the price is enough, so the comparison must accept equality, and nothing is left
// over. The fixture's hero level of 50 keeps the other refusal out of the way.
TEST_F(ArtifactCellsTest, CurrencyEqualToThePriceRaisesOneLevelAndLeavesNothing) {
    for (const KindCase& k : kKinds) {
        C_Level_Slot* c = cell(k.make);
        setCurrency(k, price(k.table, 1));
        dm->setStatChange(false);
        // The level-up changes the stored value but not the file, so the count from this mark has
        // to stay at zero. Writing is left to a later step, such as the artifact screen's exit.
        markWrites();
        tap(c->getLevelUpButton());
        EXPECT_EQ(currency(k), 0) << k.name;
        EXPECT_EQ(C_JSON_MGR::getInstance()->getIntegerForKey(k.levelKey), 2) << k.name;
        EXPECT_EQ(fileWrites(), 0) << k.name << ": stored, not written";
        EXPECT_EQ(c->getLevelLabel()->getString(), "Lv.002") << k.name;
        EXPECT_EQ(c->getPriceLabel()->getString(), dm->setBigNum1(price(k.table, 2))) << k.name;
        EXPECT_TRUE(dm->getStatChange()) << k.name;
        EXPECT_TRUE(c->getLevelUpEffect()->isVisible()) << k.name;
        EXPECT_TRUE(hasLevelUpLabel(c->getIconButton())) << k.name;
        EXPECT_TRUE(boxTexts(mainLayer).empty()) << k.name;
        c->removeFromParent();
    }
}

// Two separate limits are tried. A row at level 1 cannot pass a hero at level 1, however much is
// held; with the hero at 50, one unit below the price is refused. Neither may take currency or
// show the effect.
TEST_F(ArtifactCellsTest, ALevelUpIsRefusedAtTheHeroLevelAndWhenShortOfCurrency) {
    struct Refusal {
        int heroLevel;
        double short_;  // currency below the price
        bool atHeroLevel;
    } refusals[] = {{1, -1, true}, {50, 1, false}};
    for (const KindCase& k : kKinds)
        for (const Refusal& r : refusals) {
            setHeroLevel(0, r.heroLevel);
            // Marked again after the hero level changes, so the princess row is open and the
            // refusal comes from the limit being tested.
            if (k.name == std::string("princess")) dm->setIsPrincessGet(true, 0);
            C_Level_Slot* c = cell(k.make);
            // The large sum removes currency as a possible cause in the hero-level case. The other
            // case holds the price less one.
            const double held = r.atHeroLevel ? 1e9 : price(k.table, 1) - r.short_;
            setCurrency(k, held);
            tap(c->getLevelUpButton());
            EXPECT_EQ(lastBox(mainLayer), text(r.atHeroLevel ? "TEXT_MAIN_82" : k.shortKey)) << k.name;
            EXPECT_EQ(currency(k), held) << k.name;
            EXPECT_EQ(c->getLevelLabel()->getString(), "Lv.001") << k.name;
            EXPECT_FALSE(c->getLevelUpEffect()->isVisible()) << k.name;
            c->removeFromParent();
            // Clears the message boxes left on the layer, so the next lastBox() cannot return an
            // old refusal.
            mainLayer->removeAllChildren();
        }
}

// Artifact 3 needs three resets. At two it shows the condition in place of a price and hides the
// currency icon.
TEST_F(ArtifactCellsTest, AnArtifactOpensOnlyAfterItsResetsAndTheRefreshLiftsTheLock) {
    setResets(2);
    C_Level_Slot* c = cell([] { return C_Artifact_Slot::create(); }, 3);
    EXPECT_EQ(c->threshold(), 3);
    EXPECT_TRUE(c->isLocked());
    EXPECT_EQ(c->getPriceLabel()->getString(), "Opens after 3 resets");
    EXPECT_EQ(frameOf(c->getLevelUpButton()), "popup_btn_off.png");
    EXPECT_FALSE(c->getLevelUpButton()->isTouchEnabled());
    EXPECT_FALSE(c->getCurrencyIcon()->isVisible());
    // The condition text is centred, while a price is anchored at its right edge. Unlocking has to
    // change the anchor back, or the price would be drawn out of place.
    EXPECT_EQ(c->getPriceLabel()->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    c->updateBtn();
    EXPECT_TRUE(c->isLocked()) << "two resets still keep it";

    setResets(3);
    // The new reset count reaches the row through this call, which restores the button, icon,
    // price and anchor together.
    c->updateBtn();
    EXPECT_FALSE(c->isLocked());
    EXPECT_TRUE(c->getLevelUpButton()->isTouchEnabled());
    EXPECT_TRUE(c->getCurrencyIcon()->isVisible());
    EXPECT_EQ(c->getPriceLabel()->getString(), dm->setBigNum1(price("artifact", 1)));
    EXPECT_EQ(c->getPriceLabel()->getAnchorPoint(), eng::Vec2(1, 0.5f));
}

// Angel row 10 opens at level 30 and looks at the hero now chosen. It is locked at 29, opens at
// 30, and stays open when the second hero, at level 5, is picked.
TEST_F(ArtifactCellsTest, AHeroLevelUnlockHoldsWhenALowerHeroIsChosen) {
    setHeroLevel(0, 29);
    setHeroLevel(1, 5);
    C_Level_Slot* c = cell([] { return C_Angel_Slot::create(); }, 10);
    EXPECT_EQ(c->threshold(), 30);
    EXPECT_TRUE(c->isLocked());
    EXPECT_EQ(c->getPriceLabel()->getString(), "Opens at Lv.30");
    setHeroLevel(0, 30);
    c->updateBtn();
    EXPECT_FALSE(c->isLocked());
    dm->setCharacterType(1, false);
    c->updateBtn();
    EXPECT_FALSE(c->isLocked()) << "never locked again until rebuilt";
    // A new row has no earlier unlock to keep. It is built while the level 5 hero is chosen, so 5
    // against 30 locks it.
    C_Level_Slot* rebuilt = cell([] { return C_Angel_Slot::create(); }, 10);
    EXPECT_TRUE(rebuilt->isLocked());
}

// Her row stays in step with the rescue flag in both directions, unlike the hero-level rows, which
// keep an unlock once given.
TEST_F(ArtifactCellsTest, APrincessNotRescuedIsLockedAndHerIconSaysSo) {
    dm->setIsPrincessGet(false, 2);
    C_Level_Slot* c = cell([] { return C_Princess_Slot::create(); }, 2);
    EXPECT_TRUE(c->isLocked());
    EXPECT_EQ(c->getPriceLabel()->getString(), text("TEXT_MAIN_119"));
    EXPECT_FALSE(c->getLevelUpButton()->isTouchEnabled());
    // The icon must stay touchable under the lock, since touching it is how the player learns why
    // the row is closed.
    EXPECT_TRUE(c->getIconButton()->isTouchEnabled());
    tap(c->getIconButton());
    EXPECT_EQ(lastBox(mainLayer), text("TEXT_MAIN_118"));
    EXPECT_EQ(madeOf(C_POPUP_MGR::POPUP_PRINCESS_TEXT), 0);

    dm->setIsPrincessGet(true, 2);
    c->updateBtn();
    EXPECT_FALSE(c->isLocked());
    tap(c->getIconButton());
    EXPECT_EQ(dm->getPrincessType(), 2);
    ASSERT_EQ(madeOf(C_POPUP_MGR::POPUP_PRINCESS_TEXT), 1);
    EXPECT_EQ(lastMade()->getParentLayer(), mainLayer);

    dm->setIsPrincessGet(false, 2);
    c->updateBtn();
    EXPECT_TRUE(c->isLocked()) << "a princess's row follows her both ways";
}

TEST_F(ArtifactCellsTest, OnlyThePrincessIconTakesTouches) {
    for (const KindCase& k : kKinds) {
        C_Level_Slot* c = cell(k.make);
        // The expected value is true for a single entry of the table, so the other four icons must
        // ignore touches.
        EXPECT_EQ(c->getIconButton()->isTouchEnabled(), k.name == std::string("princess")) << k.name;
        c->removeFromParent();
    }
}

// Equal data pointers show that rows of different kinds reuse one loaded skeleton, while the node
// that plays it stays separate for each row.
TEST_F(ArtifactCellsTest, RowsShareOneLevelUpSkeletonWhileAnyOfThemLives) {
    C_Level_Slot* a = cell([] { return C_Artifact_Slot::create(); }, 0);
    C_Level_Slot* b = cell([] { return C_Manage_Slot::create(); }, 1);
    ASSERT_NE(a->getLevelUpEffect()->getSkeletonData(), nullptr);
    EXPECT_EQ(a->getLevelUpEffect()->getSkeletonData(), b->getLevelUpEffect()->getSkeletonData());
    // Playing one row's effect leaves the other's still.
    setSoulStones(1e6);
    tap(a->getLevelUpButton());
    EXPECT_TRUE(a->getLevelUpEffect()->isVisible());
    EXPECT_FALSE(b->getLevelUpEffect()->isVisible());
    // All rows are dropped before another is built, so its skeleton data cannot have been borrowed
    // from a living row.
    mainLayer->removeAllChildren();
    step(1);
    C_Level_Slot* c = cell([] { return C_Angel_Slot::create(); }, 0);
    EXPECT_NE(c->getLevelUpEffect()->getSkeletonData(), nullptr) << "read again once every row has gone";
}

}  // namespace
}  // namespace screens_test
