// The hub's buttons: each asks the popup factory for its screen and picks the tab its rules
// give, on the layer its rules give; a screen not built yet opens nothing; the dungeon's level
// gate; the guide box's slide arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "engine/core/Director.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "screens/quests/C_Quest_Tutorial_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

namespace scenes_test {
namespace {

using Log = std::vector<std::string>;

class LobbyMenuTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The screens the hub's buttons open.
        standIn({5, 25, 28, 35, 37, 39, 48, 59, 65, 79, 106, 125, 139, 140, 141, 143, 145, 156});
    }
    // What tapping `field` asked of the factory, and the layer the popup was shown on.
    Log tapAndLog(const std::string& field, eng::Node** parent = nullptr) {
        // Cleared before the tap, so the returned log holds this tap alone.
        StandInPopup::log().clear();
        tapButton(field);
        if (parent) {
            // The hidden chat window already counts as one popup, so only a list longer than one
            // holds a newly opened screen, and the newest is at the back. If the tap opened
            // nothing, the parent comes back null.
            auto& list = C_POPUP_MGR::getInstance()->getPopupList();
            *parent = list.size() > 1 ? list.back()->getParentLayer() : nullptr;
        }
        // Closes what the tap opened, newest first, and leaves the chat window. Without it a popup
        // would still lie over the hub when the next case taps.
        C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
        while (popups->getPopupNowCount() > 1) popups->deletePopup(popups->getPopupList().back());
        // Returned by value, because the shared log is cleared again by the next call.
        return StandInPopup::log();
    }
    // The setter adds to the count instead of replacing it, so the difference is passed: going
    // from 26 to 25 passes -1, from 25 to 27 passes 2.
    void setGuideCount(int n) { dm->setQuest_Tutorial_AchieveNum(n - dm->getQuest_Tutorial_AchieveNum()); }
};

TEST_F(LobbyMenuTest, EveryButtonAsksForItsScreenOnItsLayer) {
    runLobby();
    // The hub is the main-scene layer in the live flow; another layer there shows which popups
    // follow the registration and which are parented to the hub itself.
    eng::Layer* mainLayer = eng::Layer::create();
    // Made a child of the hub so that it belongs to the running scene, then registered after the
    // hub has registered itself; the other order would be overwritten at start-up.
    lobby->addChild(mainLayer);
    dm->setMainSceneLayer(mainLayer);
    struct Case {
        const char* field;
        Log expected;
        bool onHub;
    };
    // A single entry means the screen opens without a tab being picked; "25 tab 0" is a pick of
    // the first tab and differs from that. Shop, character and dungeon are left out because their
    // result depends on the guide count or the hero's level, which have tests of their own.
    const Case cases[] = {
        {"gachaButton", {"143"}, false},
        {"packageButton", {"25", "25 tab 2"}, false},
        {"freeAdsButton", {"25", "25 tab 7"}, false},
        {"skinBox", {"140", "140 tab 2"}, false},
        {"collectionBox", {"156"}, false},
        {"rankingBox", {"37"}, false},
        {"nameChangeBox", {"106"}, true},
        {"inventoryButton", {"139"}, false},
        {"runeButton", {"145"}, false},
        {"cardButton", {"141"}, false},
        {"craftButton", {"79"}, false},
        {"questButton", {"39"}, false},
        {"petButton", {"5"}, false},
        {"adventureButton", {"125"}, false},
        {"settingsButton", {"48"}, true},
        {"passButton", {"25", "25 tab 0"}, false},
        {"attendanceButton", {"65"}, true},
        {"mailButton", {"35", "35 tab 0"}, true},
        {"goldPlus", {"25", "25 tab 5"}, false},
        {"diaPlus", {"25", "25 tab 4"}, false},
        {"energyPlus", {"25", "25 tab 6"}, false},
    };
    for (const Case& c : cases) {
        eng::Node* parent = nullptr;
        EXPECT_EQ(tapAndLog(c.field, &parent), c.expected) << c.field;
        // Popups marked onHub must have the hub as parent even though another layer is registered;
        // the others must follow the registered layer.
        EXPECT_EQ(parent, c.onHub ? static_cast<eng::Node*>(lobby) : mainLayer) << c.field;
    }
}

