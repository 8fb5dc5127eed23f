// The kingdom list: where its cells hang, the upgrade for gold, a kingdom at level 0, and the
// coin that flies once when an income interval ends.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdio>
#include <fstream>

#include "core/C_JSON_MGR.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/maps/C_Kingdom_Slot.h"
#include "screens/maps/PopupKingdomCopy.h"
#include "tests/screens/maps/MapsFixture.h"
#include "tests/support/SavedFiles.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

namespace screens_test {
namespace {

class KingdomListTest : public MapsFixture {
protected:
    // The list is created directly instead of through the popup manager, so it is handed to the
    // manager by hand before it is shown; the upgrade test later clears its popups through that
    // same manager.
    PopupKingdomCopy* openList() {
        PopupKingdomCopy* list = PopupKingdomCopy::create();
        C_POPUP_MGR::getInstance()->recordUnlisted(list);
        list->showPopup(mainLayer);
        return list;
    }
    // The coins flying on a cell's picture.
    static int coins(C_Kingdom_Slot* cell) {
        int n = 0;
        // A sprite counts only with the gold frame and a running action, so a coin picture that
        // stands still on the cell is left out.
        for (eng::Node* c : cell->getSlot()->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(c); s && s->getFrameName() == "03_Lobby_gold.png" &&
                                                       s->getNumberOfRunningActions() > 0)
                ++n;
        return n;
    }
};

TEST_F(KingdomListTest, CellsHangFromTheTopOfTheList) {
    PopupKingdomCopy* list = openList();
    const float h = list->getCell(0)->getSlot()->getContentSize().height;
    EXPECT_FLOAT_EQ(list->getList()->getInnerContainerSize().height, PopupKingdomCopy::kListHeight);
    // A cell's position is its centre, so adding half its height gives its top edge. With h = 100
    // the first cell sits 50 below the top of the list and the second 152 below it, which leaves a
    // gap of 2.
    EXPECT_FLOAT_EQ(list->getCell(0)->getPositionY() + h / 2, PopupKingdomCopy::kListHeight);
    for (int k = 1; k < PopupKingdomCopy::kKingdoms; ++k)
        EXPECT_FLOAT_EQ(list->getCell(k - 1)->getPositionY() - list->getCell(k)->getPositionY(), h + 2) << k;
    EXPECT_EQ(list->getCell(0)->getLevelLabel()->getString(), "Lv.000");
    EXPECT_EQ(list->getCell(0)->getIncomeLabel()->getString(), "+ 0");
}

TEST_F(KingdomListTest, AnUpgradeCostsItsPriceInGoldAndIsSaved) {
    struct Case {
        double gold;  // relative to the cost
        bool upgrades;
    };
    // The refused case runs first and leaves the level alone, so the second case upgrades from the
    // same level at the same price.
    for (const Case& c : {Case{-1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.gold);
        PopupKingdomCopy* list = openList();
        C_Kingdom_Slot* cell = list->getCell(0);
        const int level = dm->getKingdomLevel(0);
        const double cost = dm->getKingdomUpgradeCost(0);
        // Adding the difference sets the balance exactly, whatever was held before: cost - 1 in
        // the first case, cost in the second, which the upgrade brings to 0.
        dm->addGold(cost + c.gold - dm->getGold(), false);
        const int refusals = boxes(mainLayer, "TEXT_MAIN_43");
        cell->getUpgradeButton()->releaseUpEvent();
        EXPECT_EQ(dm->getKingdomLevel(0), level + (c.upgrades ? 1 : 0));
        EXPECT_DOUBLE_EQ(dm->getGold(), c.upgrades ? 0 : cost - 1);
        EXPECT_EQ(boxes(mainLayer, "TEXT_MAIN_43") - refusals, c.upgrades ? 0 : 1) << "titled \"TEXT_MAIN_42\"";
        if (c.upgrades) {
            char shown[16];
            std::snprintf(shown, sizeof shown, "Lv.%03d", level + 1);
            EXPECT_EQ(cell->getLevelLabel()->getString(), shown);
            EXPECT_EQ(cell->getCostLabel()->getString(), dm->setBigNum1(dm->getKingdomUpgradeCost(0)));
            // The file is read only once pending saves are done; otherwise it could still hold the
            // old level.
            testing_support::waitForSaves();
            std::ifstream in(writable() + "/user_data.json");
            Json::Value saved;
            ASSERT_TRUE(Json::Reader().parse(in, saved));
            EXPECT_EQ(saved["kingdom_00_level"].asInt(), level + 1);
        }
        C_POPUP_MGR::getInstance()->deleteAll();
        C_SIMPLEPOP_MGR::getInstance()->deleteAllSlot();
    }
}

TEST_F(KingdomListTest, OneCoinFliesWhenTheIntervalIsAllButOver) {
    PopupKingdomCopy* list = openList();
    C_Kingdom_Slot* cell = list->getCell(0);
    step(2);
    EXPECT_EQ(coins(cell), 0) << "the store's timers have not moved";
    // This leaves 0.05 s of the interval, close enough to its end for the coin to start.
    dm->updateKingdom(dm->getKingdomIntervalTime(0) - 0.05f);
    cell->update(0);
    // A second update inside the same closing stretch must not send another coin.
    cell->update(0);
    EXPECT_EQ(coins(cell), 1);
    EXPECT_TRUE(cell->isEffectRunning());
    // 0.1 s is more than the 0.05 s left, so the interval ends here, and the second that follows
    // lets the flight finish.
    dm->updateKingdom(0.1f);  // paid: a new interval begins
    advance(1.0);
    EXPECT_EQ(coins(cell), 0);
    EXPECT_FALSE(cell->isEffectRunning());
}

}  // namespace
}  // namespace screens_test
