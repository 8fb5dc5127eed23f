// The endless stage's setup screen: the difficulty the hero's level allows, the switches written
// at once, the potions with and without a boost running, the refusals below stage 30 and with
// a full bag, and the answers it passes on to its opener.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/visuals/Label.h"
#include "items/C_ITEM_MGR.h"
#include "screens/boss/PopupInfinity.h"
#include "tests/screens/boss/BossFixture.h"

using namespace eng;

namespace screens_test {
namespace {

class EndlessSetupTest : public BossFixture {
protected:
    PopupInfinity* setup() {
        PopupInfinity* p = open<PopupInfinity>(C_POPUP_MGR::POPUP_INFINITY);
        if (p) p->setCallBackFunc([this](Ref* sender) { reported.push_back(dynamic_cast<Custom_Pop*>(sender)->getTagNum()); });
        return p;
    }
    void setStage(int stage) { dm->setStageInfinityNum(stage - dm->getStageInfinityNum()); }
    std::vector<int> reported;
};

TEST_F(EndlessSetupTest, TheDifficultyArrowFollowsTheHerosLevelBands) {
    // The bands from 100 on lie beyond the hero's level cap: only the rule reaches them.
    const int bands[][2] = {{74, -1}, {75, 1}, {99, 1}, {100, 2}, {124, 2}, {125, 3}, {150, 4}, {175, 5}, {199, 5}, {200, -1}};
    for (const auto& b : bands) EXPECT_EQ(PopupInfinity::highestDifficulty(b[0]), b[1]) << b[0];
    struct Case {
        int level, from;
        bool up;
        int after;
    } cases[] = {{74, 0, true, 0}, {75, 0, true, 1}, {99, 1, true, 1}, {75, 0, false, 0}, {99, 1, false, 0}};
    for (const Case& c : cases) {
        setLevel(c.level);
        ASSERT_EQ(dm->getLevel(dm->getCharacterType()), c.level);
        dm->setInfinityDifficulty(c.from);
        PopupInfinity* p = setup();
        ASSERT_NE(p, nullptr);
        c.up ? p->difficultyUp() : p->difficultyDown();
        EXPECT_EQ(dm->getInfinityDifficulty(), c.after) << c.level << " from " << c.from;
        const std::string name = stringFormat(text(stringFormat("TEXT_INFINITY_STAGE_%d", 95 + c.after).c_str()).c_str(),
                                              dm->getCumulativeResetCount());
        EXPECT_EQ(p->getDifficultyName()->getString(), name);
        mgr->deleteAll();
    }
}

// The difficulty's caption shares its text with the boss lists' reset count: it is filled, never
// shown with a bare "%d".
TEST_F(EndlessSetupTest, TheDifficultyCaptionShowsTheResetCount) {
    PopupInfinity* p = setup();
    ASSERT_NE(p, nullptr);
    std::function<Node*(Node*)> find = [&](Node* n) -> Node* {
        if (n->getName() == "difficulty_caption") return n;
        for (Node* c : n->getChildren())
            if (Node* f = find(c)) return f;
        return nullptr;
    };
    auto* caption = dynamic_cast<Label*>(find(p));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString().find("%d"), std::string::npos) << caption->getString();
    EXPECT_NE(caption->getString().find(std::to_string(dm->getCumulativeResetCount())), std::string::npos)
        << caption->getString();
}

TEST_F(EndlessSetupTest, EachSwitchIsWrittenAtOnce) {
    const char* keys[3] = {"item_auto_sell", "auto_reset", "auto_restart"};
    PopupInfinity* p = setup();
    for (int k = 0; k < 3; ++k) {
        const bool before = savedFile()[keys[k]].asBool();
        p->flipOption(k);
        EXPECT_EQ(savedFile()[keys[k]].asBool(), !before) << keys[k];
        EXPECT_EQ(frameOf(p->getCheckBox(k)), before ? "00_checkbox01.png" : "00_checkbox02.png") << keys[k];
    }
}

TEST_F(EndlessSetupTest, APotionExtendsARunningBoostOrStartsOneFromTheServerClock) {
    struct Case {
        bool vip, running;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << (c.vip ? "vip" : "exp") << (c.running ? " running" : " off"));
        c.vip ? dm->addVipPotionValue(1) : dm->addExpPotionValue(1);
        c.vip ? dm->setIsVip(c.running) : dm->setIsExp(c.running);
        c.vip ? dm->setVipTime(5000) : dm->setExpTime(5000);
        const int before = c.vip ? dm->getVipPotionValue() : dm->getExpPotionValue();
        dm->setIsServerConnect(true);
        PopupInfinity* p = setup();
        p->usePotion(c.vip);
        EXPECT_EQ(c.vip ? dm->getVipPotionValue() : dm->getExpPotionValue(), before - 1);
        EXPECT_TRUE(c.vip ? dm->getIsVip() : dm->getIsExp());
        EXPECT_EQ(c.vip ? dm->getVipTime() : dm->getExpTime(), (c.running ? 5000 : dm->getServerTime()) + 3600);
        EXPECT_EQ(p->getPotionCount(c.vip)->getString(), stringFormat("x %d", before - 1));
        mgr->deleteAll();
    }
}

