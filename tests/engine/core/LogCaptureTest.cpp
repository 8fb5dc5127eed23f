// The captured log keeps its newest lines, oldest first, however often it has wrapped round, and
// a new limit holds from the moment it is set.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class LogCaptureTest : public ::testing::Test {
protected:
    eng::LogCapture& log = eng::LogCapture::instance();
    void SetUp() override {
        log.setEcho(false);
        log.clear();
    }
    void TearDown() override {
        log.setLimit(eng::LogCapture::kDefaultLimit);
        log.clear();
        log.setEcho(true);
    }
    void appendNumbered(int from, int to) {
        for (int i = from; i <= to; ++i) log.append("line " + std::to_string(i));
    }
    static std::vector<std::string> numbered(int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) out.push_back("line " + std::to_string(i));
        return out;
    }
};

TEST_F(LogCaptureTest, KeepsTheNewestLinesInOrder) {
    struct Case {
        size_t limit;
        int appended;
    };
    // Short of the limit, exactly at it, one past, wrapped round several times and part way.
    for (const Case c : {Case{5, 3}, Case{5, 5}, Case{5, 6}, Case{5, 17}, Case{1, 4}}) {
        log.clear();
        log.setLimit(c.limit);
        appendNumbered(1, c.appended);
        const int first = std::max(1, c.appended - static_cast<int>(c.limit) + 1);
        EXPECT_EQ(log.lines(), numbered(first, c.appended)) << c.limit << " kept of " << c.appended;
        EXPECT_TRUE(log.contains("line " + std::to_string(c.appended)));
        EXPECT_FALSE(log.contains("line " + std::to_string(first - 1)));
    }
}

TEST_F(LogCaptureTest, ANewLimitHoldsAtOnceAndKeepsTheOrder) {
    log.setLimit(4);
    appendNumbered(1, 6);  // wrapped: 3 4 5 6
    log.setLimit(2);
    EXPECT_EQ(log.lines(), numbered(5, 6)) << "before any further line";
    log.setLimit(5);
    appendNumbered(7, 10);
    EXPECT_EQ(log.lines(), numbered(6, 10)) << "grown back after a wrap";
    log.setLimit(0);
    log.append("dropped");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LogCaptureTest, ClearStartsAFreshRing) {
    log.setLimit(3);
    appendNumbered(1, 5);
    log.clear();
    appendNumbered(6, 7);
    EXPECT_EQ(log.lines(), numbered(6, 7));
    appendNumbered(8, 9);
    EXPECT_EQ(log.lines(), numbered(7, 9));
}

}  // namespace
