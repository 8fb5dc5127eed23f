// The older shop list's offer cells: potions used from their cells, the enhance-roll and VIP
// purchases, membership, super packages and the older package cells, each with a stand-in owner
// that records the results its children report.
#include <gtest/gtest.h>

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "screens/shop/C_Enhance_Roll_Slot.h"
#include "screens/shop/C_Exp_Potion_Slot.h"
#include "screens/shop/C_Shop_Member_Slot.h"
#include "screens/shop/C_Shop_Package_Slot.h"
#include "screens/shop/C_Shop_Package_Slot_01.h"
#include "screens/shop/C_Shop_Super_Pack_Slot.h"
#include "screens/shop/C_Vip_Potion_Slot.h"
#include "screens/shop/C_Vip_Potion_Slot_10.h"
#include "screens/shop/PopupEnhanceRollBuy.h"
#include "screens/shop/PopupPackageList.h"
#include "screens/shop/PopupSuperPackage.h"
#include "screens/shop/PopupVipPotionBuy.h"
#include "tests/screens/PlacedCell.h"
#include "tests/screens/shop/ShopExtraFixture.h"

using namespace shop_test;

namespace {

// Counts the hub's timer checks.
class HubStandIn : public eng::Layer, public C_HUB_SCENE {
public:
    static HubStandIn* create() { return eng::createWithInit<HubStandIn>(); }
    void setStat() override {}
    void resetLayer() override {}
    void setVipTimeCheck() override { ++vipChecks; }
    void setExpTimeCheck() override { ++expChecks; }
    int vipChecks = 0, expChecks = 0;
};

class OlderCells : public ShopExtraFixture {
protected:
    void SetUp() override {
        ShopExtraFixture::SetUp();
        hubLayer = HubStandIn::create();
        scene->addChild(hubLayer);
        dm->setMainSceneLayer(hubLayer);
        owner = RecordingOwner::create();
        scene->addChild(owner);
    }
    template <class T>
    T* cell(int n) {
        return screens_test::placeCell<T>(owner, n);
    }
    // The level is changed by a difference, so going from 99 to 50 adds -49.
    void setLevel(int level) { dm->addLevel(dm->getCharacterType(), level - dm->getLevel(dm->getCharacterType())); }
    HubStandIn* hubLayer = nullptr;
    RecordingOwner* owner = nullptr;
};

// Runs both kinds of potion through refusals, a first start and an extension. An extension adds
// 3,600 s to the stored end and not to the present time: 600 s ahead becomes 4,200, and an end 100
// s past becomes 3,500.
TEST_F(OlderCells, PotionsStartOrExtendTheirBoostByAnHourOnlyWithAPotionAndTheServer) {
    struct Case {
        bool vip;
        int potions;
        bool server, running;
        int endAhead;  // boost end relative to the server time when running
        const char* box;
        // Potions expected to be spent. It also tells whether the use succeeded, and so where the
        // message is expected.
        int used;
        int endAfter;  // expected end relative to the server time (0: unchanged)
    } cases[] = {
        {false, 0, true, false, 0, "TEXT_MAIN_309", 0, 0},   {false, 1, false, false, 0, "TEXT_MAIN_306", 0, 0},
        {false, 1, true, false, 0, "TEXT_MAIN_308", 1, 3600}, {false, 2, true, true, 600, "TEXT_MAIN_307", 1, 4200},
        {true, 0, true, false, 0, "TEXT_MAIN_86", 0, 0},      {true, 1, false, false, 0, "TEXT_MAIN_87", 0, 0},
        {true, 1, true, false, 0, "TEXT_MAIN_96", 1, 3600},   {true, 3, true, true, 600, "TEXT_MAIN_95", 1, 4200},
        {true, 1, true, true, -100, "TEXT_MAIN_95", 1, 3500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.vip ? " vip" : " exp"));
        // Both places are emptied, so a message left by the case before can't satisfy this one.
        owner->removeAllChildrenWithCleanup(true);
        hubLayer->removeAllChildrenWithCleanup(true);
        // Read once for each case; the ends are set and compared against this value, so the exact
        // differences depend on the server time standing still during the tap.
        const int now = dm->getServerTime();
        dm->setIsServerConnect(c.server);
        if (c.vip) {
            // Takes away the whole stock first, so the count is exactly the one the case asks for.
            dm->minVipPotionValue(dm->getVipPotionValue());
            dm->addVipPotionValue(c.potions);
            dm->setIsVip(c.running);
            dm->setVipTime(c.running ? now + c.endAhead : 0);
        } else {
            dm->minExpPotionValue(dm->getExpPotionValue());
            dm->addExpPotionValue(c.potions);
            dm->setIsExp(c.running);
            dm->setExpTime(c.running ? now + c.endAhead : 0);
        }
        const int vipChecks = hubLayer->vipChecks, expChecks = hubLayer->expChecks;
        // The two slot types share a base with the icon button, so one tap serves both; the count
        // label is reached through the real type further down.
        C_Shop_Offer_Slot* slot = c.vip ? static_cast<C_Shop_Offer_Slot*>(cell<C_Vip_Potion_Slot>(0))
                                        : static_cast<C_Shop_Offer_Slot*>(cell<C_Exp_Potion_Slot>(0));
        tap(slot->getIconButton());
        // A successful use shows its message on the hub, a refusal on the cell's owner.
        EXPECT_TRUE(hasBox(c.used ? static_cast<eng::Node*>(hubLayer) : owner, c.box));
        EXPECT_EQ((c.vip ? dm->getVipPotionValue() : dm->getExpPotionValue()), c.potions - c.used);
        const int end = c.vip ? dm->getVipTime() : dm->getExpTime();
        // The refused cases carry 0 here and leave the end unchecked.
        if (c.endAfter) {
            EXPECT_EQ(end - now, c.endAfter);
        }
        if (c.used) {
            EXPECT_TRUE(c.vip ? dm->getIsVip() : dm->getIsExp());
        }
        // Only a boost that was not running makes the hub check its timer, and only the timer of
        // its own kind. The case with an end 100 s in the past still counts as running, so it
        // expects no check.
        const bool started = c.used && !c.running;
        EXPECT_EQ(hubLayer->vipChecks - vipChecks, started && c.vip ? 1 : 0);
        EXPECT_EQ(hubLayer->expChecks - expChecks, started && !c.vip ? 1 : 0);
        auto* label = c.vip ? static_cast<C_Vip_Potion_Slot*>(slot)->getCountLabel()
                            : static_cast<C_Exp_Potion_Slot*>(slot)->getCountLabel();
        // The label follows the use at once, without a flag or any time passing.
        EXPECT_EQ(label->getString(), std::to_string(c.potions - c.used));
    }
}

