// The attendance board, the offline reward and the roulette: what each claims or grants, what it
// sends, and how they behave when left early.
#include <gtest/gtest.h>
#include <json/json.h>

#include <deque>
#include <fstream>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "platform/AdMob.h"
#include "screens/rewards/PopupAttendance.h"
#include "screens/rewards/PopupOfflineReward.h"
#include "screens/rewards/PopupRoulette.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"
#include "ui/C_REWARD_MGR.h"
#include "tests/support/SavedFiles.h"

using namespace eng;

namespace screens_test {
namespace {

// Adds what these tests share: a clean device record, a reader for the save written to disk and a
// script for the roulette's draws. Several tests loop over cases and call TearDown and SetUp
// themselves at the top of the loop. The first TearDown undoes the SetUp that gtest ran, and the
// last SetUp is left for gtest's own TearDown, so the pairs stay balanced and no case sees
// another's state.
class RewardScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Comes after the base set-up, so anything recorded during it is dropped too; the tests
        // below compare the exact number of message boxes.
        Device::clearRecords();
    }
    // Reads the file on disk rather than the store in memory, after waiting for pending saves.
    // With jsoncpp a missing key reads as 0, so a check through this helper says most when the
    // expected value is not 0.
    Json::Value savedFile() {
        testing_support::waitForSaves();
        std::ifstream in(writable() + "/user_data.json");
        Json::Value v;
        Json::Reader().parse(in, v);
        return v;
    }
    void setAttendance(int attended, int claimed) {
        // The setters are given the difference from the current value, not the value itself: to go
        // from 2 to 1 they get -1.
        dm->setAttendanceValue(attended - dm->getAttendanceValue());
        dm->setAttendanceRewardValue(claimed - dm->getAttendanceRewardValue());
    }
    // A scripted sequence of draws for the roulette.
    void draws(std::deque<int> seq) {
        // The queue is held by a shared pointer because the source outlives this call and copies
        // of the lambda must go on taking from the same queue. Once it is empty, a draw gives 0.
        // TearDown removes the source.
        auto shared = std::make_shared<std::deque<int>>(std::move(seq));
        PopupRoulette::setSource([shared] {
            int v = shared->empty() ? 0 : shared->front();
            if (!shared->empty()) shared->pop_front();
            return v;
        });
    }
};

// ------------------------------------------------------------------------------ attendance

TEST_F(RewardScreensTest, AttendanceClaimsTheOldestUnclaimedDayOnly) {
    struct Case {
        int attended, claimed;
        int day;  // the day claimed, 0 for none
        const char* reward;
    };
    // With three days attended and one claimed, the board claims day 2, not day 3; with two of two
    // claimed it has nothing to do and sends nothing.
    const Case cases[] = {
        {1, 0, 1, "present_type=1&present_value=10000"},
        {3, 1, 2, "present_type=3&present_value=10"},
        {2, 2, 0, nullptr},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        setAttendance(c.attended, c.claimed);
        auto* board = open<PopupAttendance>(65);
        ASSERT_NE(board, nullptr);
        for (int i = 0; i < c.claimed; ++i) EXPECT_TRUE(board->getCheck(i)->isVisible()) << i;
        // Checks count from 0, so the index equal to the claimed count is the first unclaimed day:
        // one claimed day puts day 2 at index 1.
        EXPECT_FALSE(board->getCheck(c.claimed)->isVisible());
        if (c.day) {
            EXPECT_EQ(board->getDayCell(c.day - 1)->getFrameName(), "06_itemlevel_04.png") << "the day to claim";
        }
        // The claim is made a moment after opening, so the checks above still see the board before
        // it; a quarter of a second is enough to pass that delay.
        advance(0.25);
        flush();
        EXPECT_EQ(dm->getAttendanceRewardValue(), c.day ? c.day : c.claimed);
        EXPECT_EQ(savedFile()["attendance_reward_value"].asInt(), c.day ? c.day : c.claimed) << "written at once";
        const auto rewards = sentTo("attendance_reward.php");
        const auto updates = sentTo("attendance_update.php");
        if (!c.day) {
            EXPECT_TRUE(rewards.empty());
            EXPECT_TRUE(updates.empty());
            continue;
        }
        ASSERT_EQ(rewards.size(), 1u) << c.attended;
        EXPECT_NE(rewards[0].find(c.reward), std::string::npos) << rewards[0];
        const std::string title =
            C_TEXT_FORMAT::format(text("TEXT_ATTENDANCE_41"), {c.day});
        // The body is form-encoded, so the expected title is too: a space becomes "+" and a comma
        // "%2C". Other characters are copied as they are, which relies on the title holding
        // nothing else that needs escaping.
        std::string encoded;
        for (char ch : title) encoded += ch == ' ' ? std::string("+") : ch == ',' ? std::string("%2C") : std::string(1, ch);
        EXPECT_NE(rewards[0].find("present_title=" + encoded), std::string::npos) << rewards[0];
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_NE(updates[0].find("attendance_reward_value=" + std::to_string(c.day)), std::string::npos);
        EXPECT_TRUE(board->getCheck(c.day - 1)->isVisible());
        EXPECT_EQ(board->getDayCell(c.day - 1)->getFrameName(), "06_itemlevel_00.png");
        // In the case with three days attended, day 3 is still open to claim here, yet stays
        // unmarked after day 2 was taken.
        EXPECT_FALSE(board->getCheck(c.day)->isVisible()) << "one day an opening";
    }
}

