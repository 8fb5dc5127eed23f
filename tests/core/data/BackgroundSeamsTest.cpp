// The backgrounds laid side by side join without a cut: a stage lays ten copies of each of its
// four plane tiles in a row (never mirrored), and the town street lays each set's two pictures in
// turn, first then second then first again. Where one picture ends, the next must go on: the
// column on either side of a join shows the same things.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/visuals/ImageCodec.h"

namespace {

namespace fs = std::filesystem;

// A row counts as apart when a channel of the two pixels differs by more than this (of 255);
// colours are weighted by how much the pixel covers, so a see-through pixel's colour counts for
// no more than it shows. A join is a cut when more than kMostRowsApart of its rows are apart:
// a trunk, a wall or a hill ending at the join, where a few rows at a slope's step are not.
constexpr int kChannelStep = 24;
constexpr double kMostRowsApart = 0.05;

eng::DecodedImage shipped(const std::string& rel) {
    std::ifstream in(testing_support::sourceDir() + "/data/" + rel, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return eng::ImageCodec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The share of rows in which column `xa` of `a` and column `xb` of `b` are apart.
double rowsApart(const eng::DecodedImage& a, int xa, const eng::DecodedImage& b, int xb) {
    const int rows = std::min(a.height, b.height);
    int apart = 0;
    for (int y = 0; y < rows; ++y) {
        const uint8_t* p = &a.rgba[(static_cast<size_t>(y) * a.width + xa) * 4];
        const uint8_t* q = &b.rgba[(static_cast<size_t>(y) * b.width + xb) * 4];
        int worst = std::abs(p[3] - q[3]);
        for (int ch = 0; ch < 3; ++ch) worst = std::max(worst, std::abs(p[ch] * p[3] - q[ch] * q[3]) / 255);
        apart += worst > kChannelStep;
    }
    return rows ? static_cast<double>(apart) / rows : 1;
}

struct Join {
    std::string left, right;  // the picture ending at the join and the one going on from it
};

// Each join whose two sides are apart in more than the allowed share of rows, with that share.
std::vector<std::string> cuts(const std::vector<Join>& joins) {
    std::vector<std::string> out;
    for (const Join& j : joins) {
        const eng::DecodedImage a = shipped(j.left), b = shipped(j.right);
        if (!a.ok() || !b.ok()) {
            out.push_back(j.left + " | " + j.right + ": unreadable");
            continue;
        }
        if (a.height != b.height) {
            out.push_back(j.left + " | " + j.right + ": heights differ");
            continue;
        }
        const double share = rowsApart(a, a.width - 1, b, 0);
        if (share > kMostRowsApart) {
            char line[160];
            std::snprintf(line, sizeof line, "%s | %s: %.0f%% of rows apart", j.left.c_str(), j.right.c_str(), share * 100);
            out.push_back(line);
        }
    }
    return out;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

TEST(BackgroundSeamsTest, EveryStagePlaneTileRunsOnIntoItself) {
    const std::regex stageFolder("stage\\d\\d");
    std::vector<std::string> stages;
    for (const auto& entry : fs::directory_iterator(testing_support::sourceDir() + "/data/bg/map")) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, stageFolder)) stages.push_back(name);
    }
    std::sort(stages.begin(), stages.end());
    ASSERT_FALSE(stages.empty());
    std::vector<Join> joins;
    for (const std::string& stage : stages)
        for (const char* tile : {"04.jpg", "03.png", "02.png", "01.png"}) {
            const std::string rel = "bg/map/" + stage + "/" + tile;
            joins.push_back({rel, rel});
        }
    const std::vector<std::string> found = cuts(joins);
    EXPECT_TRUE(found.empty()) << found.size() << " of " << joins.size() << " tiles show a cut where they meet themselves:"
                               << listed(found);
}

TEST(BackgroundSeamsTest, EachStreetSetsTwoPicturesMeetEitherWay) {
    std::vector<Join> joins;
    for (int set = 1; set <= 6; ++set) {
        char first[32], second[32];
        std::snprintf(first, sizeof first, "lobby/bg/%02d_1.png", set);
        std::snprintf(second, sizeof second, "lobby/bg/%02d_2.png", set);
        joins.push_back({first, second});
        joins.push_back({second, first});
    }
    const std::vector<std::string> found = cuts(joins);
    EXPECT_TRUE(found.empty()) << found.size() << " of " << joins.size() << " joins show a cut:" << listed(found);
}

}  // namespace