TEST_F(LobbyMenuTest, BannersOpenTheCostumeTabAndTheSetPage) {
    // The setter adds, so from a new save's 0 this gives 31, the lowest count at which the next
    // test expects a banner. It is done before the hub is built.
    dm->setQuest_Tutorial_AchieveNum(31);
    runLobby();
    advance(0.5);
    ASSERT_TRUE(button("skinSaleBox")->isVisible());
    EXPECT_EQ(tapAndLog("skinSaleBox"), (Log{"140", "140 tab 2"}));
    EXPECT_FALSE(button("itemSaleBox")->isVisible());
    // Visibility is swapped by hand, because the set banner shows by itself only when the skin is
    // owned, and here it is not.
    lobby->getButton("skinSaleBox")->setVisible(false);
    lobby->getButton("itemSaleBox")->setVisible(true);
    EXPECT_EQ(tapAndLog("itemSaleBox"), (Log{"25", "25 tab 3"}));
}

TEST_F(LobbyMenuTest, BannersShowByGuideCountAndTheOwnedSkin) {
    struct Case { int guides; bool skinOwned; bool skinBanner; bool setBanner; };
    // At 30 guides there is no banner; from 31 the owned skin decides which of the two shows,
    // never both.
    for (const Case c : {Case{30, false, false, false}, Case{31, false, true, false}, Case{31, true, false, true}}) {
        save->setBoolForKey("skin_00_payment_03", c.skinOwned, true);
        save->setIntegerForKey("quest_tutorial_achieve_num", c.guides, true);
        // The save was changed underneath the store, so the store reloads before the hub is built
        // on it.
        dm->initDataAll();
        runLobby();
        advance(0.5);
        // The message runs the two values together: 311 means 31 guides with the skin owned.
        EXPECT_EQ(button("skinSaleBox")->isVisible(), c.skinBanner) << c.guides << c.skinOwned;
        EXPECT_EQ(button("itemSaleBox")->isVisible(), c.setBanner) << c.guides << c.skinOwned;
    }
}

TEST_F(LobbyMenuTest, ShopOpensTheGoldPageOnlyForTheGoldGuideQuest) {
    runLobby();
    struct Case { int guides; bool rewardTaken; const char* tab; };
    // Only a count of 26 with its reward not yet taken gives tab 5. The same count with the reward
    // taken, and the neighbours 25 and 27, give tab 4.
    for (const Case c : {Case{26, false, "25 tab 5"}, Case{26, true, "25 tab 4"}, Case{25, false, "25 tab 4"},
                         Case{27, false, "25 tab 4"}}) {
        // One hub serves all four cases, so the button has to read the count and the flag at the
        // tap, not when the hub is built.
        setGuideCount(c.guides);
        dm->setIsReward_Quest_Tutorial(26, c.rewardTaken);
        EXPECT_EQ(tapAndLog("shopButton"), (Log{"25", c.tab})) << c.guides << c.rewardTaken;
    }
}

TEST_F(LobbyMenuTest, CharacterOpensTheSkillsTabOnlyAtGuideCountsElevenAndTwelve) {
    runLobby();
    struct Case { int guides; Log expected; };
    // 10 and 13 stand just outside the range on either side. There the log holds no tab entry at
    // all, so the screen is left on its own starting tab.
    for (const Case& c : {Case{10, {"140"}}, Case{11, {"140", "140 tab 1"}}, Case{12, {"140", "140 tab 1"}},
                          Case{13, {"140"}}}) {
        setGuideCount(c.guides);
        EXPECT_EQ(tapAndLog("characterButton"), c.expected) << c.guides;
    }
}

