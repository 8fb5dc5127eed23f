// The pet list cell on a stand-in owner: its two forms, the purchase through its confirmation
// and PopupPet's result handler (no pet screen open), and the level-up with its refusals.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_COSTUME_PURCHASE.h"
#include "screens/growth/C_Pet_Slot.h"
#include "screens/growth/PopupPet.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "ui/C_MESSAGE_BOX.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/PopupOk.h"

namespace screens_test {
namespace {

// The cells hang on a plain layer instead of the pet screen, so whatever a purchase or level-up
// does here cannot depend on that screen being open.
class PetCellTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        host = eng::Layer::create();
        mainLayer->addChild(host);
    }
    // Calling this again for the same pet adds a further cell and leaves earlier ones on the host;
    // a test that needs a clean host has to clear it.
    C_Pet_Slot* cell(int n) {
        C_Pet_Slot* c = C_Pet_Slot::create();
        c->setLayer(host);
        c->setSlot(n);
        host->addChild(c);
        return c;
    }
    // Ownership and level are stored separately, so both have to be set. upgradePetLv adds to the
    // level, hence the difference: a pet at 0 asked for level 3 is raised by 3.
    void own(int n, int level) {
        dm->setPetisPayment(n, true);
        dm->upgradePetLv(n, level - dm->getPetLv(n));
    }
    // The store offers only adding and spending, so the target is reached through the difference.
    // Equal amounts take the second branch and spend 0.
    void setDia(double v) {
        if (v > dm->getDia()) dm->addDia(v - dm->getDia(), false);
        else dm->minDia(dm->getDia() - v, false);
    }
    // Works like setDia, but for mana stones.
    void setMana(double v) {
        if (v > dm->getManaStone()) dm->addManaStone(v - dm->getManaStone(), false);
        else dm->minManaStone(dm->getManaStone() - v);
    }
    // The purchase confirmation on the stack, or null.
    PopupOk* confirmation() const {
        // Walks the whole list rather than looking at the top, so the confirmation is found even
        // with another popup above it. With several, the first in list order wins.
        for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
            if (auto* ok = dynamic_cast<PopupOk*>(p)) return ok;
        return nullptr;
    }
    // Presses the confirmation's button that reports `tag`.
    static bool press(PopupOk* box, int tag) {
        // Returns false when no button carries the tag, which lets a test tell a missing button
        // from a press without effect.
        eng::ui::Widget* b = findTag(box, tag);
        if (!b) return false;
        b->releaseUpEvent();
        return true;
    }
    // Searches depth first below n, without testing n itself, and accepts only Button nodes. Tag 0
    // is a real value here, the cancel button's, so other nodes that carry the same tag must not
    // match.
    static eng::ui::Widget* findTag(eng::Node* n, int tag) {
        for (eng::Node* c : n->getChildren()) {
            if (auto* w = dynamic_cast<eng::ui::Button*>(c))
                if (w->getTag() == tag) return w;
            if (eng::ui::Widget* w = findTag(c, tag)) return w;
        }
        return nullptr;
    }
    eng::Layer* host = nullptr;
};

