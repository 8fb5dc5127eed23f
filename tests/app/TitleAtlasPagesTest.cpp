#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <map>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/visuals/AssetManifest.h"
#include "tests/support/EngineFixture.h"

namespace {

// The title loads its atlas pages from the shipped data set: every frame the manifest puts on a
// page must be in that page's frame list at its listed size, or it would be missing in the game.
// (The art generator's own check proves the pages are current.)
TEST(TitleAtlasPages, ShippedPagesHoldEveryManifestFrameAtItsSize) {
    const std::string data = testing_support::sourceDir() + "/data";
    auto* fu = eng::FileUtils::getInstance();
    const auto entries = eng::AssetManifest::parse(fu->getStringFromFile(data + "/assets/manifest.txt"));
    std::map<std::string, std::string> lists;
    int frames = 0;
    for (const auto& e : entries) {
        if (e.page.empty()) continue;
        auto it = lists.find(e.page);
        if (it == lists.end()) {
            it = lists.emplace(e.page, fu->getStringFromFile(data + "/" + e.page + ".plist")).first;
            ASSERT_FALSE(it->second.empty()) << e.page << ".plist is not shipped";
            ASSERT_FALSE(fu->getDataFromFile(data + "/" + e.page + ".pkm").empty()) << e.page << ".pkm is not shipped";
        }
        const std::string key = "<key>" + e.name + "</key>";
        const std::string size = "<key>sourceSize</key><string>{" + std::to_string(static_cast<int>(e.size.width)) + "," +
                                 std::to_string(static_cast<int>(e.size.height)) + "}</string>";
        bool found = false;
        for (size_t at = it->second.find(key); at != std::string::npos && !found; at = it->second.find(key, at + 1)) {
            const size_t end = it->second.find("</dict>", at);
            found = it->second.substr(at, end - at).find(size) != std::string::npos;
        }
        EXPECT_TRUE(found) << e.name << " on " << e.page << " at " << e.size.width << "x" << e.size.height
                           << ": run python3 data/tools/gen_art.py";
        ++frames;
    }
    EXPECT_GT(frames, 1000);
}

}  // namespace
