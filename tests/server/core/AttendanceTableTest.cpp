// The attendance board shows and sends the rewards of the game's "attendance" table; the server
// mails its own day rewards. The two must agree day by day, or the board promises one reward and
// the mailbox delivers another.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <json/json.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "server/core/Settings.h"

namespace {

// The cells of each row of a shipped data table.
std::vector<std::vector<std::string>> tableRows(const std::string& name) {
    std::ifstream in(testing_support::sourceDir() + "/data/game_data/" + name + ".xml");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string xml = ss.str();
    std::vector<std::vector<std::string>> rows;
    const std::regex row("<r>(.*?)</r>"), cell("<c>(.*?)</c>");
    for (auto r = std::sregex_iterator(xml.begin(), xml.end(), row); r != std::sregex_iterator(); ++r) {
        const std::string body = (*r)[1];
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(body.begin(), body.end(), cell); c != std::sregex_iterator(); ++c)
            cells.push_back((*c)[1]);
        rows.push_back(cells);
    }
    return rows;
}

TEST(AttendanceTable, TheBoardsRewardsAreTheServersDayRewards) {
    const srv::Settings settings = srv::Settings::fromJson(Json::Value(Json::objectValue));
    const auto rows = tableRows("attendance");
    ASSERT_EQ(rows.size(), 28u);
    ASSERT_EQ(settings.attendanceRewards.size(), 28u);
    for (size_t day = 0; day < rows.size(); ++day) {
        ASSERT_GE(rows[day].size(), 8u) << day + 1;
        EXPECT_EQ(std::stoi(rows[day][6]), settings.attendanceRewards[day].kind) << "day " << day + 1;
        EXPECT_EQ(std::stoll(rows[day][7]), settings.attendanceRewards[day].amount) << "day " << day + 1;
    }
}

}  // namespace