TEST_F(RewardScreensTest, AttendanceLeftWithinItsFirstFifthOfASecondClaimsNothing) {
    setAttendance(1, 0);
    auto* board = open<PopupAttendance>(65);
    advance(0.1);
    // Closes the board before its delayed claim is due. From here the pointer is compared and not
    // followed, since the popup may be gone.
    tapNode(board->getCloseButton());
    EXPECT_FALSE(isOpen(board));
    // Runs well past the moment of the claim, so a claim that survived the closing would show up
    // below.
    advance(0.5);
    flush();
    EXPECT_EQ(dm->getAttendanceRewardValue(), 0);
    EXPECT_EQ(sentCount("attendance_reward.php"), 0);
}

TEST_F(RewardScreensTest, AttendanceCountdownFollowsTheServerAndStopsAtZero) {
    // The hold is set before the board opens, so the label is first read with no answer from the
    // server.
    hold();
    auto* board = open<PopupAttendance>(65);
    EXPECT_EQ(board->getTimerLabel()->getString(), "24:00:00");
    // A rule added while the request is held still counts, because the network looks for a
    // matching rule after the wait ends.
    reply("attendance_time.php", "3");
    release();
    flush();
    advance(1);
    EXPECT_EQ(board->getTimerLabel()->getString(), "00:00:02");
    // Two seconds are left and five go by, so a countdown without a floor would have gone below
    // zero.
    advance(5);
    EXPECT_EQ(board->getTimerLabel()->getString(), "00:00:00") << "it waits at zero";
    EXPECT_EQ(board->getCountdown(), 0);
}

// ------------------------------------------------------------------------------ offline reward

TEST_F(RewardScreensTest, OfflineTimeOpensTheRewardFromTenMinutesAndIsCappedAtAWeek) {
    struct Case {
        const char* seconds;
        int stored;
        bool opens;
    };
    // 599 seconds is one short of ten minutes and is stored as 0. 600 is the first value that
    // counts. 700000 is cut to 604800, which is 7 x 86400.
    for (const Case& c : {Case{"599", 0, false}, Case{"600", 600, true}, Case{"700000", 604800, true}}) {
        TearDown();
        SetUp();
        reply("offline_time_check.php", c.seconds);
        client->onPostOfflineTimeCheck(hub);
        flush();
        EXPECT_EQ(dm->getOfflineTurm(), c.stored) << c.seconds;
        bool found = false;
        // Looks through the open popups by number, because the reward is opened by the answer's
        // handler and no pointer to it comes back here.
        for (Custom_Pop* p : mgr->getPopupList()) found |= p->getPopIndex() == 78;
        EXPECT_EQ(found, c.opens) << c.seconds;
    }
}

