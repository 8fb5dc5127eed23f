// The costume registry, the skin and paid-costume cells on a stand-in owner, and the paid
// purchase the owner completes.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "screens/growth/C_COSTUME_PURCHASE.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/PopupOk.h"

namespace screens_test {
namespace {

// What the preparation and pet screens do with a child's result: delete it, then complete a
// paid purchase.
class StandInOwner : public eng::Layer, public C_POPUP_OWNER {
public:
    static StandInOwner* create() { return eng::createWithInit<StandInOwner>(); }
    // The cast result decides what is recorded: a Custom_Pop leaves its own tag, while anything
    // else leaves -1 and never reaches C_COSTUME_PURCHASE::complete.
    void popCallback_Ok(eng::Ref* popup) override {
        auto* child = dynamic_cast<Custom_Pop*>(popup);
        tags.push_back(child ? child->getTagNum() : -1);
        C_POPUP_MGR::getInstance()->deletePopup(child);
        if (child) C_COSTUME_PURCHASE::complete(child->getTagNum());
    }
    // Holds one entry per result received, in order, so comparing the whole vector also proves
    // that the callback ran exactly once.
    std::vector<int> tags;
};

// The cells are created through the registry rather than directly, so a selectCostume or
// selectCostumePurchase call on it reaches the cells a test has added.
class CostumesTest : public CharacterFixture {
protected:
    // The base set-up has to run first, because the owner is attached to mainLayer, which this
    // class does not create itself.
    void SetUp() override {
        CharacterFixture::SetUp();
        owner = StandInOwner::create();
        mainLayer->addChild(owner);
        costumes = C_COSTUME_MGR::init();
    }
    // The index counts from 0, but a skin's number is index + 1: skin(2) answers to paid flag 3
    // and is worn as number 3.
    C_Costume_Slot* skin(int index) {
        C_Costume_Slot* c = costumes->createSlot();
        c->setLayer(owner);
        c->setSlot(index);
        owner->addChild(c);
        return c;
    }
    // Paid costumes use their index unchanged as their number, unlike skins: paid(3) is bought
    // with tag 103 and owned through paid flag 3. Only the table row is one higher, so its price
    // is in row 4.
    C_Costume_Purchase_Slot* paid(int index) {
        C_Costume_Purchase_Slot* c = costumes->createSlotPurchase();
        c->setLayer(owner);
        c->setSlot(index);
        owner->addChild(c);
        return c;
    }
    // Lists the skins first and the paid cells after them, in registry order. With three skins and
    // two paid cells, positions 0 to 2 are skins and 3 to 4 are paid. An entry emptied by
    // deleteSlot is null and counts as unmarked.
    std::vector<bool> marks() const {
        std::vector<bool> out;
        for (C_Costume_Slot* c : costumes->getSlotArrary()) out.push_back(c && c->getSelectSprite()->isVisible());
        for (C_Costume_Purchase_Slot* c : costumes->getSlotArraryPurchase())
            out.push_back(c && c->getSelectSprite()->isVisible());
        return out;
    }
    StandInOwner* owner = nullptr;
    C_COSTUME_MGR* costumes = nullptr;
};

TEST_F(CostumesTest, SelectingOneKindHidesTheOther) {
    for (int i = 0; i < 3; ++i) skin(i);
    for (int i = 0; i < 2; ++i) paid(i);
    // Paid cells are selected by index from 0, so 1 marks position 3 + 1 = 4 of the list.
    costumes->selectCostumePurchase(1);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false, true}));
    // Skins are selected by number from 1, so 2 marks position 1. The paid mark has to go in the
    // same call.
    costumes->selectCostume(2);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, false, false}));
    costumes->selectCostume(2);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false, false})) << "selected again: flips off";
    costumes->selectCostume(2);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, false, false})) << "and a third time on";
    costumes->selectCostumePurchase(0);
    // The repeated call is the point: if paid cells toggled as skins do, this would turn the mark
    // off again.
    costumes->selectCostumePurchase(0);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, true, false})) << "paid cells never flip";
}