TEST_F(PetCellTest, OwnershipChoosesTheButtonAndThePortraitsLook) {
    // Ownership is set before the cells are made, because setSlot builds the row's look from it.
    own(1, 3);
    C_Pet_Slot* unowned = cell(0);
    C_Pet_Slot* owned = cell(1);
    EXPECT_FLOAT_EQ(unowned->getSlot()->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(unowned->getSlot()->getContentSize().height, 47);

    EXPECT_TRUE(unowned->getBuyButton()->isVisible());
    EXPECT_TRUE(unowned->getBuyButton()->isTouchEnabled());
    EXPECT_FALSE(unowned->getUpgradeButton()->isVisible());
    EXPECT_FALSE(unowned->getUpgradeButton()->isTouchEnabled());
    EXPECT_EQ(unowned->getPortraitButton()->getOpacity(), 100);
    EXPECT_EQ(unowned->getLevelLabel()->getString(), "Lv.00");
    EXPECT_EQ(unowned->getAttackLabel()->getString(), "ATK : 20");
    EXPECT_EQ(unowned->getPriceLabel()->getString(), dm->setBigNum1(C_Pet_Slot::price(0)));

    EXPECT_FALSE(owned->getBuyButton()->isVisible());
    EXPECT_TRUE(owned->getUpgradeButton()->isVisible());
    EXPECT_TRUE(owned->getUpgradeButton()->isTouchEnabled());
    EXPECT_EQ(owned->getPortraitButton()->getOpacity(), 255);
    EXPECT_FALSE(owned->getPortraitButton()->isTouchEnabled());
    EXPECT_EQ(owned->getLevelLabel()->getString(), "Lv.03");
    EXPECT_EQ(owned->getCostLabel()->getString(), dm->setBigNum1(dm->getPetUpgradeCost(1)));

    // Equipping drives two sprites together, the mark and the selection frame; the last check
    // fails if either one stays on.
    owned->setEquip(true);
    EXPECT_TRUE(owned->getEquipMark()->isVisible());
    EXPECT_TRUE(owned->getSelectSprite()->isVisible());
    owned->setEquip(false);
    EXPECT_FALSE(owned->getEquipMark()->isVisible() || owned->getSelectSprite()->isVisible());
}

TEST_F(PetCellTest, TheTouchPreviewsThePet) {
    C_Pet_Slot* c = cell(3);
    // Cleared first, so that the flag found afterwards can only come from the touch.
    dm->setIsPetInfoChange(false);
    c->getTouchButton()->releaseUpEvent();
    EXPECT_EQ(dm->getPetPreviewNum(), 3);
    EXPECT_TRUE(dm->getIsPetInfoChange());
}

TEST_F(PetCellTest, BuyingAsksOnlyWithTheWholePrice) {
    const int price = C_Pet_Slot::price(2);
    ASSERT_GT(price, 0);
    struct Case { double dia; bool asks; };
    // The two cases sit on either side of the limit: one diamond short gives a message box, the
    // exact price gives the confirmation.
    for (const Case& k : {Case{price - 1.0, false}, Case{static_cast<double>(price), true}}) {
        setDia(k.dia);
        C_Pet_Slot* c = cell(2);
        c->getBuyButton()->releaseUpEvent();
        PopupOk* box = confirmation();
        EXPECT_EQ(box != nullptr, k.asks) << k.dia;
        if (box) {
            // The confirming button carries 200 plus the pet's number, so 202 for pet 2, and 0
            // cancels.
            EXPECT_NE(findTag(box, 202), nullptr);
            EXPECT_NE(findTag(box, 0), nullptr);
            // Deleted without an answer, so the balance check below sees a confirmation that was
            // only opened.
            C_POPUP_MGR::getInstance()->deletePopup(box);
        } else {
            const std::vector<std::string> boxes = boxTexts(host);
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.back(), dm->getTextData("TEXT_MAIN_43"));
        }
        EXPECT_DOUBLE_EQ(dm->getDia(), k.dia) << "nothing is spent before the confirmation";
    }
}

TEST_F(PetCellTest, AConfirmedPurchaseSpendsOwnsAndWritesOnce) {
    const int price = C_Pet_Slot::price(0);
    // Exactly the price, so a completed purchase must leave 0.
    setDia(price);
    // Saving left over from the set-up is dealt with here, and counting starts only at markWrites,
    // right before the press.
    flush();
    C_Pet_Slot* c = cell(0);
    const int tutorial = dm->getQuest_Tutorial_Value(31);
    c->getBuyButton()->releaseUpEvent();
    PopupOk* box = confirmation();
    ASSERT_NE(box, nullptr);
    markWrites();
    ASSERT_TRUE(press(box, 200));
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_DOUBLE_EQ(dm->getDia(), 0);
    EXPECT_TRUE(dm->getPetisPayment(0));
    EXPECT_EQ(dm->getPetLv(0), 1);
    // Payment, level and diamonds change together but have to reach the file in one write, so that
    // a save never holds only some of them.
    EXPECT_EQ(fileWrites(), 1);
    const Json::Value saved = savedFile();
    EXPECT_EQ(saved["pet_00_payment"].asBool(), true);
    EXPECT_EQ(saved["pet_level_00"].asInt(), 1);
    EXPECT_DOUBLE_EQ(saved["dia"].asDouble(), 0);
    EXPECT_EQ(boxTexts(mainLayer).back(), dm->getTextData("TEXT_MAIN_122"));
    EXPECT_EQ(dm->getQuest_Tutorial_Value(31), tutorial + 1);
    EXPECT_TRUE(dm->getIsPetInfoChange());

    // The cell notices within a second.
    EXPECT_TRUE(c->getBuyButton()->isVisible());
    // The cell checks for ownership once a second; 1.05 is just enough for one check.
    advance(1.05);
    EXPECT_FALSE(c->getBuyButton()->isVisible());
    EXPECT_TRUE(c->getUpgradeButton()->isVisible());
    EXPECT_EQ(c->getLevelLabel()->getString(), "Lv.01");
    EXPECT_TRUE(c->getEffect1()->isVisible());
    EXPECT_TRUE(c->getEffect2()->isVisible());
    // Once played, the effects go: the owned row shows its level, attack and level-up button.
    advance(1.5);
    EXPECT_FALSE(c->getEffect1()->isVisible()) << "nothing stays over the row";
    EXPECT_FALSE(c->getEffect2()->isVisible());
    EXPECT_TRUE(c->getUpgradeButton()->isVisible());
    EXPECT_TRUE(c->getLevelLabel()->isVisible());
}