TEST_F(RewardScreensTest, OfflineRewardShowsTheMinutesTwiceAndFreesTheBackKey) {
    dm->setOfflineTurm(3600);
    auto* p = open<PopupOfflineReward>(78);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(dm->getBackKeyLock());
    const std::string d = p->getDescription()->getString();
    // 3600 seconds make 60 minutes, and the text has to carry that number in both places.
    EXPECT_NE(d.find("away 60 minutes (60 min)"), std::string::npos) << d;
    advance(0.2);
    tapNode(p->getSingleButton());
    EXPECT_FALSE(isOpen(p));
    EXPECT_EQ(dm->getOfflineTurm(), 0);
    EXPECT_EQ(dm->getOffLineRewardCount(), 1);
    EXPECT_FALSE(dm->getBackKeyLock()) << "closing gives the back key back";
}

TEST_F(RewardScreensTest, DoubleOfflineRewardNeedsATicketOrALoadedVideo) {
    // A gold ticket with a day left doubles at once, without a video.
    dm->setServerTime(1000000);
    // One full day and a minute from the server time set above. The assertion that follows makes
    // sure this counts as one remaining day, since the rest of this part depends on the ticket.
    dm->setGoldticketPossibleTime(1000000 + 86400 + 60);
    ASSERT_EQ(dm->getGoldticketRemainingDays(), 1);
    dm->setOfflineTurm(1200);
    auto* p = open<PopupOfflineReward>(78);
    advance(0.2);
    tapNode(p->getDoubleButton());
    EXPECT_FALSE(isOpen(p));
    EXPECT_EQ(dm->getOffLineReward_AdMobCount(), 1);
    EXPECT_EQ(dm->getOfflineTurm(), 0);
    EXPECT_TRUE(Device::messageBoxes().empty());

    // No ticket and no video: the box stays with the message.
    dm->setGoldticketPossibleTime(0);
    dm->setOfflineTurm(1200);
    // The first box was closed by its button, so a new one is opened with the time set again.
    p = open<PopupOfflineReward>(78);
    advance(0.2);
    tapNode(p->getDoubleButton());
    EXPECT_TRUE(isOpen(p));
    ASSERT_EQ(Device::messageBoxes().size(), 1u);
    EXPECT_EQ(Device::messageBoxes()[0].text, text("TEXT_MAIN_214"));

    // With a video: the single amounts first, the gold ad reward pending, the time kept.
    platform::AdMob::instance().cache("rewarded");
    tapNode(p->getDoubleButton());
    EXPECT_FALSE(isOpen(p));
    EXPECT_EQ(dm->getAdmobRewardType(), 1);
    // Unlike the ticket path, which sets the time to 0 at once, the 1200 seconds remain while the
    // ad reward is pending.
    EXPECT_EQ(dm->getOfflineTurm(), 1200);
    EXPECT_FALSE(dm->getBackKeyLock());
}

// ------------------------------------------------------------------------------ roulette

TEST_F(RewardScreensTest, RouletteDrawsTheJackpotOneTimeInTwentyAndRedrawsARegularSeven) {
    struct Case {
        std::deque<int> seq;
        int prize;
    };
    // In the last case 99 means a regular draw, 14 mod 8 + 1 gives 7, which is drawn again, and 0
    // mod 6 + 1 gives 1.
    const Case cases[] = {
        {{104}, 7},          // r mod 100 = 4: the jackpot
        {{105, 0}, 1},       // 5: a regular draw, 0 mod 8 + 1
        {{5, 7}, 8},         // 7 mod 8 + 1 = 8
        {{5, 6, 11}, 6},     // a regular 7 is drawn again from 1..6: 11 mod 6 + 1
        {{99, 14, 0}, 1},
    };
    for (const Case& c : cases) {
        // A fresh copy of the case's draws, shared with the lambda that uses it up. The lambda
        // takes the front without looking, so a case must list as many draws as the prize needs;
        // the check for an empty queue below catches a list that is too long.
        auto seq = std::make_shared<std::deque<int>>(c.seq);
        const int p = PopupRoulette::drawPrize([seq] {
            int v = seq->front();
            seq->pop_front();
            return v;
        });
        EXPECT_EQ(p, c.prize);
        EXPECT_TRUE(seq->empty()) << "every scripted draw is used";
    }
}

