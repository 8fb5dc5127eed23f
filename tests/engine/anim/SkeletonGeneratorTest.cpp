/*
 * Runs the Python skeleton generator as a separate process and checks its exit status and the
 * files it writes. Tests write a manifest into a temporary folder, generate into its out
 * subfolder, then load the result through the same engine calls as any other skeleton. The shipped
 * placeholder files are compared in place, without generating into the temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class SkeletonGeneratorTest : public testing_support::EngineFixture {
protected:
    // Returns the script's exit status, or -1 if the shell did not exit normally. Paths are put in
    // single quotes so that spaces survive the shell, while extra goes in unquoted and may hold
    // several arguments. Error output is discarded, so the status is what a test has to go by.
    int generate(const std::string& manifest, const std::string& extra = "") {
        std::string cmd = "python3 '" + sourceDir() + "/data/tools/gen_skeletons.py' --manifest '" + manifest +
                          "' --out '" + dir_.path() + "/out' " + extra + " 2>/dev/null";
        int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    testing_support::TempDir dir_;
};

TEST_F(SkeletonGeneratorTest, ShippedPlaceholdersMatchTheManifest) {
    std::string cmd = "python3 '" + sourceDir() + "/data/tools/gen_skeletons.py' --check --out '" + sourceDir() +
                      "/data' 2>/dev/null";
    int rc = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 0)
        << "run data/tools/gen_skeletons.py after editing data/assets/skeletons.json or skeletons.d/";
}

TEST_F(SkeletonGeneratorTest, GeneratedFilesLoadWithTheManifestsNamesLengthsAndSizes) {
    // The skeleton's key doubles as its path: the files land under out at that path, with .json,
    // .atlas and .png added. The start animation covers a length of 0.
    FileUtils::getInstance()->writeStringToFile(R"({"skeletons": {
      "character/character_01/character": {
        "animations": {"idle": 1.5, "attack_01": 0.4, "start": 0},
        "slots": [
          {"name": "we", "attachments": {"01/we": [12, 48], "02/we": [14, 300]}},
          {"name": "tutorial", "default": "", "attachments": {"tutorial": [700, 20]}}
        ]}}})",
                                                dir_.file("manifest.json"));
    ASSERT_EQ(generate(dir_.file("manifest.json")), 0);
    FileUtils::getInstance()->setResourceRoot(dir_.path() + "/out");
    SkeletonData* d = SkeletonData::create("character/character_01/character.json", "character/character_01/character.atlas");
    ASSERT_NE(d, nullptr);
    struct Anim { const char* name; float length; } anims[] = {{"idle", 1.5f}, {"attack_01", 0.4f}, {"start", 0}};
    for (const auto& a : anims) {
        ASSERT_NE(d->findAnimation(a.name), nullptr) << a.name;
        EXPECT_FLOAT_EQ(d->findAnimation(a.name)->duration, a.length) << a.name;
    }
    struct Att { const char* slot; const char* name; float w, h; } atts[] = {
        {"we", "01/we", 12, 48}, {"we", "02/we", 14, 300}, {"tutorial", "tutorial", 700, 20}};
    for (const auto& a : atts) {
        const RegionAttachment* r = d->findAttachment(d->findSlot(a.slot), a.name);
        ASSERT_NE(r, nullptr) << a.name;
        ASSERT_NE(r->region, nullptr) << a.name;
        EXPECT_FLOAT_EQ(r->region->width, a.w) << a.name;
        EXPECT_FLOAT_EQ(r->region->height, a.h) << a.name;
        // A region 700 wide or 300 high needs a page at least that large, so these sums fail if
        // the page does not grow with its content.
        const AtlasPage& page = d->atlas()->pages()[static_cast<size_t>(r->region->page)];
        EXPECT_LE(r->region->x + r->region->width, page.size.width) << a.name;
        EXPECT_LE(r->region->y + r->region->height, page.size.height) << a.name;
    }
    SkeletonNode* n = SkeletonNode::createWithData(d);
    // The slot we names no default and shows its first attachment; tutorial has an empty default
    // and starts with nothing.
    EXPECT_EQ(n->getAttachment("we"), "01/we");
    EXPECT_EQ(n->getAttachment("tutorial"), "");
    EXPECT_TRUE(std::filesystem::exists(dir_.path() + "/out/character/character_01/character.png"));
}

TEST_F(SkeletonGeneratorTest, RefusesPathsOutsideTheOutputFolder) {
    // The keys cover a leading parent step, an absolute path, and a path that goes down one folder
    // before climbing two.
    for (const char* key : {"../escape", "/abs/path", "a/../../b"}) {
        FileUtils::getInstance()->writeStringToFile(std::string(R"({"skeletons": {")") + key +
                                                        R"(": {"animations": {"idle": 1}, "slots": []}}})",
                                                    dir_.file("bad.json"));
        EXPECT_EQ(generate(dir_.file("bad.json")), 2) << key;
    }
    // From out, the key ../escape would have landed here, one level up.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/escape.json"));
}

}  // namespace
