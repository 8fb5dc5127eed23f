// A sprite frame the data set carries only as a loose picture (or not at all) draws as a labelled
// stand-in box. Every display of every shipped armature description, and every frame the game's
// code names by a literal, must be a frame of some sheet the manifest lists; a failure names the
// frame and who asks for it.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/anim/ArmatureData.h"
#include "engine/files/FileUtils.h"
#include "engine/visuals/AssetManifest.h"

namespace {

namespace fs = std::filesystem;

// Frame name -> the sheets the manifest puts it on.
std::map<std::string, std::set<std::string>> sheetsOfFrames() {
    auto* fu = eng::FileUtils::getInstance();
    std::map<std::string, std::set<std::string>> pagesOf;
    const std::string manifest = testing_support::sourceDir() + "/data/assets/manifest.txt";
    for (const auto& e : eng::AssetManifest::parse(fu->getStringFromFile(manifest)))
        if (!e.page.empty()) pagesOf[e.name].insert(e.page);
    return pagesOf;
}

TEST(FrameSheets, EveryDisplayOfEveryShippedArmatureIsAFrameOfASheet) {
    const std::string data = testing_support::sourceDir() + "/data";
    auto* fu = eng::FileUtils::getInstance();
    const auto pagesOf = sheetsOfFrames();
    int descriptions = 0, displays = 0;
    for (const auto& f : fs::recursive_directory_iterator(data + "/images")) {
        if (f.path().extension() != ".ExportJson") continue;
        const std::string rel = fs::relative(f.path(), data).string();
        std::string error;
        const auto armatures = eng::parseArmatureFile(fu->getStringFromFile(f.path().string()), rel, error);
        ASSERT_FALSE(armatures.empty()) << rel << ": " << error;
        ++descriptions;
        for (const auto& a : armatures)
            for (const auto& bone : a.bones)
                for (const auto& frame : bone.displays) {
                    EXPECT_TRUE(pagesOf.count(frame)) << rel << " bone " << bone.name << " shows " << frame
                                                      << ", which no sheet of the manifest holds";
                    ++displays;
                }
    }
    EXPECT_GE(descriptions, 20);  // the effects, the knights, the princesses, the dragon, the monster
    EXPECT_GT(displays, descriptions);
}

// The frames the game asks for by name where the name stands in the code: a sprite made from a
// frame name, or a table row's `frame = "..."` (the strikes, falls and reward flights).
TEST(FrameSheets, EveryFrameTheCodeNamesIsAFrameOfASheet) {
    const auto pagesOf = sheetsOfFrames();
    const std::regex asked(R"re((?:createWithSpriteFrameName\(\s*|\bframe\s*=\s*)"([^"%]+\.(?:png|jpg))")re");
    int names = 0;
    for (const char* folder : {"app", "battle", "core", "items", "net", "platform", "scenes", "screens", "state", "ui"})
        for (const auto& f : fs::recursive_directory_iterator(testing_support::sourceDir() + "/" + folder)) {
            const std::string ext = f.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(f.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string code = text.str();
            for (std::sregex_iterator m(code.begin(), code.end(), asked), end; m != end; ++m) {
                EXPECT_TRUE(pagesOf.count((*m)[1].str()))
                    << fs::relative(f.path(), testing_support::sourceDir()).string() << " asks for the frame "
                    << (*m)[1].str() << ", which no sheet of the manifest holds";
                ++names;
            }
        }
    EXPECT_GT(names, 300);
}

}  // namespace