// Changes the stocks behind the cells' backs, first without and then with the purchase flags.
TEST_F(OlderCells, CountsFollowOnlyTheirFlagOrAUse) {
    dm->minExpPotionValue(dm->getExpPotionValue());
    dm->addExpPotionValue(2);
    C_Exp_Potion_Slot* exp = cell<C_Exp_Potion_Slot>(0);
    C_Enhance_Roll_Slot* rolls = cell<C_Enhance_Roll_Slot>(0);
    C_Vip_Potion_Slot* vip = cell<C_Vip_Potion_Slot>(0);
    const std::string rollText = rolls->getCountLabel()->getString();
    dm->addExpPotionValue(5);
    dm->addEnhanceRoll(1000, false);
    dm->addVipPotionValue(5);
    // More than a second passes, so a cell that refreshed every second regardless of its flag
    // would have changed by now.
    advance(1.05);
    EXPECT_EQ(exp->getCountLabel()->getString(), "2") << "no flag, no change";
    EXPECT_EQ(rolls->getCountLabel()->getString(), rollText);
    dm->setIsExpPurchase(true);
    dm->setIsEnhanceRollPurchase(true);
    dm->setIsVipPurchase(true);  // what the ticket's claim sets
    advance(1.0);
    // The 2 from the start and the 5 added before the flag was set appear together.
    EXPECT_EQ(exp->getCountLabel()->getString(), "7");
    EXPECT_EQ(rolls->getCountLabel()->getString(), dm->setBigNum1(dm->getEnhanceRoll()));
    EXPECT_EQ(vip->getCountLabel()->getString(), std::to_string(dm->getVipPotionValue()));
    // The cells put the flags back after reading them, so one purchase causes one refresh.
    EXPECT_FALSE(dm->getIsExpPurchase());
    EXPECT_FALSE(dm->getIsVipPurchase());
}

