// The battle counters' bitmap font as shipped: its zero reads as a zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/visuals/ImageCodec.h"
#include "tests/support/BuildPaths.h"

namespace {

std::string shipped(const std::string& name) {
    std::ifstream in(testing_support::sourceDir() + "/data/fonts/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A potion count of 0 showed as a box: the zero's light filled the shoulders of its cell. Its
// white now leaves each corner of its own box open, round a hole in the middle.
TEST(CounterFontTest, TheZeroIsAnOvalNotABox) {
    const std::string fnt = shipped("font.fnt"), png = shipped("font.png");
    const eng::DecodedImage page =
        eng::ImageCodec::decode(reinterpret_cast<const uint8_t*>(png.data()), png.size());
    ASSERT_TRUE(page.ok());
    const size_t at = fnt.find("char id=48 ");
    ASSERT_NE(at, std::string::npos);
    std::istringstream line(fnt.substr(at, fnt.find('\n', at) - at));
    int cellX = -1, cellW = 0, cellH = 0;
    for (std::string word; line >> word;) {
        if (word.rfind("x=", 0) == 0) cellX = std::stoi(word.substr(2));
        if (word.rfind("width=", 0) == 0) cellW = std::stoi(word.substr(6));
        if (word.rfind("height=", 0) == 0) cellH = std::stoi(word.substr(7));
    }
    ASSERT_GE(cellX, 0);
    const auto white = [&](int x, int y) {
        const uint8_t* p = &page.rgba[(static_cast<size_t>(y) * page.width + cellX + x) * 4];
        return p[0] > 200 && p[1] > 200 && p[2] > 200 && p[3] > 200;
    };
    int left = cellW, right = -1, top = cellH, bottom = -1;
    for (int y = 0; y < cellH; ++y)
        for (int x = 0; x < cellW; ++x)
            if (white(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right - left, 5) << "the zero draws";
    ASSERT_GE(bottom - top, 8);
    for (int corner = 0; corner < 4; ++corner) {
        const int cx = corner % 2 ? right : left, cy = corner / 2 ? bottom : top;
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i <= d; ++i) {
                const int x = corner % 2 ? cx - i : cx + i, y = corner / 2 ? cy - (d - i) : cy + (d - i);
                EXPECT_FALSE(white(x, y)) << "corner " << corner << " at " << x << "," << y;
            }
    }
    EXPECT_FALSE(white((left + right) / 2, (top + bottom) / 2)) << "the hole";
}

}  // namespace