TEST_F(LobbyMenuTest, DungeonWaitsForLevelTwentyOfTheHeroInUse) {
    struct Case { int hero; int warriorLevel; int archerLevel; bool opens; };
    // The hero not in use is given a level that would lead to the opposite answer. With hero 0 at
    // 19 and the archer at 40 the gate stays shut; reading the wrong hero would open it.
    for (const Case c : {Case{0, 19, 40, false}, Case{0, 20, 1, true}, Case{1, 40, 19, false}, Case{1, 1, 20, true}}) {
        save->setIntegerForKey("character_type", c.hero, false);
        save->setIntegerForKey("character_01_level", c.warriorLevel, false);
        save->setIntegerForKey("character_02_level", c.archerLevel, true);
        // Loads the three values just written; the hub is then rebuilt for each case.
        dm->initDataAll();
        runLobby();
        const Log log = tapAndLog("dungeonButton");
        // A refused tap must leave the log empty: the gate stops it before the factory is asked.
        EXPECT_EQ(log, c.opens ? Log{"28"} : Log{}) << c.hero << " " << c.warriorLevel << " " << c.archerLevel;
        const auto& toasts = C_SIMPLEPOP_MGR::getInstance()->getSlotList();
        if (c.opens) continue;
        // Exactly one toast, which also means the toast from the first refused case is gone by the
        // time the third case is refused.
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts.front()->getLabel()->getString(), dm->getTextData("TEXT_NOT_ENOUGH_LEVEL_20"));
    }
}

TEST_F(LobbyMenuTest, AScreenNotBuiltOpensNothing) {
    // Screens that are built by now are made unbuildable here, so the case stays the same.
    const int values[] = {5, 25, 28, 35, 37, 39, 48, 59, 65, 79, 106, 125, 139, 140, 141, 143, 145, 156};
    for (int v : values) C_POPUP_MGR::setBuilder(v, []() -> Custom_Pop* { return nullptr; });
    runLobby();
    for (const char* field : {"shopButton", "adventureButton", "characterButton", "mailButton", "goldPlus",
                              "nameChangeBox", "settingsButton"}) {
        tapButton(field);
        // The count stays at 1, the chat window alone; a null entry added to the list would raise
        // it.
        EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupNowCount(), 1) << field;
    }
    EXPECT_TRUE(lobby->isVisible());
    // Builders are set through a static function and outlive this test, so the null ones are taken
    // away again before other tests run.
    for (int v : values) C_POPUP_MGR::setBuilder(v, nullptr);
}

TEST_F(LobbyMenuTest, OnlyAReleaseOnTheButtonOpensIt) {
    runLobby();
    C_Button* shop = button("shopButton");
    // The touch phases are sent one by one at this point, because a tap helper would not let the
    // test look between press and release.
    const eng::Vec2 at = eng::InputInjector::centreOf(shop);
    StandInPopup::log().clear();
    eng::InputInjector::down(1, at);
    // Each phase gets a frame of its own, so the hub has handled it before the log is read.
    eng::InputInjector::runFrames(1);
    eng::InputInjector::cancel(1, at);
    eng::InputInjector::runFrames(1);
    EXPECT_TRUE(StandInPopup::log().empty()) << "a cancelled touch opens nothing";
    // A new touch id, so the press is not taken for a continuation of the cancelled one.
    eng::InputInjector::down(2, at);
    eng::InputInjector::runFrames(1);
    EXPECT_TRUE(StandInPopup::log().empty()) << "a touch that began opens nothing yet";
    eng::InputInjector::up(2, at);
    eng::InputInjector::runFrames(1);
    // Two entries from one release: "25" and then its tab.
    EXPECT_EQ(StandInPopup::log().size(), 2u);
}

TEST_F(LobbyMenuTest, CaptionsFollowTheirTextKeys) {
    runLobby();
    advance(0.5);
    eng::Label* caption = nullptr;
    // The caption is found by type among the button's children; the last label wins if there are
    // several.
    for (eng::Node* child : button("shopButton")->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(child)) caption = l;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), dm->getTextData("TEXT_SHOP"));
    // Guards the line above, which would also pass if the label and the lookup both gave back the
    // bare key.
    EXPECT_NE(caption->getString(), "TEXT_SHOP") << "the data set holds the caption";
}