TEST_F(EndlessSetupTest, APotionIsRefusedWithNoneOwnedOrNoServerAndNothingIsSpent) {
    while (dm->getVipPotionValue() > 0) dm->minVipPotionValue(1);
    PopupInfinity* p = setup();
    p->usePotion(true);
    EXPECT_EQ(boxesShowing(p, text("TEXT_MAIN_86")), 1);
    dm->addVipPotionValue(1);
    dm->setIsVip(false);
    // The ping the refusal sends answers later; the flag is what the last one left.
    dm->setIsServerConnect(false);
    p->usePotion(true);
    EXPECT_EQ(boxesShowing(p, text("TEXT_MAIN_87")), 1);
    EXPECT_EQ(dm->getVipPotionValue(), 1);
    EXPECT_FALSE(dm->getIsVip());
}

TEST_F(EndlessSetupTest, ResetAndItsFloorOpenFromStageThirty) {
    standIn(C_POPUP_MGR::POPUP_AUTO_RESET);
    struct Case {
        int stage;
        bool opens;
    };
    for (const Case c : {Case{29, false}, Case{30, true}}) {
        setStage(c.stage);
        PopupInfinity* p = setup();
        asked.clear();
        p->openOptionSettings(1);
        EXPECT_EQ(boxesShowing(p, text("TEXT_INFINITY_STAGE_93")), c.opens ? 0 : 1) << c.stage;
        EXPECT_EQ(asked.size(), c.opens ? 1u : 0u) << c.stage;
        const size_t open = mgr->getPopupList().size();
        p->askReset();
        EXPECT_EQ(boxesShowing(p, text("TEXT_INFINITY_STAGE_51")), c.opens ? 0 : 1) << c.stage;
        EXPECT_EQ(mgr->getPopupList().size(), open + (c.opens ? 1 : 0)) << c.stage;
        mgr->deleteAll();
    }
}

TEST_F(EndlessSetupTest, TheStartAndAConfirmedResetReachTheOpenerAndACancelNot) {
    setStage(40);
    PopupInfinity* p = setup();
    auto* start = dynamic_cast<C_Button*>(p->getChildByName("frame")->getChildByName("start"));
    ASSERT_NE(start, nullptr);
    start->releaseUpEvent();
    EXPECT_EQ(reported, (std::vector<int>{100}));
    p->popCallback_Ok(answering(0));
    EXPECT_EQ(reported.size(), 1u) << "a cancel passes nothing";
    p->popCallback_Ok(answering(200));
    EXPECT_EQ(reported, (std::vector<int>{100, 200}));
}

}  // namespace
}  // namespace screens_test
