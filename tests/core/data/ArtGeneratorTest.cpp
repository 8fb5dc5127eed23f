// The art generator: every picture and skeleton the data set names gets a kind from the rules
// table, no picture carries its own file name, and the committed art is what the generator draws.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "engine/visuals/ImageCodec.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int code = -1;
    std::string out;
};

// Runs gen_art.py with ARGS, stdout and stderr together.
ToolRun artGen(const std::string& args) {
    const std::string tool = testing_support::sourceDir() + "/data/tools/gen_art.py";
    const std::string cmd = "python3 '" + tool + "' " + args + " 2>&1";
    ToolRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(ArtGeneratorTest, EveryManifestPictureAndSkeletonGetsAKind) {
    const ToolRun r = artGen("--kinds");
    EXPECT_EQ(r.code, 0) << r.out.substr(0, 2000);
    EXPECT_EQ(r.out.find("no art rule"), std::string::npos) << r.out.substr(0, 2000);
    EXPECT_EQ(r.out.find("no skeleton rule"), std::string::npos);
}

TEST(ArtGeneratorTest, ANameNoRuleMatchesFailsAndNamesItself) {
    testing_support::TempDir dir;
    {
        std::ofstream m(dir.file("manifest.txt"));
        m << "03_Lobby_gold.png 32 32\nzz_nothing_like_it.png 20 20 page=ui/plist/x\n";
    }
    const ToolRun kinds = artGen("--only images --kinds --manifest '" + dir.file("manifest.txt") + "'");
    EXPECT_EQ(kinds.code, 1);
    EXPECT_NE(kinds.out.find("zz_nothing_like_it.png"), std::string::npos) << kinds.out;
    const ToolRun write = artGen("--only images --manifest '" + dir.file("manifest.txt") + "' --out '" + dir.path() + "/out'");
    EXPECT_EQ(write.code, 1);
    EXPECT_NE(write.out.find("zz_nothing_like_it.png"), std::string::npos) << write.out;
    EXPECT_FALSE(fs::exists(dir.path() + "/out/ui/plist/x.pkm"));
}

// A name listed twice at two sizes gets whichever page loads last, and a colour given to a
// picture its kind does not paint is a promise the art breaks: both fail and name the picture.
TEST(ArtGeneratorTest, ListingsThatContradictEachOtherFailAndNameThePicture) {
    testing_support::TempDir dir;
    {
        std::ofstream m(dir.file("manifest.txt"));
        m << "popup_small_b.png 240 150 page=ui/plist/a\npopup_small_b.png 200 120 page=ui/plist/b\n"
             "bg/map/stage01/04.jpg 120 68 fill=6b80aa\n11_battle_navi02.png 156 6 page=ui/plist/a fill=40c0ff\n";
    }
    const ToolRun kinds = artGen("--only images --kinds --manifest '" + dir.file("manifest.txt") + "'");
    EXPECT_EQ(kinds.code, 1);
    EXPECT_NE(kinds.out.find("popup_small_b.png is listed at 240x150"), std::string::npos) << kinds.out;
    EXPECT_NE(kinds.out.find("bg/map/stage01/04.jpg has fill="), std::string::npos) << kinds.out;
    EXPECT_EQ(kinds.out.find("11_battle_navi02.png has fill="), std::string::npos) << "a bar paints its colour";
    const ToolRun write = artGen("--only images --manifest '" + dir.file("manifest.txt") + "' --out '" + dir.path() + "/out'");
    EXPECT_EQ(write.code, 1);
    EXPECT_FALSE(fs::exists(dir.path() + "/out/ui/plist/a.pkm"));
}

TEST(ArtGeneratorTest, NoPictureCarriesItsOwnFileName) {
    const ToolRun r = artGen("--texts");
    ASSERT_EQ(r.code, 0) << r.out.substr(0, 2000);
    std::istringstream lines(r.out);
    std::string line;
    int texts = 0;
    while (std::getline(lines, line)) {
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string name = line.substr(0, tab), text = lower(line.substr(tab + 1));
        std::string stem = lower(fs::path(name).stem().string());
        EXPECT_EQ(text.find(".png"), std::string::npos) << name << " draws " << text;
        EXPECT_EQ(text.find(".jpg"), std::string::npos) << name << " draws " << text;
        EXPECT_NE(text, stem) << name << " draws its own name";
        EXPECT_EQ(text.find(stem), std::string::npos) << name << " draws its own name in " << text;
        ++texts;
    }
    EXPECT_GT(texts, 10);  // buttons do carry captions and digits strips their digits
}

// The frames the player types on draw no word of their own: a caption there reads as a button
// where the name should go.
TEST(ArtGeneratorTest, TypingFieldsCarryNoCaption) {
    const ToolRun r = artGen("--texts");
    ASSERT_EQ(r.code, 0) << r.out.substr(0, 2000);
    for (const char* field : {"guild_make.png", "04_character_post_box_04.png", "text_field.png"})
        EXPECT_EQ(r.out.find(std::string(field) + "\t"), std::string::npos) << field << " draws a word";
}

TEST(ArtGeneratorTest, CommittedArtIsWhatTheGeneratorDraws) {
    const ToolRun r = artGen("--check");
    EXPECT_EQ(r.code, 0) << r.out.substr(0, 3000) << "\nrun python3 data/tools/gen_art.py and commit data/";
}

}  // namespace