TEST_F(RewardScreensTest, RoulettePrizesAreGrantedAndWritten) {
    // The fields m1, m9 and m8 are the expected amounts of groceries 1, 9 and 8.
    struct Case {
        std::deque<int> seq;
        double dia;
        int vip, exp;
        double stones, m1, m9, m8;
    };
    // The draws {5, 0} give prize 1, which is 100 diamonds. A single 4 is the jackpot and pays
    // several things together. {5, 7} gives prize 8, which is 100 of grocery 8. The zeros matter
    // as well: they show that nothing else was granted.
    const Case cases[] = {
        {{5, 0}, 100, 0, 0, 0, 0, 0, 0},
        {{4}, 300, 5, 5, 500, 200, 100, 0},
        {{5, 7}, 0, 0, 0, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        dm->setRouletteCountNow(3 - dm->getRouletteCountNow());
        draws(c.seq);
        auto* r = open<PopupRoulette>(103);
        advance(0.2);
        tapNode(r->getSpinButton());
        EXPECT_EQ(r->getState(), PopupRoulette::State::ROLLING);
        EXPECT_TRUE(dm->getBackKeyLock());
        // The spin is paid for when the wheel starts, so the count is already down from 3 to 2
        // before any prize is known.
        EXPECT_EQ(dm->getRouletteCountNow(), 2);
        tapNode(r->getStopButton());
        EXPECT_EQ(r->getState(), PopupRoulette::State::STOPPING);
        // A stopping wheel needs about eleven seconds to settle, and the prize is granted at the
        // end of that time.
        advance(11);
        EXPECT_EQ(r->getState(), PopupRoulette::State::IDLE);
        EXPECT_DOUBLE_EQ(dm->getDia(), c.dia);
        EXPECT_EQ(dm->getVipPotionValue(), c.vip);
        EXPECT_EQ(dm->getExpPotionValue(), c.exp);
        EXPECT_DOUBLE_EQ(dm->getEnhanceRoll(), c.stones);
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(1), c.m1);
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(9), c.m9);
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(8), c.m8);
        const Json::Value file = savedFile();
        EXPECT_DOUBLE_EQ(file["dia"].asDouble(), c.dia) << "the save is written";
        EXPECT_EQ(file["roulette_now_count"].asInt(), 2);
        ASSERT_EQ(Device::messageBoxes().size(), 1u);
        EXPECT_EQ(Device::messageBoxes()[0].title, text("TEXT_POP_ROULETTE_8"));
        // The back key is checked half a second after the prize, not in the same moment as the
        // return to IDLE.
        advance(0.5);
        EXPECT_FALSE(dm->getBackKeyLock());
    }
}

TEST_F(RewardScreensTest, AnUnstoppedSpinIsGrantedTwentyOneSecondsLater) {
    dm->setRouletteCountNow(1);
    draws({5, 0});
    auto* r = open<PopupRoulette>(103);
    advance(0.2);
    tapNode(r->getSpinButton());
    // The waits add up from the tap: 9.9 s still rolling, 10.1 s stopping by itself, 20.9 s
    // nothing paid yet, 21.1 s paid.
    advance(9.9);
    EXPECT_EQ(r->getState(), PopupRoulette::State::ROLLING);
    advance(0.2);
    EXPECT_EQ(r->getState(), PopupRoulette::State::STOPPING);
    EXPECT_DOUBLE_EQ(dm->getDia(), 0);
    advance(10.8);
    EXPECT_DOUBLE_EQ(dm->getDia(), 0);
    advance(0.2);
    EXPECT_DOUBLE_EQ(dm->getDia(), 100);
    // No spins left: the spin button does nothing.
    tapNode(r->getSpinButton());
    EXPECT_EQ(r->getState(), PopupRoulette::State::IDLE);
}