TEST_F(PetCellTest, CancelChangesNothing) {
    setDia(5000);
    C_Pet_Slot* c = cell(1);
    c->getBuyButton()->releaseUpEvent();
    PopupOk* box = confirmation();
    ASSERT_NE(box, nullptr);
    // Counting from here makes the 0 below mean that cancelling itself wrote nothing.
    markWrites();
    ASSERT_TRUE(press(box, 0));
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_DOUBLE_EQ(dm->getDia(), 5000);
    EXPECT_FALSE(dm->getPetisPayment(1));
    EXPECT_EQ(dm->getPetLv(1), 0);
    EXPECT_EQ(fileWrites(), 0);
    // Lets the cell's one-second check run once, to show that it still finds the pet unowned and
    // keeps the buy button.
    advance(1.05);
    EXPECT_TRUE(c->getBuyButton()->isVisible());
}

TEST_F(PetCellTest, TheHandlerServesEveryPetTagAndThePaidCostumes) {
    // A confirmation's result with each tag, straight to the handler, no screen open.
    struct Case { int tag; int pet; int costume; };
    // Pet tags are 200 plus the number: 215 buys pet 15, although the list shows five pets, while
    // 216 and 199 fall just outside and buy nothing. 103 goes to paid costume 3, and 0 is a
    // cancel.
    for (const Case& k : {Case{215, 15, -1}, Case{216, -1, -1}, Case{199, -1, -1}, Case{103, -1, 3}, Case{0, -1, -1}}) {
        setDia(100000);
        Custom_Pop* box = C_POPUP_MGR::getInstance()->createPopup(
            C_POPUP_MGR::POPUP_OK, nullptr, eng::Sprite::createWithSpriteFrameName("11_battle_puase_box_01.png"));
        ASSERT_NE(box, nullptr);
        box->showPopup(mainLayer);
        box->setTagNum(k.tag);
        // Called on the class, not on an object, which is how it can work without a pet screen. It
        // also has to remove the box itself, as checked next.
        PopupPet::popCallback_Ok(box);
        EXPECT_EQ(confirmation(), nullptr) << k.tag;
        // Goes through pets 0 to 20, past the last valid 15, so a tag that marks a wrong pet as
        // paid is caught too.
        for (int p = 0; p < 21; ++p) EXPECT_EQ(dm->getPetisPayment(p), p == k.pet) << k.tag << " pet " << p;
        if (k.pet >= 0) {
            EXPECT_DOUBLE_EQ(dm->getDia(), 100000 - C_Pet_Slot::price(k.pet));
        }
        if (k.costume >= 0) {
            EXPECT_TRUE(dm->getPurchaseCostumeIsPayment(k.costume));
        }
        if (k.pet < 0 && k.costume < 0) {
            EXPECT_DOUBLE_EQ(dm->getDia(), 100000) << k.tag;
        }
        // Taken back, because the next case expects no pet but its own to be owned.
        if (k.pet >= 0) dm->setPetisPayment(k.pet, false);
    }
}

