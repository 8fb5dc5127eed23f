// Armature bones show sprite frames: a display the data set carries only as a loose picture (or
// not at all) draws as a labelled stand-in box. Every display of every shipped description must
// be a frame of some sheet the manifest lists; a failure names the description, bone and frame.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/anim/ArmatureData.h"
#include "engine/files/FileUtils.h"
#include "engine/visuals/AssetManifest.h"

namespace {

namespace fs = std::filesystem;

TEST(ArmatureSheets, EveryDisplayOfEveryShippedDescriptionIsAFrameOfASheet) {
    const std::string data = testing_support::sourceDir() + "/data";
    auto* fu = eng::FileUtils::getInstance();
    std::map<std::string, std::set<std::string>> pagesOf;  // frame name -> its sheets
    for (const auto& e : eng::AssetManifest::parse(fu->getStringFromFile(data + "/assets/manifest.txt")))
        if (!e.page.empty()) pagesOf[e.name].insert(e.page);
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

}  // namespace
