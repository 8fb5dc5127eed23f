// The art generator: every picture and skeleton the data set names gets a kind from the rules
// table, no picture carries its own file name, and the committed art is what the generator draws.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