namespace {

// Mean of one channel over a box of the picture, given in fractions of its size.
double meanOf(const eng::DecodedImage& img, double x0, double y0, double x1, double y1, int channel) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * img.height); y < static_cast<int>(y1 * img.height); ++y)
        for (int x = static_cast<int>(x0 * img.width); x < static_cast<int>(x1 * img.width); ++x, ++n)
            sum += img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + channel];
    return n ? sum / n : 0;
}

}  // namespace

TEST(ArtGeneratorTest, TheIntrosFilmOverlayIsWearOverWhiteNotAPicture) {
    // The intro multiplies it over every story picture at 1.75 times the window, so the screen
    // shows its middle 1/1.75: white there leaves the picture as it is, with grain and a darker edge.
    std::ifstream in(testing_support::sourceDir() + "/data/mainloading/maxresdefault_01.jpg", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const eng::DecodedImage img =
        eng::ImageCodec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ASSERT_TRUE(img.ok());
    const double lo = 0.5 - 0.5 / 1.75, hi = 0.5 + 0.5 / 1.75;
    const double mid = (lo + hi) / 2, q = (hi - lo) / 4;
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        const double middle = meanOf(img, mid - q, mid - q, mid + q, mid + q, ch);
        EXPECT_GT(middle, 225) << "the middle of the shown part keeps the story picture's colours";
        const double corner = meanOf(img, lo, lo, lo + q / 2, lo + q / 2, ch);
        EXPECT_LT(corner, middle - 20) << "the shown corners darken";
    }
    // Grain: neighbouring texels of the clear middle differ.
    int differ = 0, pairs = 0;
    for (int x = static_cast<int>((mid - q) * img.width); x < static_cast<int>((mid + q) * img.width); ++x, ++pairs) {
        const size_t row = static_cast<size_t>(mid * img.height) * img.width;
        differ += img.rgba[(row + x) * 4] != img.rgba[(row + x + 1) * 4];
    }
    EXPECT_GT(differ, pairs / 3) << "no grain";
}

TEST(ArtGeneratorTest, EachPetIsPaintedInTheColourItsNameGives) {
    // The pet screen names them; the battle and the screen show their skeleton pages.
    struct Case {
        int pet;
        const char* name;
        int top, middle, bottom;  // channels (0 red, 1 green, 2 blue) from the strongest
    };
    const Case cases[] = {{1, "Ember Fox", 0, 1, 2}, {2, "Frost Owl", 2, 1, 0}, {3, "Storm Cub", 2, 1, 0},
                          {4, "Moss Sprite", 1, 0, 2}, {5, "Dusk Cat", 2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char path[96];
        std::snprintf(path, sizeof path, "/data/pet/pet_%02d/pet_%02d.png", c.pet, c.pet);
        std::ifstream in(testing_support::sourceDir() + path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const eng::DecodedImage img =
            eng::ImageCodec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ASSERT_TRUE(img.ok());
        double sum[3] = {0, 0, 0};
        for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
            if (img.rgba[i + 3] > 200)
                for (int ch = 0; ch < 3; ++ch) sum[ch] += img.rgba[i + ch];
        EXPECT_GT(sum[c.top], sum[c.middle]);
        EXPECT_GT(sum[c.middle], sum[c.bottom]);
    }
}

// The stage entry and the clear result lay a filled star over each empty frame at opacity 0 and
// show the earned ones: the frame drawn as a star too read as earned. The frame is a gold rim
// round a dark middle; the filled star is yellow through.
TEST(ArtGeneratorTest, TheStarFrameIsEmptyWhereTheFilledStarIsYellow) {
    const std::string page = testing_support::sourceDir() + "/data/ui/plist/thornwick_enter_result";
    std::ifstream listIn(page + ".plist"), pageIn(page + ".pkm", std::ios::binary);
    const std::string list{std::istreambuf_iterator<char>(listIn), {}};
    const std::string bytes{std::istreambuf_iterator<char>(pageIn), {}};
    const eng::DecodedImage img =
        eng::ImageCodec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ASSERT_TRUE(img.ok());
    struct Look {
        bool yellowMiddle;
        int rim;  // opaque gold pixels
    };
    const auto look = [&](const std::string& frame) {
        std::smatch m;
        const std::regex entry("<key>" + frame + "</key>\\s*<dict>\\s*<key>frame</key><string>\\{\\{(\\d+),(\\d+)\\},\\{(\\d+),(\\d+)\\}\\}");
        Look out{false, -1};
        if (!std::regex_search(list, m, entry)) return out;
        const int x0 = std::stoi(m[1]), y0 = std::stoi(m[2]), w = std::stoi(m[3]), h = std::stoi(m[4]);
        const auto at = [&](int x, int y) { return &img.rgba[(static_cast<size_t>(y0 + y) * img.width + x0 + x) * 4]; };
        const uint8_t* mid = at(w / 2, h / 2);
        out.yellowMiddle = mid[0] > 200 && mid[1] > 150 && mid[2] < 120 && mid[3] > 200;
        out.rim = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = at(x, y);
                if (p[3] > 200 && p[0] > 100 && p[0] > p[2] + 40) ++out.rim;
            }
        return out;
    };
    const Look frame = look("star_01\\.png"), filled = look("star_02\\.png");
    ASSERT_GE(frame.rim, 0) << "star_01.png is on the page";
    ASSERT_GE(filled.rim, 0) << "star_02.png is on the page";
    EXPECT_TRUE(filled.yellowMiddle);
    EXPECT_FALSE(frame.yellowMiddle) << "the frame's middle is empty";
    EXPECT_GE(frame.rim, 10) << "the frame's rim is drawn";
}
