// The endless stage's setup screen: the difficulty the hero's level allows, the switches written
// at once, the potions with and without a boost running, the refusals below stage 30 and with
// a full bag, and the answers it passes on to its opener.
#include <gtest/gtest.h>

#include <vector>
#include <cstdint>
#include <string>

#include "engine/visuals/Label.h"
#include "items/C_ITEM_MGR.h"
#include "screens/boss/PopupInfinity.h"
#include "tests/screens/boss/BossFixture.h"
#include "tests/support/FrameBounds.h"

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
    // The first node named `name` under `n`, however deep.
    static Node* find(Node* n, const std::string& name) {
        if (n->getName() == name) return n;
        for (Node* c : n->getChildren())
            if (Node* f = find(c, name)) return f;
        return nullptr;
    }
    // Every pair of the named parts of `p` whose boxes on screen overlap (a missing part fails);
    // with `leading`, only pairs that hold one of the first `leading` names.
    static std::vector<std::string> overlapping(Node* p, const std::vector<std::string>& names,
                                                size_t leading = SIZE_MAX) {
        std::vector<std::string> out;
        std::vector<Rect> boxes;
        for (const std::string& n : names) {
            Node* part = find(p, n);
            if (!part) {
                out.push_back(n + " missing");
                boxes.emplace_back();
                continue;
            }
            boxes.push_back(part->getWorldBoundingBox());
        }
        for (size_t a = 0; a < names.size() && a < leading; ++a)
            for (size_t b = a + 1; b < names.size(); ++b)
                if (boxes[a].size.width > 0 && boxes[b].size.width > 0 && boxes[a].intersectsRect(boxes[b]))
                    out.push_back(names[a] + " / " + names[b]);
        return out;
    }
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

// Every row stands on the frame's picture and no control covers another: the difficulty's
// arrows stand either side of its name at every difficulty, with the longest reset count too.
TEST_F(EndlessSetupTest, ThePartsStayOnTheFrameAndClearOfEachOther) {
    const std::vector<std::string> rows = {"help",     "exit",   "map_box", "check_0", "option_0", "check_1",
                                           "option_1", "check_2", "option_2", "reset",  "start",   "close",
                                           "difficulty", "vip_potion", "exp_potion", "use_vip", "use_exp"};
    const std::vector<std::string> onTheMap = {"map_name", "upgrades", "figure_0", "figure_1", "figure_2",
                                               "figure_3", "figure_4", "figure_5"};
    struct Case {
        int resets, difficulty;
    } cases[] = {{0, 0}, {0, 5}, {99999, 0}, {99999, 1}, {99999, 2}, {99999, 3}, {99999, 4}, {99999, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resets << " resets, difficulty " << c.difficulty);
        C_JSON_MGR::getInstance()->setIntegerForKey("cumulative_reset_value", c.resets, false);
        dm->initCumulativeResetCount();
        dm->setInfinityDifficulty(c.difficulty);
        PopupInfinity* p = setup();
        ASSERT_NE(p, nullptr);
        Node* frame = p->getChildByName("frame");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(testing_support::partsOutsideFrame(frame), std::vector<std::string>{});
        EXPECT_EQ(overlapping(p, rows), std::vector<std::string>{});
        // The map's name and the upgrade button clear the figures, and each figure line keeps
        // its own room.
        EXPECT_EQ(overlapping(p, onTheMap, 2), std::vector<std::string>{});
        std::vector<const Node*> figures;
        for (size_t k = 2; k < onTheMap.size(); ++k) figures.push_back(find(p, onTheMap[k]));
        EXPECT_EQ(testing_support::partsMeeting(figures), std::vector<std::string>{});
        EXPECT_FALSE(testing_support::boxesMeet(find(p, "difficulty_caption"), p->getDifficultyName()))
            << testing_support::boxOf(find(p, "difficulty_caption")) << " over "
            << testing_support::boxOf(p->getDifficultyName());
        // The switches' pencils, which hang off their labels, clear the next switch's box.
        for (int k = 0; k < 2; ++k) {
            Node* pencil = find(find(p, stringFormat("option_%d", k)), "settings");
            ASSERT_NE(pencil, nullptr);
            EXPECT_FALSE(pencil->getWorldBoundingBox().intersectsRect(
                find(p, stringFormat("check_%d", k + 1))->getWorldBoundingBox()))
                << k;
        }
        Node* row = find(p, "difficulty");
        const Rect name = p->getDifficultyName()->getWorldBoundingBox();
        EXPECT_NE(p->getDifficultyName()->getString().find(std::to_string(c.resets)), std::string::npos);
        for (const char* arrow : {"up", "down"}) {
            const Rect a = find(row, arrow)->getWorldBoundingBox();
            EXPECT_FALSE(a.intersectsRect(name)) << arrow << " over the name";
        }
        EXPECT_LT(find(row, "down")->getWorldBoundingBox().getMaxX(), name.getMinX());
        EXPECT_GT(find(row, "up")->getWorldBoundingBox().getMinX(), name.getMaxX());
        mgr->deleteAll();
    }
}

// The difficulty's caption shares its text with the boss lists' reset count: it is filled, never
// shown with a bare "%d".
TEST_F(EndlessSetupTest, TheDifficultyCaptionShowsTheResetCount) {
    PopupInfinity* p = setup();
    ASSERT_NE(p, nullptr);
    auto* caption = dynamic_cast<Label*>(find(p, "difficulty_caption"));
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