TEST_F(RewardScreensTest, ClosingTheRouletteMidSpinStillPaysThatSpinOnce) {
    struct Case {
        const char* when;
        bool stopFirst;
    };
    for (const Case& c : {Case{"rolling", false}, Case{"stopping", true}}) {
        TearDown();
        SetUp();
        dm->setRouletteCountNow(2);
        // Two full sets of draws, so a second grant would have its own prize to pay and show up as
        // 200 diamonds instead of 100.
        draws({5, 0, 5, 0});
        auto* r = open<PopupRoulette>(103);
        advance(0.2);
        tapNode(r->getSpinButton());
        if (c.stopFirst) tapNode(r->getStopButton());
        advance(1);
        // Removes the popup directly in the middle of the spin. The checks that follow run without
        // another frame, so the prize must be paid during the removal itself. The wheel is not
        // touched after this.
        mgr->deletePopup(r);
        EXPECT_DOUBLE_EQ(dm->getDia(), 100) << c.when;
        EXPECT_DOUBLE_EQ(savedFile()["dia"].asDouble(), 100) << c.when;
        EXPECT_FALSE(dm->getBackKeyLock()) << c.when;
        EXPECT_TRUE(Device::messageBoxes().empty()) << "no message box for a closed wheel";
        // Longer than the 21 seconds an unstopped spin takes, so a timer left behind would have
        // paid by now.
        advance(25);
        EXPECT_DOUBLE_EQ(dm->getDia(), 100) << c.when << ": granted once";
        EXPECT_EQ(dm->getRouletteCountNow(), 1);
    }
}

TEST_F(RewardScreensTest, TheVideoButtonTurnsAnAdSpinIntoASpinWithATicketThenCoolsDown) {
    // The answer equals the server time set below, so the check does not move the clock on which
    // the cool-down and the ticket depend.
    reply("test2.php", "5000000");  // the connection check the wheel sends
    dm->setIsServerConnect(true);
    dm->setServerTime(5000000);
    dm->setAdmobAdsTime(0);
    dm->setGoldticketPossibleTime(5000000 + 3 * 86400);
    dm->setRouletteAdsCount(3 - dm->getRouletteAdsCount());
    // Passing the negative of the current count brings the spins to 0, so the single spin seen
    // later can come from the video button alone.
    dm->setRouletteCountNow(-dm->getRouletteCountNow());
    auto* r = open<PopupRoulette>(103);
    EXPECT_EQ(r->getCoolDown(), 0);
    advance(1.1);
    EXPECT_TRUE(r->getVideoButton()->isTouchEnabled());
    tapNode(r->getVideoButton());
    EXPECT_EQ(dm->getRouletteCountNow(), 1);
    EXPECT_EQ(dm->getRouletteAdsCount(), 2);
    EXPECT_EQ(r->getCoolDown(), 600);
    EXPECT_FALSE(r->getVideoButton()->isTouchEnabled());
    step(1);
    EXPECT_EQ(r->getSpinsLabel()->getString(), "x 1") << "the labels follow in the next frame";
    EXPECT_EQ(r->getAdSpinsLabel()->getString(), C_TEXT_FORMAT::format(text("TEXT_POP_ROULETTE_6"), {2}));
    // Together with the frame above this stays just short of or at the 600 seconds with the button
    // still off; two more seconds take it past the end.
    advance(599);
    EXPECT_FALSE(r->getVideoButton()->isTouchEnabled());
    advance(2);
    EXPECT_TRUE(r->getVideoButton()->isTouchEnabled());

    // Without a ticket and without a video: the message, and no cool-down.
    dm->setGoldticketPossibleTime(0);
    tapNode(r->getVideoButton());
    ASSERT_EQ(Device::messageBoxes().size(), 1u);
    EXPECT_EQ(Device::messageBoxes()[0].text, text("TEXT_MAIN_214"));
    // A refused tap must not start the wait again, or the player would lose ten minutes for
    // nothing.
    EXPECT_EQ(r->getCoolDown(), 0);
}

}  // namespace
}  // namespace screens_test