TEST_F(OlderCells, ButtonsOpenThePurchasesWithTheOwnersHandlerOrSaySo) {
    tap(cell<C_Enhance_Roll_Slot>(0)->getActionButton());
    auto* rolls = dynamic_cast<PopupEnhanceRollBuy*>(mgr->getPopupList().back());
    ASSERT_NE(rolls, nullptr);
    // Enough for both purchases of this test: 200 for the rolls and 100 for the potion.
    setDia(1000);
    tap(rolls->getConfirmButton());
    EXPECT_EQ(owner->tags, std::vector<int>{600}) << "the owner hears the purchase and closes it";
    EXPECT_FALSE(onStack(rolls));

    tap(cell<C_Vip_Potion_Slot>(0)->getActionButton());
    auto* potions = dynamic_cast<PopupVipPotionBuy*>(mgr->getPopupList().back());
    ASSERT_NE(potions, nullptr);
    tap(potions->getConfirmButton());
    // The list keeps the earlier tag, so this also shows that the second purchase reported once.
    EXPECT_EQ(owner->tags, (std::vector<int>{600, 402}));

    // This button opens no purchase to confirm; the cell only answers with a message.
    tap(cell<C_Exp_Potion_Slot>(0)->getActionButton());
    EXPECT_TRUE(hasBox(owner, "TEXT_POP_SHOP_68"));

    for (bool member : {false, true}) {
        // The flag is set before the cell is built, and the old children are removed so that only
        // this round's message can be found.
        dm->setIsMembership(member);
        owner->removeAllChildrenWithCleanup(true);
        C_Shop_Member_Slot* m = cell<C_Shop_Member_Slot>(0);
        EXPECT_EQ(m->getValueLabel()->getString(),
                  C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_SHOP_43"), {dm->getXmlGameInt("shop", 1, 3)}));
        tap(m->getActionButton());
        EXPECT_EQ(hasBox(owner, "TEXT_POP_SHOP_48"), member);
    }
}

// Tries the price of 900 from both sides, then checks who may clear the price icon kept in the
// data manager.
TEST_F(OlderCells, TheTenPackAsksOnlyWithNineHundredDiamondsAndTheStoreKeepsNoIconOfAGoneCell) {
    setDia(899);
    C_Vip_Potion_Slot_10* ten = cell<C_Vip_Potion_Slot_10>(0);
    tap(ten->getActionButton());
    // One diamond short, the question isn't even asked.
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_TRUE(hasBox(owner, "TEXT_MAIN_43"));
    setDia(900);
    tap(ten->getActionButton());
    C_MESSAGE_BOX* box = confirmation();
    ASSERT_NE(box, nullptr);
    // Collects the tags of the box's buttons in child order; 401 stands for the purchase and 0 for
    // cancel.
    std::vector<int> tags;
    for (eng::Node* n : box->getChildren())
        if (auto* b = dynamic_cast<eng::ui::Button*>(n)) tags.push_back(b->getTag());
    EXPECT_EQ(tags, (std::vector<int>{401, 0}));
    press(box, 0);
    EXPECT_EQ(owner->tags, std::vector<int>{0}) << "cancel reaches the owner, which changes nothing";
    EXPECT_EQ(dm->getDia(), 900);

    EXPECT_EQ(dm->getSoulStoneSprite(), ten->getPriceIcon());
    // The cell takes its icon out of the data manager as it leaves, which would otherwise still
    // point to the icon of a removed cell. The cell itself must not be used after this line.
    ten->removeFromParent();
    EXPECT_EQ(dm->getSoulStoneSprite(), nullptr);
    C_Vip_Potion_Slot* one = cell<C_Vip_Potion_Slot>(0);
    eng::Sprite* other = eng::Sprite::create();
    // Replaces the icon while the cell is still in place, so the cell may clear the pointer only
    // if it still holds its own icon.
    dm->setSoulStoneSprite(other);
    one->removeFromParent();
    EXPECT_EQ(dm->getSoulStoneSprite(), other) << "another screen's icon stays";
    // The test gives this sprite no parent, so its pointer is not left in the data manager.
    dm->setSoulStoneSprite(nullptr);
}

// Package 0 is tried just below and at its level of 25. The last case has the level but the
// package is already taken, so it must be refused with the other text.
TEST_F(OlderCells, SuperPackagesCheckTheMonthAndTheLevel) {
    struct Case {
        int n, level;
        bool taken;
        const char* refusal;  // null: the popup only closes
    // (Package 1 would pass from level 100; heroes stop at 99, so its check always refuses.)
    } cases[] = {{0, 24, false, "TEXT_POP_GACHA_81"}, {0, 25, false, nullptr}, {1, 99, false, "TEXT_POP_GACHA_81"},
                 {0, 50, true, "TEXT_POP_GACHA_114"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n * 1000 + c.level);
        mgr->deleteAll();
        hubLayer->removeAllChildrenWithCleanup(true);
        setLevel(c.level);
        // Makes sure the level was really reached, as a capped one would test another case than
        // the one listed.
        ASSERT_EQ(dm->getLevel(dm->getCharacterType()), c.level);
        dm->setSuperPackagePurchase(c.n, c.taken, true);
        // The package type is 150 plus the package number, as the cell shows below by setting 151
        // for package 1.
        PopupSuperPackage::buy(150 + c.n);
        if (c.refusal) {
            EXPECT_TRUE(hasBox(hubLayer, c.refusal));
        } else {
            // Without a refusal the level message must not appear on the hub at all.
            EXPECT_EQ(countLabels(hubLayer, dm->getTextData("TEXT_POP_GACHA_81")), 0);
        }
    }
    // The cell: free opens the popup for its type; taken shows the off look and text 97.
    dm->setSuperPackagePurchase(0, false, true);
    // The last case left package 0 taken, so both flags are cleared before the cell is built.
    dm->setSuperPackagePurchase(1, false, true);
    mgr->deleteAll();
    C_Shop_Super_Pack_Slot* one = cell<C_Shop_Super_Pack_Slot>(1);
    tap(one->getActionButton());
    EXPECT_EQ(dm->getPackageType(), 151);
    auto* popup = dynamic_cast<PopupSuperPackage*>(mgr->getPopupList().back());
    ASSERT_NE(popup, nullptr);
    // Type 151 fills box 3, which the other type at the end of this test leaves empty.
    EXPECT_NE(popup->getBoxIcon(3), nullptr);
    tap(popup->getCancelButton());
    dm->payment(102, 0);  // the store's grant sets package 1's flag
    // The popups are deleted next, so the pointer is dropped to keep it from being used again.
    popup = nullptr;
    mgr->deleteAll();
    tap(one->getActionButton());
    // A taken package opens nothing. The label has changed as well, although the test has not
    // called setUpdate since the flag was set.
    EXPECT_EQ(mgr->getPopupNowCount(), 0) << (mgr->getPopupNowCount() ? mgr->getPopupList().back()->className() : "");
    EXPECT_EQ(one->getActionLabel()->getString(), dm->getTextData("TEXT_POP_SHOP_65"));
    EXPECT_TRUE(hasBox(owner, "TEXT_POP_PACKAGE_97"));
    // A new month clears both flags (as the monthly attendance reply does).
    dm->setSuperPackagePurchase(0, false, true);
    dm->setSuperPackagePurchase(1, false, true);
    // There is no tap after the flags are cleared, so the cell is told to read them again.
    one->setUpdate();
    EXPECT_EQ(one->getActionLabel()->getString(), dm->getTextData("TEXT_POP_PACKAGE_103"));
    // Another type: boxes 2 and 3 empty, buy only closes.
    dm->setPackageType(160);
    // The popup picks its box icons by the type while it is built, so the type has to be set
    // before it opens.
    auto* odd = open<PopupSuperPackage>(C_POPUP_MGR::POPUP_SUPER_PACKAGE);
    EXPECT_EQ(odd->getBoxIcon(2), nullptr);
    EXPECT_EQ(odd->getBoxIcon(3), nullptr);
    EXPECT_NE(odd->getBoxIcon(0), nullptr);
}

// Checks the limit of twelve free places from both sides, then the single delivery of the tall
// cell.
TEST_F(OlderCells, TheLevelledPackageNeedsTwelvePlacesAndTheTallOneDeliversOnce) {
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    const int hero = dm->getCharacterType();
    const int size = dm->getInventoryMax(hero);
    C_Shop_Package_Slot* pack = cell<C_Shop_Package_Slot>(2);
    EXPECT_EQ(pack->getLevelLabel()->getString(), "15");
    // Fill the inventory to 12 free places, then 11.
    while (static_cast<int>(items->getItemArrary().size()) + 12 > size) {
        // Drops items from the end and then adds weapons, until exactly 12 places are free.
        C_ITEM* last = items->getItemArrary().back();
        items->removeItem(last);
        delete last;
    }
    while (static_cast<int>(items->getItemArrary().size()) + 12 < size) items->createCraftItem(hero, ITEM::WEAPON, 1, 1);
    // Twelve places are just enough: the tap stores the package type and opens the list.
    tap(pack->getActionButton());
    EXPECT_EQ(dm->getPackageType(), 103);
    ASSERT_GT(mgr->getPopupNowCount(), 0);
    EXPECT_NE(dynamic_cast<PopupPackageList*>(mgr->getPopupList().back()), nullptr);
    mgr->deleteAll();
    // One more weapon leaves 11 places, one too few.
    items->createCraftItem(hero, ITEM::WEAPON, 1, 1);
    // Cleared first, so a refused tap that still stored its type would be noticed.
    dm->setPackageType(0);
    tap(pack->getActionButton());
    EXPECT_EQ(mgr->getPopupNowCount(), 0);
    EXPECT_EQ(dm->getPackageType(), 0);
    EXPECT_TRUE(hasBox(owner, "TEXT_POP_GACHA_45"));

    // The tall cell: 1, 6 and 7 take no touch; 5 delivers 2,500 mana stones once.
    for (int index : {1, 6, 7}) {
        // Read anew for each index, so a change shows up under the cell that caused it.
        const double dia = dm->getDia(), gold = dm->getGold();
        tap(cell<C_Shop_Package_Slot_01>(index)->getBuyButton());
        EXPECT_EQ(dm->getDia(), dia) << index;
        EXPECT_EQ(dm->getGold(), gold) << index;
    }
    const double stones = dm->getManaStone();
    C_Shop_Package_Slot_01* five = cell<C_Shop_Package_Slot_01>(5);
    tap(five->getBuyButton());
    // The second tap must add nothing: the difference is 2,500, where two deliveries would give
    // 5,000.
    tap(five->getBuyButton());
    EXPECT_EQ(dm->getManaStone() - stones, 2500);
    EXPECT_EQ(five->getRewardAmount(), 2500);
}

}  // namespace