TEST_F(PetCellTest, LevelUpRefusalsAndTheExactCost) {
    // A pet cannot be raised past the hero's level, so this 3 is what makes the first case a
    // refusal and leaves room for the raise from 2 to 3.
    setLevel(dm->getCharacterType(), 3);
    // manaOffset is added to the exact cost, raised tells whether the level goes up, box names the
    // expected text or is empty, toast expects the short-of-stones message, and flag expects the
    // panel to be asked to refresh.
    struct Case { int level; double manaOffset; bool raised; const char* box; bool toast; bool flag; };
    const Case cases[] = {
        {3, 1000, false, "TEXT_MAIN_82", false, false},  // at the hero's level: nothing at all
        {2, -1, false, "", true, true},                   // one stone short: toast, panel refreshed
        {2, 0, true, "", false, true},                    // exactly the cost: 0 left
    };
    for (const Case& k : cases) {
        // Removes the cells and message boxes of the case before, so the last box read below
        // belongs to this one.
        host->removeAllChildren();
        dm->setPetisPayment(4, true);
        // The difference may be negative: the cases move the level from 0 to 3, from 3 down to 2,
        // and then by 0.
        dm->upgradePetLv(4, k.level - dm->getPetLv(4));
        // Read after the level is set, because the cost follows the level.
        const double cost = dm->getPetUpgradeCost(4);
        setMana(cost + k.manaOffset);
        flush();
        dm->setIsPetInfoChange(false);
        // An old toast would otherwise still be the last one and pass for this case's.
        if (C_SIMPLEPOP_MGR* m = C_SIMPLEPOP_MGR::getInstance()) m->deleteAllSlot();
        C_Pet_Slot* c = cell(4);
        markWrites();
        c->getUpgradeButton()->releaseUpEvent();
        EXPECT_EQ(dm->getPetLv(4), k.raised ? k.level + 1 : k.level) << k.level << "/" << k.manaOffset;
        EXPECT_EQ(dm->getIsPetInfoChange(), k.flag);
        const std::vector<std::string> boxes = boxTexts(host);
        // An empty name means that no box is checked; it does not prove that none appeared.
        if (*k.box) {
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.back(), dm->getTextData(k.box));
        }
        // Compares two booleans, so a toast that appears when it should not fails just like a
        // missing one.
        EXPECT_EQ(lastToast() == dm->getTextData("TEXT_NOT_ENOUGH_MANA_STONE"), k.toast);
        if (k.raised) {
            EXPECT_DOUBLE_EQ(dm->getManaStone(), 0);
            EXPECT_EQ(fileWrites(), 1);
            EXPECT_EQ(savedFile()["pet_level_04"].asInt(), k.level + 1);
            EXPECT_DOUBLE_EQ(savedFile()["mana_stone"].asDouble(), 0);
            EXPECT_EQ(c->getLevelLabel()->getString(), eng::stringFormat("Lv.%02d", k.level + 1));
            EXPECT_EQ(c->getCostLabel()->getString(), dm->setBigNum1(dm->getPetUpgradeCost(4)));
            EXPECT_EQ(c->getAttackLabel()->getString(), eng::stringFormat("ATK : %.0f", dm->getPetAttackValue(4)));
            EXPECT_TRUE(c->getEffect1()->isVisible());
        } else {
            EXPECT_DOUBLE_EQ(dm->getManaStone(), cost + k.manaOffset);
            EXPECT_EQ(fileWrites(), 0);
        }
    }
}

TEST_F(PetCellTest, DailyQuestFifteenGainsAtMostOne) {
    // The hero's level 10 keeps all three raises, from 1 to 4, below the limit, so only the
    // quest's own cap can hold its value at 1.
    setLevel(dm->getCharacterType(), 10);
    own(0, 1);
    setMana(100000);
    C_Pet_Slot* c = cell(0);
    const int before = dm->getQuest_Daily_Value(15);
    ASSERT_EQ(before, 0);
    for (int i = 0; i < 3; ++i) c->getUpgradeButton()->releaseUpEvent();
    EXPECT_EQ(dm->getPetLv(0), 4);
    EXPECT_EQ(dm->getQuest_Daily_Value(15), 1);
}

}  // namespace
}  // namespace screens_test