TEST_F(CostumesTest, DeletingKeepsCountsAndSkipsEmptyEntries) {
    // Clearing lists that hold no cells yet has to work too, and gives the counts below a known
    // start of 0.
    costumes->deleteAll();
    EXPECT_EQ(costumes->getListSize(), 0);
    EXPECT_EQ(costumes->getListSizePurchase(), 0);
    C_Costume_Slot* a = skin(0);
    skin(1);
    paid(0);
    // The entry becomes null instead of being erased, so the skin behind it keeps its position and
    // number.
    costumes->deleteSlot(a);
    EXPECT_EQ(costumes->getListSize(), 2) << "the entry stays, empty";
    EXPECT_EQ(costumes->getSlotArrary().front(), nullptr);
    // Number 1 is the entry just emptied, so this selection has to step over a null.
    costumes->selectCostume(1);
    owner->removeAllChildren();  // the cells go with their screen
    EXPECT_EQ(costumes->getListSizePurchase(), 1);
    // The paid entry is still counted although its cell has left the owner, so selecting it and
    // then clearing the registry must both get by without the cell on screen.
    costumes->selectCostumePurchase(0);
    costumes->deleteAll();
    EXPECT_EQ(costumes->getListSize(), 0);
    EXPECT_EQ(costumes->getListSizePurchase(), 0);
}

TEST_F(CostumesTest, ASkinIsOwnedThroughThePaidFlagOfItsNumber) {
    // Only flag 3 is set. The cell at index 2 is number 3 and offers its button; the cell at index
    // 3 is number 4 and must not.
    dm->setPurchaseCostumeIsPayment(3, true);
    C_Costume_Slot* three = skin(2);
    C_Costume_Slot* four = skin(3);
    EXPECT_TRUE(three->getSelectButton()->isVisible());
    EXPECT_FALSE(four->getSelectButton()->isVisible());
    EXPECT_FALSE(four->getSelectButton()->isTouchEnabled());

    tap(three->getSelectButton());
    EXPECT_EQ(dm->getCostumeSelectedNum(0), 3);
    EXPECT_TRUE(three->getSelectSprite()->isVisible());
    EXPECT_EQ(boxTexts(owner).size(), 1u);
    // A second tap takes the skin off: the worn number returns to 0, which stands for no costume,
    // and the box count stays at 1.
    tap(three->getSelectButton());
    EXPECT_EQ(dm->getCostumeSelectedNum(0), 0);
    EXPECT_FALSE(dm->getIsSelectCostume(0));
    EXPECT_FALSE(three->getSelectSprite()->isVisible());
    EXPECT_EQ(boxTexts(owner).size(), 1u) << "taking it off says nothing";
}

TEST_F(CostumesTest, AnUnownedPaidCostumeOffersOnlyTheBuy) {
    C_Costume_Purchase_Slot* c = paid(5);
    EXPECT_FALSE(c->getIconButton()->isTouchEnabled());
    EXPECT_EQ(c->getIconButton()->getOpacity(), 100);
    EXPECT_FALSE(c->getUpgradeButton()->isVisible());
    EXPECT_TRUE(c->getBuyButton()->isVisible());
    // The two buttons share one spot, so showing both at once would stack them; ownership has to
    // show one and hide the other.
    EXPECT_EQ(c->getBuyButton()->getPosition(), c->getUpgradeButton()->getPosition());
    EXPECT_EQ(c->getPriceLabel()->getString(), dm->setBigNum1(dm->getXmlGameInt("pay_costume_info", 6, 9)));
}