TEST_F(LobbyMenuTest, CaptionsAndTheEnergyCountdownReadOnTheWindowAndKeepApart) {
    runLobby();
    advance(1.5);
    const char* buttons[] = {"gachaButton", "shopButton", "packageButton", "freeAdsButton", "skinBox", "collectionBox",
                             "rankingBox", "nameChangeBox", "characterButton", "inventoryButton", "runeButton",
                             "cardButton", "craftButton", "questButton", "petButton", "dungeonButton", "adventureButton"};
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    std::vector<std::pair<std::string, eng::Rect>> boxes;
    for (const char* name : buttons) {
        eng::Label* caption = nullptr;
        for (eng::Node* child : button(name)->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(child)) caption = l;
        ASSERT_NE(caption, nullptr) << name;
        const eng::Rect r = caption->getWorldBoundingBox();
        // The size as drawn is the font size times the label's scale times the button's scale: 20
        // at 0.5 on a button at 0.7 gives 7 and just passes.
        EXPECT_GE(caption->getTTFSize() * caption->getScaleY() * button(name)->getScaleY(), 7.0f) << name << ": points high on the window";
        // Only the left and right edges are held to the window; long captions grow sideways.
        EXPECT_GE(r.getMinX(), 0) << name;
        EXPECT_LE(r.getMaxX(), win.width) << name;
        // Collected first and compared afterwards, each pair once: 17 buttons make 136 pairs. The
        // rectangles are in world space, so captions of different parents can be compared.
        boxes.push_back({name, r});
    }
    // Neighbours' captions do not run into each other.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].second.intersectsRect(boxes[j].second)) << boxes[i].first << " / " << boxes[j].first;
    eng::Label* countdown = lobby->getEnergyTimeLabel();
    ASSERT_NE(countdown, nullptr);
    // Holds only while the energy is below full, since a full hub shows an empty countdown.
    EXPECT_FALSE(countdown->getString().empty());
    EXPECT_GE(countdown->getTTFSize(), 7.0f);
}

TEST_F(LobbyMenuTest, GuideBoxSlidesOutAndBackWithOneArrowAtATime) {
    runLobby();
    C_Button* out = button("questSlideOutButton");
    C_Button* in = button("questSlideInButton");
    // Exactly one arrow shows, and touch follows visibility, so the hidden arrow cannot take a tap
    // meant for the hub.
    auto oneArrow = [&] {
        EXPECT_NE(out->isVisible(), in->isVisible());
        EXPECT_EQ(out->isVisible(), out->isTouchEnabled());
        EXPECT_EQ(in->isVisible(), in->isTouchEnabled());
    };
    oneArrow();
    const eng::Size top = lobby->getTopLayer()->getContentSize();
    tapNode(out);
    // The slide must be over by now, because the position below is compared exactly.
    advance(0.4);
    oneArrow();
    EXPECT_TRUE(in->isVisible());
    // Out is 98 to the right of the resting place at the same height: on a layer 1000 wide, x goes
    // from 950 to 1048.
    EXPECT_EQ(lobby->getQuestGuideSlot()->getPosition(), eng::Vec2(top.width + 48, top.height - 90));
    tapNode(in);
    advance(0.4);
    oneArrow();
    EXPECT_TRUE(out->isVisible());
    EXPECT_EQ(lobby->getQuestGuideSlot()->getPosition(), eng::Vec2(top.width - 50, top.height - 90));
}

TEST_F(LobbyMenuTest, GoldTicketButtonShowsOnlyWithDaysLeft) {
    struct Case { int secondsLeft; bool shown; const char* label; };
    // The second case has three days and five seconds left and shows 3: the rest of a day is
    // dropped, not rounded up.
    for (const Case c : {Case{0, false, "Gold ticket: 0 days"}, Case{3 * 86400 + 5, true, "Gold ticket: 3 days"}}) {
        // The save holds the moment the ticket ends, not the time left, so the days depend on the
        // server time set below.
        save->setIntegerForKey("ticket_gold_possible_time", kServerTime + c.secondsLeft, true);
        dm->initDataAll();
        dm->setServerTime(kServerTime);
        runLobby();
        C_Button* ticket = button("vipButton");
        EXPECT_EQ(ticket->isVisible(), c.shown) << c.secondsLeft;
        eng::Label* label = nullptr;
        for (eng::Node* child : ticket->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(child)) label = l;
        ASSERT_NE(label, nullptr);
        // The text is checked for the hidden button too, so the label is filled in whether or not
        // it shows.
        EXPECT_EQ(label->getString(), c.label);
    }
}

}  // namespace
}  // namespace scenes_test