TEST_F(CostumesTest, TooFewDiamondsOpenNoConfirmation) {
    C_Costume_Purchase_Slot* c = paid(2);
    dm->minDia(dm->getDia(), false);
    // The balance is emptied first and then filled to one diamond below the price, the largest
    // amount that must still be refused.
    dm->addDia(dm->getXmlGameInt("pay_costume_info", 3, 9) - 1, false);
    tap(c->getBuyButton());
    EXPECT_FALSE(onStack(42));
    EXPECT_EQ(boxTexts(owner).back(), dm->getTextData("TEXT_MAIN_43"));
}

TEST_F(CostumesTest, TheConfirmationBuysOnceAndTheCellSwitchesWithinASecond) {
    C_Costume_Purchase_Slot* c = paid(3);
    const int price = dm->getXmlGameInt("pay_costume_info", 4, 9);
    // Whatever the balance was, it becomes price + 50, so exactly 50 must be left once the
    // purchase is through.
    dm->addDia(price + 50 - dm->getDia(), false);
    tap(c->getBuyButton());
    auto* box = dynamic_cast<PopupOk*>(topPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), mainLayer);
    // Counting starts after the confirmation is open, so the single write expected below belongs
    // to the confirmed purchase alone.
    markWrites();
    // The tag is 100 plus the costume's index, so 103 buys costume 3.
    box->setTagNum(103);
    box->onCallBackFunc();
    EXPECT_EQ(owner->tags, std::vector<int>{103});
    EXPECT_FALSE(onStack(42));
    EXPECT_EQ(fileWrites(), 1) << "one write, after the level";
    EXPECT_TRUE(savedFile()["purchase_costume_03_payment"].asBool());
    EXPECT_EQ(savedFile()["purchase_costume_level_03"].asInt(), 1);
    EXPECT_DOUBLE_EQ(savedFile()["dia"].asDouble(), 50);
    EXPECT_EQ(boxTexts(mainLayer).back(), dm->getTextData("TEXT_MAIN_123"));

    // The cell is not told about the purchase. It finds out on its own timer, so the buy button is
    // still there until that timer fires.
    EXPECT_TRUE(c->getBuyButton()->isVisible());
    advance(1.05);
    EXPECT_FALSE(c->getBuyButton()->isVisible());
    EXPECT_TRUE(c->getUpgradeButton()->isVisible());
    EXPECT_TRUE(c->getIconButton()->isTouchEnabled());
    EXPECT_EQ(c->getLevelLabel()->getString(), "Lv.001");
    EXPECT_TRUE(c->getLevelUpEffect()->isVisible());
    // Once the cell has seen that it is owned, the timer has nothing left to wait for and must be
    // gone.
    EXPECT_FALSE(c->isScheduled("updateTime"));
}

TEST_F(CostumesTest, ACancelledConfirmationBuysNothing) {
    C_Costume_Purchase_Slot* c = paid(4);
    dm->addDia(10000, false);
    const double dia = dm->getDia();
    tap(c->getBuyButton());
    topPopup()->setTagNum(0);
    topPopup()->onCallBackFunc();
    EXPECT_FALSE(dm->getPurchaseCostumeIsPayment(4));
    EXPECT_DOUBLE_EQ(dm->getDia(), dia);
    // Costume 0 has tag 100, so 99 lies just below the range; 121 is refused as well.
    EXPECT_FALSE(C_COSTUME_PURCHASE::complete(99));
    EXPECT_FALSE(C_COSTUME_PURCHASE::complete(121));
}

TEST_F(CostumesTest, WearingSharesTheWornNumberAndTheFirstWearSaysItTwice) {
    dm->buyPurchaseCostume(1);
    dm->buyPurchaseCostume(2);
    C_Costume_Purchase_Slot* one = paid(1);
    C_Costume_Purchase_Slot* two = paid(2);
    tap(one->getIconButton());
    EXPECT_EQ(boxTexts(owner).size(), 2u);
    EXPECT_TRUE(dm->getIsSelectPurchaseCostume());
    // Paid costumes are worn through the same stored number as skins, so 1 alone does not tell
    // which kind is meant; the flag checked above does.
    EXPECT_EQ(dm->getCostumeSelectedNum(0), 1);
    EXPECT_TRUE(one->getSelectSprite()->isVisible());
    // Wearing a paid costume again does not take it off, unlike a skin. It adds one box to the two
    // of the first wear, making 3.
    tap(one->getIconButton());
    EXPECT_EQ(boxTexts(owner).size(), 3u) << "the same costume again: once, nothing else";
    tap(two->getIconButton());
    EXPECT_EQ(dm->getCostumeSelectedNum(0), 2);
    EXPECT_FALSE(one->getSelectSprite()->isVisible());
    EXPECT_TRUE(two->getSelectSprite()->isVisible());
}

TEST_F(CostumesTest, RaisingALevelPaysGoldUpToLevelOneNinetyEight) {
    dm->buyPurchaseCostume(0);
    C_Costume_Purchase_Slot* c = paid(0);
    const double cost = dm->getPurchaseCostumeUpgradeCost(0);
    // Sets the gold to exactly the cost, so the raise must succeed and leave 0.
    dm->addGold(cost - dm->getGold(), false);
    // Cleared first, so that finding it set later proves the raise did it.
    dm->setStatChange(false);
    tap(c->getUpgradeButton());
    EXPECT_DOUBLE_EQ(dm->getGold(), 0);
    EXPECT_EQ(dm->getPurchaseCostumeLv(0), 2);
    EXPECT_EQ(c->getLevelLabel()->getString(), "Lv.002");
    EXPECT_TRUE(dm->getStatChange());
    // The gold is now 0, so this tap is refused for want of gold and the level stays at 2.
    tap(c->getUpgradeButton());
    EXPECT_EQ(boxTexts(owner).back(), dm->getTextData("TEXT_MAIN_42"));
    // Level 2 plus 197 gives 199. With plenty of gold added next, only the level can be the reason
    // for the refusal, and its text differs from the one for missing gold.
    dm->upgradePurchaseCostumeLv(0, 197);
    dm->addGold(1e12, false);
    tap(c->getUpgradeButton());
    EXPECT_EQ(dm->getPurchaseCostumeLv(0), 199);
    EXPECT_EQ(boxTexts(owner).back(), dm->getTextData("TEXT_MAIN_82"));
}

TEST_F(CostumesTest, TheEffectFormatFollowsTheStatsName) {
    struct Case {
        const char* name;
        const char* format;
    } cases[] = {{"HP", "%s : %.0fp"},      {"MP", "%s : %.0fp"},  {"ATK_MAX", "%s : %.0f"}, {"ATK_MIN", "%s : %.0f"},
                 {"M_ATK", "%s : %.0f"},    {"WEIGHT", "%s : %.0f"}, {"CRT", "%s : %.2f%%"}, {"Vie", "%s : %.2f%%"}};
    // HP and MP get whole points and the attack and weight names whole numbers; CRT and the
    // unlisted "Vie" get two decimals and a percent sign, which the format writes as %%.
    for (const Case& c : cases) EXPECT_EQ(C_Costume_Purchase_Slot::effectFormat(c.name), c.format) << c.name;
    // 12.4 loses its decimals through %.0f and reads 12p, while DEF takes the percent form and
    // keeps both decimals, 1.50%.
    EXPECT_EQ(C_Costume_Purchase_Slot::effectText("HP", 12.4), "HP : 12p");
    EXPECT_EQ(C_Costume_Purchase_Slot::effectText("DEF", 1.5), "DEF : 1.50%");
    C_Costume_Purchase_Slot* c = paid(0);
    EXPECT_EQ(c->getEffectLabel()->getString(),
              C_Costume_Purchase_Slot::effectText(dm->getTextData("TEXT_POP_COSTUME_47"), dm->getPurchaseCostumeEffectValue(0)));
}

}  // namespace
}  // namespace screens_test
